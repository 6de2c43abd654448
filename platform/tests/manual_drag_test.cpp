// Manual drag and drop: the drop reaches the control under the pointer,
// after the source's own mouse-up.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include "platform/manual_drag.h"
#include "platform/picture_box.h"

namespace drag = platform::ManualDrag;

namespace {

// A label that starts a drag on mouse-down and logs its mouse-up.
class Draggable : public QLabel {
 public:
  Draggable(QWidget* parent, std::vector<std::string>& log) : QLabel("E", parent), log_(log) {}

 protected:
  void mousePressEvent(QMouseEvent* e) override { drag::begin(this, QPixmap(), e->position().toPoint()); }
  void mouseReleaseEvent(QMouseEvent*) override { log_.push_back("MouseUp"); }

 private:
  std::vector<std::string>& log_;
};

struct DragWindow : ::testing::Test {
  QWidget window;
  std::vector<std::string> log;
  platform::PictureBox* draw = new platform::PictureBox(&window);
  QLabel* other = new QLabel("no handler", draw);
  Draggable* element = new Draggable(&window, log);
  QWidget* dropped = nullptr;
  QPoint at;

  DragWindow() {
    window.resize(400, 300);
    draw->setGeometry(0, 0, 400, 300);
    draw->setBorderStyle(1);
    other->setGeometry(200, 200, 50, 20);
    element->setGeometry(10, 10, 32, 32);
    element->raise();
    drag::setDropHandler(draw, [this](QWidget* source, QPoint pos) {
      log.push_back("DragDrop");
      dropped = source;
      at = pos;
    });
    window.show();
  }
  ~DragWindow() override { drag::cancel(); }

  // Press on the element, move, release at a point of the window.
  void dragTo(QPoint windowPoint) {
    QTest::mousePress(element, Qt::LeftButton, {}, QPoint(5, 6));
    const QPoint p = element->mapFrom(&window, windowPoint);
    QTest::mouseMove(element, p);
    QTest::mouseRelease(element, Qt::LeftButton, {}, p);
  }
};

}  // namespace

TEST_F(DragWindow, DropsOnTheControlUnderThePointerAfterTheMouseUp) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  dragTo(QPoint(150, 120));
  EXPECT_EQ(log, (std::vector<std::string>{"MouseUp", "DragDrop"}));
  EXPECT_EQ(dropped, element);
  EXPECT_EQ(at, QPoint(148, 118));  // inside the box's two-pixel border
  EXPECT_FALSE(drag::active());
}

TEST_F(DragWindow, AControlWithoutAHandlerPassesTheDropToItsParent) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  dragTo(QPoint(210, 205));  // on the label inside the drawing area
  EXPECT_EQ(dropped, element);
  EXPECT_EQ(at, QPoint(208, 203));
}

TEST_F(DragWindow, EndDropsAtThePointerAndCancelDropsNothing) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  drag::begin(element, QPixmap(), QPoint(40, 40));  // just off the element, over the box
  EXPECT_TRUE(drag::active());
  EXPECT_EQ(drag::source(), element);
  drag::end();  // the pointer was last seen at the grab point
  EXPECT_EQ(dropped, element);
  EXPECT_EQ(at, QPoint(48, 48));
  dropped = nullptr;
  drag::begin(element);
  drag::cancel();
  drag::end();
  EXPECT_EQ(dropped, nullptr);
  drag::setDropHandler(draw, nullptr);
  dragTo(QPoint(150, 120));
  EXPECT_EQ(dropped, nullptr);  // no handler anywhere: ignored
}
