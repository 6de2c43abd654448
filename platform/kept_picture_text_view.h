#pragma once
// A read-only plain text box that keeps the picture of its last whole paint
// and shows it again while nothing it draws has changed: a report of a few
// hundred lines is not drawn glyph by glyph each time its window shows. A
// selection, a part of the box asked to paint or a scaled screen paints as
// any text box does.
#include <QFont>
#include <QImage>
#include <QPlainTextEdit>

namespace platform {

class KeptPictureTextView : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Everything the box's paint depends on.
  struct Key {
    int revision = -1, vertical = 0, horizontal = 0, cursor = 0;
    QSize size;
    QPointF offset;
    qint64 palette = 0;
    QFont font;
    bool enabled = false, focus = false, active = false;
    int wrap = 0;
    bool operator==(const Key& o) const {
      return revision == o.revision && vertical == o.vertical && horizontal == o.horizontal && cursor == o.cursor &&
             size == o.size && offset == o.offset && palette == o.palette && font == o.font &&
             enabled == o.enabled && focus == o.focus && active == o.active && wrap == o.wrap;
    }
  };
  bool keepable() const;
  Key key() const;

  QImage shown_;
  Key shownKey_;
};

}  // namespace platform
