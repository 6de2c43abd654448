// Toolbar, picture list and status bar: button groups, tool tips, enabled
// states, the pointer reported over the buttons, and panel widths.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QSizeGrip>
#include <QStyleFactory>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <vector>

#include "platform/deferred_icons.h"
#include "platform/image_list.h"
#include "platform/status_bar.h"
#include "platform/toolbar.h"

using namespace platform;

namespace {

QPixmap square(QSize size, QColor color) {
  QPixmap p(size);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.fillRect(QRect(QPoint(4, 4), size - QSize(8, 8)), color);
  return p;
}

// Eight tools in one group, a separator, and an undo push button.
struct ToolWindow {
  QWidget window;
  ImageList images{&window, QSize(32, 32)};
  Toolbar bar{&window};
  std::vector<int> clicks;
  ToolWindow() {
    for (int i = 1; i <= 9; ++i) images.add(square(images.imageSize(), QColor::fromHsv(i * 36, 200, 200)));
    bar.setImageList(&images);
    for (int i = 1; i <= 8; ++i) bar.addButton(QString("tool%1").arg(i), i, ButtonGroup, QString("Tool %1").arg(i));
    bar.addSeparator();
    bar.addButton("undo", 9, ButtonDefault, "Undo");
    bar.setButtonEnabled(10, false);
    bar.setGeometry(0, 0, 500, bar.sizeHint().height());
    QObject::connect(&bar, &Toolbar::ButtonClick, [this](int i) {
      clicks.push_back(i);
      // The pressed state has changed before the event.
      if (bar.ButtonStyle(i) == ButtonGroup) {
        EXPECT_TRUE(bar.ButtonValue(i));
      }
    });
    window.resize(500, 100);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void press(int i) { QTest::mouseClick(bar.button(i), Qt::LeftButton); }
  std::vector<int> pressed() const {
    std::vector<int> out;
    for (int i = 1; i <= bar.ButtonCount(); ++i)
      if (bar.ButtonValue(i)) out.push_back(i);
    return out;
  }
};

}  // namespace

TEST(ImageList, PicturesByIndexFromOneAndByKey) {
  ImageList list(nullptr, QSize(16, 16));
  EXPECT_EQ(list.add(square(QSize(16, 16), Qt::red), "red"), 1);
  EXPECT_EQ(list.add(square(QSize(16, 16), Qt::blue), "red"), 2);  // a used key stays with the first
  EXPECT_EQ(list.indexOf("red"), 1);
  EXPECT_EQ(list.indexOf("none"), 0);
  EXPECT_TRUE(list.picture(0).isNull());
  EXPECT_TRUE(list.picture(3).isNull());
  EXPECT_FALSE(list.picture("red").isNull());
  EXPECT_EQ(list.blank().size(), QSize(16, 16));
}

TEST(Toolbar, AGroupActsAsOptionButtonsAndOthersAsPushButtons) {
  ToolWindow w;
  EXPECT_EQ(w.bar.ButtonCount(), 10);
  EXPECT_TRUE(w.pressed().empty());  // none pressed at start
  struct Step {
    int button;
    std::vector<int> pressed;
    std::vector<int> clicks;
  };
  const std::vector<Step> steps = {
      {3, {3}, {3}},
      {5, {5}, {3, 5}},
      {5, {5}, {3, 5, 5}},  // the pressed one stays pressed and still raises the event
      {10, {5}, {3, 5, 5}},  // disabled: nothing
      {9, {5}, {3, 5, 5}},   // a separator is no button
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    if (w.bar.button(s.button))
      w.press(s.button);
    else
      w.bar.click(s.button);
    EXPECT_EQ(w.pressed(), s.pressed);
    EXPECT_EQ(w.clicks, s.clicks);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w.bar.button(i)->isChecked(), w.bar.ButtonValue(i)) << i;
  }
  w.bar.setButtonEnabled(10, true);
  w.press(10);
  EXPECT_EQ(w.clicks.back(), 10);
  EXPECT_FALSE(w.bar.ButtonValue(10));  // a push button never stays pressed
  EXPECT_EQ(w.pressed(), std::vector<int>{5});

  // From code: no event; pressing one releases the group, releasing leaves none.
  const size_t before = w.clicks.size();
  w.bar.setButtonValue(2, true);
  EXPECT_EQ(w.pressed(), std::vector<int>{2});
  EXPECT_EQ(w.bar.pressedInGroup(7), 2);
  w.bar.setButtonValue(2, false);
  EXPECT_TRUE(w.pressed().empty());
  EXPECT_EQ(w.bar.pressedInGroup(7), 0);
  EXPECT_FALSE(w.bar.button(2)->isChecked());
  EXPECT_EQ(w.clicks.size(), before);

  EXPECT_EQ(w.bar.ToolTipText(4), "Tool 4");
  EXPECT_EQ(w.bar.button(4)->toolTip(), "Tool 4");
  w.bar.setToolTipText(4, "Other");
  EXPECT_EQ(w.bar.button(4)->toolTip(), "Other");
  EXPECT_EQ(w.bar.buttonIndex("undo"), 10);
  EXPECT_EQ(w.bar.ButtonKey(1), "tool1");
}

