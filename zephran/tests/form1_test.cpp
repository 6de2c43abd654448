// The basic window driven through its boxes, buttons and menus.
#include "calculator_fixture.h"

#include <QFile>
#include <cmath>
#include <QRadioButton>

#include "platform/fonts.h"
#include "platform/help.h"
#include "shared/forms/modal_runner.h"
#include "zephran/ui/widgets.h"

using namespace zephran;

namespace {
struct Row {
  const char* re;
  const char* im;
  const char* mag;
  const char* ang;
};
std::vector<std::string> texts(const std::array<QLineEdit*, 5>& boxes) {
  return {boxes[1]->text().toStdString(), boxes[2]->text().toStdString(), boxes[3]->text().toStdString(),
          boxes[4]->text().toStdString()};
}
std::vector<std::string> texts(const Row& r) { return {r.re, r.im, r.mag, r.ang}; }
}  // namespace

TEST_F(CalculatorTest, TypingOnePartConvertsTheNumberAndEmptiesZ) {
  EXPECT_EQ(basic->windowTitle(), "Zephran - basic version");
  type(basic->XT[1], "3");
  type(basic->XT[2], "4");
  EXPECT_EQ(texts(basic->XT), texts(Row{"3", "4", "5", "53.1301"}));
  type(basic->YT[3], "2");
  type(basic->YT[4], "90");
  EXPECT_EQ(texts(basic->YT), texts(Row{"0", "2", "2", "90"}));

  click(basic->Op[0]);
  EXPECT_EQ(texts(basic->ZT), texts(Row{"3", "6", "6.7082", "63.4349"}));
  QTest::keyClicks(basic->YT[2], "1");  // 21
  EXPECT_EQ(texts(basic->ZT), texts(Row{"", "", "", ""}));
  EXPECT_EQ(text(basic->YT[4]), "90");
  EXPECT_EQ(text(basic->YT[3]), "21");
  click(basic->Op[0]);
  EXPECT_EQ(text(basic->ZT[2]), "25");
  type(basic->XT[4], "0");
  EXPECT_EQ(text(basic->ZT[1]), "");
  EXPECT_EQ(texts(basic->XT), texts(Row{"5", "0", "5", "0"}));
  EXPECT_TRUE(basic->ZT[1]->isReadOnly());
}

