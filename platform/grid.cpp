#include "platform/grid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QRawFont>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "platform/box_frame.h"
#include "platform/classic_input.h"
#include "platform/device_pixels.h"
#include "platform/fonts.h"
#include "platform/palette.h"
#include "platform/scroll_bar.h"

namespace platform {

struct Grid::Cell {
  QString text;
  QRgb fore = 0;
  QRgb back = 0;
  bool hasFore = false;
  bool hasBack = false;
  bool bold = false;
  bool italic = false;
  signed char align = -1;
  // The text shaped as last painted, with the font it was shaped in:
  // shaping costs more than drawing, so a cell keeps its glyphs until the
  // text or the font changes. Glyphs sit on a baseline at 0; none means the
  // text is drawn as it is (it breaks the line, or has no glyphs).
  mutable int width = 0;
  mutable unsigned widthFont = 0;
  mutable QList<QGlyphRun> glyphs;
  // The kept picture it was last shown from, while the kept pictures have
  // lost none since; a new text forgets it.
  mutable void* kept = nullptr;
  mutable unsigned keptEpoch = 0;
};

namespace {

bool validAlignment(int a) { return a >= AlignLeftTop && a <= AlignGeneral; }

bool looksNumeric(const QString& s) {
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

Qt::Alignment qtAlignment(int a, const QString& text) {
  if (a == AlignGeneral) return (looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
  const Qt::Alignment h[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  const Qt::Alignment v[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
  return h[a / 3] | v[a % 3];
}

enum MouseKind { kDown, kMove, kUp };

// The text laid out on one line as the painter would draw it at a point:
// its width, rounded as the font's metrics round it, and its glyphs on a
// baseline at 0. No glyphs for a text that breaks the line or runs right to
// left: it is drawn as it is.
struct ShapedText {
  int width = 0;
  QList<QGlyphRun> glyphs;
};

// Right-to-left letters and direction marks are ordered on a line by rules
// the painter and a laid-out line apply apart: such a text is drawn as it is.
bool hasRightToLeft(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
      ++i;
    }
    if (c < 0x0590) continue;  // Latin, Greek, Cyrillic and the like
    switch (QChar::direction(c)) {
      case QChar::DirR:
      case QChar::DirAL:
      case QChar::DirAN:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirPDF:
      case QChar::DirRLI:
      case QChar::DirLRI:
      case QChar::DirFSI:
      case QChar::DirPDI: return true;
      default: break;
    }
  }
  return false;
}

ShapedText shapeText(const QString& text, const QFont& font, Qt::LayoutDirection direction) {
  ShapedText shaped;
  if (hasRightToLeft(text)) return shaped;
  QTextLayout layout(text, font);
  layout.setCacheEnabled(true);  // else the glyphs are shaped afresh for glyphRuns()
  QTextOption option;
  option.setTextDirection(direction);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  if (!line.isValid()) return shaped;
  shaped.width = qRound(line.horizontalAdvance());
  if (line.textLength() != text.size()) return shaped;
  shaped.glyphs = layout.glyphRuns();
  const qreal ascent = line.ascent();
  for (QGlyphRun& run : shaped.glyphs) {
    QList<QPointF> at = run.positions();
    for (QPointF& p : at) p.ry() -= ascent;
    run.setPositions(at);
  }
  return shaped;
}

}  // namespace

Grid::Grid(QWidget* parent) : QAbstractScrollArea(parent) {
  useKeptScrollBars(*this);
  setFocusPolicy(Qt::StrongFocus);
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  const QPalette pal = QApplication::palette();
  back_ = Qt::white;
  fore_ = Qt::black;
  backFixed_ = pal.color(QPalette::Button);
  foreFixed_ = pal.color(QPalette::ButtonText);
  backSel_ = pal.color(QPalette::Highlight);
  foreSel_ = pal.color(QPalette::HighlightedText);
  backBkg_ = QColor(128, 128, 128);
  gridColor_ = QColor(192, 192, 192);
  gridColorFixed_ = QColor(128, 128, 128);
  shaped_ = std::make_unique<ShapedTexts>();
  pictures_ = std::make_unique<TextPictures>();
  reshape(rows_, cols_);
  setBorderStyle(1);
  applyFont();
}

// The texts the grid has shaped in its font, in plain, bold, italic and bold
// italic: a tableau shows the same few numbers in many cells and again after
// each refill, and a text found here is not shaped again.
struct Grid::ShapedTexts {
  static constexpr int kMost = 8192;  // then it starts afresh
  QHash<QString, ShapedText> byStyle[4];
  int count = 0;
  // The font's line height and ascent in each style.
  int heights[4] = {}, ascents[4] = {};
  bool measured = false;
  void clear() {
    for (auto& texts : byStyle) texts.clear();
    count = 0;
  }
};

// A row of empty cells with its grid lines, painted once: a view of many rows
// is a copy per row rather than a fill per grid line and pixel row. Kept for
// the columns, sizes and colours it was painted with.
struct Grid::RowBands {
  struct Band {
    bool fixedRow;
    int height;
    QImage image;
  };
  std::vector<std::pair<int, int>> cols;  // shown columns: index and left edge
  std::vector<int> widths;
  int right = 0, fixedRight = 0, fixedCols = 0;
  QRgb colours[4] = {};
  std::vector<Band> bands;

  bool sameLayout(const std::vector<std::pair<int, int>>& c, const std::vector<int>& w, int r, int fr, int fc,
                  const QRgb (&k)[4]) const {
    return c == cols && w == widths && r == right && fr == fixedRight && fc == fixedCols &&
           std::equal(k, k + 4, colours);
  }
};

// Texts as they were drawn onto a cell's background, kept so that a text
// shown again on the same opaque background is copied rather than blended
// glyph by glyph. A picture is taken from the target itself right after the
// text was drawn there, so it holds exactly the pixels drawing gives; it is
// used only where the text lands at the same fraction of a device pixel, at
// the same scale, on the same background, in the same kind of target.
struct Grid::TextPictures {
  static constexpr qint64 kMostBytes = 1 << 20;  // then the least recently used half goes
  struct Key {
    QString text;
    unsigned glyphs;  // the font's generation and the style
    QRgb fore, back;
    qint64 fractionX, fractionY;  // of the baseline in device pixels, in 1/4096
    qint64 scaleX, scaleY;        // device pixels a pixel, in 1/4096
    unsigned target;              // pixel format, glyph kind and render hints
    // All but the text.
    bool sameLook(const Key& k) const {
      return glyphs == k.glyphs && fore == k.fore && back == k.back && fractionX == k.fractionX &&
             fractionY == k.fractionY && scaleX == k.scaleX && scaleY == k.scaleY && target == k.target;
    }
    bool operator==(const Key& k) const { return sameLook(k) && text == k.text; }
  };
  struct Picture {
    QImage image;
    QPoint offset;  // of its top-left corner from the baseline's device pixel
    QRgb ground;    // the background pixel it was drawn on
    quint64 used;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return qHashMulti(0, k.text, k.glyphs, k.fore, k.back, k.fractionX, k.fractionY, k.scaleX, k.scaleY, k.target);
    }
  };
  std::unordered_map<Key, Picture, KeyHash> pictures;
  using Entry = std::pair<const Key, Picture>;
  unsigned epoch = 1;  // counts the times pictures were dropped
  qint64 bytes = 0;
  quint64 clock = 0;
  bool enabled = true;

  void clear() {
    pictures.clear();
    bytes = 0;
    ++epoch;
  }
  void add(Key key, QImage image, QPoint offset, QRgb ground) {
    const qint64 size = image.sizeInBytes();
    if (bytes + size > kMostBytes) dropOldHalf();
    auto old = pictures.find(key);
    if (old != pictures.end()) {
      bytes -= old->second.image.sizeInBytes();
      pictures.erase(old);
      ++epoch;
    }
    bytes += size;
    pictures.emplace(std::move(key), Picture{std::move(image), offset, ground, ++clock});
  }
  void dropOldHalf() {
    std::vector<quint64> stamps;
    stamps.reserve(pictures.size());
    for (const auto& kv : pictures) stamps.push_back(kv.second.used);
    auto middle = stamps.begin() + static_cast<std::ptrdiff_t>(stamps.size() / 2);
    std::nth_element(stamps.begin(), middle, stamps.end());
    const quint64 oldest = middle == stamps.end() ? 0 : *middle;
    ++epoch;
    for (auto it = pictures.begin(); it != pictures.end();) {
      if (it->second.used <= oldest) {
        bytes -= it->second.image.sizeInBytes();
        it = pictures.erase(it);
      } else {
        ++it;
      }
    }
  }
};

namespace {

// Where a paint may copy texts' pictures straight into its target: a raster
// image in a 32-bit format, painted at a scale with no turn, no clipping of
// the painter's own, opaque and without a composition mode of its own.
struct CopyTarget {
  QImage* image = nullptr;
  QTransform transform;
  double sx = 1, sy = 1, dx = 0, dy = 0;  // of the transform
  uchar* bits = nullptr;
  qsizetype bytesPerLine = 0;
  QRegion clip;      // device pixels the paint may touch; empty: the whole image
  QRect clipBounds;  // of the clip, or the image
  unsigned kind = 0;
  qint64 scaleX = 0, scaleY = 0;

