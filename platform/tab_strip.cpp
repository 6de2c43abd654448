#include "platform/tab_strip.h"

#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

#include "platform/palette.h"

namespace platform {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  bar_->setUsesScrollButtons(true);
  connect(bar_, &QTabBar::currentChanged, this, &TabStrip::onBarChanged);
  // Ctrl+Tab and Ctrl+PgDn step to the next tab from anywhere in the window.
  auto step = [this](int by) {
    if (TabCount() > 1) setSelectedItem((selected_ + by + TabCount()) % TabCount() + 1);
  };
  for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
    connect(new QShortcut(k, this), &QShortcut::activated, this, [step] { step(1); });
  for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
    connect(new QShortcut(k, this), &QShortcut::activated, this, [step] { step(-1); });
}

TabStrip::~TabStrip() = default;

int TabStrip::addTab(const QString& caption, const QString& key) {
  syncing_ = true;
  const int pos = bar_->addTab(caption);
  bar_->setTabData(pos, key);
  if (selected_ < 0) {
    selected_ = 0;
    bar_->setCurrentIndex(0);
  }
  syncing_ = false;
  resizeEvent(nullptr);
  update();
  return pos + 1;
}

void TabStrip::clearTabs() {
  syncing_ = true;
  while (bar_->count()) bar_->removeTab(0);
  selected_ = -1;
  syncing_ = false;
  update();
}

int TabStrip::TabCount() const { return bar_->count(); }

QString TabStrip::TabCaption(int index) const {
  return index >= 1 && index <= TabCount() ? bar_->tabText(index - 1) : QString();
}

void TabStrip::setTabCaption(int index, const QString& caption) {
  if (index >= 1 && index <= TabCount()) bar_->setTabText(index - 1, caption);
}

QString TabStrip::TabKey(int index) const {
  return index >= 1 && index <= TabCount() ? bar_->tabData(index - 1).toString() : QString();
}

int TabStrip::tabIndex(const QString& key) const {
  if (key.isEmpty()) return 0;
  for (int i = 0; i < TabCount(); ++i)
    if (bar_->tabData(i).toString() == key) return i + 1;
  return 0;
}

void TabStrip::setTabToolTipText(int index, const QString& text) {
  if (index >= 1 && index <= TabCount()) bar_->setTabToolTip(index - 1, text);
}

int TabStrip::SelectedItem() const { return selected_ + 1; }

void TabStrip::setSelectedItem(int index) {
  if (index < 1 || index > TabCount()) return;
  select(index - 1);
}

bool TabStrip::select(int position) {
  if (position == selected_) return true;
  bool cancel = false;
  emit BeforeClick(cancel);
  if (cancel) {
    syncing_ = true;
    bar_->setCurrentIndex(selected_);
    syncing_ = false;
    return false;
  }
  selected_ = position;
  syncing_ = true;
  bar_->setCurrentIndex(position);
  syncing_ = false;
  emit Click();
  return true;
}

void TabStrip::onBarChanged(int position) {
  if (syncing_ || position < 0) return;
  select(position);
}

int TabStrip::tabRowHeight() const { return bar_->sizeHint().height(); }

QRect TabStrip::clientRect() const {
  const int top = tabRowHeight();
  return QRect(2, top + 2, std::max(0, width() - 4), std::max(0, height() - top - 4));
}

double TabStrip::ClientLeft() const { return pixelsToTwips(x() + clientRect().x()); }
double TabStrip::ClientTop() const { return pixelsToTwips(y() + clientRect().y()); }
double TabStrip::ClientWidth() const { return pixelsToTwips(clientRect().width()); }
double TabStrip::ClientHeight() const { return pixelsToTwips(clientRect().height()); }

QSize TabStrip::sizeHint() const { return QSize(bar_->sizeHint().width() + 4, tabRowHeight() + 40); }

void TabStrip::resizeEvent(QResizeEvent*) {
  bar_->setGeometry(0, 0, std::min(width(), bar_->sizeHint().width()), tabRowHeight());
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(this);
  const int top = tabRowHeight() - 1;
  opt.rect = QRect(0, top, width(), height() - top);
  opt.shape = QTabBar::RoundedNorth;
  opt.tabBarSize = bar_->sizeHint();
  opt.tabBarRect = bar_->geometry();
  opt.selectedTabRect = bar_->tabRect(bar_->currentIndex());
  style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
}

}  // namespace platform
