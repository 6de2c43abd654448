// The grid: shape and texts, the order of its events, the current cell
// under the mouse and the keys, scrolling, and the cell geometry a
// floating editor is placed by.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QWheelEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/grid.h"
#include "platform/palette.h"

using platform::Grid;

namespace {

// Every event of the grid by name, in the order raised.
struct EventLog {
  std::vector<std::string> names;
  explicit EventLog(Grid& g) {
    auto add = [this](const char* n) { return [this, n] { names.push_back(n); }; };
    QObject::connect(&g, &Grid::Click, add("Click"));
    QObject::connect(&g, &Grid::DblClick, add("DblClick"));
    QObject::connect(&g, &Grid::MouseDown, [this](int, int, double, double) { names.push_back("MouseDown"); });
    QObject::connect(&g, &Grid::MouseUp, [this](int, int, double, double) { names.push_back("MouseUp"); });
    QObject::connect(&g, &Grid::KeyDown, [this](int&, int) { names.push_back("KeyDown"); });
    QObject::connect(&g, &Grid::KeyPress, [this](int&) { names.push_back("KeyPress"); });
    QObject::connect(&g, &Grid::EnterCell, add("EnterCell"));
    QObject::connect(&g, &Grid::LeaveCell, add("LeaveCell"));
    QObject::connect(&g, &Grid::RowColChange, add("RowColChange"));
    QObject::connect(&g, &Grid::SelChange, add("SelChange"));
    QObject::connect(&g, &Grid::Scroll, add("Scroll"));
    QObject::connect(&g, &Grid::GotFocus, add("GotFocus"));
    QObject::connect(&g, &Grid::LostFocus, add("LostFocus"));
  }
  std::string take() {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : " ") + n;
    names.clear();
    return s;
  }
};

// A window with a 10 x 8 grid of 60 x 20 pixel cells, one fixed row and
// column, shown at 4 scrollable columns by 5 scrollable rows.
struct GridWindow {
  QWidget window;
  QLineEdit other{&window};
  Grid grid{&window};
  GridWindow() {
    grid.setRows(10);
    grid.setCols(8);
    grid.setColWidth(-1, 900);
    grid.setRowHeight(-1, 300);
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c < 8; ++c) grid.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
    // Frame 1 + 5 columns of 60 + 1; the bars take their own room.
    const int barW = grid.verticalScrollBar()->sizeHint().width();
    const int barH = grid.horizontalScrollBar()->sizeHint().height();
    grid.setGeometry(10, 40, 5 * 60 + 2 + barW, 6 * 20 + 2 + barH);
    other.setGeometry(10, 5, 100, 25);
    window.resize(400, 240);
    window.show();
    other.setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QPoint centreOf(int r, int c) const { return grid.cellRect(r, c).center(); }
  QPoint viewPoint(int r, int c) const { return grid.viewport()->mapFrom(&grid, centreOf(r, c)); }
  void click(int r, int c) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, viewPoint(r, c)); }
};

// The cells as a repaint shows them, the grid laid out at its size first.
QImage paintedCells(Grid& g) {
  if (!g.isVisible()) {
    g.setAttribute(Qt::WA_DontShowOnScreen);
    g.show();
  }
  QImage image(g.viewport()->size(), QImage::Format_RGB32);
  g.viewport()->render(&image);
  return image;
}

}  // namespace

TEST(Grid, ShapeKeepsTextsAndCurrentCellInsideTheGrid) {
  Grid g;
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Cols(), 2);
  EXPECT_EQ(g.FixedRows(), 1);
  EXPECT_EQ(g.FixedCols(), 1);
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.Col(), 1);
  g.setRows(4);
  g.setCols(3);
  g.setTextMatrix(3, 2, "x");
  g.setTextMatrix(1, 1, "y");
  g.setCols(5);  // a wider grid keeps every text in its cell
  EXPECT_EQ(g.TextMatrix(3, 2), "x");
  EXPECT_EQ(g.TextMatrix(1, 1), "y");
  g.setRows(2);
  EXPECT_EQ(g.TextMatrix(1, 1), "y");
  EXPECT_EQ(g.TextMatrix(3, 2), "");  // gone with its row, and out of range reads empty
  g.setTextMatrix(7, 7, "ignored");
  EXPECT_EQ(g.TextMatrix(7, 7), "");
  g.setRows(6);
  EXPECT_EQ(g.TextMatrix(3, 2), "");  // a row added again starts empty

  g.setCurrentCell(5, 4);
  g.setRows(3);
  EXPECT_EQ(g.Row(), 2);  // the current cell follows the last row
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setCurrentCell(0, 0);
  EXPECT_EQ(g.Row(), 0);
  EXPECT_EQ(g.TopRow(), 0);
  EXPECT_EQ(g.LeftCol(), 0);
  g.setFixedRows(9);
  EXPECT_EQ(g.FixedRows(), 3);  // never more than the rows

  // Sizes in twips, -1 for all, and new columns take the last size for all.
  g.setColWidth(-1, 1020);
  g.setCols(7);
  EXPECT_EQ(g.ColWidth(6), 1020);
  g.setColWidth(2, 600);
  EXPECT_EQ(g.ColWidth(2), 600);
  EXPECT_EQ(g.ColWidth(1), 1020);
}