  CopyTarget(QPainter& p, bool enabled) {
    if (!enabled) return;
    QPaintEngine* engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping() || p.opacity() != 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
      return;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image) return;
    auto* target = static_cast<QImage*>(device);
    const QImage::Format format = target->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
      return;
    transform = p.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0) return;
    // Glyphs for a widget follow the font's own smoothing, for an image the image's.
    const QPainter* owner = engine->painter();
    const bool forWidget = owner && owner->device() && owner->device()->devType() == QInternal::Widget;
    kind = static_cast<unsigned>(format) | (forWidget ? 0x100u : 0u) |
           (static_cast<unsigned>(p.renderHints().toInt()) << 9);
    scaleX = qRound64(transform.m11() * 4096);
    scaleY = qRound64(transform.m22() * 4096);
    if (scaleX != transform.m11() * 4096 || scaleY != transform.m22() * 4096) return;
    clip = engine->systemClip();
    clipBounds = clip.isEmpty() ? target->rect() : clip.boundingRect() & target->rect();
    sx = transform.m11();
    sy = transform.m22();
    dx = transform.dx();
    dy = transform.dy();
    // Written past the painter, as it would write: the engine has the image detached already.
    bits = const_cast<uchar*>(target->constBits());
    bytesPerLine = target->bytesPerLine();
    image = target;
  }
  explicit operator bool() const { return image != nullptr; }

  // The device pixels a rectangle of the view fills wholly.
  QRect inner(const QRect& r) const {
    const int left = static_cast<int>(std::ceil(r.left() * sx + dx));
    const int top = static_cast<int>(std::ceil(r.top() * sy + dy));
    const int right = static_cast<int>(std::floor((r.left() + r.width()) * sx + dx));
    const int bottom = static_cast<int>(std::floor((r.top() + r.height()) * sy + dy));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
  }
  QPointF map(QPoint p) const { return QPointF(p.x() * sx + dx, p.y() * sy + dy); }
  // Whether the paint reaches every pixel of a device rectangle.
  bool reaches(const QRect& r) const {
    if (!clipBounds.contains(r)) return false;
    if (clip.rectCount() <= 1) return true;
    // The clip's rectangles run in bands from the top, each band left to right.
    const QRect* first = clip.begin();
    const QRect* last = clip.end();
    const QRect* band =
        std::lower_bound(first, last, r.top(), [](const QRect& k, int top) { return k.bottom() < top; });
    for (; band != last && band->top() <= r.top(); ++band)
      if (band->contains(r)) return true;
    return false;
  }
  const QRgb* line(int y) const { return reinterpret_cast<const QRgb*>(bits + y * bytesPerLine); }
  QRgb pixel(int x, int y) const { return line(y)[x]; }
  bool uniform(const QRect& r, QRgb value) const {
    for (int y = r.top(); y <= r.bottom(); ++y) {
      const QRgb* at = line(y);
      for (int x = r.left(); x <= r.right(); ++x)
        if (at[x] != value) return false;
    }
    return true;
  }
  bool edgeIs(const QRect& r, QRgb value) const {
    return uniform(QRect(r.left(), r.top(), r.width(), 1), value) &&
           uniform(QRect(r.left(), r.bottom(), r.width(), 1), value) &&
           uniform(QRect(r.left(), r.top(), 1, r.height()), value) &&
           uniform(QRect(r.right(), r.top(), 1, r.height()), value);
  }
  void copyIn(const QImage& picture, QPoint at) const {
    const uchar* from = picture.constBits();
    const qsizetype step = picture.bytesPerLine();
    const size_t bytes = static_cast<size_t>(picture.width()) * 4;
    uchar* to = bits + at.y() * bytesPerLine + at.x() * 4;
    for (int y = picture.height(); y > 0; --y, from += step, to += bytesPerLine) std::memcpy(to, from, bytes);
  }
};

// The ink of glyphs around their baseline at 0.
QRectF inkOf(const QList<QGlyphRun>& runs) {
  QRectF ink;
  for (const QGlyphRun& run : runs) {
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> at = run.positions();
    for (qsizetype i = 0; i < glyphs.size() && i < at.size(); ++i)
      ink |= font.boundingRect(glyphs[i]).translated(at[i]);
  }
  return ink;
}

}  // namespace

void Grid::keepTextPictures(bool on) {
  pictures_->enabled = on;
  pictures_->clear();
}

