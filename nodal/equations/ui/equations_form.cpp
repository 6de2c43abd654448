#include "nodal/equations/ui/equations_form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "nodal/editor/ui/result_windows.h"
#include "nodal/equations/number_text.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/keyboard.h"
#include "platform/numbers.h"
#include "platform/kept_picture_text_view.h"
#include "platform/picture_box.h"
#include "platform/scroll_bar.h"
#include "platform/tab_strip.h"
#include "shared/forms/report_form.h"
#include "shared/recent_files.h"

namespace nodal {

namespace {

constexpr int TabHeight = 32;
constexpr int ScrollWidth = 17;
constexpr int PageLeft = 8;
constexpr int PageTop = 40;
constexpr int ChildLeft = 32;

// Pixels to the grid's twips, halves to even.
int Twips(double pixels) { return static_cast<int>(std::nearbyint(pixels * 15)); }

int Pixels(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

// Draws on a picture with its own font name, at the sizes the layout asks.
class SurfaceMetrics : public TextMetrics {
 public:
  explicit SurfaceMetrics(platform::Surface& s) : s_(s) {}
  double TextWidth(const QString& text, double size) const override {
    return at(size, [&] { return s_.TextWidth(text); });
  }
  double TextHeight(const QString& text, double size) const override {
    return at(size, [&] { return s_.TextHeight(text); });
  }

 private:
  template <typename Measure>
  double at(double size, Measure measure) const {
    const double keep = s_.Font.size;
    s_.Font.size = size;
    const double v = measure();
    s_.Font.size = keep;
    return v;
  }
  platform::Surface& s_;
};

// A grid's natural size as "W,H", read back by the layout: the numbers take
// "." in every locale, since a decimal comma would split them at the wrong place.
QString SizeTag(double W, double H) {
  return platform::fileText(static_cast<float>(W)) + QLatin1Char(',') + platform::fileText(static_cast<float>(H));
}

platform::PictureBox* NewPicture(QWidget* parent) {
  auto* p = new platform::PictureBox(parent);
  p->setBorderStyle(0);
  p->setScalePixels();
  p->setAutoRedraw(true);
  return p;
}

platform::Grid* NewGrid(QWidget* parent, const char* name) {
  auto* g = new platform::Grid(parent);
  g->setObjectName(QString::fromLatin1(name));
  g->hide();
  return g;
}

}  // namespace

double FontMetricsOf::TextWidth(const QString& text, double size) const {
  return QFontMetricsF(platform::makeFont(name_, size)).horizontalAdvance(platform::textForFont(text, name_));
}

double FontMetricsOf::TextHeight(const QString&, double size) const {
  return QFontMetricsF(platform::makeFont(name_, size)).lineSpacing();
}

FrmEquations::FrmEquations(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmEquations"));
  setWindowTitle(QStringLiteral("Report"));
  resize(600, 400);
  platform::closeOnEscape(*this);

  TabStrip1 = new platform::TabStrip(this);
  TabStrip1->addTab(QStringLiteral("Counting the unknowns and the equations"));
  TabStrip1->addTab(QStringLiteral("The equations and their solutions"));
  TabStrip1->setGeometry(0, 0, width(), TabHeight);
  // Its own font: the font set changes the window's, not the tabs'.
  TabStrip1->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25));

  txtCounting = new platform::KeptPictureTextView(this);
  platform::useKeptScrollBars(*txtCounting);
  txtCounting->setObjectName(QStringLiteral("txtCounting"));
  txtCounting->setReadOnly(true);
  txtCounting->move(8, 40);

  scrollEquations = new QScrollBar(Qt::Vertical, this);
  scrollEquations->setObjectName(QStringLiteral("scrollEquations"));
  scrollEquations->setRange(0, 1000);
  scrollEquations->setSingleStep(20);
  scrollEquations->setGeometry(width() - ScrollWidth, TabHeight, ScrollWidth, height() - TabHeight);

