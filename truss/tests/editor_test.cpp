// The drawing editor driven with the mouse: snapping, degenerate releases,
// the selection handles, supports and the value panels.
#include <QFrame>

#include "platform/manual_drag.h"
#include "truss/tests/window_fixture.h"
#include "truss/ui/widgets.h"

using namespace truss;
using namespace truss::testing;
using platform::MessageIcon;

namespace {
// Picture points are fractional; controls sit on whole pixels.
::testing::AssertionResult within1(QPoint a, QPoint b) {
  if (std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x() << "," << a.y() << ") vs (" << b.x() << "," << b.y() << ")";
}
}  // namespace

TEST_F(Window, SnappingPrefersMemberEndsThenSupportsThenForcesThenTheGrid) {
  member(4.5, 4, 4.5, 7);
  clamp(4, 4);
  clamp(8, 4);
  force(8.5, 4, 0, 1);
  struct Case {
    double x, y;      // where the new member starts
    float wx, wy;     // where it is taken to start
  } cases[] = {
      {4.25, 4, 4.5f, 4},   // member end and support equally near: the member end
      {8.25, 4, 8, 4},      // support and force point equally near: the support
      {8.6, 4.1, 8.5f, 4},  // only the force point near
      {6.2, 9.1, 6, 9},     // nothing near: the grid point
  };
  for (const Case& c : cases) {
    member(c.x, c.y, 12, 11);
    const TrussMember& m = w->model().member(w->model().nMembers());
    EXPECT_EQ(m.X1, c.wx) << c.x << "," << c.y;
    EXPECT_EQ(m.Y1, c.wy) << c.x << "," << c.y;
  }
  // The tolerance box is square: 9 pixels off in both axes still snaps to the
  // member end, though the grid point (5, 7.5) is nearer; 11 pixels off does not.
  tool(1);
  const QPoint end = at(4.5, 7);
  drag(end + QPoint(9, -9), at(12, 2));
  EXPECT_EQ(w->model().member(w->model().nMembers()).Y1, 7.0f);
  drag(end + QPoint(11, -11), at(12, 2));
  EXPECT_EQ(w->model().member(w->model().nMembers()).X1, 5.0f);
  EXPECT_EQ(w->model().member(w->model().nMembers()).Y1, 7.5f);
}

TEST_F(Window, DegenerateReleasesAreDiscarded) {
  member(2, 2, 6, 2);
  const int labels = w->model().nLabels();
  // Released where it started, or on a point that snaps to the same grid point.
  tool(1);
  clickAt(at(8, 8));
  drag(at(8, 8), at(8, 8) + QPoint(3, 2));
  EXPECT_EQ(w->model().nMembers(), 1);
  EXPECT_EQ(w->model().nLabels(), labels);
  tool(4);
  clickAt(at(6, 2));
  EXPECT_EQ(w->model().nForces(), 0);
  // The next member takes the freed slot.
  member(8, 8, 10, 8);
  EXPECT_EQ(w->model().nMembers(), 2);
}

TEST_F(Window, AMemberWhoseEndsMeetIsErased) {
  member(2, 3, 6, 3);
  tool(7);
  clickAt(at(3, 3));  // nearer the first end: the big handle goes there
  ASSERT_TRUE(w->MoveHandleS->isVisible());
  EXPECT_TRUE(within1(w->MoveHandleB->geometry().center(), at(2, 3)));
  // Dragging the first end next to the second: the member never snaps to
  // itself, the grid puts both ends on one point.
  drag(at(2, 3), at(6, 3) + QPoint(2, 1));
  EXPECT_FALSE(w->model().member(1).visible);
  EXPECT_FALSE(w->MoveHandleS->isVisible());
  EXPECT_TRUE(w->model().label(w->model().member(1).Label1).del);
  EXPECT_EQ(w->model().nMembers(), 1);  // the slot stays
}

TEST_F(Window, AMemberEndDraggedElsewhereMovesWithItsHandle) {
  member(2, 3, 6, 3);
  tool(7);
  clickAt(at(5, 3));  // nearer the second end
  drag(at(6, 3), at(6, 6));
  EXPECT_EQ(w->model().member(1).X2, 6.0f);
  EXPECT_EQ(w->model().member(1).Y2, 6.0f);
  EXPECT_TRUE(within1(w->MoveHandleB->geometry().center(), at(6, 6)));
}

// The members' picture is painted again only where a member moved; what it
// shows is what a picture painted whole shows.
TEST_F(Window, AMovedMemberEndPaintsAsTheWholePictureOfTheMembers) {
  // Members crossing round the one that moves, cut by the part painted again.
  member(2, 2, 6, 4);
  member(6, 4, 10, 2);
  member(2, 6, 10, 6);
  member(6, 1, 6, 7);
  member(3, 3, 9, 5);
  tool(7);
  w->rods->grab();  // the picture kept
  clickAt(at(9, 2.5));
  for (const auto& [from, to] : {std::pair{QPointF(10, 2), QPointF(9, 3)}, std::pair{QPointF(9, 3), QPointF(8, 5)}}) {
    drag(at(from.x(), from.y()), at(to.x(), to.y()));
    ASSERT_EQ(w->model().member(2).X2, static_cast<float>(to.x()));
    const QImage kept = w->rods->grab().toImage();
    RodLayer whole(w.get(), nullptr);
    whole.resize(w->rods->size());
    EXPECT_EQ(kept, whole.grab().toImage()) << to.x();
  }
}

TEST_F(Window, SupportsTurnThroughTheirCyclesAndMoveByDragAndDrop) {
  roller(10, 2);
  clamp(4, 2);
  tool(6);
  std::vector<int> roller, clamp;
  for (int k = 0; k < 4; ++k) {
    click(w->Support[1]);
    click(w->Support[2]);
    roller.push_back(w->model().support(1).Type);
    clamp.push_back(w->model().support(2).Type);
  }
  EXPECT_EQ(roller, (std::vector<int>{6, 7, 8, 5}));
  EXPECT_EQ(clamp, (std::vector<int>{2, 3, 4, 1}));
  // A support dropped lands with its centre on the snapped drop point,
  // wherever it was grabbed.
  tool(7);
  SupportImage* s = w->Support[1];
  QTest::mousePress(s, Qt::LeftButton, {}, QPoint(5, 6));
  ASSERT_TRUE(platform::ManualDrag::active());
  const QPoint drop = at(12, 6) + QPoint(2, -2);
  QTest::mouseMove(w->picDraw, drop);
  QTest::mouseRelease(w->picDraw, Qt::LeftButton, {}, drop);
  EXPECT_EQ(w->model().support(1).X, 12.0f);
  EXPECT_EQ(w->model().support(1).Y, 6.0f);
  EXPECT_TRUE(within1(s->pos() + QPoint(16, 16), at(12, 6)));
  // Erased with the erase tool: hidden, its reaction label tagged.
  tool(8);
  click(w->Support[2]);
  EXPECT_FALSE(w->Support[2]->isVisible());
  EXPECT_TRUE(w->model().label(w->model().support(2).Label1).del);
}

TEST_F(Window, ARollerTurnedToTheRightWallShowsItsReactionOnTheRight) {
  roller(10, 6);
  tool(6);
  click(w->Support[1]);
  click(w->Support[1]);  // type 7: reaction to the left, from the right
  click(w->cmdNext1);
  QLabel* name = w->lblRodJoint[static_cast<size_t>(w->model().support(1).Label1)];
  ASSERT_TRUE(name->isVisible());
  const QPoint c = w->Support[1]->pos() + QPoint(16, 16);
  EXPECT_EQ(name->x(), c.x() + 42);
  const QLineF shaft = w->ArLin[static_cast<size_t>(w->model().support(1).Arrow1 - 3)];
  EXPECT_EQ(shaft.p1(), QPointF(c.x() + 42, c.y() + 5));
  EXPECT_EQ(shaft.p2(), QPointF(c.x() + 20, c.y() + 5));
}

TEST_F(Window, MemberPanelShowsTheEndNearerTheClickAndTakesTypedValues) {
  member(2, 3, 6, 3);
  tool(5);
  auto show = [&](double x, QRadioButton* form) {
    clickAt(at(x, 3));
    click(form);
    return QStringList{w->txtNewCoords1[1]->text(), w->txtNewCoords2[1]->text()};
  };
  EXPECT_EQ(show(5.8, w->optPolar[1]), QStringList({"4", "0"}));
  EXPECT_EQ(w->lblNewCoords1[1]->text(), "rel. magnitude");
  EXPECT_EQ(show(2.2, w->optPolar[1]), QStringList({"4", "180"}));
  EXPECT_EQ(show(2.2, w->optRectangular[1]), QStringList({"-4", "0"}));
  EXPECT_EQ(show(5.8, w->optRectangular[1]), QStringList({"4", "0"}));
  ASSERT_TRUE(w->frNewCoords[1]->isVisible());
  // Typing replaces the selected text of the box entered.
  click(w->txtNewCoords1[1]);
  QApplication::processEvents();
  QTest::keyClicks(w->txtNewCoords1[1], "0");
  click(w->txtNewCoords2[1]);
  QApplication::processEvents();
  QTest::keyClicks(w->txtNewCoords2[1], "5");
  QTest::keyClick(w->txtNewCoords2[1], Qt::Key_Return);  // OK is the default button
  EXPECT_FALSE(w->frNewCoords[1]->isVisible());
  EXPECT_EQ(w->model().member(1).X2, 2.0f);
  EXPECT_EQ(w->model().member(1).Y2, 8.0f);
  EXPECT_EQ(w->Rod[1].p2(), QPointF(w->graph.ScreenX(2), w->graph.ScreenY(8)));
  EXPECT_FALSE(w->MoveHandleS->isVisible());
}

TEST_F(Window, RefusedPanelValuesShowTheirMessageWithTheStopIcon) {
  member(2, 3, 6, 3);
  force(6, 5, 0, -1);
  tool(5);
  auto attempt = [&](double x, double y, int panel, QRadioButton* form, const char* t1, const char* t2) {
    clickAt(at(x, y));
    click(form);
    w->txtNewCoords1[static_cast<size_t>(panel)]->setText(QString::fromLatin1(t1));
    w->txtNewCoords2[static_cast<size_t>(panel)]->setText(QString::fromLatin1(t2));
    fakes.messageBox.shown.clear();
    click(w->cmdNewCoordsOK[static_cast<size_t>(panel)]);
    EXPECT_TRUE(w->frNewCoords[static_cast<size_t>(panel)]->isVisible()) << t1 << " " << t2;
    EXPECT_EQ(fakes.messageBox.shown.size(), 1u);
    if (fakes.messageBox.shown.empty()) return QString();
    EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Critical);
    EXPECT_EQ(fakes.messageBox.shown[0].title, "Gantrel");
    return fakes.messageBox.shown[0].text;
  };
  const QString numbers = "Invalid input.  The components must be numbers.";
  const QString eraseMember = "Invalid input.  Erase the truss member instead.";
  const QString positive = "Invalid input.  The magnitude must be positive.";
  EXPECT_EQ(attempt(5.8, 3, 1, w->optAbsolute[1], "2", "3"), eraseMember);
  EXPECT_EQ(attempt(5.8, 3, 1, w->optRectangular[1], "0", "0"), eraseMember);
  EXPECT_EQ(attempt(5.8, 3, 1, w->optPolar[1], "0", "30"), positive);
  EXPECT_EQ(attempt(5.8, 3, 1, w->optRectangular[1], "x", "1"), numbers);
  EXPECT_EQ(attempt(6, 4.5, 2, w->optRectangular[2], "0", "0"), "Invalid input.  Erase the force instead.");
  EXPECT_EQ(attempt(6, 4.5, 2, w->optPolar[2], "-5", "0"), positive);
  EXPECT_EQ(attempt(6, 4.5, 2, w->optPolar[2], "", "0"), numbers);
  const QLineF rod = w->Rod[1];
  const QString tooLarge = "Invalid input.  The components are too large to draw.";
  EXPECT_EQ(attempt(5.8, 3, 1, w->optAbsolute[1], "1e20", "3"), tooLarge);
  EXPECT_EQ(attempt(5.8, 3, 1, w->optPolar[1], "1e20", "30"), tooLarge);
  EXPECT_EQ(attempt(6, 4.5, 2, w->optRectangular[2], "0", "1e20"), tooLarge);
  EXPECT_EQ(w->Rod[1], rod);
  EXPECT_EQ(w->model().member(1).X2, 6.0f);
  EXPECT_EQ(w->model().force(1).Fy, -1000.0f);
}