void Grid::paintRowBands(QPainter& p, const std::vector<std::pair<int, int>>& rows,
                         const std::vector<std::pair<int, int>>& cols, int right, int fixedRight, const QRect& dirty,
                         const QRegion* region) {
  if (right <= 0) return;
  std::vector<int> widths;
  widths.reserve(cols.size());
  for (const auto& col : cols) widths.push_back(colPixels(col.first));
  const QRgb colours[4] = {back_.rgba(), backFixed_.rgba(), gridColor_.rgba(), gridColorFixed_.rgba()};
  if (!bands_) bands_ = std::make_unique<RowBands>();
  RowBands& b = *bands_;
  if (!b.sameLayout(cols, widths, right, fixedRight, fixedCols_, colours)) {
    b.cols = cols;
    b.widths = widths;
    b.right = right;
    b.fixedRight = fixedRight;
    b.fixedCols = fixedCols_;
    std::copy(colours, colours + 4, b.colours);
    b.bands.clear();
  }
  for (const auto& [r, y] : rows) {
    const int rh = rowPixels(r);
    if (rh <= 0 || y > dirty.bottom() || y + rh <= dirty.top()) continue;
    if (region && !region->intersects(QRect(0, y, right, rh))) continue;
    const bool fixedRow = r < fixedRows_;
    auto band = std::find_if(b.bands.begin(), b.bands.end(),
                             [&](const RowBands::Band& k) { return k.fixedRow == fixedRow && k.height == rh; });
    if (band == b.bands.end()) {
      if (b.bands.size() >= 8) b.bands.clear();
      // The fills and lines of the whole view, in the same order.
      QImage image(right, rh, QImage::Format_RGB32);
      QPainter q(&image);
      q.fillRect(0, 0, fixedRight, rh, backFixed_);
      q.fillRect(fixedRight, 0, right - fixedRight, rh, fixedRow ? backFixed_ : back_);
      for (size_t i = 0; i < cols.size(); ++i)
        if (widths[i] > 0)
          q.fillRect(cols[i].second + widths[i] - 1, 0, 1, rh,
                     fixedRow || cols[i].first < fixedCols_ ? gridColorFixed_ : gridColor_);
      if (fixedRight > 0) q.fillRect(0, rh - 1, fixedRight, 1, gridColorFixed_);
      if (right > fixedRight) q.fillRect(fixedRight, rh - 1, right - fixedRight, 1, fixedRow ? gridColorFixed_ : gridColor_);
      q.end();
      b.bands.push_back({fixedRow, rh, std::move(image)});
      band = b.bands.end() - 1;
    }
    p.drawImage(QPoint(0, y), band->image);
  }
}

Grid::~Grid() = default;

// ---- Store -----------------------------------------------------------------

Grid::Cell* Grid::cellAt(int row, int col) {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
  return &cells_[static_cast<size_t>(row) * cols_ + col];
}

const Grid::Cell* Grid::cellAt(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
  return &cells_[static_cast<size_t>(row) * cols_ + col];
}

void Grid::reshape(int rows, int cols) {
  rows = std::max(0, rows);
  cols = std::max(0, cols);
  if (cols == cols_ && static_cast<int>(cells_.size()) == rows_ * cols_) {
    cells_.resize(static_cast<size_t>(rows) * cols);
  } else {
    std::vector<Cell> next(static_cast<size_t>(rows) * cols);
    const int keepRows = std::min(rows, rows_);
    const int keepCols = std::min(cols, cols_);
    if (static_cast<int>(cells_.size()) == rows_ * cols_)
      for (int r = 0; r < keepRows; ++r)
        for (int c = 0; c < keepCols; ++c)
          next[static_cast<size_t>(r) * cols + c] = std::move(cells_[static_cast<size_t>(r) * cols_ + c]);
    cells_.swap(next);
  }
  rowTwips_.resize(rows, defaultRowTwips_);
  colTwips_.resize(cols, defaultColTwips_);
  colAlign_.resize(cols, defaultAlign_);
  fixedAlign_.resize(cols, -1);
  rows_ = rows;
  cols_ = cols;
  fixedRows_ = std::min(fixedRows_, rows_);
  fixedCols_ = std::min(fixedCols_, cols_);
  // The current cell stays inside the grid, in the scrollable part when there is one.
  auto inside = [](int v, int fixed, int count) {
    if (count <= 0) return 0;
    v = std::min(v, count - 1);
    return fixed < count ? std::max(v, fixed) : v;
  };
  row_ = inside(row_, fixedRows_, rows_);
  col_ = inside(col_, fixedCols_, cols_);
  rowSel_ = std::clamp(rowSel_, 0, std::max(0, rows_ - 1));
  colSel_ = std::clamp(colSel_, 0, std::max(0, cols_ - 1));
  topRow_ = std::max(fixedRows_, std::min(topRow_, std::max(fixedRows_, rows_ - 1)));
  leftCol_ = std::max(fixedCols_, std::min(leftCol_, std::max(fixedCols_, cols_ - 1)));
}

void Grid::setRows(int n) {
  if (n == rows_) return;
  reshape(n, cols_);
  relayout();
}

void Grid::setCols(int n) {
  if (n == cols_) return;
  reshape(rows_, n);
  relayout();
}

void Grid::setFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, rows_);
  reshape(rows_, cols_);
  if (row_ < fixedRows_ && fixedRows_ < rows_) row_ = rowSel_ = fixedRows_;
  relayout();
}

void Grid::setFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, cols_);
  reshape(rows_, cols_);
  if (col_ < fixedCols_ && fixedCols_ < cols_) col_ = colSel_ = fixedCols_;
  relayout();
}

int Grid::ColWidth(int col) const { return col >= 0 && col < cols_ ? colTwips_[col] : defaultColTwips_; }
int Grid::RowHeight(int row) const { return row >= 0 && row < rows_ ? rowTwips_[row] : defaultRowTwips_; }

namespace {
// Sets one size, or with index -1 every size and the size of those added
// later; false when nothing changed.
bool setSize(std::vector<int>& sizes, int& sizeForNew, int index, int twips) {
  twips = std::max(0, twips);
  if (index < 0) {
    sizeForNew = twips;
    std::fill(sizes.begin(), sizes.end(), twips);
    return true;
  }
  if (index >= static_cast<int>(sizes.size()) || sizes[static_cast<size_t>(index)] == twips) return false;
  sizes[static_cast<size_t>(index)] = twips;
  return true;
}
}  // namespace

void Grid::setColWidth(int col, int twips) {
  if (setSize(colTwips_, defaultColTwips_, col, twips)) relayout();
}

void Grid::setRowHeight(int row, int twips) {
  if (setSize(rowTwips_, defaultRowTwips_, row, twips)) relayout();
}

QString Grid::TextMatrix(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c ? c->text : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text) {
  Cell* c = cellAt(row, col);
  if (!c || c->text == text) return;
  c->text = text;
  c->widthFont = 0;
  c->kept = nullptr;
  repaintCell(row, col);
}

void Grid::formatSelection(const std::function<void(int, int)>& apply) {
  if (fillStyle_ == FillRepeat) {
    for (int r = selTop(); r <= selBottom(); ++r)
      for (int c = selLeft(); c <= selRight(); ++c) apply(r, c);
  } else {
    apply(row_, col_);
  }
}

void Grid::setText(const QString& text) {
  formatSelection([&](int r, int c) { setTextMatrix(r, c, text); });
}

void Grid::Clear() {
  for (Cell& c : cells_) c = Cell();
  repaintCells();
}

// ---- Format ----------------------------------------------------------------

int Grid::ColAlignment(int col) const { return col >= 0 && col < cols_ ? colAlign_[col] : defaultAlign_; }

void Grid::setColAlignment(int col, int alignment) {
  if (!validAlignment(alignment)) return;
  bool changed = false;
  if (col < 0) {
    changed = std::any_of(colAlign_.begin(), colAlign_.end(), [&](int a) { return a != alignment; });
    defaultAlign_ = alignment;
    std::fill(colAlign_.begin(), colAlign_.end(), alignment);
  } else if (col < cols_) {
    changed = colAlign_[col] != alignment;
    colAlign_[col] = alignment;
  }
  if (changed) repaintCells();
}

int Grid::FixedAlignment(int col) const {
  if (col < 0 || col >= cols_) return AlignLeftCenter;
  return fixedAlign_[col] >= 0 ? fixedAlign_[col] : colAlign_[col];
}

void Grid::setFixedAlignment(int col, int alignment) {
  if (!validAlignment(alignment)) return;
  if (col < 0)
    std::fill(fixedAlign_.begin(), fixedAlign_.end(), alignment);
  else if (col < cols_)
    fixedAlign_[col] = alignment;
  repaintCells();
}