  picBackground = NewPicture(this);
  picBackground->setObjectName(QStringLiteral("picBackground"));
  picBackground->setFocusPolicy(Qt::StrongFocus);
  picBackground->move(PageLeft, PageTop);
  for (int k = 1; k <= 2; ++k) {
    picEquations[k] = NewPicture(picBackground);
    picEquations[k]->setObjectName(QStringLiteral("picEquations%1").arg(k));
    picEquations[k]->move(ChildLeft, 0);
  }
  EqnGrid = NewGrid(picBackground, "EqnGrid");
  RREFGrid = NewGrid(picBackground, "RREFGrid");
  AnsGrid = NewGrid(picBackground, "AnsGrid");

  // The scrolled page passes under the tabs, not over them.
  TabStrip1->raise();
  TabStrip1->setAutoFillBackground(true);
  scrollEquations->raise();

  Words.InitFontSets();
  txtCounting->show();
  picBackground->hide();
  scrollEquations->hide();

  picBackground->installEventFilter(this);
  for (QWidget* child : {static_cast<QWidget*>(picEquations[1]), static_cast<QWidget*>(picEquations[2])})
    child->installEventFilter(this);

  connect(TabStrip1, &platform::TabStrip::Click, this, &FrmEquations::TabStrip1_Click);
  connect(scrollEquations, &QScrollBar::valueChanged, this, &FrmEquations::scrollEquations_Change);
  connect(scrollEquations, &QScrollBar::sliderMoved, this, &FrmEquations::scrollEquations_Change);
}

void FrmEquations::ChooseFontSet(int fontIndex, shared::frmReport* report) {
  FontIndex = fontIndex >= 1 && fontIndex <= 4 ? fontIndex : 3;
  Words.FontIndex = FontIndex;
  const FontSet& f = Words.Set();
  const QFont font = platform::makeFont(f.FontName, f.NormalSize);
  setFont(font);
  txtCounting->setFont(font);
  for (int k = 1; k <= 2; ++k) {
    picEquations[k]->Font.name = f.FontName;
    picEquations[k]->Font.size = f.NormalSize;
  }
  for (platform::Grid* g : {EqnGrid, RREFGrid, AnsGrid}) {
    g->setFontName(f.FontName);
    g->setFontSize(f.NormalSize);
  }
  if (report) report->RichTextBox1->setFont(font);
}

void FrmEquations::Load(const Analysis& a) {
  UnknownCount = a.UnknownCount;
  txtCounting->setPlainText(a.CountingText);
  EqnSet(*picEquations[1], a.FirstForm);
  EqnSet(*picEquations[2], a.SecondForm);
  LoadGridWithEquations(*EqnGrid, a.EqnGrid);
  LoadGridWithEquations(*RREFGrid, a.RREFGrid);
  LoadGridWithSolutions(a.AnsGrid);
  EqnText = a.EqnText;
}

void FrmEquations::EqnSet(platform::PictureBox& picture, const QStringList& equations) {
  picture.resize(1000, std::max(1, static_cast<int>(equations.size()) * 100 * FontIndex));
  picture.Cls();
  SurfaceMetrics metrics(picture);
  const EquationPicture layout =
      LayoutEquations(equations, picture.Font.size, BigParenSize(FontIndex), metrics);
  const double keep = picture.Font.size;
  for (const DrawOp& op : layout.ops) {
    if (op.kind == DrawOp::Line) {
      picture.Line(op.x, op.y, op.x2, op.y2);
      continue;
    }
    picture.Font.size = op.size;
    picture.CurrentX = op.x;
    picture.CurrentY = op.y;
    picture.Print(op.text, false);
  }
  picture.Font.size = keep;
  picture.resize(Pixels(layout.width), Pixels(layout.height));
}

double FrmEquations::MaxGridWidth() const { return width() - 80; }

double FrmEquations::MaxGridHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double twips = screen ? screen->geometry().height() * 15.0 : 0;
  return (twips - 2000) / 15;
}