TEST(Toolbar, CheckButtonsToggleAndSeparatorsEndAGroup) {
  Toolbar bar;
  bar.addButton("a", 0, ButtonGroup);
  bar.addButton("b", 0, ButtonGroup);
  bar.addSeparator();
  bar.addButton("c", 0, ButtonGroup);
  bar.addButton("d", 0, ButtonCheck);
  bar.click(1);
  bar.click(4);
  EXPECT_TRUE(bar.ButtonValue(1));  // another group
  EXPECT_TRUE(bar.ButtonValue(4));
  bar.click(2);
  EXPECT_FALSE(bar.ButtonValue(1));
  EXPECT_TRUE(bar.ButtonValue(4));
  bar.click(5);
  EXPECT_TRUE(bar.ButtonValue(5));
  bar.click(5);
  EXPECT_FALSE(bar.ButtonValue(5));
}

TEST(Toolbar, ButtonsFollowThePictureSizeAndThePointerIsReportedOverThem) {
  ToolWindow w;
  // 32-pixel pictures give buttons 39 pixels wide, side by side.
  EXPECT_EQ(w.bar.buttonRect(1).size(), QSize(39, 39));
  EXPECT_EQ(w.bar.buttonRect(2).left(), w.bar.buttonRect(1).right() + 1);
  EXPECT_EQ(w.bar.buttonAt(w.bar.buttonRect(6).center()), 6);
  EXPECT_EQ(w.bar.buttonAt(w.bar.buttonRect(9).center()), 0);
  std::vector<std::pair<double, double>> seen;
  QObject::connect(&w.bar, &Toolbar::MouseMove, [&](int, int, double x, double y) { seen.emplace_back(x, y); });
  QToolButton* b3 = w.bar.button(3);
  QTest::mouseMove(b3, QPoint(5, 6));
  ASSERT_EQ(seen.size(), 1u);  // once, though the move goes on from the button to the bar
  EXPECT_DOUBLE_EQ(seen.back().first, (b3->x() + 5) * 15.0);  // twips of the toolbar, not of the button
  EXPECT_DOUBLE_EQ(seen.back().second, (b3->y() + 6) * 15.0);
  QTest::mouseMove(&w.bar, QPoint(480, 10));
  EXPECT_DOUBLE_EQ(seen.back().first, 480 * 15.0);
  // Over the disabled button too, once per move.
  QToolButton* undo = w.bar.button(10);
  ASSERT_FALSE(undo->isEnabled());
  seen.clear();
  QTest::mouseMove(undo, QPoint(7, 8));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_DOUBLE_EQ(seen.back().first, (undo->x() + 7) * 15.0);
}

TEST(StatusBar, PanelsKeepTheirWidthsAndSpringsShareTheRest) {
  StatusBar bar;
  bar.resize(600, 22);
  EXPECT_EQ(bar.addPanel(" one ", 1500), 1);
  EXPECT_EQ(bar.addPanel("two", 0, PanelSpring), 2);
  EXPECT_EQ(bar.addPanel("three", 3000), 3);
  EXPECT_EQ(bar.panelRect(1).width(), 100);
  EXPECT_EQ(bar.panelRect(3).width(), 200);
  // 600 - 100 - 200 - three gaps of 2.
  EXPECT_EQ(bar.panelRect(2).width(), 294);
  EXPECT_EQ(bar.panelRect(3).right(), 599 - 2);
  bar.addPanel("four", 0, PanelSpring);
  EXPECT_EQ(bar.panelRect(2).width() + bar.panelRect(4).width(), 292);
  bar.setPanelMinWidth(4, 4500);  // never below its minimum
  EXPECT_EQ(bar.panelRect(4).width(), 300);
  bar.setPanelVisible(1, false);
  EXPECT_EQ(bar.panelRect(2).left(), 0);
  EXPECT_EQ(bar.panelAt(QPoint(5, 10)), 2);

  bar.setPanelText(2, "  Begin ");
  EXPECT_EQ(bar.PanelText(2), "  Begin ");  // kept as given, blanks too
  EXPECT_EQ(bar.PanelText(9), "");
  bar.setPanelText(9, "ignored");
  bar.setPanelWidth(3, 1200);
  EXPECT_EQ(bar.PanelWidth(3), 1200);
  EXPECT_EQ(bar.panelRect(3).width(), 80);

  bar.setPanelAutoSize(3, PanelContents);
  EXPECT_EQ(bar.panelRect(3).width(), bar.fontMetrics().horizontalAdvance("three") + 8);

  QSignalSpy clicks(&bar, &StatusBar::PanelClick);
  QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.panelRect(3).center());
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.at(0).at(0).toInt(), 3);
  bar.setHeightTwips(375);
  EXPECT_EQ(bar.height(), 25);
}