TEST_F(CalculatorTest, BasicOperations) {
  struct Case {
    int op;
    Row x, y;  // typed into the real and imaginary part; empty stays empty
    Row z;
  };
  const Case cases[] = {
      {Raise, {"-1", "", "", ""}, {"0.5", "", "", ""}, {"0", "1", "1", "90"}},
      {Raise, {"0", "1", "", ""}, {"0", "1", "", ""}, {"0.20788", "0", "0.20788", "0"}},
      {Raise, {"-8", "", "", ""}, {"0.333333333333333", "", "", ""}, {"1", "1.73205", "2", "60"}},
      {Raise, {"", "", "", ""}, {"", "", "", ""}, {"1", "0", "1", "0"}},
      {Raise, {"", "", "", ""}, {"2", "1", "", ""}, {"0", "0", "0", "0"}},
      {Reciprocal, {"-2", "", "", ""}, {"", "", "", ""}, {"-0.5", "0", "0.5", "-180"}},
      {Divide, {"1", "1", "", ""}, {"2", "", "", ""}, {"0.5", "0.5", "0.707107", "45"}},
      {Multiply, {"4", "2", "", ""}, {"", "1", "", ""}, {"-2", "4", "4.47214", "116.565"}},
      {Subtract, {"3", "4", "", ""}, {"1", "-2", "", ""}, {"2", "6", "6.32456", "71.5651"}},
  };
  for (const Case& c : cases) {
    click(basic->cmdClearAll);
    if (*c.x.re) type(basic->XT[1], c.x.re);
    if (*c.x.im) type(basic->XT[2], c.x.im);
    if (*c.y.re) type(basic->YT[1], c.y.re);
    if (*c.y.im) type(basic->YT[2], c.y.im);
    click(basic->Op[c.op]);
    EXPECT_EQ(texts(basic->ZT), texts(c.z)) << "op " << c.op << " x " << c.x.re << " y " << c.y.re;
  }
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(CalculatorTest, DivisionByZeroIsReportedAndZKeepsItsText) {
  type(basic->XT[1], "1");
  type(basic->YT[1], "2");
  click(basic->Op[Divide]);
  ASSERT_EQ(text(basic->ZT[1]), "0.5");
  // x / (empty y), then 0 ^ -1 and 0 ^ i.
  type(basic->YT[1], "");
  click(basic->Op[Divide]);
  type(basic->XT[1], "0");
  type(basic->YT[1], "-1");
  click(basic->Op[Raise]);
  type(basic->YT[1], "0");
  type(basic->YT[2], "1");
  click(basic->Op[Raise]);
  type(basic->YT[2], "0");
  click(basic->Op[Reciprocal]);
  EXPECT_EQ(messages(), std::vector<std::string>(4, "     Division by zero!     "));
  for (const auto& m : fakes.messageBox.shown) {
    EXPECT_EQ(m.title, "Zephran");
    EXPECT_EQ(m.icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(m.buttons, platform::MessageButtons::Ok);
  }

  // A failure after a result leaves the result shown.
  type(basic->XT[1], "1e200");
  type(basic->YT[1], "1e200");
  click(basic->Op[Add]);
  ASSERT_EQ(text(basic->ZT[1]), "2.00000E+200");
  click(basic->Op[Multiply]);
  EXPECT_EQ(messages().back(), "     Overflow!     ");
  EXPECT_EQ(text(basic->ZT[1]), "2.00000E+200");
}

TEST_F(CalculatorTest, ZToXReducesTheAngleToOneTurn) {
  struct Case {
    const char* typedAngle;  // of x, magnitude 1; the reciprocal negates it
    const char* zAngle;
    const char* xAngle;
  };
  const Case cases[] = {{"-540", "540", "180"}, {"190", "-190", "170"}, {"0", "0", "0"},
                        {"180", "-180", "180"}, {"-14400010", "1.44000E+7", "10"}};
  for (const Case& c : cases) {
    click(basic->cmdClearAll);
    type(basic->XT[3], "1");
    type(basic->XT[4], c.typedAngle);
    click(basic->Op[Reciprocal]);
    EXPECT_EQ(text(basic->ZT[4]), c.zAngle) << c.typedAngle;
    click(basic->cmdZtoX);
    EXPECT_EQ(text(basic->XT[4]), c.xAngle) << c.typedAngle;
    EXPECT_EQ(text(basic->ZT[4]), "");
    EXPECT_NEAR(basic->XNumber.ang, std::atof(c.xAngle), 1e-6);
  }
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  // The carried number keeps its full value and y is emptied.
  click(basic->cmdClearAll);
  type(basic->XT[1], "2");
  type(basic->YT[1], "3");
  click(basic->Op[Reciprocal]);
  click(basic->cmdZtoX);
  EXPECT_EQ(text(basic->XT[1]), "0.5");
  EXPECT_EQ(text(basic->YT[1]), "");
  EXPECT_EQ(basic->YNumber.re, 0);
  click(basic->Op[Add]);
  EXPECT_EQ(text(basic->ZT[1]), "0.5");
}

// The rectangular parts and the angle box of a number always tell one angle,
// however many turns the typed angle holds.
TEST_F(CalculatorTest, BothFormsOfAHugeAngleAgree) {
  struct Case {
    const char* typedAngle;  // of x, magnitude 1
    bool radians;
  };
  const Case cases[] = {{"-1E20", false}, {"1E20", false}, {"-1E15", false}, {"12345678901", false},
                        {"-1E20", true}, {"1E10", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typedAngle) + (c.radians ? " rads" : " degs"));
    click(basic->cmdClearAll);
    click(c.radians ? basic->optRads : basic->optDegs);
    // A turn as the calculator counts it.
    const double pi = std::acos(-1.0);
    const double turn = c.radians ? zephran::kTurn : 360;
    const auto agree = [&](const zephran::ComplexNumber& n, const std::array<QLineEdit*, 5>& boxes) {
      // The angle box's angle and that of the parts, compared on the unit circle.
      const double shown = std::fmod(QLocale::c().toDouble(boxes[4]->text()), turn) * 2 * pi / turn;
      const double parts = std::atan2(n.im, n.re);
      EXPECT_NEAR(std::cos(shown), std::cos(parts), 1e-4) << boxes[4]->text().toStdString();
      EXPECT_NEAR(std::sin(shown), std::sin(parts), 1e-4) << boxes[4]->text().toStdString();
    };
    type(basic->XT[3], "1");
    type(basic->XT[4], c.typedAngle);
    agree(basic->XNumber, basic->XT);
    click(basic->Op[Reciprocal]);
    click(basic->cmdZtoX);
    agree(basic->XNumber, basic->XT);
  }
}

TEST_F(CalculatorTest, RadiansAndSigFigsRewriteTheBoxes) {
  type(basic->XT[1], "1");
  type(basic->XT[2], "1");
  type(basic->YT[1], "3.14159265");
  click(basic->Op[Add]);
  basic->optRads->click();
  EXPECT_EQ(text(basic->XT[4]), "0.785398");
  EXPECT_EQ(text(basic->YT[4]), "0");
  EXPECT_EQ(text(basic->ZT[4]), "0.236918");
  basic->mnuSigFigs.item(3)->trigger();
  EXPECT_EQ(text(basic->XT[4]), "0.785");
  EXPECT_EQ(text(basic->YT[1]), "3.14");
  EXPECT_EQ(text(basic->ZT[3]), "4.26");
  EXPECT_TRUE(basic->mnuSigFigs.item(3)->isChecked());
  EXPECT_FALSE(basic->mnuSigFigs.item(6)->isChecked());
  basic->optDegs->click();
  EXPECT_EQ(text(basic->XT[4]), "45");
  // Typing goes on in the unit chosen.
  type(basic->XT[4], "90");
  EXPECT_EQ(text(basic->XT[1]), "0");
  EXPECT_EQ(text(basic->XT[2]), "1.41");
}

TEST_F(CalculatorTest, HugePartsNeverBreakTheBoxes) {
  type(basic->XT[1], "3e200");
  type(basic->XT[2], "4e200");
  EXPECT_EQ(text(basic->XT[3]), "5.00000E+200");
  EXPECT_EQ(text(basic->XT[4]), "53.1301");
  type(basic->XT[1], "1.5e308");
  type(basic->XT[2], "1.5e308");
  EXPECT_EQ(text(basic->XT[3]), "Overflow");
  EXPECT_EQ(text(basic->XT[4]), "45");
  type(basic->XT[1], "1e999");  // no number: counts as 0
  EXPECT_EQ(text(basic->XT[3]), "1.50000E+308");
  type(basic->XT[1], "abc");
  EXPECT_EQ(text(basic->XT[4]), "90");
  type(basic->YT[1], "2");
  type(basic->XT[1], "1.5e308");
  click(basic->Op[Add]);
  EXPECT_EQ(messages(), std::vector<std::string>{"     Overflow!     "});
}

TEST_F(CalculatorTest, BothWindowsAreFixedInSize) {
  Form2* stack = openStack();
  for (QMainWindow* w : std::initializer_list<QMainWindow*>{basic, stack}) {
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  }
  EXPECT_EQ(basic->width(), stack->width());
  EXPECT_LT(basic->height(), stack->height());
  shoot(stack, "stack-empty");
}

TEST_F(CalculatorTest, LooksOfTheBasicWindow) {
  type(basic->XT[1], "3");
  type(basic->XT[2], "4");
  type(basic->YT[3], "2");
  type(basic->YT[4], "30");
  click(basic->Op[Divide]);
  // Rows from the top: x, y, the operation buttons, z.
  EXPECT_LT(basic->frX->geometry().bottom(), basic->frY->geometry().top());
  EXPECT_LT(basic->frY->geometry().bottom(), basic->Op[0]->geometry().top());
  EXPECT_LT(basic->Op[1]->geometry().bottom(), basic->frZ->geometry().top());
  EXPECT_EQ(basic->Op[0]->y(), basic->Op[2]->y());
  EXPECT_EQ(basic->Op[1]->y(), basic->Op[3]->y());
  EXPECT_LT(basic->Op[4]->geometry().right(), basic->optDegs->x());
  EXPECT_LT(basic->optDegs->geometry().bottom(), basic->cmdZtoX->y());
  EXPECT_TRUE(basic->centralWidget()->rect().contains(basic->frZ->geometry()));
  EXPECT_EQ(basic->XT[1]->font().family(), platform::mapFontFamily("Arial"));
  // The Tab key runs through x and y, then the operation buttons.
  QWidget* next = basic->YT[4]->nextInFocusChain();
  while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
  EXPECT_EQ(next, basic->Op[0]);
  shoot(basic, "basic");
}

TEST_F(CalculatorTest, SwitchingKeepsPositionContentsAndSigFigs) {
  basic->move(140, 90);
  type(basic->XT[1], "7");
  EXPECT_FALSE(calc->stackLoaded());
  Form2* stack = openStack();
  EXPECT_TRUE(stack->isVisible());
  EXPECT_FALSE(basic->isVisible());
  EXPECT_EQ(stack->pos(), basic->pos());
  EXPECT_EQ(stack->windowTitle(), "Zephran - with stack");
  EXPECT_TRUE(stack->mnuSigFigs.item(6)->isChecked());

  type(stack->XT[1], "1.23456");
  QTest::keyClick(stack->XT[1], Qt::Key_Return);
  stack->mnuSigFigs.item(4)->trigger();
  stack->move(200, 120);
  type(stack->XT[1], "2");
  stack->mnuView->trigger();
  EXPECT_TRUE(basic->isVisible());
  EXPECT_FALSE(stack->isVisible());
  EXPECT_EQ(basic->pos(), QPoint(200, 120));
  EXPECT_EQ(text(basic->XT[1]), "7");
  EXPECT_TRUE(basic->mnuSigFigs.item(4)->isChecked());
  type(basic->XT[1], "1.23456");
  EXPECT_EQ(text(basic->XT[3]), "1.235");

  basic->mnuView->trigger();
  EXPECT_EQ(calc->stack(), stack);
  EXPECT_EQ(stack->stack.row(6).sub[0], "1.235");
  EXPECT_EQ(text(stack->XT[1]), "2");
  EXPECT_EQ(stack->ListView->topLevelItem(5)->text(0), "a");
}

TEST_F(CalculatorTest, ClosingEitherWindowEndsTheProgram) {
  Form2* stack = openStack();
  stack->close();
  EXPECT_FALSE(stack->isVisible());
  EXPECT_FALSE(basic->isVisible());
}

TEST_F(CalculatorTest, HelpTopicsAndAbout) {
  registerHelpPages();
  for (const QString& topic : {HelpTopicsTopic(), HelpNumbersTopic()}) {
    const QString page = platform::helpPagePath(topic);
    ASSERT_FALSE(page.isEmpty()) << topic.toStdString();
    QFile f(page);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<h1>"));
  }
  EXPECT_TRUE(HelpTopicsTopic().endsWith("\\zephran.chm::html\\index.htm"));
  EXPECT_TRUE(HelpNumbersTopic().endsWith("\\zephran.chm::html\\complex_1.htm"));
  QString caption;
  shared::ScopedModalRunner runner([&](QDialog& d) { caption = d.windowTitle(); });
  basic->mnuHelp.about->trigger();
  EXPECT_EQ(caption, "About the Zephran");
  EXPECT_EQ(basic->mnuHelp.about->text(), "&About the Zephran");
}
