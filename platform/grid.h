#pragma once
// A display grid with the classic grid control's model: rows and columns
// counted from 0, the first FixedRows rows and FixedCols columns fixed
// (grey, never scrolled), sizes in twips, text and format per cell, a current
// cell (Row, Col) with a selection reaching to (RowSel, ColSel), and the
// first scrollable row and column in view (TopRow, LeftCol).
//
// Events keep the classic order. A click on a cell: GotFocus (when the grid
// takes the focus), LeaveCell, EnterCell, RowColChange, SelChange (only when
// the cell changed), MouseDown, then on release MouseUp, Click. A double
// click sends DblClick in place of its second MouseDown. A key: KeyDown
// (which may clear the code to stop the grid's own navigation), the
// navigation, KeyPress for keys that type a character. Setting Row, Col,
// TopRow or LeftCol from code raises the same cell and Scroll events at once.
//
// The grid paints itself from one flat cell store; set Redraw false around a
// bulk refill and the grid repaints once when it is set true again.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <QRegion>
#include <QString>
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Cell and column alignment, the classic codes.
enum GridAlignment {
  AlignLeftTop = 0,
  AlignLeftCenter = 1,
  AlignLeftBottom = 2,
  AlignCenterTop = 3,
  AlignCenterCenter = 4,
  AlignCenterBottom = 5,
  AlignRightTop = 6,
  AlignRightCenter = 7,
  AlignRightBottom = 8,
  AlignGeneral = 9,  // text left, numbers right, centred vertically
};

// Which scroll bars the grid may show; each shows only when needed.
enum GridScrollBars { ScrollNone = 0, ScrollHorizontal = 1, ScrollVertical = 2, ScrollBoth = 3 };

// When the selection is shown highlighted.
enum GridHighLight { HighLightNever = 0, HighLightAlways = 1, HighLightWithFocus = 2 };

// Whether the Cell... setters format the current cell or the whole selection.
enum GridFillStyle { FillSingle = 0, FillRepeat = 1 };