TEST_F(Window, PolarCaptionsStandWholeAndApart) {
  member(2, 3, 6, 3);
  force(6, 5, 0, -1);
  tool(5);
  struct Case {
    double x, y;
    int panel;
    QRadioButton* form;
  };
  const Case cases[] = {{5.8, 3, 1, w->optPolar[1]},
                        {5.8, 3, 1, w->optRectangular[1]},
                        {5.8, 3, 1, w->optAbsolute[1]},
                        {6, 4.5, 2, w->optRectangular[2]},
                        {6, 4.5, 2, w->optPolar[2]}};
  for (const Case& c : cases) {
    clickAt(at(c.x, c.y));
    click(c.form);
    const size_t k = static_cast<size_t>(c.panel);
    const QLabel* l1 = w->lblNewCoords1[k];
    const QLabel* l2 = w->lblNewCoords2[k];
    const std::string name = l1->text().toStdString();
    for (const QLabel* l : {l1, l2}) {
      EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text())) << l->text().toStdString();
      EXPECT_TRUE(w->frNewCoords[k]->rect().contains(l->geometry())) << l->text().toStdString();
      EXPECT_FALSE(l->geometry().intersects(w->txtNewCoords1[k]->geometry())) << l->text().toStdString();
    }
    EXPECT_GE(l2->x() - (l1->x() + l1->width()), 4) << name;
    click(w->cmdNewCoordsCancel[k]);
  }
  // Captions that fit keep their places.
  EXPECT_EQ(w->lblNewCoords1[1]->x(), 111);
  EXPECT_EQ(w->lblNewCoords1[2]->x(), 117);
}