TEST(Grid, CurrentCellFromCodeRaisesTheCellEventsInOrder) {
  Grid g;
  g.setRows(5);
  g.setCols(5);
  EventLog log(g);
  struct Case {
    const char* what;
    std::function<bool()> act;
    const char* events;
    int row, col;
  };
  const std::vector<Case> cases = {
      {"row moves", [&] { return g.setRow(3); }, "LeaveCell EnterCell RowColChange SelChange", 3, 1},
      {"same row again", [&] { return g.setRow(3); }, "", 3, 1},
      {"column moves", [&] { return g.setCol(4); }, "LeaveCell EnterCell RowColChange SelChange", 3, 4},
      {"row outside is refused", [&] { return !g.setRow(5); }, "", 3, 4},
      {"negative column is refused", [&] { return !g.setCol(-1); }, "", 3, 4},
      {"a fixed cell may be made current", [&] { return g.setRow(0); }, "LeaveCell EnterCell RowColChange SelChange", 0, 4},
      {"both at once: one set", [&] { return g.setCurrentCell(2, 2); }, "LeaveCell EnterCell RowColChange SelChange", 2, 2},
      {"widening the selection", [&] { g.setRowSel(4); g.setColSel(3); return true; }, "SelChange SelChange", 2, 2},
      {"setting the row reduces the selection", [&] { return g.setRow(1); }, "LeaveCell EnterCell RowColChange SelChange", 1, 2},
      {"same cell with a selection reduces it only", [&] { g.setRowSel(3); log.names.clear(); return g.setRow(1); }, "SelChange", 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.act());
    EXPECT_EQ(log.take(), c.events);
    EXPECT_EQ(g.Row(), c.row);
    EXPECT_EQ(g.Col(), c.col);
  }
  EXPECT_EQ(g.RowSel(), 1);
  EXPECT_EQ(g.ColSel(), 2);
}

TEST(Grid, ClickMovesTheCurrentCellBeforeMouseDownInTheClassicOrder) {
  GridWindow w;
  EventLog log(w.grid);
  int rowAtDown = -1, colAtDown = -1;
  double xAtDown = -1, yAtDown = -1;
  QObject::connect(&w.grid, &Grid::MouseDown, [&](int button, int, double x, double y) {
    EXPECT_EQ(button, 1);
    rowAtDown = w.grid.Row();
    colAtDown = w.grid.Col();
    xAtDown = x;
    yAtDown = y;
  });
  w.click(3, 2);
  EXPECT_EQ(log.take(), "GotFocus LeaveCell EnterCell RowColChange SelChange MouseDown MouseUp Click");
  EXPECT_EQ(rowAtDown, 3);
  EXPECT_EQ(colAtDown, 2);
  const QPoint p = w.centreOf(3, 2);
  EXPECT_DOUBLE_EQ(xAtDown, p.x() * 15.0);  // twips from the grid's corner
  EXPECT_DOUBLE_EQ(yAtDown, p.y() * 15.0);
  EXPECT_EQ(w.grid.MouseRow(), 3);
  EXPECT_EQ(w.grid.MouseCol(), 2);

  w.click(3, 2);  // the same cell again: no cell events
  EXPECT_EQ(log.take(), "MouseDown MouseUp Click");
  QTest::mouseDClick(w.grid.viewport(), Qt::LeftButton, {}, w.viewPoint(3, 2));
  EXPECT_EQ(log.take().rfind("DblClick", 0), 0u);

  w.click(0, 3);  // a fixed heading selects its column
  EXPECT_EQ(w.grid.Row(), 1);
  EXPECT_EQ(w.grid.Col(), 3);
  EXPECT_EQ(w.grid.RowSel(), 9);
  EXPECT_EQ(w.grid.ColSel(), 3);
  log.take();

  // Shift-click widens the selection and leaves the current cell.
  w.click(2, 1);
  QTest::mouseClick(w.grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, w.viewPoint(4, 3));
  EXPECT_EQ(w.grid.Row(), 2);
  EXPECT_EQ(w.grid.Col(), 1);
  EXPECT_EQ(w.grid.RowSel(), 4);
  EXPECT_EQ(w.grid.ColSel(), 3);

  // Moving the pointer reports the cell under it.
  QTest::mouseMove(w.grid.viewport(), w.viewPoint(5, 4));
  EXPECT_EQ(w.grid.MouseRow(), 5);
  EXPECT_EQ(w.grid.MouseCol(), 4);
  w.other.setFocus();
  EXPECT_EQ(log.names.back(), "LostFocus");
}