QColor Grid::CellForeColor(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c && c->hasFore ? QColor(c->fore) : QColor();
}

QColor Grid::CellBackColor(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c && c->hasBack ? QColor(c->back) : QColor();
}

bool Grid::CellFontBold(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c ? (c->bold || fontBold_) : fontBold_;
}

bool Grid::CellFontItalic(int row, int col) const {
  const Cell* c = cellAt(row, col);
  return c && c->italic;
}

int Grid::CellAlignment(int row, int col) const {
  const Cell* c = cellAt(row, col);
  if (!c) return AlignGeneral;
  if (c->align >= 0) return c->align;
  return row < fixedRows_ || col < fixedCols_ ? FixedAlignment(col) : ColAlignment(col);
}

void Grid::setCellForeColor(int row, int col, const QColor& color) {
  if (Cell* c = cellAt(row, col)) {
    c->hasFore = color.isValid();
    c->fore = color.rgb();
    repaintCell(row, col);
  }
}

void Grid::setCellBackColor(int row, int col, const QColor& color) {
  if (Cell* c = cellAt(row, col)) {
    c->hasBack = color.isValid();
    c->back = color.rgb();
    repaintCell(row, col);
  }
}

void Grid::setCellFontBold(int row, int col, bool bold) {
  if (Cell* c = cellAt(row, col)) {
    c->bold = bold;
    repaintCell(row, col);
  }
}

void Grid::setCellFontItalic(int row, int col, bool italic) {
  if (Cell* c = cellAt(row, col)) {
    c->italic = italic;
    repaintCell(row, col);
  }
}

void Grid::setCellAlignment(int row, int col, int alignment) {
  if (Cell* c = cellAt(row, col)) {
    c->align = static_cast<signed char>(validAlignment(alignment) ? alignment : -1);
    repaintCell(row, col);
  }
}

void Grid::setCellForeColor(const QColor& color) {
  formatSelection([&](int r, int c) { setCellForeColor(r, c, color); });
}
void Grid::setCellBackColor(const QColor& color) {
  formatSelection([&](int r, int c) { setCellBackColor(r, c, color); });
}
void Grid::setCellFontBold(bool bold) {
  formatSelection([&](int r, int c) { setCellFontBold(r, c, bold); });
}
void Grid::setCellFontItalic(bool italic) {
  formatSelection([&](int r, int c) { setCellFontItalic(r, c, italic); });
}
void Grid::setCellAlignment(int alignment) {
  formatSelection([&](int r, int c) { setCellAlignment(r, c, alignment); });
}

void Grid::applyFont() {
  setFont(makeFont(fontName_, fontSize_, fontBold_));
  repaintCells();
}

void Grid::setFontName(const QString& name) {
  fontName_ = name;
  applyFont();
}

void Grid::setFontSize(double points) {
  if (points <= 0) return;
  fontSize_ = points;
  applyFont();
}

void Grid::setFontBold(bool bold) {
  fontBold_ = bold;
  applyFont();
}

#define TM_GRID_COLOR_SETTER(name, member) \
  void Grid::name(const QColor& c) {       \
    member = c;                            \
    repaintCells();                        \
  }
TM_GRID_COLOR_SETTER(setBackColor, back_)
TM_GRID_COLOR_SETTER(setForeColor, fore_)
TM_GRID_COLOR_SETTER(setBackColorFixed, backFixed_)
TM_GRID_COLOR_SETTER(setForeColorFixed, foreFixed_)
TM_GRID_COLOR_SETTER(setBackColorSel, backSel_)
TM_GRID_COLOR_SETTER(setForeColorSel, foreSel_)
TM_GRID_COLOR_SETTER(setBackColorBkg, backBkg_)
TM_GRID_COLOR_SETTER(setGridColor, gridColor_)
#undef TM_GRID_COLOR_SETTER

void Grid::setGridLines(bool on) {
  gridLines_ = on;
  repaintCells();
}

void Grid::setHighLight(GridHighLight h) {
  highLight_ = h;
  repaintCells();
}

void Grid::setFocusRect(bool on) {
  focusRect_ = on;
  repaintCells();
}

void Grid::setBorderStyle(int style) {
  borderStyle_ = style == 0 ? 0 : 1;
  if (borderStyle_) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
  relayout();
}

// ---- Geometry ----------------------------------------------------------------

// Rows or columns along one direction: sizes in twips, how many are fixed,
// and the first scrollable one in view. Positions are pixels from the view's edge.
struct Grid::Axis {
  const std::vector<int>& twips;
  int fixed;
  int first;

  int count() const { return static_cast<int>(twips.size()); }
  int size(int i) const { return i >= 0 && i < count() ? twipsToWholePixels(twips[static_cast<size_t>(i)]) : 0; }
  int fixedSize() const {
    int n = 0;
    for (int i = 0; i < fixed; ++i) n += size(i);
    return n;
  }
  int pos(int i) const {
    int p = 0;
    if (i < fixed) {
      for (int k = 0; k < i; ++k) p += size(k);
      return p;
    }
    p = fixedSize();
    if (i >= first) {
      for (int k = first; k < i; ++k) p += size(k);
    } else {
      for (int k = i; k < first; ++k) p -= size(k);
    }
    return p;
  }
  // pos() of every one at once.
  std::vector<int> positions() const {
    std::vector<int> p(static_cast<size_t>(count()));
    const int n = count(), start = std::min(first, n);
    int acc = 0;
    for (int i = 0; i < fixed && i < n; ++i) {
      p[static_cast<size_t>(i)] = acc;
      acc += size(i);
    }
    const int fixedEnd = acc;
    for (int i = start; i < n; ++i) {
      p[static_cast<size_t>(i)] = acc;
      acc += size(i);
    }
    acc = fixedEnd;
    for (int i = start - 1; i >= fixed; --i) p[static_cast<size_t>(i)] = acc -= size(i);
    return p;
  }
  // The row or column at a position inside the view, -1 beyond the last.
  int at(int p) const {
    int edge = 0;
    for (int i = 0; i < fixed; ++i)
      if (p < (edge += size(i))) return i;
    for (int i = first; i < count(); ++i)
      if (p < (edge += size(i))) return i;
    return -1;
  }
  // The largest first such that the rest from it fit in the view's room.
  int lastFirst(int room) const {
    room -= fixedSize();
    if (count() <= fixed) return fixed;
    int start = count() - 1;
    int used = size(start);
    while (start - 1 >= fixed && used + size(start - 1) <= room) used += size(--start);
    return start;
  }
  // The first that brings i wholly into view with the least scrolling.
  int firstShowing(int i, int room) const {
    if (i < fixed || i >= count()) return first;
    if (i < first) return i;
    room -= fixedSize();
    int start = first, used = 0;
    for (int k = start; k <= i; ++k) used += size(k);
    while (used > room && start < i) used -= size(start++);
    return start;
  }
  // How many whole ones show from the first in view.
  int wholeInView(int room) const {
    room -= fixedSize();
    int n = 0, used = 0;
    for (int k = first; k < count() && (used += size(k)) <= room; ++k) ++n;
    return n;
  }
};