TEST_F(Window, ForcePanelRoundTripInPolarForm) {
  force(6, 5, 0, -1);
  tool(5);
  clickAt(at(6, 4.5));
  ASSERT_TRUE(w->frNewCoords[2]->isVisible());
  EXPECT_EQ(w->txtNewCoords2[2]->text(), "-1000");
  click(w->optPolar[2]);
  EXPECT_EQ(w->txtNewCoords1[2]->text(), "1000");
  EXPECT_EQ(w->txtNewCoords2[2]->text(), "-90");
  w->txtNewCoords1[2]->setText("500");
  w->txtNewCoords2[2]->setText("90");
  click(w->cmdNewCoordsOK[2]);
  EXPECT_TRUE(fakes.messageBox.shown.empty());
  EXPECT_NEAR(w->model().force(1).Fx, 0, 1e-3);
  EXPECT_FLOAT_EQ(w->model().force(1).Fy, 500);
  // The arrow is drawn anew, pointing up.
  EXPECT_LT(w->model().force(1).TipY, w->model().force(1).StartY);
  // Cancel changes nothing and hides the handles.
  clickAt(at(6, 5.2));
  click(w->cmdNewCoordsCancel[2]);
  EXPECT_FALSE(w->MoveHandleS->isVisible());
  EXPECT_FLOAT_EQ(w->model().force(1).Fy, 500);
}