TEST(Grid, KeysMoveTheCurrentCellAndScrollItIntoView) {
  GridWindow w;
  w.click(1, 1);
  ASSERT_EQ(w.grid.TopRow(), 1);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int row, col, topRow, leftCol;
  };
  // 5 scrollable rows and 4 columns in view (the bars take the rest).
  const std::vector<Case> cases = {
      {Qt::Key_Left, {}, 1, 1, 1, 1},  // never into the fixed column
      {Qt::Key_Up, {}, 1, 1, 1, 1},
      {Qt::Key_Right, {}, 1, 2, 1, 1},
      {Qt::Key_Down, {}, 2, 2, 1, 1},
      {Qt::Key_End, {}, 2, 7, 1, 4},  // the last column becomes the last in view
      {Qt::Key_Home, {}, 2, 1, 1, 1},
      {Qt::Key_PageDown, {}, 7, 1, 6 - 1, 1},
      {Qt::Key_End, Qt::ControlModifier, 9, 7, 5, 4},
      {Qt::Key_Down, {}, 9, 7, 5, 4},
      {Qt::Key_PageUp, {}, 4, 7, 1, 4},
      {Qt::Key_Home, Qt::ControlModifier, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << int(c.key) << " mods " << int(c.mods));
    QTest::keyClick(&w.grid, c.key, c.mods);
    EXPECT_EQ(w.grid.Row(), c.row);
    EXPECT_EQ(w.grid.Col(), c.col);
    EXPECT_EQ(w.grid.TopRow(), c.topRow);
    EXPECT_EQ(w.grid.LeftCol(), c.leftCol);
  }

  // KeyDown comes first and may stop the move; KeyPress follows for a character.
  EventLog log(w.grid);
  bool stop = true;
  QObject::connect(&w.grid, &Grid::KeyDown, [&](int& code, int) {
    if (stop && code == 40) code = 0;
  });
  QTest::keyClick(&w.grid, Qt::Key_Down);
  EXPECT_EQ(w.grid.Row(), 1);
  EXPECT_EQ(log.take(), "KeyDown");
  stop = false;
  QTest::keyClick(&w.grid, Qt::Key_Down);
  EXPECT_EQ(log.take(), "KeyDown LeaveCell EnterCell RowColChange SelChange");
  int typed = 0;
  QObject::connect(&w.grid, &Grid::KeyPress, [&](int& ascii) { typed = ascii; });
  QTest::keyClick(&w.grid, Qt::Key_5);
  EXPECT_EQ(typed, '5');
  EXPECT_EQ(log.take(), "KeyDown KeyPress");
  QTest::keyClick(&w.grid, Qt::Key_Return);
  EXPECT_EQ(typed, 13);
  // Shift with an arrow widens the selection.
  QTest::keyClick(&w.grid, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(w.grid.Col(), 1);
  EXPECT_EQ(w.grid.ColSel(), 2);
}

