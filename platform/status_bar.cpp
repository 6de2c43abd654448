#include "platform/status_bar.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSizeGrip>
#include <QToolTip>
#include <cmath>

#include "platform/classic_input.h"
#include "platform/palette.h"

namespace platform {

struct StatusBar::Panel {
  QString text;
  int width = 1440;
  int minWidth = 0;
  PanelAutoSize autoSize = PanelNoAutoSize;
  Qt::Alignment alignment = Qt::AlignLeft;
  PanelBevel bevel = PanelInset;
  bool visible = true;
  QString toolTip;
  mutable Shown shown;
};

namespace {
constexpr int kGap = 2;    // between panels
constexpr int kInset = 3;  // text from the panel's edge

int textWidth(const QFontMetrics& fm, const QString& text) { return fm.horizontalAdvance(text) + 2 * kInset + 2; }
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  setMouseTracking(true);
}

StatusBar::~StatusBar() = default;

int StatusBar::PanelCount() const { return static_cast<int>(panels_.size()); }

StatusBar::Panel* StatusBar::at(int index) {
  return index >= 1 && index <= PanelCount() ? &panels_[static_cast<size_t>(index - 1)] : nullptr;
}

const StatusBar::Panel* StatusBar::at(int index) const {
  return index >= 1 && index <= PanelCount() ? &panels_[static_cast<size_t>(index - 1)] : nullptr;
}

int StatusBar::addPanel(const QString& text, int widthTwips, PanelAutoSize autoSize) {
  Panel p;
  p.text = text;
  p.width = std::max(0, widthTwips);
  p.autoSize = autoSize;
  panels_.push_back(p);
  update();
  return PanelCount();
}

void StatusBar::clearPanels() {
  panels_.clear();
  update();
}

QString StatusBar::PanelText(int index) const { return at(index) ? at(index)->text : QString(); }

void StatusBar::setPanelText(int index, const QString& text) {
  Panel* p = at(index);
  if (!p || p->text == text) return;
  p->text = text;
  update();
}

int StatusBar::PanelWidth(int index) const { return at(index) ? at(index)->width : 0; }

void StatusBar::setPanelWidth(int index, int twips) {
  if (Panel* p = at(index)) {
    p->width = std::max(0, twips);
    update();
  }
}

int StatusBar::PanelMinWidth(int index) const { return at(index) ? at(index)->minWidth : 0; }

void StatusBar::setPanelMinWidth(int index, int twips) {
  if (Panel* p = at(index)) {
    p->minWidth = std::max(0, twips);
    update();
  }
}

PanelAutoSize StatusBar::PanelAutoSizeOf(int index) const { return at(index) ? at(index)->autoSize : PanelNoAutoSize; }

void StatusBar::setPanelAutoSize(int index, PanelAutoSize autoSize) {
  if (Panel* p = at(index)) {
    p->autoSize = autoSize;
    update();
  }
}

void StatusBar::setPanelAlignment(int index, Qt::Alignment alignment) {
  if (Panel* p = at(index)) {
    p->alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
  }
}

void StatusBar::setPanelBevel(int index, PanelBevel bevel) {
  if (Panel* p = at(index)) {
    p->bevel = bevel;
    update();
  }
}

bool StatusBar::PanelVisible(int index) const { return at(index) && at(index)->visible; }

void StatusBar::setPanelVisible(int index, bool visible) {
  if (Panel* p = at(index)) {
    p->visible = visible;
    update();
  }
}

void StatusBar::setPanelToolTipText(int index, const QString& text) {
  if (Panel* p = at(index)) p->toolTip = text;
}

void StatusBar::setStyle(StatusBarStyle style) {
  style_ = style;
  update();
}

void StatusBar::setSimpleText(const QString& text) {
  simpleText_ = text;
  update();
}

void StatusBar::setHeightTwips(int twips) {
  heightTwips_ = std::max(0, twips);
  setFixedHeight(twipsToWholePixels(heightTwips_));
}

QSize StatusBar::sizeHint() const {
  const int h = heightTwips_ > 0 ? twipsToWholePixels(heightTwips_) : fontMetrics().height() + 8;
  int w = 0;
  for (const Panel& p : panels_) w += twipsToWholePixels(p.width) + kGap;
  return QSize(std::max(w, 100), h);
}

int StatusBar::gripWidth() const {
  const QSizeGrip* grip = findChild<QSizeGrip*>();
  return grip && grip->isVisible() ? grip->width() : 0;
}

int StatusBar::panelTextWidth(int index) const {
  const Panel* p = at(index);
  return p ? textWidth(fontMetrics(), p->text) : 0;
}

std::vector<QRect> StatusBar::layoutPanels() const {
  std::vector<QRect> rects(panels_.size());
  const QFontMetrics fm = fontMetrics();
  std::vector<int> widths(panels_.size(), 0);
  int used = 0, springs = 0;
  for (size_t i = 0; i < panels_.size(); ++i) {
    const Panel& p = panels_[i];
    if (!p.visible) continue;
    int w = twipsToWholePixels(p.width);
    if (p.autoSize == PanelContents) w = textWidth(fm, p.text);
    if (p.autoSize == PanelSpring) {
      ++springs;
      w = 0;
    }
    w = std::max(w, twipsToWholePixels(p.minWidth));
    widths[i] = w;
    used += w + kGap;
  }
  if (springs) {
    const int room = std::max(0, width() - gripWidth() - used);
    int share = room / springs, extra = room % springs;
    for (size_t i = 0; i < panels_.size(); ++i) {
      const Panel& p = panels_[i];
      if (!p.visible || p.autoSize != PanelSpring) continue;
      widths[i] = std::max(widths[i], share + (extra-- > 0 ? 1 : 0));
    }
  }
  int x = 0;
  for (size_t i = 0; i < panels_.size(); ++i) {
    if (!panels_[i].visible) continue;
    rects[i] = QRect(x, 2, widths[i], height() - 3);
    x += widths[i] + kGap;
  }
  return rects;
}

QRect StatusBar::panelRect(int index) const {
  if (!at(index)) return QRect();
  return layoutPanels()[static_cast<size_t>(index - 1)];
}

int StatusBar::panelAt(QPoint pos) const {
  const std::vector<QRect> rects = layoutPanels();
  for (size_t i = 0; i < rects.size(); ++i)
    if (panels_[i].visible && rects[i].contains(pos)) return static_cast<int>(i) + 1;
  return 0;
}

bool StatusBar::fits(const QString& text, int room) const {
  return fontMetrics().horizontalAdvance(text) <= room;
}

QString StatusBar::shownText(const QString& text, int room, Shown& kept) const {
  // Cutting a long text costs more than drawing it, and the steps of a lesson
  // come back to their texts: each is measured once for a room and a font.
  constexpr qsizetype kMostTexts = 16;
  if (kept.room != room || kept.font != font() || kept.byText.size() >= kMostTexts) {
    kept.byText.clear();
    kept.room = room;
    kept.font = font();
  }
  auto found = kept.byText.constFind(text);
  if (found == kept.byText.constEnd())
    // A cut text ends in an ellipsis, so the student knows to rest the pointer on it.
    found = kept.byText.insert(text, fits(text, room) ? text : fontMetrics().elidedText(text, Qt::ElideRight, room));
  return *found;
}

QString StatusBar::toolTipAt(QPoint pos) const {
  if (style_ == StatusSimpleText)
    return fits(simpleText_, width() - 2 * kInset) ? QString() : simpleText_;
  const int index = panelAt(pos);
  const Panel* p = at(index);
  if (!p) return QString();
  if (!p->toolTip.isEmpty()) return p->toolTip;
  return fits(p->text, panelRect(index).width() - 2 * kInset) ? QString() : p->text;
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette pal = palette();
  p.fillRect(rect(), pal.color(QPalette::Window));
  p.setPen(pal.color(QPalette::WindowText));
  if (style_ == StatusSimpleText) {
    const QRect r = rect().adjusted(kInset, 0, -kInset, 0);
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shownText(simpleText_, r.width(), simpleShown_));
    return;
  }
  const std::vector<QRect> rects = layoutPanels();
  // One-pixel fills give a bevel's lines at once; stroked, they cost more than
  // the rest of the bar. A scaled painter strokes them, as it rounds them.
  const QTransform t = p.deviceTransform();
  const bool fills = devicePixelRatio() == 1 && t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                     t.dy() == std::floor(t.dy());
  for (size_t i = 0; i < panels_.size(); ++i) {
    const Panel& panel = panels_[i];
    const QRect r = rects[i];
    if (!panel.visible || r.width() <= 0) continue;
    if (panel.bevel != PanelFlat) {
      const QColor dark = pal.color(QPalette::Mid), light = pal.color(QPalette::Light);
      const QColor tl = panel.bevel == PanelInset ? dark : light;
      const QColor br = panel.bevel == PanelInset ? light : dark;
      if (fills && r.width() > 1 && r.height() > 1) {
        p.fillRect(r.left(), r.top(), r.width(), 1, tl);
        p.fillRect(r.left(), r.top(), 1, r.height(), tl);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, br);
        p.fillRect(r.right(), r.top(), 1, r.height(), br);
      } else {
        p.setPen(tl);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(br);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
      }
    }
    p.setPen(pal.color(QPalette::WindowText));
    p.save();
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    const QRect inner = r.adjusted(kInset, 1, -kInset, -1);
    p.drawText(inner, panel.alignment | Qt::AlignVCenter | Qt::TextSingleLine, shownText(panel.text, inner.width(), panel.shown));
    p.restore();
  }
}

void StatusBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (const int i = panelAt(event->position().toPoint())) emit PanelClick(i);
}

void StatusBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (const int i = panelAt(event->position().toPoint())) emit PanelDblClick(i);
}

void StatusBar::mouseMoveEvent(QMouseEvent* event) {
  emit MouseMove(mouseButtonCode(event->buttons()), shiftCode(event->modifiers()),
                 pixelsToTwips(event->position().x()), pixelsToTwips(event->position().y()));
}

bool StatusBar::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const QString tip = toolTipAt(static_cast<QHelpEvent*>(event)->pos());
    if (!tip.isEmpty())
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
    else
      QToolTip::hideText();
    return true;
  }
  return QStatusBar::event(event);
}

}  // namespace platform