TEST_F(Window, AForceTipDraggedBackOntoItsTailIsNoLongerInUse) {
  force(6, 5, 2, 0);
  tool(7);
  clickAt(at(7, 5));
  ASSERT_TRUE(w->MoveHandleS->isVisible());
  drag(at(8, 5), at(10, 7));
  EXPECT_FLOAT_EQ(w->model().force(1).Fx, 4000);
  EXPECT_FLOAT_EQ(w->model().force(1).Fy, 2000);
  clickAt(at(8, 6));
  drag(at(10, 7), at(6, 5));
  EXPECT_FALSE(w->model().force(1).InUse);
}

TEST_F(Window, APanelDroppedOnTheOtherPanelLandsWhereItWasDropped) {
  QFrame* moved = w->frNewCoords[2];
  QFrame* other = w->frNewCoords[1];
  moved->show();
  other->show();
  moved->move(20, 300);
  other->move(300, 60);
  const QPoint grab(30, 10);
  QTest::mousePress(moved, Qt::LeftButton, {}, grab);
  ASSERT_TRUE(platform::ManualDrag::active());
  const QPoint inOther(100, 50);
  QTest::mouseMove(other, inOther);
  QTest::mouseRelease(other, Qt::LeftButton, {}, inOther);
  EXPECT_EQ(moved->pos(), other->pos() + inOther - grab);
  // A short move, dropped on itself, moves it by the distance moved.
  const QPoint before = moved->pos();
  QTest::mousePress(moved, Qt::LeftButton, {}, grab);
  QTest::mouseMove(moved, grab + QPoint(7, 4));
  QTest::mouseRelease(moved, Qt::LeftButton, {}, grab + QPoint(7, 4));
  EXPECT_EQ(moved->pos(), before + QPoint(7, 4));
}

TEST_F(Window, ToolTipsAndCoordinatesInTheStatusBar) {
  EXPECT_EQ(w->statusText(1), "  Begin designing a truss by clicking on one of the first 4 tools  ");
  QTest::mouseMove(w->imgTool[8], QPoint(5, 5));
  EXPECT_EQ(w->statusText(1), " When the Erase Tool is selected, click on an object to erase it ");
  moveTo(at(3.2, 4.9));
  EXPECT_EQ(w->statusText(2), " (3.00, 5.00) ");
  LocaleGuard german{QLocale(QLocale::German)};
  moveTo(at(3.6, 4.9));
  EXPECT_EQ(w->statusText(2), " (3,50, 5,00) ");
}