TEST(Grid, TopRowAndLeftColFollowTheScrollBarsAndCode) {
  GridWindow w;
  QScrollBar* v = w.grid.verticalScrollBar();
  QScrollBar* h = w.grid.horizontalScrollBar();
  ASSERT_TRUE(v->isVisible());
  ASSERT_TRUE(h->isVisible());
  EXPECT_EQ(v->maximum(), 9 - 5);  // rows 1..9, five in view
  EXPECT_EQ(h->maximum(), 7 - 4);
  EventLog log(w.grid);
  v->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(w.grid.TopRow(), 2);
  EXPECT_EQ(log.take(), "Scroll");
  h->setValue(3);
  EXPECT_EQ(w.grid.LeftCol(), 4);
  EXPECT_EQ(log.take(), "Scroll");
  // Scrolled cells move under the fixed ones; the fixed ones stay put.
  EXPECT_EQ(w.grid.cellRect(2, 4).topLeft(), QPoint(1 + 60, 1 + 20));
  EXPECT_EQ(w.grid.cellRect(0, 0).topLeft(), QPoint(1, 1));
  EXPECT_TRUE(w.grid.RowIsVisible(2));
  EXPECT_FALSE(w.grid.RowIsVisible(1));
  EXPECT_TRUE(w.grid.RowIsVisible(0));
  EXPECT_FALSE(w.grid.ColIsVisible(3));

  // From code: clamped so the last row ends at the bottom at most, and the bar follows.
  struct Case {
    int top, left, wantTop, wantLeft;
  };
  for (const Case& c : std::vector<Case>{{5, 4, 5, 4}, {99, 99, 5, 4}, {0, -3, 1, 1}, {3, 2, 3, 2}}) {
    w.grid.setTopRow(c.top);
    w.grid.setLeftCol(c.left);
    EXPECT_EQ(w.grid.TopRow(), c.wantTop);
    EXPECT_EQ(w.grid.LeftCol(), c.wantLeft);
    EXPECT_EQ(v->value(), c.wantTop - 1);
    EXPECT_EQ(h->value(), c.wantLeft - 1);
  }
  log.take();
  w.grid.setTopRow(3);
  EXPECT_EQ(log.take(), "");  // no change, no event
  QWheelEvent wheel(QPointF(30, 30), w.grid.viewport()->mapToGlobal(QPointF(30, 30)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w.grid.viewport(), &wheel);
  EXPECT_GT(w.grid.TopRow(), 3);  // the wheel turns the bar that shows
  EXPECT_EQ(log.take(), "Scroll");

  // Dragging the thumb scrolls while the button is still down.
  w.grid.setTopRow(1);
  QStyleOptionSlider opt;
  opt.initFrom(v);
  opt.orientation = Qt::Vertical;
  opt.minimum = v->minimum();
  opt.maximum = v->maximum();
  opt.sliderPosition = opt.sliderValue = v->value();
  opt.pageStep = v->pageStep();
  const QRect thumb = v->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, v);
  QTest::mousePress(v, Qt::LeftButton, {}, thumb.center());
  QTest::mouseMove(v, thumb.center() + QPoint(0, 40));
  EXPECT_GT(w.grid.TopRow(), 1);
  QTest::mouseRelease(v, Qt::LeftButton, {}, thumb.center() + QPoint(0, 40));

  // When all fits the bars go and the view returns to the start.
  w.grid.setRows(4);
  w.grid.setCols(3);
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(h->isVisible());
  EXPECT_EQ(w.grid.TopRow(), 1);
  EXPECT_EQ(w.grid.LeftCol(), 1);
}

TEST(Grid, WithoutScrollBarsTheViewStillScrollsToExactlyTheRowsThatFit) {
  // Grids kept in step by outside scroll bars: no bars of their own, sized
  // to show n whole rows and columns plus one pixel.
  Grid g;
  g.setScrollBars(platform::ScrollNone);
  g.setBorderStyle(0);
  g.setFixedRows(0);
  g.setFixedCols(0);
  g.setRows(12);
  g.setCols(20);
  g.setRowHeight(-1, 360);
  g.setColWidth(-1, 1020);
  g.resize(5 * 68 + 1, 4 * 24 + 1);
  EXPECT_FALSE(g.verticalScrollBar()->isVisibleTo(&g));
  EXPECT_EQ(g.maxTopRow(), 12 - 4);
  EXPECT_EQ(g.maxLeftCol(), 20 - 5);
  g.setTopRow(8);
  g.setLeftCol(30);
  EXPECT_EQ(g.TopRow(), 8);
  EXPECT_EQ(g.LeftCol(), 15);
  EXPECT_TRUE(g.RowIsVisible(11));
  EXPECT_FALSE(g.RowIsVisible(7));
  // The wheel leaves it where its keeper put it.
  g.show();
  QWheelEvent wheel(QPointF(10, 10), g.mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(g.viewport(), &wheel);
  EXPECT_EQ(g.TopRow(), 8);
}

TEST(Grid, FloatingEditorOverTheCellCoversExactlyThePaintedCell) {
  GridWindow w;
  w.grid.setTopRow(3);
  w.grid.setLeftCol(2);
  w.click(4, 3);
  const QColor mark(255, 0, 255);
  w.grid.setCellBackColor(mark);
  // The editor goes where CellLeft/CellTop/CellWidth/CellHeight say, measured
  // from the grid's corner in the form's twips.
  QLineEdit editor(&w.window);
  const QRect cellPx = platform::twipsRect(w.grid.x() * 15.0 + w.grid.CellLeft(), w.grid.y() * 15.0 + w.grid.CellTop(),
                                           w.grid.CellWidth(), w.grid.CellHeight());
  editor.setGeometry(cellPx);
  EXPECT_EQ(editor.geometry(), w.grid.cellRect(4, 3).translated(w.grid.pos()));
  editor.hide();
  // On screen the marked background fills that rectangle and stops at its edges.
  const QImage shot = w.window.grab().toImage();
  const QRect r = editor.geometry();
  EXPECT_EQ(QColor(shot.pixel(r.topLeft())), mark);
  EXPECT_EQ(QColor(shot.pixel(r.bottomRight())), mark);
  EXPECT_NE(QColor(shot.pixel(r.topLeft() - QPoint(1, 1))), mark);
  EXPECT_NE(QColor(shot.pixel(r.bottomRight() + QPoint(1, 1))), mark);
  // A scroll moves the cell with it.
  w.grid.setLeftCol(3);
  EXPECT_DOUBLE_EQ(w.grid.CellLeft(), (1 + 60) * 15.0);
  EXPECT_DOUBLE_EQ(w.grid.ColPos(3), (1 + 60) * 15.0);
}

TEST(Grid, RedrawOffHoldsEveryRepaintUntilItIsOnAgain) {
  GridWindow w;
  QTest::qWait(20);
  int paints = 0;
  struct Counter : QObject {
    int* n;
    explicit Counter(int* count) : n(count) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++*n;
      return false;
    }
  } counter(&paints);
  w.grid.viewport()->installEventFilter(&counter);
  w.grid.setRedraw(false);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 8; ++c) w.grid.setTextMatrix(r, c, "new");
  w.grid.setCellFontBold(true);
  w.grid.setRows(40);  // the scroll bar's range waits too
  w.grid.setColWidth(-1, 600);
  QTest::qWait(20);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(w.grid.verticalScrollBar()->maximum(), 4);
  w.grid.setRedraw(true);
  QTest::qWait(20);
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(w.grid.verticalScrollBar()->maximum(), 39 - 5);
}