TEST(StatusBar, InAMainWindowTheSpringEndsBeforeTheSizeGrip) {
  QMainWindow window;
  auto* bar = new StatusBar;
  bar->addPanel(" Viewing: circuit element values ", 3000);
  bar->addPanel(" To begin, select the first tool ", 0, PanelSpring);
  window.setStatusBar(bar);
  window.resize(640, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(bar->geometry().bottom(), window.height() - 1);  // along the bottom edge
  const QSizeGrip* grip = bar->findChild<QSizeGrip*>();
  ASSERT_TRUE(grip && grip->isVisible());
  EXPECT_LT(bar->panelRect(2).right(), grip->geometry().left());
  EXPECT_GT(bar->panelRect(2).width(), 300);
}

TEST(StatusBar, ATextThePanelCutsIsShownWholeWhereThePointerRests) {
  StatusBar bar;
  bar.resize(300, 22);
  const QString longText = "Select the entering variable ==> then the leaving variable ==> then Pivot";
  bar.addPanel(" Stage 1 ", 0, PanelContents);
  bar.addPanel(longText, 0, PanelSpring);
  bar.addPanel("short", 1500);
  ASSERT_GT(bar.fontMetrics().horizontalAdvance(longText), bar.panelRect(2).width());
  EXPECT_EQ(bar.toolTipAt(bar.panelRect(2).center()), longText);
  EXPECT_EQ(bar.toolTipAt(bar.panelRect(1).center()), "");  // fits
  EXPECT_EQ(bar.toolTipAt(bar.panelRect(3).center()), "");
  bar.setPanelToolTipText(2, "Advice");  // a tip of its own comes first
  EXPECT_EQ(bar.toolTipAt(bar.panelRect(2).center()), "Advice");
  // Wide enough, the text needs no tip.
  bar.setPanelToolTipText(2, "");
  bar.resize(bar.fontMetrics().horizontalAdvance(longText) + 200, 22);
  EXPECT_EQ(bar.toolTipAt(bar.panelRect(2).center()), "");

  bar.setStyle(StatusSimpleText);
  bar.setSimpleText(longText + longText);
  EXPECT_EQ(bar.toolTipAt(QPoint(5, 10)), longText + longText);
  bar.setSimpleText("Ready");
  EXPECT_EQ(bar.toolTipAt(QPoint(5, 10)), "");
}

// The shown texts, cut or whole, follow every change after a paint: the bar
// then paints as one built with the change at the start.
TEST(StatusBar, AChangeAfterAPaintShowsAsOnAFreshBar) {
  const QString longText = "Select the entering variable ==> then the leaving variable ==> then Pivot";
  auto build = [&](StatusBar& bar) {
    bar.resize(300, 22);
    bar.addPanel(" Stage 1 ", 0, PanelContents);
    bar.addPanel(longText, 0, PanelSpring);
    bar.setSimpleText(longText);
  };
  const std::vector<std::pair<const char*, std::function<void(StatusBar&)>>> changes = {
      {"wider", [](StatusBar& b) { b.resize(900, 22); }},
      {"narrower", [](StatusBar& b) { b.resize(200, 22); }},
      {"smaller font", [](StatusBar& b) { QFont f = b.font(); f.setPointSizeF(f.pointSizeF() / 2); b.setFont(f); }},
      {"bold font", [](StatusBar& b) { QFont f = b.font(); f.setBold(true); b.setFont(f); }},
      {"new text", [](StatusBar& b) { b.setPanelText(2, "Pivot ==> " + b.PanelText(2)); }},
      {"simple text", [](StatusBar& b) { b.setStyle(StatusSimpleText); }},
  };
  for (const auto& [name, change] : changes) {
    for (bool simple : {false, true}) {
      StatusBar painted, fresh;
      build(painted);
      build(fresh);
      if (simple) {
        painted.setStyle(StatusSimpleText);
        fresh.setStyle(StatusSimpleText);
      }
      (void)painted.grab();
      change(painted);
      change(fresh);
      EXPECT_EQ(painted.grab().toImage(), fresh.grab().toImage()) << name << (simple ? ", simple text" : "");
    }
  }
}

// The overflow button's icon is made when it is first drawn, and drawn as the
// style's own, whichever the direction.
TEST(MenuBar, TheOverflowButtonOfANarrowBarLooksAsWithThePlainStyle) {
  const QString key = QStringLiteral("fusion");
  auto narrowBar = [](Qt::LayoutDirection direction) {
    QMenuBar bar;
    bar.setLayoutDirection(direction);
    for (const char* title : {"&File", "&Edit", "&Settings", "&Window", "&Help"}) bar.addMenu(title);
    bar.resize(90, bar.sizeHint().height());
    bar.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
    return bar.grab().toImage();
  };
  for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    QApplication::setStyle(QStyleFactory::create(key));
    const QImage plain = narrowBar(direction);
    QApplication::setStyle(createDeferredIconStyle(QStyleFactory::create(key)));
    const QImage deferred = narrowBar(direction);
    EXPECT_EQ(plain, deferred) << (direction == Qt::LeftToRight ? "left to right" : "right to left");
  }
  deferOverflowIcons();
}
