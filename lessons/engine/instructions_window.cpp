#include "instructions_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "platform/fonts.h"
#include "platform/palette.h"

namespace lessons {
namespace {

const QColor kDarkRed(192, 0, 0);

int px(double twips) { return static_cast<int>(platform::twipsToPixels(twips) + 0.5); }

QFont arial(double points, bool bold) { return platform::makeFont(QStringLiteral("Arial"), points, bold); }

struct InstructionLine {
  int top;
  enum Kind { Heading, Bullet, Rule, Plain } kind;
  const char* text;
};

const char* const kContentsLine = "Click on Contents at any time to show the Table of Contents screen";
const char* const kPreviousNextLine = "Click on < Previous or Next > to go to the previous or next topic";

const InstructionLine kLines[] = {
    {240, InstructionLine::Heading, "Instructions for the Table of Contents Page"},
    {720, InstructionLine::Bullet, "Choose a topic"},
    {1080, InstructionLine::Bullet, "then click on the OK button to start there"},
    {1440, InstructionLine::Bullet, "or click on the Exit button to exit the program"},
    {1920, InstructionLine::Rule, nullptr},
    {2160, InstructionLine::Heading, "Instructions for the Topic Pages"},
    {2640, InstructionLine::Bullet, "Click on the OK button to progress through the topic"},
    {3000, InstructionLine::Bullet, kContentsLine},
    {3360, InstructionLine::Bullet, kPreviousNextLine},
    {3720, InstructionLine::Bullet, "Click on the Exit button at any time to exit the program"},
    {4200, InstructionLine::Rule, nullptr},
    {4440, InstructionLine::Plain, "Press F1 at any time to see this Instruction screen again"},
};

// The programs list the Contents and the Previous/Next lines in either order.
const char* lineText(const InstructionLine& line, FrmInstructions::TopicOrder order) {
  if (order == FrmInstructions::TopicOrder::ContentsFirst || line.text == nullptr) return line.text;
  if (line.text == kContentsLine) return kPreviousNextLine;
  if (line.text == kPreviousNextLine) return kContentsLine;
  return line.text;
}

}  // namespace

FrmInstructions::FrmInstructions(QWidget* parent, TopicOrder order) : QDialog(parent) {
  setObjectName(QStringLiteral("frmInstructions"));
  setWindowTitle(QStringLiteral("Instructions"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(px(7365), px(5430));

  for (const auto& line : kLines) {
    if (line.kind == InstructionLine::Rule) continue;
    auto* label = new QLabel(QString::fromLatin1(lineText(line, order)), this);
    const bool heading = line.kind == InstructionLine::Heading;
    label->setFont(heading ? arial(12, true) : arial(9.75, false));
    label->adjustSize();
    label->move(px(heading ? 360 : 840), px(line.top));
  }

  cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setFont(arial(8.25, true));
  cmdOK_->setGeometry(px(3120), px(4800), px(855), px(495));
  // The one button is both the default (Enter) and the cancel button (Esc).
  cmdOK_->setDefault(true);
  cmdOK_->setAutoDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void FrmInstructions::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  cmdOK_->setFocus();
}

void FrmInstructions::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  for (const auto& line : kLines) {
    if (line.kind == InstructionLine::Bullet) {
      p.fillRect(QRectF(platform::twipsToPixels(480), platform::twipsToPixels(line.top + 120),
                        platform::twipsToPixels(45), platform::twipsToPixels(45)),
                 kDarkRed);
    } else if (line.kind == InstructionLine::Rule) {
      p.setPen(QPen(kDarkRed, 4, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(platform::twipsToPixels(360), platform::twipsToPixels(line.top)),
                 QPointF(platform::twipsToPixels(7080), platform::twipsToPixels(line.top)));
    }
  }
}

}  // namespace lessons