// What a refill with redraw held repaints: the cells it changed where they
// show after scrolling, or the whole view when it changed most of them.
TEST(Grid, ARefillRepaintsTheCellsItChangedWhereTheyShow) {
  GridWindow w;
  w.grid.setTopRow(3);
  w.grid.setLeftCol(2);
  QTest::qWait(20);
  QRegion painted;
  struct Recorder : QObject {
    QRegion* region;
    explicit Recorder(QRegion* r) : region(r) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) *region += static_cast<QPaintEvent*>(e)->region();
      return false;
    }
  } recorder(&painted);
  w.grid.viewport()->installEventFilter(&recorder);
  auto inView = [&](int r, int c) { return w.grid.cellRect(r, c).translated(-w.grid.viewport()->pos()); };

  w.grid.setRedraw(false);
  w.grid.setTextMatrix(5, 3, "new");
  w.grid.setCellBackColor(0, 4, Qt::red);  // a fixed row over a scrolled column
  w.grid.setTextMatrix(1, 1, "gone");      // scrolled out of view
  w.grid.setRedraw(true);
  QTest::qWait(20);
  EXPECT_TRUE(painted.contains(inView(5, 3)));
  EXPECT_TRUE(painted.contains(inView(0, 4)));
  EXPECT_FALSE(painted.contains(inView(6, 5).center()));
  EXPECT_FALSE(painted.contains(inView(0, 0).center()));

  // Shown at once when asked, without waiting for the event loop.
  painted = QRegion();
  w.grid.setTextMatrix(7, 2, "now");
  w.grid.repaintChanged();
  EXPECT_TRUE(painted.contains(inView(7, 2)));
  EXPECT_FALSE(painted.contains(inView(6, 5).center()));

  painted = QRegion();
  w.grid.setRedraw(false);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 8; ++c) w.grid.setTextMatrix(r, c, "all");
  w.grid.setColAlignment(3, platform::AlignRightCenter);
  w.grid.setRedraw(true);
  QTest::qWait(20);
  EXPECT_TRUE(painted.contains(w.grid.viewport()->rect()));
}

// A cell keeps its text shaped from paint to paint, and a text already shaped
// for another cell is not shaped again; either way it must show exactly as
// the painter draws that text at the cell's place, in any script.
TEST(Grid, ACellShowsItsTextExactlyAsThePainterDrawsIt) {
  const QStringList texts = {QStringLiteral("-123.45"),      QStringLiteral("AV To Wa fi ffi"),
                             QStringLiteral(" x1  "),        QStringLiteral("x₁ ≥ √2 ∑"),
                             QStringLiteral("日本 αβ"),      QStringLiteral("שלום 12 abc"),
                             QStringLiteral("a\tb"),         QStringLiteral("e\u0301\u00ad!"),
                             QStringLiteral("a\u2028b")};
  for (const QString& text : texts) {
    for (const bool bold : {false, true}) {
      SCOPED_TRACE(testing::Message() << text.toStdString() << (bold ? " bold" : ""));
      Grid g;
      g.setRows(3);
      g.setCols(1);
      g.setFixedRows(0);
      g.setFixedCols(0);
      g.setFontName("Arial");
      g.setFontSize(10);
      g.setColWidth(-1, 3600);
      g.setRowHeight(-1, 360);
      g.setColAlignment(-1, platform::AlignLeftCenter);
      g.setCurrentCell(2, 0);
      g.resize(260, 100);
      for (int r = 0; r < 2; ++r) {
        g.setTextMatrix(r, 0, text);
        g.setCellFontBold(r, 0, bold);
      }
      const QImage first = paintedCells(g);
      const QImage again = paintedCells(g);

      QImage expected = first;
      QFont font = g.font();
      font.setBold(bold);
      const QFontMetrics fm(font);
      QPainter p(&expected);
      p.setFont(font);
      p.setPen(Qt::black);
      for (int r = 0; r < 2; ++r) {
        const QRect box = g.cellRect(r, 0).translated(-g.viewport()->pos());
        p.fillRect(box, Qt::white);
        p.drawText(QPoint(box.left() + 2, box.top() + (box.height() - fm.height()) / 2 + fm.ascent()), text);
      }
      p.end();
      EXPECT_TRUE(first == expected);
      EXPECT_TRUE(again == expected);
    }
  }
}