void FrmEquations::LoadGridWithEquations(platform::Grid& grid, const GridTexts& cells) {
  if (UnknownCount == 0 || cells.isEmpty()) return;
  const int n = UnknownCount;
  grid.setRedraw(false);
  grid.Clear();
  grid.setCols(n + 2);
  grid.setRows(n + 1);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  for (int i = 0; i <= n && i < cells.size(); ++i)
    for (int j = 0; j <= n + 1 && j < cells[i].size(); ++j) grid.setTextMatrix(i, j, cells[i][j]);
  const FontSet& f = Words.Set();
  const GridSize size = EquationGridSize(cells, FontIndex, f.NormalSize, FontMetricsOf(f.FontName));
  for (int i = 0; i <= n; ++i) grid.setRowHeight(i, Twips(size.rowHeight));
  for (int j = 0; j < size.columnWidths.size(); ++j) grid.setColWidth(j, Twips(size.columnWidths[j]));
  grid.setTag(SizeTag(size.width, size.height));
  FitGrid(grid, size.width, size.height, MaxGridWidth(), MaxGridHeight());
  for (int j = 0; j <= n + 1; ++j) {
    grid.setColAlignment(j, platform::AlignCenterCenter);
    grid.setFixedAlignment(j, platform::AlignCenterCenter);
  }
  grid.setRedraw(true);
}

void FrmEquations::LoadGridWithSolutions(const QStringList& rows) {
  if (UnknownCount == 0) return;
  platform::Grid& grid = *AnsGrid;
  grid.setRedraw(false);
  grid.Clear();
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  grid.setCols(1);
  grid.setRows(UnknownCount);
  for (int i = 0; i < UnknownCount && i < rows.size(); ++i) grid.setTextMatrix(i, 0, rows[i]);
  const FontSet& f = Words.Set();
  const GridSize size = SolutionGridSize(rows, FontIndex, f.NormalSize, FontMetricsOf(f.FontName));
  for (int i = 0; i < UnknownCount; ++i) grid.setRowHeight(i, Twips(size.rowHeight));
  grid.setColWidth(0, Twips(size.width));
  const double H = size.rowHeight * UnknownCount;
  grid.setTag(SizeTag(size.width, H));
  FitGrid(grid, size.width, H, MaxGridWidth(), MaxGridHeight());
  grid.setRedraw(true);
}

void FrmEquations::FitGrid(platform::Grid& grid, double W, double H, double MaxW, double MaxH) {
  if (grid.Cols() > 1) grid.setLeftCol(1);
  if (grid.Rows() > 1) grid.setTopRow(1);
  const GridFit fit = nodal::FitGrid(W, H, MaxW, MaxH);
  if (!fit.resized) return;
  grid.setScrollBars(fit.horizontalBar && fit.verticalBar ? platform::ScrollBoth
                     : fit.horizontalBar                  ? platform::ScrollHorizontal
                     : fit.verticalBar                    ? platform::ScrollVertical
                                                          : platform::ScrollNone);
  // The figures are the cells' room; the border lies around them.
  const int frame = 2 * grid.frameWidth();
  grid.resize(Pixels(fit.width) + frame, Pixels(fit.height) + frame);
}

double FrmEquations::renderPage(const QString& text) {
  platform::PictureBox& page = *picBackground;
  const FontSet& f = Words.Set();
  // Drawing is cut at the page's bottom, so the page first grows to hold the
  // sentence even with every word on a line of its own; the layout then sets
  // its height.
  const double lines = text.count(QLatin1Char(' ')) + text.count(QStringLiteral("@p")) + 2;
  const double room = std::max(0.0, page.CurrentY) + lines * f.LineSpacing + f.LargeSize * 2;
  if (page.height() < room) page.resize(page.width(), static_cast<int>(std::ceil(room)));
  QString t = text;
  Words.RenderText(page, 0, 0, 0, t);
  // The sentence's last line lies above the two new lines that end it.
  return page.CurrentY - 2 * f.LineSpacing + page.TextHeight(QStringLiteral("8"));
}

void FrmEquations::placeOnPage(QWidget* control, double room) {
  const double y = picBackground->CurrentY;
  control->move(ChildLeft, static_cast<int>(std::lround(y)));
  picBackground->CurrentY = y + control->height();
  picBackground->resize(picBackground->width(), static_cast<int>(std::lround(picBackground->CurrentY + room)));
}

