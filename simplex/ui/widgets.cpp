#include "simplex/ui/widgets.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"

namespace simplex {

namespace {

// A term with subscripted digits after its letter: "x1" draws x with a low 1.
double drawMath(QPainter& p, double x, double y, const QString& text, const QFont& font) {
  QFont sub = font;
  sub.setPixelSize(font.pixelSize() * 2 / 3);
  const QFontMetricsF fm(font), sm(sub);
  for (int i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    const bool subscript = ch.isDigit() && i > 0 && text[i - 1].isLetter();
    const bool continues = ch.isDigit() && i > 1 && text[i - 1].isDigit() && text[i - 2].isLetter();
    if (subscript || continues) {
      p.setFont(sub);
      p.drawText(QPointF(x, y + fm.height() / 4), QString(ch));
      x += sm.horizontalAdvance(ch);
    } else {
      p.setFont(font);
      p.drawText(QPointF(x, y), QString(ch));
      x += fm.horizontalAdvance(ch);
    }
  }
  p.setFont(font);
  return x;
}

QImage drawExampleProblem() {
  QImage img(300, 96, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont f = platform::makeFont(QStringLiteral("Times New Roman"), 12, false, true);
  p.setPen(Qt::black);
  const QString le = QString(QChar(0x2264));
  drawMath(p, 20, 28, QStringLiteral("2x1 + 3x2 ") + le + QStringLiteral(" 10"), f);
  drawMath(p, 20, 54, QStringLiteral("3x1 +   x2 ") + le + QStringLiteral(" 20"), f);
  drawMath(p, 20, 82, QStringLiteral("maximize P = 5x1 + 10x2"), f);
  p.setPen(Qt::gray);
  p.drawRect(img.rect().adjusted(0, 0, -1, -1));
  return img;
}

}  // namespace

// The window's icon and its start page both show it: drawn once.
QImage ExampleProblemPicture() {
  static const QImage picture = drawExampleProblem();
  return picture;
}

QImage ExampleTableauPicture() {
  const int cw = 44, rh = 20, nameH = 24;
  const int left = 150, top = 20;
  QImage img(left + 7 * cw + 200, 215, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont f = platform::makeFont(QStringLiteral("Arial"), 9);
  const QFont small = platform::makeFont(QStringLiteral("Arial"), 8);
  p.setFont(f);
  auto box = [&](const QRect& r, const QColor& c) {
    p.setPen(Qt::black);
    p.setBrush(c);
    p.drawRect(r);
  };
  auto cells = [&](int x, int y, int cols, int rows, int h, const QStringList& texts) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const QRect cell(x + c * cw, y + r * h, cw, h);
        p.setPen(Qt::gray);
        p.setBrush(Qt::white);
        p.drawRect(cell);
        p.setPen(QColor(0, 0, 255));
        p.drawText(cell, Qt::AlignCenter, texts.value(r * cols + c));
      }
  };
  const int gx = left + cw + 24;
  box(QRect(left, top, cw + 16, 4 * rh + 40), QColor(192, 192, 255));
  box(QRect(left + cw + 16, top, 5 * cw + 16, 4 * rh + 40), QColor(255, 255, 192));
  box(QRect(left + 6 * cw + 32, top, cw + 16, 4 * rh + 40), QColor(255, 192, 192));
  box(QRect(left, top + 4 * rh + 40, 5 * cw + 40, rh + 16), QColor(192, 255, 192));
  box(QRect(left + 5 * cw + 40, top + 4 * rh + 40, 2 * cw + 24, rh + 16), QColor(192, 255, 255));
  cells(gx, top + 8, 5, 1, nameH, {"x1", "x2", "s1", "s2", "rhs"});
  cells(gx, top + 40, 5, 2, rh, {"2", "3", "1", "0", "10", "3", "1", "0", "1", "20"});
  cells(gx, top + 4 * rh + 48, 5, 1, rh, {"5", "10", "0", "0", "0"});
  cells(left + 8, top + 40, 1, 2, rh, {"s1", "s2"});
  cells(left + 6 * cw + 40, top + 40, 1, 2, rh, {QString(), QString()});

  p.setPen(Qt::black);
  p.setFont(small);
  const QRect basicLabel(40, top + 30, left - 48, 40);
  p.drawText(basicLabel, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap,
             QStringLiteral("basic (non-zero) variables"));
  p.drawLine(left - 6, top + 50, left + 8, top + 50);
  const int rx = left + 7 * cw + 56;
  p.drawText(QRect(rx + 6, top + 30, 130, 40), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
             QStringLiteral("constant or coefficient"));
  p.drawLine(rx - 8, top + 50, rx + 4, top + 50);
  const int objY = top + 4 * rh + 58;
  p.drawText(QRect(4, objY - 10, left - 12, 20), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("objective function"));
  p.drawLine(left - 6, objY, gx, objY);
  p.drawText(QRect(gx + 4 * cw, objY + 24, 120, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("total profit"));
  p.drawLine(gx + 4 * cw + cw / 2, objY + 8, gx + 4 * cw + cw / 2, objY + 24);
  return img;
}

}  // namespace simplex