// Each part of the view shows its own colour: the cells beyond the grid's
// last row and column, the fixed cells, the scrollable cells.
TEST(Grid, EachPartOfTheViewShowsItsColour) {
  struct Shape {
    int rows, cols, fixedRows, fixedCols;
  };
  for (const Shape& s : std::vector<Shape>{{3, 3, 1, 1}, {3, 3, 0, 0}, {4, 3, 2, 0}, {3, 4, 0, 2}, {40, 40, 1, 1}}) {
    SCOPED_TRACE(testing::Message() << s.rows << "x" << s.cols << " fixed " << s.fixedRows << "," << s.fixedCols);
    Grid g;
    g.setRows(s.rows);
    g.setCols(s.cols);
    g.setFixedRows(s.fixedRows);
    g.setFixedCols(s.fixedCols);
    g.setScrollBars(platform::ScrollNone);
    g.setColWidth(-1, 900);  // 60 x 20 pixels
    g.setRowHeight(-1, 300);
    g.setBackColor(Qt::yellow);
    g.setBackColorFixed(Qt::cyan);
    g.setBackColorBkg(Qt::darkBlue);
    g.setHighLight(platform::HighLightNever);
    g.resize(302, 122);
    const QImage shot = paintedCells(g);
    // Points off the grid lines and the fixed cells' raised edges.
    for (int y = 5; y < shot.height(); y += 10)
      for (int x = 5; x < shot.width(); x += 10) {
        const int r = g.rowAt(y + 1), c = g.colAt(x + 1);
        const QColor want = r < 0 || c < 0                       ? QColor(Qt::darkBlue)
                            : r < s.fixedRows || c < s.fixedCols ? QColor(Qt::cyan)
                                                                 : QColor(Qt::yellow);
        EXPECT_EQ(shot.pixelColor(x, y), want) << x << "," << y;
      }
  }
}

// The lines at the right and bottom edge of each cell, darker by the fixed
// cells, where the cells are after a scroll and with columns and rows of
// other sizes, one of them hidden.
TEST(Grid, GridLinesAreDarkerByTheFixedCellsWhereverTheCellsAre) {
  Grid g;
  g.setRows(8);
  g.setCols(8);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setScrollBars(platform::ScrollNone);
  g.setColWidth(-1, 900);
  g.setRowHeight(-1, 300);
  g.setColWidth(2, 1500);
  g.setColWidth(4, 0);
  g.setRowHeight(3, 600);
  g.setGridColor(Qt::red);
  g.setHighLight(platform::HighLightNever);
  g.resize(302, 142);
  const QColor fixedLine(128, 128, 128);
  for (int left : {1, 3}) {
    SCOPED_TRACE(testing::Message() << "left column " << left);
    g.setLeftCol(left);
    const QImage shot = paintedCells(g);
    const QPoint view = g.viewport()->pos();
    int checked = 0;
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) {
        if (c >= 1 && c < g.LeftCol()) continue;  // scrolled out under the fixed column
        // Without its lines: they lie just right of it and just below.
        const QRect cell = g.cellRect(r, c).translated(-view);
        if (cell.isEmpty() || !shot.rect().contains(cell.bottomRight() + QPoint(1, 1))) continue;
        const QColor want = r < 1 || c < 1 ? fixedLine : QColor(Qt::red);
        const int x = cell.right() + 1, y = cell.bottom() + 1;
        EXPECT_EQ(shot.pixelColor(x, cell.center().y()), want) << r << "," << c << " right edge";
        EXPECT_EQ(shot.pixelColor(cell.center().x(), y), want) << r << "," << c << " bottom edge";
        EXPECT_NE(shot.pixelColor(x - 1, cell.center().y()), want) << r << "," << c << " inside";
        ++checked;
      }
    EXPECT_GT(checked, 10);
  }
}

