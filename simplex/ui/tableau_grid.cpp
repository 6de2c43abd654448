#include "simplex/ui/tableau_grid.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <algorithm>

namespace simplex {

namespace {
const QColor kHighlight(0, 127, 255);

Qt::MouseButtons buttonsOf(int code) {
  Qt::MouseButtons b;
  if (code & 1) b |= Qt::LeftButton;
  if (code & 2) b |= Qt::RightButton;
  if (code & 4) b |= Qt::MiddleButton;
  return b;
}
Qt::MouseButton buttonOf(int code) {
  return code & 1 ? Qt::LeftButton : code & 2 ? Qt::RightButton : code & 4 ? Qt::MiddleButton : Qt::NoButton;
}
}  // namespace

TableauGrid::TableauGrid(TableauGrids& model, int index, QWidget* parent)
    : platform::Grid(parent), model_(model), index_(index) {
  setFixedRows(0);
  setFixedCols(0);
  setScrollBars(platform::ScrollNone);
  setHighLight(platform::HighLightNever);
  setAllowBigSelection(false);
  setBackColorBkg(Qt::white);
  setFontName(QStringLiteral("Arial"));
  connect(this, &platform::Grid::EnterCell, this, [this] {
    if (syncing_) return;
    model_.SetCurrentCell(index_, Row(), Col());
    emit EnterCell(index_);
  });
  connect(this, &platform::Grid::GotFocus, this, [this] { emit GotFocus(index_); });
  connect(this, &platform::Grid::MouseDown, this,
          [this](int button, int, double, double) { emit MouseDown(index_, buttonOf(button)); });
  connect(this, &platform::Grid::MouseMove, this,
          [this](int button, int, double x, double y) { emit MouseMove(index_, buttonsOf(button), x, y); });
  connect(this, &platform::Grid::MouseUp, this,
          [this](int button, int, double, double) { emit MouseUp(index_, buttonOf(button)); });
  connect(this, &platform::Grid::DblClick, this, [this] { emit DblClick(index_); });
  connect(this, &platform::Grid::KeyPress, this, [this](int& ascii) {
    if (ascii > 0) emit KeyPress(index_, QString(QChar(ascii)));
  });
}

void TableauGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // A second click on another cell is a press of that cell, as on the
  // desktop a double click needs both clicks in one place.
  const QPoint pos = event->position().toPoint() + viewport()->pos();
  if (rowAt(pos.y()) != Row() || colAt(pos.x()) != Col()) {
    mousePressEvent(event);
    return;
  }
  platform::Grid::mouseDoubleClickEvent(event);
}

void TableauGrid::setCellSize(int colWidthTwips, int rowHeightTwips) {
  setColWidth(-1, colWidthTwips);
  setRowHeight(-1, rowHeightTwips);
}