TEST_F(Window, APressOnASupportDoesNothingWithTheDrawingAndValueTools) {
  clamp(6, 6);
  for (int t = 1; t <= 5; ++t) {
    tool(t);
    QTest::mousePress(w->Support[1], Qt::LeftButton, {}, QPoint(16, 16));
    QTest::mouseMove(w->picDraw, at(9, 9));
    QTest::mouseRelease(w->picDraw, Qt::LeftButton, {}, at(9, 9));
    EXPECT_EQ(w->model().nMembers(), 0) << t;
    EXPECT_EQ(w->model().nSupports(), 1) << t;
    EXPECT_EQ(w->model().nForces(), 0) << t;
    EXPECT_EQ(w->model().support(1).Type, 1) << t;
  }
}

TEST_F(Window, AForceTipDraggedWithTheValueToolKeepsItsPanelUpToDate) {
  force(6, 5, 0, -1);
  tool(5);
  clickAt(at(6, 4.5));
  ASSERT_TRUE(w->frNewCoords[2]->isVisible());
  click(w->optRectangular[2]);
  press(at(6, 4));
  moveTo(at(7, 4));
  EXPECT_EQ(w->txtNewCoords1[2]->text(), "1000");  // the panel follows the drag
  release(at(7, 4));
  EXPECT_TRUE(w->frNewCoords[2]->isVisible());
  EXPECT_TRUE(w->MoveHandleS->isVisible());
  EXPECT_FLOAT_EQ(w->model().force(1).Fx, 1000);
  EXPECT_FLOAT_EQ(w->model().force(1).Fy, -1000);
  // The erase tool on empty space only ends the selection.
  clamp(12, 12);
  tool(5);
  clickAt(at(6, 4.5));
  tool(8);
  EXPECT_FALSE(w->frNewCoords[2]->isVisible());
  clickAt(at(15, 10));
  EXPECT_EQ(w->model().forcesInUse(), 1);
  EXPECT_EQ(w->model().liveSupports(), 1);
  EXPECT_FALSE(w->MoveHandleS->isVisible());
}

TEST_F(Window, RubberBandsLeaveNothingBehind) {
  member(2, 2, 6, 2);
  tool(4);
  press(at(6, 2));
  for (double x : {7.0, 8.3, 9.1, 8.0}) moveTo(at(x, 4));
  release(at(8, 4));
  const QImage afterDrag = w->picDraw->shownImage();
  w->RedrawTruss();
  EXPECT_EQ(afterDrag, w->picDraw->shownImage());
  // A tip drag too, and a new force released on its start.
  tool(7);
  clickAt(at(7, 3));
  press(at(8, 4));
  for (double y : {5.0, 6.2, 3.1}) moveTo(at(9, y));
  release(at(9, 5));
  tool(4);
  press(at(2, 2));
  moveTo(at(4, 5));
  release(at(2, 2));
  const QImage afterTip = w->picDraw->shownImage();
  w->RedrawTruss();
  EXPECT_EQ(afterTip, w->picDraw->shownImage());
  EXPECT_EQ(w->model().nForces(), 1);
}

TEST_F(Window, APanelLeftBeyondAShrunkWindowOpensInsideIt) {
  member(2, 2, 10, 2);
  const QSize design = w->size();
  w->resize(design * 2);
  tool(5);
  clickAt(at(6, 2));
  QFrame* panel = w->frNewCoords[1];
  ASSERT_TRUE(panel->isVisible());
  // Dragged to the far corner of the large window.
  const QPoint grab(20, 10);
  const QPoint corner(w->picDraw->width() - 30, w->picDraw->height() - 20);
  QTest::mousePress(panel, Qt::LeftButton, {}, grab);
  QTest::mouseMove(w->picDraw, corner);
  QTest::mouseRelease(w->picDraw, Qt::LeftButton, {}, corner);
  ASSERT_EQ(panel->pos(), corner - grab);
  w->resize(design);
  clickAt(at(6, 2));
  ASSERT_TRUE(panel->isVisible());
  EXPECT_TRUE(w->client->rect().contains(panel->geometry())) << panel->x() << "," << panel->y();
  EXPECT_TRUE(w->cmdNewCoordsOK[1]->isVisible());
}
