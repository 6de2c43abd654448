#include "platform/image_list.h"

namespace platform {

ImageList::ImageList(QObject* parent, QSize imageSize) : QObject(parent), size_(imageSize) {}

void ImageList::setImageSize(QSize size) {
  if (size.isValid() && size != size_) {
    size_ = size;
    emit changed();
  }
}

int ImageList::add(const QPixmap& picture, const QString& key) {
  pictures_.push_back(picture);
  keys_.push_back(key.isEmpty() || indexOf(key) ? QString() : key);
  emit changed();
  return count();
}

QPixmap ImageList::picture(int index) const {
  if (index < 1 || index > count()) return QPixmap();
  return pictures_[static_cast<size_t>(index - 1)];
}

QPixmap ImageList::picture(const QString& key) const { return picture(indexOf(key)); }

int ImageList::indexOf(const QString& key) const {
  if (key.isEmpty()) return 0;
  for (size_t i = 0; i < keys_.size(); ++i)
    if (keys_[i] == key) return static_cast<int>(i) + 1;
  return 0;
}

QIcon ImageList::icon(int index) const {
  const QPixmap p = picture(index);
  return p.isNull() ? QIcon() : QIcon(p);
}

void ImageList::clear() {
  pictures_.clear();
  keys_.clear();
  emit changed();
}

QPixmap ImageList::blank() const {
  QPixmap p(size_);
  p.fill(Qt::transparent);
  return p;
}

}  // namespace platform