// Kept shapes follow every change of a text, a style and the font: a grid
// changed after it painted shows what a grid made so from the start shows.
TEST(Grid, KeptShapesFollowEveryChangeOfTextStyleAndFont) {
  auto make = [](Grid& g) {
    g.setRows(4);
    g.setCols(3);
    g.setColWidth(-1, 1500);
    g.resize(240, 100);
    const char* texts[] = {"12", "3.5", "-7", "x1", "12", "AV", "0", "3.5", "Wa", "1/3", "-7", "12"};
    for (int i = 0; i < 12; ++i) g.setTextMatrix(i / 3, i % 3, texts[i]);
  };
  struct Change {
    const char* name;
    std::function<void(Grid&)> apply;
  };
  const std::vector<Change> changes = {
      {"a new text", [](Grid& g) { g.setTextMatrix(1, 1, "999"); }},
      {"a text another cell shows", [](Grid& g) { g.setTextMatrix(2, 2, "x1"); }},
      {"a cell in bold", [](Grid& g) { g.setCellFontBold(1, 2, true); }},
      {"a cell in italic", [](Grid& g) { g.setCellFontItalic(3, 1, true); }},
      {"the grid in bold", [](Grid& g) { g.setFontBold(true); }},
      {"the font size", [](Grid& g) { g.setFontSize(14); }},
      {"the font name", [](Grid& g) { g.setFontName("Times New Roman"); }},
      {"a font of its own", [](Grid& g) { g.setFont(QFont("DejaVu Sans", 11)); }},
      {"cleared and filled", [](Grid& g) {
         g.Clear();
         g.setTextMatrix(1, 1, "AV");
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Grid changed, fresh;
    make(changed);
    make(fresh);
    paintedCells(changed);
    change.apply(changed);
    change.apply(fresh);
    EXPECT_TRUE(paintedCells(changed) == paintedCells(fresh));
  }
}

// A text shown again may be copied from a picture kept of it: the same grid
// painted with its pictures and without them shows the same pixels, with the
// same texts in other colours, styles and places, in other fonts, at other
// fractions of a pixel and scales, one after another in the same grid.
TEST(Grid, KeptTextPicturesShowWhatDrawingShows) {
  auto make = [](Grid& g) {
    g.setRows(8);
    g.setCols(5);
    g.setColWidth(-1, 1200);
    g.setRowHeight(-1, 330);
    g.setRowHeight(4, 480);
    g.setScrollBars(platform::ScrollNone);
    const char* texts[] = {"12", "-3.5", "x1", "AV", "1/3", "Wa fi", "7"};
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c, texts[(r * 3 + c) % 7]);
    g.setColAlignment(1, platform::AlignLeftCenter);
    g.setColAlignment(2, platform::AlignCenterCenter);
    g.setColAlignment(3, platform::AlignRightCenter);
    g.setCellAlignment(4, 1, platform::AlignLeftTop);
    g.setCellAlignment(4, 2, platform::AlignCenterBottom);
    g.setCellAlignment(4, 3, platform::AlignRightBottom);
    for (int r = 1; r < 8; ++r) {
      g.setCellForeColor(r, 1, r % 2 ? QColor(Qt::red) : QColor(0, 0, 160));
      g.setCellBackColor(r, 2, r % 3 ? QColor(Qt::yellow) : QColor(Qt::black));
      g.setCellForeColor(r, 2, r % 3 ? QColor(Qt::black) : QColor(Qt::white));
      g.setCellFontBold(r, 3, r % 2 == 0);
      g.setCellFontItalic(r, 4, r % 3 == 0);
    }
    g.setCurrentCell(5, 1);
    g.setRowSel(6);
    g.setColSel(4);
    g.resize(402, 202);
    g.setAttribute(Qt::WA_DontShowOnScreen);
    g.show();
  };
  auto shot = [](Grid& g, qreal scale, QImage::Format format, QPointF offset) {
    QImage image(g.viewport()->size() * scale, format);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::darkGray);
    QPainter p(&image);
    p.translate(offset);
    g.viewport()->render(&p);
    p.end();
    return image;
  };
  struct Look {
    const char* font;
    double size;
  };
  Grid kept, drawn;
  make(kept);
  make(drawn);
  drawn.keepTextPictures(false);
  for (const Look& look : {Look{"MS Sans Serif", 8.25}, Look{"Times New Roman", 13}, Look{"Arial", 10}})
    for (const qreal scale : {1.0, 2.0})
      for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QPointF offset : {QPointF(0, 0), QPointF(0.25, 0), QPointF(0.5, 0.5), QPointF(0.75, 0.25),
                                     QPointF(0, 0.75), QPointF(3, 1)}) {
          SCOPED_TRACE(testing::Message() << look.font << " " << look.size << " at " << scale << " in format "
                                          << format << " moved " << offset.x() << "," << offset.y());
          for (Grid* g : {&kept, &drawn}) {
            g->setFontName(look.font);
            g->setFontSize(look.size);
          }
          const QImage expected = shot(drawn, scale, format, offset);
          EXPECT_TRUE(shot(kept, scale, format, offset) == expected);
          EXPECT_TRUE(shot(kept, scale, format, offset) == expected);  // with every picture kept
        }
  // A cell last shown from a picture shows its new text.
  for (Grid* g : {&kept, &drawn}) {
    g->setTextMatrix(3, 1, "new");
    g->setTextMatrix(5, 3, "12");
  }
  for (const qreal scale : {2.0, 1.0}) {
    const QImage expected = shot(drawn, scale, QImage::Format_ARGB32_Premultiplied, QPointF(3, 1));
    EXPECT_TRUE(shot(kept, scale, QImage::Format_ARGB32_Premultiplied, QPointF(3, 1)) == expected) << scale;
  }
}

