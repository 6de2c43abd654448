#pragma once
// A picture list: pictures by index (from 1) or key, all shown at one size,
// which toolbars take their button pictures from. Programs fill it with
// pictures they draw themselves.
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

namespace platform {

class ImageList : public QObject {
  Q_OBJECT

 public:
  explicit ImageList(QObject* parent = nullptr, QSize imageSize = QSize(16, 16));

  // The size every picture is shown at, in pixels; set before adding.
  QSize imageSize() const { return size_; }
  int ImageWidth() const { return size_.width(); }
  int ImageHeight() const { return size_.height(); }
  void setImageSize(QSize size);

  // Adds a picture at the end; its index (from 1). A key already used
  // stays with the earlier picture.
  int add(const QPixmap& picture, const QString& key = QString());
  int count() const { return static_cast<int>(pictures_.size()); }
  // The picture by index or key; a null pixmap when there is none.
  QPixmap picture(int index) const;
  QPixmap picture(const QString& key) const;
  // The index of a key, 0 when none has it.
  int indexOf(const QString& key) const;
  QIcon icon(int index) const;
  void clear();

  // An empty transparent picture of the list's size to draw on.
  QPixmap blank() const;

 signals:
  void changed();

 private:
  QSize size_;
  std::vector<QPixmap> pictures_;
  std::vector<QString> keys_;
};

}  // namespace platform