Grid::Axis Grid::rowAxis() const { return Axis{rowTwips_, fixedRows_, topRow_}; }
Grid::Axis Grid::colAxis() const { return Axis{colTwips_, fixedCols_, leftCol_}; }
int Grid::colPixels(int col) const { return colAxis().size(col); }
int Grid::rowPixels(int row) const { return rowAxis().size(row); }
int Grid::fixedWidthPx() const { return colAxis().fixedSize(); }
int Grid::fixedHeightPx() const { return rowAxis().fixedSize(); }
int Grid::colX(int col) const { return colAxis().pos(col); }
int Grid::rowY(int row) const { return rowAxis().pos(row); }

// From the grid's own size and the bars it chose, so the geometry holds
// before the grid is first shown too.
int Grid::viewWidth() const {
  const bool bar = verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
  return std::max(0, width() - 2 * frameWidth() - (bar ? verticalScrollBar()->sizeHint().width() : 0));
}

int Grid::viewHeight() const {
  const bool bar = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
  return std::max(0, height() - 2 * frameWidth() - (bar ? horizontalScrollBar()->sizeHint().height() : 0));
}

QPoint Grid::viewOrigin() const { return QPoint(frameWidth(), frameWidth()); }

int Grid::maxTopRow() const { return rowAxis().lastFirst(viewHeight()); }
int Grid::maxLeftCol() const { return colAxis().lastFirst(viewWidth()); }

QRect Grid::cellRect(int row, int col) const {
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return QRect();
  const int line = gridLines_ ? 1 : 0;
  QRect r(colX(col), rowY(row), std::max(0, colPixels(col) - line), std::max(0, rowPixels(row) - line));
  return r.translated(viewOrigin());
}

int Grid::colAt(int x) const {
  x -= viewOrigin().x();
  return x < 0 || x >= viewWidth() ? -1 : colAxis().at(x);
}

int Grid::rowAt(int y) const {
  y -= viewOrigin().y();
  return y < 0 || y >= viewHeight() ? -1 : rowAxis().at(y);
}

bool Grid::RowIsVisible(int row) const {
  if (row < 0 || row >= rows_) return false;
  if (row >= fixedRows_ && row < topRow_) return false;
  return rowY(row) < viewHeight() && rowPixels(row) > 0;
}

bool Grid::ColIsVisible(int col) const {
  if (col < 0 || col >= cols_) return false;
  if (col >= fixedCols_ && col < leftCol_) return false;
  return colX(col) < viewWidth() && colPixels(col) > 0;
}

double Grid::CellLeft() const { return pixelsToTwips(cellRect(row_, col_).x()); }
double Grid::CellTop() const { return pixelsToTwips(cellRect(row_, col_).y()); }
double Grid::CellWidth() const { return pixelsToTwips(cellRect(row_, col_).width()); }
double Grid::CellHeight() const { return pixelsToTwips(cellRect(row_, col_).height()); }
double Grid::RowPos(int row) const { return pixelsToTwips(rowY(row) + viewOrigin().y()); }
double Grid::ColPos(int col) const { return pixelsToTwips(colX(col) + viewOrigin().x()); }

QSize Grid::contentsSizePixels() const {
  int w = 0, h = 0;
  for (int c = 0; c < cols_; ++c) w += colPixels(c);
  for (int r = 0; r < rows_; ++r) h += rowPixels(r);
  const int f = 2 * frameWidth();
  return QSize(w + f, h + f);
}

int Grid::scrollBarThickness() const { return verticalScrollBar()->sizeHint().width(); }

QSize Grid::sizeHint() const { return contentsSizePixels().boundedTo(QSize(640, 480)); }
QSize Grid::minimumSizeHint() const { return QSize(16, 16); }

// ---- Scrolling ---------------------------------------------------------------

void Grid::relayout() {
  // While redraw is held the bars wait too, so a bulk change shows nothing
  // half done; setting redraw back lays them out once.
  if (!redraw_) {
    layoutHeld_ = true;
    return;
  }
  updateScrollBars();
  repaintCells();
}

void Grid::updateScrollBars() {
  const bool allowH = scrollBars_ & ScrollHorizontal;
  const bool allowV = scrollBars_ & ScrollVertical;
  const int f = 2 * frameWidth();
  const int w0 = width() - f, h0 = height() - f;
  const int barW = verticalScrollBar()->sizeHint().width();
  const int barH = horizontalScrollBar()->sizeHint().height();
  auto needRows = [&](int room) { return rowAxis().lastFirst(room) > fixedRows_; };
  auto needCols = [&](int room) { return colAxis().lastFirst(room) > fixedCols_; };
  bool v = allowV && needRows(h0);
  bool h = allowH && needCols(w0 - (v ? barW : 0));
  if (h && !v) v = allowV && needRows(h0 - barH);
  syncingBars_ = true;
  setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  syncingBars_ = false;
  // A new size may leave the view scrolled past the end.
  setScroll(topRow_, leftCol_);
  syncingBars_ = true;
  const int maxTop = maxTopRow(), maxLeft = maxLeftCol();
  verticalScrollBar()->setRange(0, maxTop - fixedRows_);
  verticalScrollBar()->setPageStep(std::max(1, rowAxis().wholeInView(viewHeight())));
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setValue(topRow_ - fixedRows_);
  const int colsInView = colAxis().wholeInView(viewWidth());
  horizontalScrollBar()->setRange(0, maxLeft - fixedCols_);
  horizontalScrollBar()->setPageStep(std::max(1, colsInView));
  horizontalScrollBar()->setSingleStep(1);
  horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
  syncingBars_ = false;
}

void Grid::setScroll(int top, int left) {
  top = std::clamp(top, fixedRows_, std::max(fixedRows_, maxTopRow()));
  left = std::clamp(left, fixedCols_, std::max(fixedCols_, maxLeftCol()));
  if (top == topRow_ && left == leftCol_) return;
  topRow_ = top;
  leftCol_ = left;
  if (!syncingBars_) {
    syncingBars_ = true;
    verticalScrollBar()->setValue(topRow_ - fixedRows_);
    horizontalScrollBar()->setValue(leftCol_ - fixedCols_);
    syncingBars_ = false;
  }
  repaintCells();
  emit Scroll();
}

void Grid::setTopRow(int row) { setScroll(row, leftCol_); }
void Grid::setLeftCol(int col) { setScroll(topRow_, col); }

void Grid::setScrollBars(GridScrollBars bars) {
  scrollBars_ = bars;
  relayout();
}

void Grid::wheelEvent(QWheelEvent* event) {
  // Only a bar that shows scrolls; a grid kept in step from outside stays put.
  const QPoint d = event->angleDelta();
  const bool across = std::abs(d.x()) > std::abs(d.y());
  const Qt::ScrollBarPolicy policy = across ? horizontalScrollBarPolicy() : verticalScrollBarPolicy();
  if (policy == Qt::ScrollBarAlwaysOn)
    QAbstractScrollArea::wheelEvent(event);
  else
    event->ignore();
}

void Grid::scrollContentsBy(int, int) {
  if (syncingBars_) return;
  setScroll(verticalScrollBar()->value() + fixedRows_, horizontalScrollBar()->value() + fixedCols_);
}

void Grid::ensureVisible(int row, int col) {
  setScroll(rowAxis().firstShowing(row, viewHeight()), colAxis().firstShowing(col, viewWidth()));
}

void Grid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  updateScrollBars();
}

// ---- Current cell --------------------------------------------------------------