class Grid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit Grid(QWidget* parent = nullptr);
  ~Grid() override;

  // ---- Shape. New rows and columns take the default size; texts of the
  // cells that remain are kept. Fixed counts are at most the totals.
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }
  void setRows(int n);
  void setCols(int n);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);

  // ---- Sizes in twips. Index -1 sets every row or column (and the size of
  // those added later). A size of 0 hides the row or column.
  int ColWidth(int col) const;
  int RowHeight(int row) const;
  void setColWidth(int col, int twips);
  void setRowHeight(int row, int twips);

  // ---- Texts. Out-of-range cells read "" and ignore writes.
  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // The text of the current cell (with FillRepeat, setting fills the selection).
  QString Text() const { return TextMatrix(row_, col_); }
  void setText(const QString& text);
  // Empties every cell's text and format; shape and sizes stay.
  void Clear();

  // ---- Alignment: per column for the scrollable cells, per column for the
  // fixed cells, and per cell (which wins; -1 clears it).
  int ColAlignment(int col) const;
  void setColAlignment(int col, int alignment);  // col -1: every column
  int FixedAlignment(int col) const;
  void setFixedAlignment(int col, int alignment);

  // ---- Format of one cell; an invalid colour means the grid's own.
  QColor CellForeColor(int row, int col) const;
  QColor CellBackColor(int row, int col) const;
  bool CellFontBold(int row, int col) const;
  bool CellFontItalic(int row, int col) const;
  int CellAlignment(int row, int col) const;
  void setCellForeColor(int row, int col, const QColor& color);
  void setCellBackColor(int row, int col, const QColor& color);
  void setCellFontBold(int row, int col, bool bold);
  void setCellFontItalic(int row, int col, bool italic);
  void setCellAlignment(int row, int col, int alignment);
  // The classic forms: the current cell, or with FillRepeat the selection.
  GridFillStyle FillStyle() const { return fillStyle_; }
  void setFillStyle(GridFillStyle style) { fillStyle_ = style; }
  QColor CellForeColor() const { return CellForeColor(row_, col_); }
  QColor CellBackColor() const { return CellBackColor(row_, col_); }
  bool CellFontBold() const { return CellFontBold(row_, col_); }
  void setCellForeColor(const QColor& color);
  void setCellBackColor(const QColor& color);
  void setCellFontBold(bool bold);
  void setCellFontItalic(bool italic);
  void setCellAlignment(int alignment);

  // ---- The grid's font by its classic name and size in points (mapped as
  // the drawing surfaces map them). setFont() works too.
  QString FontName() const { return fontName_; }
  double FontSize() const { return fontSize_; }
  void setFontName(const QString& name);
  void setFontSize(double points);
  void setFontBold(bool bold);

  // ---- Colours.
  QColor BackColor() const { return back_; }
  QColor ForeColor() const { return fore_; }
  QColor BackColorFixed() const { return backFixed_; }
  QColor ForeColorFixed() const { return foreFixed_; }
  QColor BackColorSel() const { return backSel_; }
  QColor ForeColorSel() const { return foreSel_; }
  QColor BackColorBkg() const { return backBkg_; }
  QColor GridColor() const { return gridColor_; }
  void setBackColor(const QColor& c);
  void setForeColor(const QColor& c);
  void setBackColorFixed(const QColor& c);
  void setForeColorFixed(const QColor& c);
  void setBackColorSel(const QColor& c);
  void setForeColorSel(const QColor& c);
  void setBackColorBkg(const QColor& c);  // the area beyond the last cell
  void setGridColor(const QColor& c);
  bool GridLines() const { return gridLines_; }
  void setGridLines(bool on);
  GridHighLight HighLight() const { return highLight_; }
  void setHighLight(GridHighLight h);
  bool FocusRect() const { return focusRect_; }
  void setFocusRect(bool on);
  // 0 none, 1 a one-pixel frame around the cells.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

  // ---- Current cell and selection. Setting Row or Col moves the current
  // cell (raising LeaveCell, EnterCell, RowColChange) and reduces the
  // selection to it (SelChange). A value outside the grid is ignored and
  // setRow/setCol return false, as the classic property refused it.
  int Row() const { return row_; }
  int Col() const { return col_; }
  bool setRow(int row);
  bool setCol(int col);
  // Both at once: one set of cell events.
  bool setCurrentCell(int row, int col);
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void setRowSel(int row);
  void setColSel(int col);
  // The selection as a rectangle of rows and columns, ordered.
  int selTop() const { return std::min(row_, rowSel_); }
  int selBottom() const { return std::max(row_, rowSel_); }
  int selLeft() const { return std::min(col_, colSel_); }
  int selRight() const { return std::max(col_, colSel_); }
  // Whether the mouse may widen the selection (drag, Shift-click).
  bool AllowBigSelection() const { return allowSelection_; }
  void setAllowBigSelection(bool on) { allowSelection_ = on; }

  // ---- Scrolling. TopRow and LeftCol are the first scrollable row and
  // column in view; they are clamped so the last row and column end at the
  // far edge at most (and to the first scrollable ones when all fits).
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void setTopRow(int row);
  void setLeftCol(int col);
  int maxTopRow() const;
  int maxLeftCol() const;
  GridScrollBars ScrollBars() const { return scrollBars_; }
  void setScrollBars(GridScrollBars bars);
  // Whether a row or column shows (wholly or in part) in the view.
  bool RowIsVisible(int row) const;
  bool ColIsVisible(int col) const;
  // Scrolls the least so that the cell is wholly in view.
  void ensureVisible(int row, int col);

  // ---- Geometry of the current cell in twips from the grid's top-left
  // corner (its outer edge), as a floating editor over it needs. A cell out
  // of view gives its position as if it were drawn there.
  double CellLeft() const;
  double CellTop() const;
  double CellWidth() const;
  double CellHeight() const;
  // The pixel rectangle of any cell in the grid's own coordinates (the
  // grid lines excluded); a fixed cell stays put, a scrolled cell moves.
  QRect cellRect(int row, int col) const;
  // The cell under a point of the grid, or -1 in either part.
  int rowAt(int y) const;
  int colAt(int x) const;
  // The cell under the pointer at the last mouse event (-1 beyond the cells).
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }
  // Position of a row's top or a column's left edge in twips from the
  // grid's edge, with the scrolling as it is.
  double RowPos(int row) const;
  double ColPos(int col) const;
  // Natural size in pixels: every row and column, the frame included.
  QSize contentsSizePixels() const;
  // The room a scroll bar of the grid takes, in pixels.
  int scrollBarThickness() const;

  // ---- Redraw. While false, nothing repaints and scroll bars wait; setting
  // it true repaints once.
  bool Redraw() const { return redraw_; }
  void setRedraw(bool on);
  // Paints at once the cells changed since they were last painted, as a
  // pause that must show them needs.
  void repaintChanged();
  // Texts shown again on the same background are copied from pictures kept
  // of them where that gives the very pixels drawing gives; off, every text
  // is drawn (to compare the two).
  void keepTextPictures(bool on);

  // A free text the program keeps with the grid.
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void Click();
  void DblClick();
  // button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt;
  // x, y in twips from the grid's top-left corner.
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);
  // Set keyCode to 0 to keep the grid from moving; set keyAscii to 0 to
  // swallow the character. Both need direct connections (the default).
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void KeyUp(int keyCode, int shift);
  void EnterCell();
  void LeaveCell();
  void RowColChange();
  void SelChange();
  // TopRow or LeftCol changed, by the user or by code.
  void Scroll();
  void GotFocus();
  void LostFocus();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  struct Cell;
  struct Axis;
  Axis rowAxis() const;
  Axis colAxis() const;
  Cell* cellAt(int row, int col);
  const Cell* cellAt(int row, int col) const;
  void reshape(int rows, int cols);
  void repaintCells();
  void repaintCell(int row, int col);
  void updateCell(int row, int col);
  void updateCell(const QRect& cell);  // in the grid's own coordinates
  void paintRowBands(QPainter& p, const std::vector<std::pair<int, int>>& rows,
                     const std::vector<std::pair<int, int>>& cols, int right, int fixedRight, const QRect& dirty,
                     const QRegion* region);
  void updateAll();
  void relayout();
  void updateScrollBars();
  int viewWidth() const;
  int viewHeight() const;
  QPoint viewOrigin() const;
  int colPixels(int col) const;
  int rowPixels(int row) const;
  int colX(int col) const;  // viewport x of a column's left edge
  int rowY(int row) const;
  int fixedWidthPx() const;
  int fixedHeightPx() const;
  bool moveTo(int row, int col, bool keepSelection);
  void extendSelection(int row, int col);
  void setScroll(int top, int left);
  void formatSelection(const std::function<void(int, int)>& apply);
  void applyFont();
  void navigate(int key, int shift);
  void emitMouse(QMouseEvent* event, int kind);

  int rows_ = 2;
  int cols_ = 2;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  std::vector<Cell> cells_;
  std::vector<int> colTwips_;
  std::vector<int> rowTwips_;
  std::vector<int> colAlign_;
  std::vector<int> fixedAlign_;
  int defaultColTwips_ = 960;
  int defaultRowTwips_ = 240;
  int defaultAlign_ = AlignGeneral;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int mouseRow_ = -1, mouseCol_ = -1;
  GridScrollBars scrollBars_ = ScrollBoth;
  GridHighLight highLight_ = HighLightAlways;
  GridFillStyle fillStyle_ = FillSingle;
  bool allowSelection_ = true;
  bool gridLines_ = true;
  bool focusRect_ = true;
  int borderStyle_ = 1;
  bool redraw_ = true;
  bool layoutHeld_ = false;  // the shape or a size changed while redraw was held
  bool syncingBars_ = false;
  bool selecting_ = false;
  QString fontName_ = QStringLiteral("MS Sans Serif");
  double fontSize_ = 8.25;
  bool fontBold_ = false;
  QColor back_, fore_, backFixed_, foreFixed_, backSel_, foreSel_, backBkg_, gridColor_, gridColorFixed_;
  QString tag_;
  // What changed while redraw was held: some cells, or all.
  std::vector<std::pair<int, int>> dirtyCells_;
  bool allDirty_ = false;
  QRegion unpainted_;  // asked for and not painted yet
  QFont measuredFont_;               // the font the cells' texts were shaped in
  unsigned measuredGeneration_ = 1;  // counts its changes
  struct ShapedTexts;
  std::unique_ptr<ShapedTexts> shaped_;  // texts shaped in that font, by style
  struct TextPictures;
  std::unique_ptr<TextPictures> pictures_;  // texts as drawn on their backgrounds
  struct RowBands;
  std::unique_ptr<RowBands> bands_;  // rows of empty cells with their lines, as painted
};

}  // namespace platform
