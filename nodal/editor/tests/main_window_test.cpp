// The main window driven through its widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <cstdio>

#include "nodal/editor/tests/window_fixture.h"
#include "platform/testing/screenshots.h"

using namespace nodal;
using namespace nodal::testing;

namespace {

const QByteArray TwoUnknowns =
    "12\n64,64,160,64\n64,64,64,0\n64,0,160,0\n160,0,160,64\n64,64,64,160\n64,160,112,160\n160,64,160,160\n"
    "160,160,112,160\n112,160,112,224\n112,224,0,224\n0,224,0,64\n0,64,64,64\n"
    "6\n112,64,6,4\n112,0,10,1\n64,112,5,8\n160,112,5,6\n56,224,6,2\n0,144,1,10\n"
    "3\n\"A\",\"A\",64,64\n\"B\",\"B\",160,64\n\"0\",\"0\",112,160\n";

class Window : public WindowTest {};

}  // namespace

TEST_F(Window, LayoutFollowsTheWindowSize) {
  for (int width : {667, 900}) {
    w->resize(width, 467);
    const int W = w->drawArea->width(), b = w->cmdNext1->width();
    EXPECT_EQ(w->cmdNext1->geometry().right() + 1, W - 10) << width;
    EXPECT_EQ(w->cmdNext2->geometry().right() + 1, W - 10);
    EXPECT_EQ(w->cmdPrev2->geometry().right() + 1, W - b - 18);
    EXPECT_EQ(w->cmdPrev3->geometry().right() + 1, W - b - 18);
    EXPECT_EQ(w->picStep2->width(), W + 1);
    EXPECT_EQ(w->StatusBar1->geometry().bottom() + 1, w->drawArea->height());
  }
  // Too small: the layout stays as it was at the smallest size.
  w->resize(600, 467);
  const QRect next = w->cmdNext1->geometry();
  w->resize(190, 467);
  EXPECT_EQ(w->cmdNext1->geometry(), next);
  // Grid dots in step 1 only.
  w->resize(667, 467);
  const QImage step1 = w->drawArea->persistentImage();
  EXPECT_EQ(step1.pixelColor(16, 400), QColor(Qt::black));
  draw("7\n0,0,48,0\n48,0,96,0\n96,0,96,64\n96,64,48,64\n48,64,0,64\n0,64,0,0\n48,0,48,64\n"
       "2\n48,32,5,100\n96,32,5,200\n0\n",
       200, 120);
  click(w->cmdNext1);
  ASSERT_EQ(w->Step, 2);
  w->resize(700, 480);
  EXPECT_EQ(w->drawArea->persistentImage().pixelColor(16, 400), QColor(Qt::white));
}

// The lattice reaches the edges of the drawing as the window is first shown;
// a band that made no wire took lattice dots with it, and the next redraw
// brings them back though the circuit is the same.
TEST_F(Window, TheDrawingIsWholeFromTheFirstShowAndAfterABandThatMadeNoWire) {
  const QImage first = w->drawArea->persistentImage();
  const int W = w->drawArea->pixelWidth(), H = w->drawArea->pixelHeight();
  ASSERT_EQ(first.size(), QSize(W, H));
  EXPECT_EQ(first.pixelColor((W - 1) / 16 * 16, (H - 1) / 16 * 16), QColor(Qt::black));
  EXPECT_EQ(first.pixelColor(128, 96), QColor(Qt::black));
  tool(1);
  press(96, 96);
  moveTo(160, 96);
  moveTo(96, 96);
  release(96, 96);
  ASSERT_EQ(w->Cct.WiresInUse(), 0);
  ASSERT_EQ(w->drawArea->persistentImage().pixelColor(128, 96), QColor(Qt::white));
  w->mnuCenter->trigger();
  EXPECT_EQ(w->drawArea->persistentImage(), first);
  EXPECT_EQ(w->drawArea->shownImage(), first);
}

TEST_F(Window, AtItsSmallestTheWindowKeepsEveryControlWholeAndApart) {
  w->resize(300, 240);
  ASSERT_GE(w->drawArea->height(), 200);  // the layout follows
  for (QWidget* panel : {w->picToolBox, w->picStep2, w->picStep3}) {
    std::vector<QRect> used;
    for (QWidget* c : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QRect r = c->geometry();
      if (auto* l = qobject_cast<QLabel*>(c)) {
        // The wrapped caption within its box.
        const QRect text = l->fontMetrics().boundingRect(QRect(0, 0, r.width(), 1000), Qt::TextWordWrap, l->text());
        EXPECT_LE(text.height(), r.height()) << l->text().toStdString();
        r.setWidth(text.width());
      }
      EXPECT_TRUE(QRect(QPoint(0, 0), panel->size()).contains(r)) << c->objectName().toStdString();
      for (const QRect& o : used) EXPECT_FALSE(r.intersects(o)) << panel->objectName().toStdString();
      used.push_back(r);
    }
  }
  // The instructions with their OK button between the panels and the status bar.
  const QRect instructions = w->frInstruct1->geometry();
  EXPECT_GE(instructions.top(), 0);
  EXPECT_LE(instructions.bottom(), w->StatusBar1->geometry().top());
}

TEST_F(Window, AMinimisedWindowStoresTheDefaultGeometry) {
  w->move(300, 200);
  w->showMinimized();
  ASSERT_TRUE(w->isMinimized());
  w->close();
  EXPECT_EQ(fakes.settings.get("Korvane", "Parameters", "Form1 Width", ""), "10000");
  EXPECT_EQ(fakes.settings.get("Korvane", "Parameters", "Form2 Height", ""), "4200");
}

// Not a check: pictures of the window at its design size and at twice it for
// a look, written only when DARIR_SHOTS names a folder.
TEST_F(Window, Screenshots) {
  if (qEnvironmentVariableIsEmpty("DARIR_SHOTS")) GTEST_SKIP() << "DARIR_SHOTS names no folder";
  auto shoot = [&](const QString& name) { platform::testing::SaveScreenshots(w.get(), name, "DARIR_SHOTS"); };
  draw(TwoUnknowns, 200, 120);
  shoot("darir-step1");
  click(w->cmdNext1);
  nameNodes(TwoUnknowns, 200, 120);
  shoot("darir-step2");
  click(w->cmdNext2);
  click(w->cmdViewCurrent);
  shoot("darir-step3");
  fakes.settings.values.clear();
  open();
  shoot("darir-start");
}

// Not a check: how long the window takes to redraw the largest circuit.
TEST_F(Window, DISABLED_LargestCircuitTiming) {
  // 20 columns of resistors: 60 elements on 100 wires.
  for (int k = 0; k < 20; ++k) {
    const float x = 40 + 24.0f * k;
    w->Cct.AddWire(x, 120, x, 424);
    w->Cct.AddWire(x, 120, x + 24, 120);
    w->Cct.AddWire(x, 424, x + 24, 424);
    w->Cct.AddWire(x, 272, x + 24, 272);
    w->Cct.AddWire(x + 24, 120, x + 24, 424);
  }
  for (int k = 0; k < 60; ++k) w->Cct.AddElement(ResistorVertical, 10, 40 + 8.0f * k, 200);
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 20; ++i) {
    w->ShowValues();
    w->Form_Paint();
  }
  std::printf("paint + labels: %.2f ms\n", t.nsecsElapsed() / 20e6);
}