bool Grid::moveTo(int row, int col, bool keepSelection) {
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return false;
  const bool moved = row != row_ || col != col_;
  const int oldTop = selTop(), oldBottom = selBottom(), oldLeft = selLeft(), oldRight = selRight();
  if (moved) emit LeaveCell();
  row_ = row;
  col_ = col;
  if (!keepSelection) {
    rowSel_ = row;
    colSel_ = col;
  }
  if (moved) {
    emit EnterCell();
    emit RowColChange();
  }
  const bool selMoved = selTop() != oldTop || selBottom() != oldBottom || selLeft() != oldLeft ||
                        selRight() != oldRight;
  if (moved || selMoved) repaintCells();
  if (selMoved) emit SelChange();
  return true;
}

bool Grid::setRow(int row) { return moveTo(row, col_, false); }
bool Grid::setCol(int col) { return moveTo(row_, col, false); }
bool Grid::setCurrentCell(int row, int col) { return moveTo(row, col, false); }

void Grid::extendSelection(int row, int col) {
  if (row == rowSel_ && col == colSel_) return;
  rowSel_ = row;
  colSel_ = col;
  repaintCells();
  emit SelChange();
}

void Grid::setRowSel(int row) {
  if (row >= 0 && row < rows_) extendSelection(row, colSel_);
}

void Grid::setColSel(int col) {
  if (col >= 0 && col < cols_) extendSelection(rowSel_, col);
}

// ---- Redraw and painting ---------------------------------------------------------

void Grid::repaintCells() {
  if (redraw_) updateAll();
  else allDirty_ = true;
}

void Grid::updateAll() {
  viewport()->update();
  unpainted_ = viewport()->rect();
}

void Grid::repaintChanged() {
  if (!unpainted_.isEmpty()) viewport()->repaint(unpainted_);
}

// A bulk refill that changes a row and a column repaints those cells alone;
// one that changes most of the grid repaints it whole.
constexpr size_t kMostDirtyCells = 1024;

void Grid::repaintCell(int row, int col) {
  if (redraw_) {
    updateCell(row, col);
  } else if (!allDirty_) {
    if (dirtyCells_.size() < kMostDirtyCells) dirtyCells_.emplace_back(row, col);
    else allDirty_ = true;
  }
}

void Grid::updateCell(int row, int col) { updateCell(cellRect(row, col)); }

void Grid::updateCell(const QRect& cell) {
  // With its grid lines, which a cell's own colours do not reach, but cheaply.
  const QRect r = cell.translated(-viewport()->pos()).adjusted(0, 0, 1, 1);
  if (!r.intersects(viewport()->rect())) return;
  viewport()->update(r);
  unpainted_ += r;
}

void Grid::setRedraw(bool on) {
  if (on == redraw_) return;
  redraw_ = on;
  if (on) {
    if (layoutHeld_) updateScrollBars();
    layoutHeld_ = false;
    if (allDirty_) {
      updateAll();
    } else if (!dirtyCells_.empty()) {
      // The cells in view as one region, built row by row from the left with
      // neighbours joined, and asked for at once: a cell at a time costs a
      // region's union and an update each.
      std::sort(dirtyCells_.begin(), dirtyCells_.end());
      dirtyCells_.erase(std::unique(dirtyCells_.begin(), dirtyCells_.end()), dirtyCells_.end());
      const std::vector<int> xs = colAxis().positions(), ys = rowAxis().positions();
      const int line = gridLines_ ? 1 : 0;
      const QRect view = viewport()->rect();
      const QPoint shift = viewOrigin() - viewport()->pos();
      QRegion region;
      QRect run;
      for (const auto& [row, col] : dirtyCells_) {
        if (row < 0 || col < 0 || row >= rows_ || col >= cols_) continue;
        // With its grid lines, which a cell's own colours do not reach.
        const QRect r = QRect(xs[static_cast<size_t>(col)], ys[static_cast<size_t>(row)],
                              std::max(0, colPixels(col) - line), std::max(0, rowPixels(row) - line))
                            .translated(shift)
                            .adjusted(0, 0, 1, 1);
        if (!r.intersects(view)) continue;
        if (!run.isNull() && r.top() == run.top() && r.bottom() == run.bottom() && r.left() <= run.right() + 1 &&
            r.left() >= run.left()) {
          run.setRight(std::max(run.right(), r.right()));
          continue;
        }
        if (!run.isNull()) region += run;
        run = r;
      }
      if (!run.isNull()) region += run;
      if (!region.isEmpty()) {
        viewport()->update(region);
        unpainted_ += region;
      }
    }
  }
  allDirty_ = false;
  dirtyCells_.clear();
}

bool Grid::event(QEvent* event) {
  // The frame around the cells, unless the corner between two scroll bars
  // needs the scroll area's own painting too.
  if (event->type() == QEvent::Paint && !(horizontalScrollBar()->isVisible() && verticalScrollBar()->isVisible())) {
    QPainter p(this);
    if (paintPlainBox(*this, p)) return true;
  }
  return QAbstractScrollArea::event(event);
}

