// Equation typesetting against fixed-advance metrics: every character is
// half its point size wide and twice its point size high.
#include "nodal/equations/equation_layout.h"
#include "nodal/equations/tests/qstring_print.h"

#include <gtest/gtest.h>

using namespace nodal;

namespace {

class FixedMetrics : public TextMetrics {
 public:
  double TextWidth(const QString& text, double size) const override { return text.size() * size * 0.5; }
  double TextHeight(const QString&, double size) const override { return size * 2; }
};

const QString Dash = QStringLiteral("\u2013");

QStringList Texts(const EquationLayout& l) {
  QStringList t;
  for (const DrawOp& op : l.ops) t << (op.kind == DrawOp::Line ? QStringLiteral("|") : op.text);
  return t;
}

}  // namespace

TEST(WriteEquation, FirstFormStacksFractionsAndSpacesOperators) {
  const FixedMetrics m;
  const EquationLayout l = WriteEquation("(A-0)/10 + (A-0)/20 - 2 = 0", 0, 0, 10, 22, m);
  EXPECT_EQ(Texts(l), (QStringList{"A" + Dash + "0", "10", "|", " + ", "A" + Dash + "0", "20", "|", " " + Dash + " ",
                                   "2", " = ", "0"}));
  // Numerator on top, the narrower denominator centred on the line below, the bar between.
  EXPECT_EQ(l.ops[0].x, 0);
  EXPECT_EQ(l.ops[0].y, 0);
  EXPECT_EQ(l.ops[1].x, 2.5);
  EXPECT_EQ(l.ops[1].y, 20);
  EXPECT_EQ(l.ops[2].y, 20);
  EXPECT_EQ(l.ops[2].x2, 15);
  EXPECT_EQ(l.ops[3].y, 10);  // operators sit at the middle
  EXPECT_EQ(l.width, 85);
  EXPECT_EQ(l.bottom, 40);
}

TEST(WriteEquation, CollectedFormUsesBigParentheses) {
  const FixedMetrics m;
  const EquationLayout l = WriteEquation("-(1/4)*A+(1/6+1/4)*B=1", 0, 0, 10, 22, m);
  EXPECT_EQ(Texts(l), (QStringList{" " + Dash + " ", "(", "4", "1", "|", ")", "A", " + ", "(", "6", "1", "|", " + ",
                                   "4", "1", "|", ")", "B", " = ", "1"}));
  EXPECT_EQ(l.ops[1].size, 22);
  EXPECT_EQ(l.ops[1].y, 0);
  EXPECT_EQ(l.ops[2].y, 20);  // the wider denominator is drawn first, at the lower line
  EXPECT_EQ(l.ops[2].x, 15 + 11);
}

TEST(WriteEquation, ExponentSignsAndOddNamesKeepTokensWhole) {
  const FixedMetrics m;
  EXPECT_EQ(Texts(WriteEquation("(A-0)/1E+07 = 0", 0, 0, 10, 22, m)),
            (QStringList{"1E+07", "A" + Dash + "0", "|", " = ", "0"}));
  EXPECT_EQ(Texts(WriteEquation("(1/1E+07+1/2)*A=0", 0, 0, 10, 22, m)).mid(0, 4),
            (QStringList{"(", "1E+07", "1", "|"}));
  // An unmatched parenthesis from a node name ends the scan as one token.
  const EquationLayout odd = WriteEquation("(X(-0)/10 + 2 = 0", 0, 0, 10, 22, m);
  EXPECT_FALSE(odd.ops.isEmpty());
  EXPECT_EQ(MatchingParen("(X(-0)/10", 1), 0);
  EXPECT_EQ(MatchingParen("(A(B))", 1), 6);
  EXPECT_TRUE(InENumber("1E-5", 3));
  EXPECT_FALSE(InENumber("E-5", 2));
}

TEST(WriteEquation, AnUnknownNamedEIsNoExponent) {
  // "E" is the fifth name of the A, B, C, ... naming: the sign after "*E"
  // starts the next coefficient.
  const FixedMetrics m;
  EXPECT_EQ(Texts(WriteEquation("(1/2)*E-(1/4)*F=1/1E-05", 0, 0, 10, 22, m)),
            (QStringList{"(", "2", "1", "|", ")", "E", " " + Dash + " ", "(", "4", "1", "|", ")", "F", " = ",
                         "1E" + Dash + "05", "1", "|"}));
  const struct {
    const char* text;
    int k;
    bool sign;
  } cases[] = {{"(1/2)*E-(1/4)*F", 8, false}, {"(1/2)*V1E-(1/4)*F", 10, false}, {"(1/2)*2E+(1/4)*F", 9, false},
               {"1/1.5E+07", 7, true},         {"2-1E-05/2", 5, true},            {"(A-0)/1E+07", 9, true}};
  for (const auto& k : cases) EXPECT_EQ(InENumber(k.text, k.k), k.sign) << k.text;
}

TEST(LayoutEquations, SizesThePictureToTheDrawing) {
  const FixedMetrics m;
  const EquationPicture none = LayoutEquations({}, 10, 22, m);
  EXPECT_EQ(none.width, 2);
  EXPECT_EQ(none.height, 0);
  const EquationPicture two = LayoutEquations({"A/2 = 0", "B = 1"}, 10, 22, m);
  // The second equation starts two lines below where the first ended (at its middle).
  EXPECT_EQ(two.ops.back().y, 10 + 40 + 10);
  EXPECT_EQ(two.height, 50 + 40);
  EXPECT_EQ(BigParenSize(1), 13.5);
  EXPECT_EQ(BigParenSize(4), 26);
}