TEST(Grid, FillRepeatFormatsTheWholeSelection) {
  Grid g;
  g.setRows(4);
  g.setCols(4);
  g.setCurrentCell(1, 1);
  g.setRowSel(2);
  g.setColSel(3);
  g.setCellFontBold(true);  // single: the current cell only
  EXPECT_TRUE(g.CellFontBold(1, 1));
  EXPECT_FALSE(g.CellFontBold(2, 3));
  g.setFillStyle(platform::FillRepeat);
  g.setCellForeColor(Qt::red);
  g.setText("z");
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(g.CellForeColor(r, c), QColor(Qt::red));
      EXPECT_EQ(g.TextMatrix(r, c), "z");
    }
  EXPECT_FALSE(g.CellForeColor(3, 1).isValid());
  g.setCellAlignment(2, 2, platform::AlignRightCenter);
  EXPECT_EQ(g.CellAlignment(2, 2), platform::AlignRightCenter);
  g.setColAlignment(1, platform::AlignCenterCenter);
  EXPECT_EQ(g.CellAlignment(1, 1), platform::AlignCenterCenter);
  g.Clear();
  EXPECT_EQ(g.TextMatrix(1, 1), "");
  EXPECT_FALSE(g.CellFontBold(1, 1));
  EXPECT_EQ(g.ColAlignment(1), platform::AlignCenterCenter);  // column formats stay
}

TEST(Grid, AnEmptyGridPaintsAndTakesClicksAndKeys) {
  struct Shape {
    int rows, cols, fixedRows, fixedCols;
  };
  for (const Shape& s : std::vector<Shape>{{0, 0, 0, 0}, {1, 1, 1, 1}, {3, 0, 1, 0}, {0, 4, 0, 2}, {2, 2, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << s.rows << "x" << s.cols);
    QWidget window;
    Grid g(&window);
    g.setRows(s.rows);
    g.setCols(s.cols);
    g.setFixedRows(s.fixedRows);
    g.setFixedCols(s.fixedCols);
    g.setGeometry(0, 0, 200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    g.grab();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(g.viewport(), QPoint(150, 80));
    for (Qt::Key k : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_A}) QTest::keyClick(&g, k);
    g.setTopRow(5);
    g.setLeftCol(5);
    g.ensureVisible(3, 3);
    EXPECT_EQ(g.Text(), "");
    EXPECT_FALSE(g.verticalScrollBar()->isVisible());
  }
}

TEST(Grid, DraggingWidensTheSelectionAndScrollsPastTheEdge) {
  GridWindow w;
  QWidget* view = w.grid.viewport();
  EventLog log(w.grid);
  QTest::mousePress(view, Qt::LeftButton, {}, w.viewPoint(2, 2));
  log.take();
  QTest::mouseMove(view, w.viewPoint(4, 3));
  // Synthesised moves carry no button; send the held button as the system does.
  QMouseEvent drag(QEvent::MouseMove, QPointF(w.viewPoint(4, 3)), view->mapToGlobal(QPointF(w.viewPoint(4, 3))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &drag);
  EXPECT_EQ(w.grid.Row(), 2);
  EXPECT_EQ(w.grid.Col(), 2);
  EXPECT_EQ(w.grid.RowSel(), 4);
  EXPECT_EQ(w.grid.ColSel(), 3);
  EXPECT_EQ(log.names.front(), "SelChange");
  const QPointF below(w.viewPoint(4, 3).x(), view->height() + 5);
  QMouseEvent past(QEvent::MouseMove, below, view->mapToGlobal(below), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view, &past);
  EXPECT_EQ(w.grid.TopRow(), 2);
  EXPECT_EQ(w.grid.RowSel(), 6);  // the last row in view
  QTest::mouseRelease(view, Qt::LeftButton, {}, w.viewPoint(4, 3));
}