void Grid::paintEvent(QPaintEvent* event) {
  unpainted_ -= event->region();
  QPainter p(viewport());
  const int w = viewWidth(), h = viewHeight();
  const QRect dirty = event->rect();
  const bool scattered = event->region().rectCount() > 1;
  const QFont base = font();
  QFont bold = base, italic = base, boldItalic = base;
  bold.setBold(true);
  italic.setItalic(true);
  boldItalic.setBold(true);
  boldItalic.setItalic(true);
  const QFont* styles[4] = {&base, &bold, &italic, &boldItalic};
  if (base != measuredFont_ || !shaped_->measured) {
    measuredFont_ = base;
    ++measuredGeneration_;
    shaped_->clear();
    pictures_->clear();
    // Asked of the font for every paint, these cost more than a row of cells.
    for (int f = 0; f < 4; ++f) {
      const QFontMetrics m(*styles[f]);
      shaped_->heights[f] = m.height();
      shaped_->ascents[f] = m.ascent();
    }
    shaped_->measured = true;
  }
  const int* heights = shaped_->heights;
  const int* ascents = shaped_->ascents;
  // As the painter resolves them for the view.
  const QFont fonts[4] = {QFont(base, viewport()), QFont(bold, viewport()), QFont(italic, viewport()),
                          QFont(boldItalic, viewport())};
  const Qt::LayoutDirection direction = viewport()->layoutDirection();
  const CopyTarget target(p, pictures_->enabled);
  const bool showSel = highLight_ == HighLightAlways || (highLight_ == HighLightWithFocus && hasFocus());
  const int line = gridLines_ ? 1 : 0;
  const int sTop = selTop(), sBottom = selBottom(), sLeft = selLeft(), sRight = selRight();

  // Visible rows and columns with their pixel origins.
  std::vector<std::pair<int, int>> rowsShown, colsShown;
  std::vector<int> colWidths;  // of the columns shown
  int bottom = 0, right = 0, fixedBottom = 0, fixedRight = 0;
  for (int r = fixedRows_ > 0 ? 0 : topRow_; r < rows_ && bottom < h;) {
    rowsShown.emplace_back(r, bottom);
    bottom += rowPixels(r);
    if (r < fixedRows_) fixedBottom = bottom;
    if (++r == fixedRows_) r = topRow_;
  }
  for (int c = fixedCols_ > 0 ? 0 : leftCol_; c < cols_ && right < w;) {
    colsShown.emplace_back(c, right);
    colWidths.push_back(colPixels(c));
    right += colWidths.back();
    if (c < fixedCols_) fixedRight = right;
    if (++c == fixedCols_) c = leftCol_;
  }
  bottom = std::min(bottom, h);
  right = std::min(right, w);

  // Backgrounds in a few large fills, each pixel filled once: beyond the
  // cells, the fixed cells, the scrollable cells; cells of their own colour on top.
  // With grid lines on an unscaled view, the cells' part is rows of empty
  // cells copied in, lines and all; the cells never paint over their lines.
  const bool bands = line && pixelForPixel(p, *viewport());
  {
    const int fb = std::min(fixedBottom, bottom), fr = std::min(fixedRight, right);
    const QRect areas[] = {QRect(right, 0, w - right, h), QRect(0, bottom, right, h - bottom),
                           QRect(0, 0, right, fb), QRect(0, fb, fr, bottom - fb),
                           QRect(fr, fb, right - fr, bottom - fb)};
    const QColor* colours[] = {&backBkg_, &backBkg_, &backFixed_, &backFixed_, &back_};
    for (int i = 0; i < (bands ? 2 : 5); ++i)
      if (!areas[i].isEmpty()) p.fillRect(areas[i], *colours[i]);
  }
  if (bands) paintRowBands(p, rowsShown, colsShown, right, std::min(fixedRight, right), dirty,
                           scattered ? &event->region() : nullptr);

  QColor pen;
  auto setPen = [&](const QColor& c) {
    if (c != pen) {
      pen = c;
      p.setPen(c);
    }
  };
  for (const auto& [r, y] : rowsShown) {
    const int rh = rowPixels(r);
    if (rh <= 0 || y >= dirty.bottom() + 1 || y + rh <= dirty.top()) continue;
    for (size_t i = 0; i < colsShown.size(); ++i) {
      const auto [c, x] = colsShown[i];
      const int cw = colWidths[i];
      if (cw <= 0 || x >= dirty.right() + 1 || x + cw <= dirty.left()) continue;
      // Only the changed cells of a refill that lit a row and a column.
      if (scattered && !event->region().intersects(QRect(x, y, cw, rh))) continue;
      const Cell& cell = cells_[static_cast<size_t>(r) * cols_ + c];
      const bool fixed = r < fixedRows_ || c < fixedCols_;
      const QRect box(x, y, cw - line, rh - line);
      const bool current = r == row_ && c == col_;
      const bool selected = !fixed && showSel && r >= sTop && r <= sBottom && c >= sLeft && c <= sRight && !current;
      QColor fg = fixed ? foreFixed_ : fore_;
      QColor bg = fixed ? backFixed_ : back_;
      if (cell.hasFore) fg = QColor(cell.fore);
      if (selected) {
        bg = backSel_;
        fg = foreSel_;
        p.fillRect(box, bg);
      } else if (cell.hasBack) {
        bg = QColor(cell.back);
        p.fillRect(box, bg);
      }
      if (fixed && line) {
        // A raised edge, as fixed cells have.
        p.fillRect(box.left(), box.top(), box.width(), 1, Qt::white);
        p.fillRect(box.left(), box.top(), 1, box.height(), Qt::white);
      }
      if (!cell.text.isEmpty()) {
        const int f = ((cell.bold || fontBold_) ? 1 : 0) + (cell.italic ? 2 : 0);
        const QRect inner = box.adjusted(2, 0, -2, 0);
        const int a = cell.align >= 0 ? cell.align : fixed ? FixedAlignment(c) : colAlign_[c];
        const Qt::Alignment al = qtAlignment(a, cell.text);
        const unsigned measured = 4 * measuredGeneration_ + static_cast<unsigned>(f);
        if (cell.widthFont != measured) {
          QHash<QString, ShapedText>& texts = shaped_->byStyle[f];
          auto found = texts.constFind(cell.text);
          if (found == texts.constEnd()) {
            if (shaped_->count >= ShapedTexts::kMost) shaped_->clear();
            ShapedText shaped = shapeText(cell.text, fonts[f], direction);
            if (shaped.glyphs.isEmpty()) shaped.width = QFontMetrics(*styles[f]).horizontalAdvance(cell.text);
            found = texts.insert(cell.text, shaped);
            ++shaped_->count;
          }
          cell.width = found->width;
          cell.glyphs = found->glyphs;
          cell.widthFont = measured;
        }
        const int tw = cell.width;
        int tx = inner.left();
        if (al & Qt::AlignHCenter) tx = inner.left() + (inner.width() - tw) / 2;
        if (al & Qt::AlignRight) tx = inner.right() + 1 - tw;
        int ty = inner.top() + (inner.height() - heights[f]) / 2;
        if (al & Qt::AlignTop) ty = inner.top();
        if (al & Qt::AlignBottom) ty = inner.bottom() + 1 - heights[f];
        const bool clip = tw > inner.width() || heights[f] > inner.height();
        if (clip) {
          // Too wide: it starts at the left edge as the classic grid shows it, and is cut.
          if (tx < inner.left()) tx = inner.left();
          p.setClipRect(box);
        }
        const QPoint baseline(tx, ty + ascents[f]);
        // The pixels a picture of the text may cover: the cell's own
        // background, inside the raised edge of a fixed cell.
        TextPictures::Key key;
        QRect ground;
        QPoint origin;
        bool copied = false;
        if (target && !cell.glyphs.isEmpty() && bg.alpha() == 255) {
          const QPointF d = target.map(baseline);
          const double fx = std::floor(d.x()), fy = std::floor(d.y());
          origin = QPoint(static_cast<int>(fx), static_cast<int>(fy));
          key = {cell.text,
                 measured,
                 fg.rgba(),
                 bg.rgba(),
                 qRound64((d.x() - fx) * 4096),
                 qRound64((d.y() - fy) * 4096),
                 target.scaleX,
                 target.scaleY,
                 target.kind};
          ground = target.inner(fixed && line ? box.adjusted(1, 1, 0, 0) : box);
          // Most cells show what they showed last time, from the same picture.
          TextPictures::Entry* kept = nullptr;
          if (cell.kept && cell.keptEpoch == pictures_->epoch &&
              static_cast<TextPictures::Entry*>(cell.kept)->first.sameLook(key))
            kept = static_cast<TextPictures::Entry*>(cell.kept);
          if (!kept) {
            auto found = pictures_->pictures.find(key);
            if (found != pictures_->pictures.end()) kept = &*found;
          }
          if (kept) {
            const QRect at(origin + kept->second.offset, kept->second.image.size());
            const QRgb under = kept->second.ground;
            if (ground.contains(at) && target.reaches(at) && target.pixel(at.left(), at.top()) == under &&
                target.pixel(at.right(), at.bottom()) == under) {
              target.copyIn(kept->second.image, at.topLeft());
              kept->second.used = ++pictures_->clock;
              cell.kept = kept;
              cell.keptEpoch = pictures_->epoch;
              copied = true;
            }
          }
        }
        if (!copied) {
          // A text not kept yet is kept where it lies wholly on its cell's
          // background with room to spare, all of it painted now.
          QRect capture;
          QRgb under = 0;
          if (!key.text.isNull()) {
            const QRectF ink = target.transform.mapRect(inkOf(cell.glyphs).translated(baseline));
            capture = QRect(QPoint(static_cast<int>(std::floor(ink.left())) - 2,
                                   static_cast<int>(std::floor(ink.top())) - 2),
                            QPoint(static_cast<int>(std::ceil(ink.right())) + 1,
                                   static_cast<int>(std::ceil(ink.bottom())) + 1));
            if (!ink.isValid() || !ground.contains(capture) || !target.reaches(capture)) capture = QRect();
            if (!capture.isNull()) {
              under = target.pixel(capture.left(), capture.top());
              if (!target.uniform(capture, under)) capture = QRect();
            }
          }
          setPen(fg);
          if (cell.glyphs.isEmpty()) {
            if (p.font() != fonts[f]) p.setFont(fonts[f]);
            p.drawText(baseline, cell.text);
          } else {
            for (const QGlyphRun& run : cell.glyphs) p.drawGlyphRun(baseline, run);
          }
          if (!capture.isNull() && target.edgeIs(capture, under))
            pictures_->add(std::move(key), target.image->copy(capture), capture.topLeft() - origin, under);
        }
        if (clip) p.setClipping(false);
      }
      if (current && focusRect_ && hasFocus() && !fixed) {
        p.setPen(QPen(fg, 1, Qt::DotLine));
        pen = QColor();
        p.drawRect(box.adjusted(1, 1, -2, -2));
      }
    }
  }

  // Grid lines at the right and bottom edge of every cell, darker by the
  // fixed cells; one-pixel fills, much faster than lines.
  if (line && !bands) {
    for (const auto& [c, x] : colsShown) {
      if (colPixels(c) <= 0) continue;
      const int edge = x + colPixels(c) - 1;
      if (fixedBottom > 0) p.fillRect(edge, 0, 1, fixedBottom, gridColorFixed_);
      if (bottom > fixedBottom)
        p.fillRect(edge, fixedBottom, 1, bottom - fixedBottom, c < fixedCols_ ? gridColorFixed_ : gridColor_);
    }
    for (const auto& [r, y] : rowsShown) {
      if (rowPixels(r) <= 0) continue;
      const int edge = y + rowPixels(r) - 1;
      if (fixedRight > 0) p.fillRect(0, edge, fixedRight, 1, gridColorFixed_);
      if (right > fixedRight)
        p.fillRect(fixedRight, edge, right - fixedRight, 1, r < fixedRows_ ? gridColorFixed_ : gridColor_);
    }
  }
}