void TableauGrid::sync() {
  if (shown_ == model_.Revision()) return;
  syncing_ = true;
  setRedraw(false);
  const int rows = model_.Rows(index_);
  const int cols = model_.Cols(index_);
  bool texts = shownTexts_ != model_.TextRevision(index_);
  bool lit = shownHighlight_ != model_.HighlightRevision();
  if (Rows() != rows || Cols() != cols || shownText_.size() != static_cast<size_t>(rows) * cols) {
    texts = lit = true;
    if (Rows() != rows) setRows(rows);
    if (Cols() != cols) setCols(cols);
    // What the grid holds now, read once; later syncs compare with this.
    shownText_.assign(static_cast<size_t>(rows) * cols, QString());
    shownLit_.assign(static_cast<size_t>(rows) * cols, false);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const size_t k = static_cast<size_t>(r) * cols + c;
        shownText_[k] = TextMatrix(r, c);
        shownLit_[k] = CellBackColor(r, c) == kHighlight;
      }
    cutWidth_.assign(shownText_.size(), -1);
    cutStale_ = true;
    litCells_.clear();
    for (size_t k = 0; k < shownLit_.size(); ++k)
      if (shownLit_[k]) litCells_.push_back(k);
  }
  setColAlignment(-1, platform::AlignCenterCenter);
  if (texts)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const size_t k = static_cast<size_t>(r) * cols + c;
        QString text = model_.GridText(index_, r, c);
        if (shownText_[k] != text) {
          setTextMatrix(r, c, text);
          shownText_[k] = std::move(text);
          cutWidth_[k] = -1;
          cutStale_ = true;
        }
      }
  if (lit) {
    // Only the cells lit until now and those of the highlight's column and
    // row can change.
    std::vector<size_t> maybe;
    maybe.swap(litCells_);
    const int hc = model_.HighlightCol(), hr = model_.HighlightRow();
    if (hc >= 0 && hc < cols)
      for (int r = 0; r < rows; ++r) maybe.push_back(static_cast<size_t>(r) * cols + hc);
    if (hr >= 0 && hr < rows)
      for (int c = 0; c < cols; ++c) maybe.push_back(static_cast<size_t>(hr) * cols + c);
    std::sort(maybe.begin(), maybe.end());
    maybe.erase(std::unique(maybe.begin(), maybe.end()), maybe.end());
    for (const size_t k : maybe) {
      const int r = static_cast<int>(k / cols), c = static_cast<int>(k % cols);
      const bool on = model_.IsHighlighted(index_, r, c);
      if (shownLit_[k] != on) {
        setCellBackColor(r, c, on ? kHighlight : QColor());
        setCellForeColor(r, c, on ? QColor(Qt::white) : QColor());
        shownLit_[k] = on;
      }
      if (on) litCells_.push_back(k);
    }
  }
  setCurrentCell(model_.CurrentRow(index_), model_.CurrentCol(index_));
  setRedraw(true);
  syncing_ = false;
  shown_ = model_.Revision();
  shownTexts_ = model_.TextRevision(index_);
  shownHighlight_ = model_.HighlightRevision();
}

int TableauGrid::widestCutText(int fitPx) {
  const QFont font(this->font(), viewport());  // as the cells are painted
  if (fitPx != cutFitPx_ || font != cutFont_) {
    cutFitPx_ = fitPx;
    cutFont_ = font;
    cutWidth_.assign(shownText_.size(), -1);
    cutStale_ = true;
    advancesKnown_ = false;
  }
  if (!cutStale_) return widestCut_;
  int widest = 0;
  for (size_t k = 0; k < cutWidth_.size(); ++k) {
    if (cutWidth_[k] < 0) {
      // Most texts are plainly shorter than the column: the sum of their
      // characters' advances tells, with two pixels to spare for the shaping.
      const QString& t = shownText_[k];
      if (t.isEmpty()) {
        cutWidth_[k] = 0;
        continue;
      }
      if (!advancesKnown_) {
        // Empty grids need no font: measured at the first text.
        const QFontMetricsF m(font);
        qreal widestChar = 1;
        for (int c = 32; c < 127; ++c) {
          advance_[static_cast<size_t>(c)] = m.horizontalAdvance(QChar(c));
          widestChar = std::max(widestChar, advance_[static_cast<size_t>(c)]);
        }
        shortestCut_ = static_cast<int>((fitPx - 2) / widestChar) + 1;
        advancesKnown_ = true;
      }
      bool measure = false;
      if (t.size() >= shortestCut_) {
        qreal sum = 0;
        for (const QChar ch : t) {
          if (ch.unicode() < 32 || ch.unicode() >= 127) {
            measure = true;
            break;
          }
          sum += advance_[ch.unicode()];
        }
        measure = measure || sum > fitPx - 2;
      }
      const int w = measure ? qRound(QFontMetricsF(font).horizontalAdvance(t)) : 0;
      cutWidth_[k] = w > fitPx ? w : 0;
    }
    widest = std::max(widest, cutWidth_[k]);
  }
  widestCut_ = widest;
  cutStale_ = false;
  return widest;
}

}  // namespace simplex
