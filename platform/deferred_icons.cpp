#include "platform/deferred_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace platform {

namespace {

bool isOverflowIcon(QStyle::StandardPixmap sp) {
  return sp == QStyle::SP_ToolBarHorizontalExtensionButton || sp == QStyle::SP_ToolBarVerticalExtensionButton;
}

// Stands for the base style's icon and makes it at the first question asked
// of it. The direction is taken now, as the style would have.
class DeferredIcon : public QIconEngine {
 public:
  DeferredIcon(QStyle* base, QStyle::StandardPixmap sp, Qt::LayoutDirection direction)
      : base_(base), sp_(sp), direction_(direction) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return icon().pixmap(size, 1.0, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
    QPixmap p = icon().pixmap(size, 1.0, mode, state);
    p.setDevicePixelRatio(scale);
    return p;
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return icon().availableSizes(mode, state);
  }
  QString iconName() override { return icon().name(); }
  bool isNull() override { return icon().isNull(); }
  QString key() const override { return QStringLiteral("DeferredIcon"); }
  QIconEngine* clone() const override {
    auto* copy = new DeferredIcon(base_, sp_, direction_);
    copy->icon_ = icon_;
    copy->made_ = made_;
    return copy;
  }

 private:
  const QIcon& icon() {
    if (!made_) {
      made_ = true;
      if (base_) {
        QStyleOption option;
        option.direction = direction_;
        icon_ = base_->standardIcon(sp_, &option, nullptr);
      }
    }
    return icon_;
  }

  QPointer<QStyle> base_;
  QStyle::StandardPixmap sp_;
  Qt::LayoutDirection direction_;
  QIcon icon_;
  bool made_ = false;
};

class DeferredIconStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  QIcon standardIcon(StandardPixmap sp, const QStyleOption* option, const QWidget* widget) const override {
    if (!isOverflowIcon(sp)) return QProxyStyle::standardIcon(sp, option, widget);
    const Qt::LayoutDirection direction =
        option ? option->direction : widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
    return QIcon(new DeferredIcon(baseStyle(), sp, direction));
  }
};

}  // namespace

QStyle* createDeferredIconStyle(QStyle* base) { return new DeferredIconStyle(base); }

void deferOverflowIcons() {
  if (qobject_cast<QProxyStyle*>(QApplication::style())) return;
  QApplication::setStyle(createDeferredIconStyle(QStyleFactory::create(QApplication::style()->name())));
}

}  // namespace platform