// ---- Mouse ---------------------------------------------------------------------------

void Grid::emitMouse(QMouseEvent* event, int kind) {
  const QPointF pos = event->position() + viewport()->pos();
  mouseRow_ = rowAt(static_cast<int>(pos.y()));
  mouseCol_ = colAt(static_cast<int>(pos.x()));
  const double x = pixelsToTwips(pos.x()), y = pixelsToTwips(pos.y());
  const int shift = shiftCode(event->modifiers());
  if (kind == kDown) emit MouseDown(mouseButtonCode(event->button()), shift, x, y);
  if (kind == kMove) emit MouseMove(mouseButtonCode(event->buttons()), shift, x, y);
  if (kind == kUp) emit MouseUp(mouseButtonCode(event->button()), shift, x, y);
}

void Grid::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint() + viewport()->pos();
  const int r = rowAt(pos.y()), c = colAt(pos.x());
  if (event->button() == Qt::LeftButton && r >= 0 && c >= 0) {
    const bool fixedRow = r < fixedRows_, fixedCol = c < fixedCols_;
    if (!fixedRow && !fixedCol) {
      const bool extend = allowSelection_ && (event->modifiers() & Qt::ShiftModifier);
      if (extend)
        extendSelection(r, c);
      else
        moveTo(r, c, false);
      selecting_ = allowSelection_;
      ensureVisible(r, c);
    } else if (allowSelection_ && fixedRow != fixedCol && rows_ > fixedRows_ && cols_ > fixedCols_) {
      // A fixed heading selects its whole column or row.
      if (fixedRow) {
        moveTo(fixedRows_, c, false);
        setRowSel(rows_ - 1);
      } else {
        moveTo(r, fixedCols_, false);
        setColSel(cols_ - 1);
      }
    }
  }
  emitMouse(event, kDown);
}

void Grid::mouseMoveEvent(QMouseEvent* event) {
  if (selecting_ && (event->buttons() & Qt::LeftButton)) {
    const QPoint pos = event->position().toPoint();
    // Beyond an edge the view follows the pointer, one row or column a step.
    if (pos.y() >= viewHeight()) setTopRow(topRow_ + 1);
    else if (pos.y() < fixedHeightPx() && topRow_ > fixedRows_) setTopRow(topRow_ - 1);
    if (pos.x() >= viewWidth()) setLeftCol(leftCol_ + 1);
    else if (pos.x() < fixedWidthPx() && leftCol_ > fixedCols_) setLeftCol(leftCol_ - 1);
    const QPoint at = pos + viewport()->pos();
    int r = rowAt(std::clamp(at.y(), viewport()->y() + fixedHeightPx(), viewport()->y() + viewHeight() - 1));
    int c = colAt(std::clamp(at.x(), viewport()->x() + fixedWidthPx(), viewport()->x() + viewWidth() - 1));
    if (r < 0) r = rowSel_;
    if (c < 0) c = colSel_;
    if (r >= fixedRows_ && c >= fixedCols_) extendSelection(r, c);
  }
  emitMouse(event, kMove);
}

void Grid::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasLeft = event->button() == Qt::LeftButton;
  selecting_ = false;
  emitMouse(event, kUp);
  if (wasLeft && viewport()->rect().contains(event->position().toPoint())) emit Click();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DblClick();
  const QPointF pos = event->position() + viewport()->pos();
  mouseRow_ = rowAt(static_cast<int>(pos.y()));
  mouseCol_ = colAt(static_cast<int>(pos.x()));
}

// ---- Keys and focus ------------------------------------------------------------------------

void Grid::navigate(int key, int shift) {
  if (rows_ <= fixedRows_ || cols_ <= fixedCols_) return;
  const bool extend = (shift & 1) && allowSelection_;
  const bool ctrl = shift & 2;
  int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
  switch (key) {
    case 37: --c; break;
    case 39: ++c; break;
    case 38: --r; break;
    case 40: ++r; break;
    case 33: r -= std::max(1, rowAxis().wholeInView(viewHeight())); break;
    case 34: r += std::max(1, rowAxis().wholeInView(viewHeight())); break;
    case 36:
      c = fixedCols_;
      if (ctrl) r = fixedRows_;
      break;
    case 35:
      c = cols_ - 1;
      if (ctrl) r = rows_ - 1;
      break;
    default: return;
  }
  r = std::clamp(r, fixedRows_, rows_ - 1);
  c = std::clamp(c, fixedCols_, cols_ - 1);
  if (key == 33 || key == 34) {
    // A page moves the view by as much as the cell.
    const int delta = r - (extend ? rowSel_ : row_);
    setTopRow(topRow_ + delta);
  }
  if (extend)
    extendSelection(r, c);
  else
    moveTo(r, c, false);
  ensureVisible(r, c);
}

void Grid::keyPressEvent(QKeyEvent* event) {
  int code = keyCode(event);
  const int shift = shiftCode(event->modifiers());
  if (code == 9) {  // Tab moves the focus on, as with any control
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  if (code) emit KeyDown(code, shift);
  if (code) navigate(code, shift);
  int ascii = keyAscii(event);
  if (ascii) emit KeyPress(ascii);
  event->accept();
}

void Grid::keyReleaseEvent(QKeyEvent* event) {
  if (const int code = keyCode(event)) emit KeyUp(code, shiftCode(event->modifiers()));
  event->accept();
}

void Grid::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  repaintCells();
  emit GotFocus();
}

void Grid::focusOutEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusOutEvent(event);
  selecting_ = false;
  repaintCells();
  emit LostFocus();
}

}  // namespace platform