void FrmEquations::Form_Resize() {
  if (!isVisible()) return;
  const int W = width();
  const int H = height();
  picBackground->setFocus();
  TabStrip1->resize(W, TabHeight);
  // A size the window is too small for is skipped; the next step goes on.
  if (H - 48 >= 0 && W - 8 >= 0) txtCounting->resize(W - 8, H - 48);
  scrollEquations->move(W - scrollEquations->width(), TabHeight);
  if (H - TabHeight >= 0) scrollEquations->resize(scrollEquations->width(), H - TabHeight);
  const int pageWidth = scrollEquations->x() - 16;
  if (pageWidth >= 0 && H - 48 >= 0) picBackground->resize(pageWidth, H - 48);

  // The grids take their sizes for this width before the page is laid out
  // around them, so that no text is placed under a grid that then grows.
  for (platform::Grid* g : {EqnGrid, RREFGrid, AnsGrid}) {
    const QString tag = g->Tag();
    if (tag.isEmpty()) continue;
    double gw = 0, gh = 0;
    platform::parseFileNumber(shared::GetField(tag, 1, QStringLiteral(",")), gw);
    platform::parseFileNumber(shared::GetField(tag, 2, QStringLiteral(",")), gh);
    FitGrid(*g, gw, gh, MaxGridWidth(), MaxGridHeight());
  }

  renderPage(QStringLiteral("@x@n") + EqnText[1] + QStringLiteral("@p@p"));
  placeOnPage(picEquations[1], 100);
  renderPage(QStringLiteral("@p") + EqnText[3] + QStringLiteral("@p@p"));
  placeOnPage(picEquations[2], 100);
  const double pictureBottom = picBackground->CurrentY;
  const double fourth = renderPage(QStringLiteral("@p") + EqnText[4] + QStringLiteral("@p@p"));
  const bool grids = UnknownCount >= 2;
  for (platform::Grid* g : {EqnGrid, RREFGrid, AnsGrid}) g->setVisible(grids);
  if (grids) {
    placeOnPage(EqnGrid, 100);
    renderPage(QStringLiteral("@p") + EqnText[5] + QStringLiteral("@p@p"));
    placeOnPage(RREFGrid, 100);
    renderPage(QStringLiteral("@p") + EqnText[6] + QStringLiteral("@p@p"));
    placeOnPage(AnsGrid, 8);
  } else {
    // The page ends 100 below the second picture, or under the last sentence when that runs lower.
    const int end = static_cast<int>(std::lround(pictureBottom + 100));
    picBackground->resize(picBackground->width(), std::max(end, static_cast<int>(std::ceil(fourth))));
  }

  const int overflow = picBackground->height() + 16 - (H - TabHeight);
  if (overflow <= 0) {
    scrollEquations->setEnabled(false);
    scrollEquations->setValue(0);
    picBackground->move(PageLeft, PageTop);
  } else {
    scrollEquations->setEnabled(true);
    const double large = std::nearbyint(static_cast<double>(H - TabHeight) / overflow * 1000);
    scrollEquations->setPageStep(static_cast<int>(std::min(32000.0, large)));
  }

}

void FrmEquations::scrollEquations_Change() {
  if (picBackground->isVisible()) picBackground->setFocus();
  const int overflow = picBackground->height() - (height() - 48);
  if (overflow <= 0) return;
  const float top = 40.0f - static_cast<float>(scrollEquations->value()) * overflow / 1000.0f;
  picBackground->move(PageLeft, static_cast<int>(std::lround(top)));
}

void FrmEquations::TabStrip1_Click() {
  const bool counting = TabStrip1->SelectedItem() == 1;
  txtCounting->setVisible(counting);
  picBackground->setVisible(!counting);
  scrollEquations->setVisible(!counting);
}

void FrmEquations::unload() {
  unloading_ = true;
  close();
}

void FrmEquations::closeEvent(QCloseEvent* event) {
  if (unloading_) {
    event->accept();
    return;
  }
  // The window stays loaded with its contents; closing it is the step back to node naming.
  event->ignore();
  if (host_)
    host_->cmdPrev3_Click();
  else
    hide();
}

void FrmEquations::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Form_Resize();
}

void FrmEquations::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Form_Resize();
}

bool FrmEquations::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && scrollEquations->isEnabled()) {
    const int steps = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
    scrollEquations->setValue(scrollEquations->value() - steps * 3 * scrollEquations->singleStep());
    return true;
  }
  if (event->type() == QEvent::KeyPress && watched == picBackground && scrollEquations->isEnabled()) {
    QScrollBar* bar = scrollEquations;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
      case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
      case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
      case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
      case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); return true;
      case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); return true;
      default: break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrmEquations::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Resize();
}

}  // namespace nodal
