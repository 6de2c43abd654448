#include <gtest/gtest.h>

#include <cmath>

#include "truss/core/truss_session.h"
#include "truss/core/world_window.h"
#include "truss_fixtures.h"

namespace truss {
namespace {

TEST(TrussModel, ObjectsTakeTheNextSlotAndErasingKeepsIt) {
  TrussModel m;
  CreatedLabels c;
  EXPECT_EQ(m.addMember(0, 0, 1, 0, &c), 1);
  EXPECT_EQ(c.firstLabel, 1);
  EXPECT_EQ(c.labelCount, 2);
  EXPECT_EQ(c.arrowLineCount, 8);
  EXPECT_EQ(m.member(1).Label1, 1);
  EXPECT_EQ(m.member(1).Label2, 2);
  EXPECT_EQ(m.member(1).Arrow1, 4);
  EXPECT_EQ(m.member(1).Arrow2, 8);
  // The second label of a member is hidden from the start.
  EXPECT_FALSE(m.label(1).del);
  EXPECT_TRUE(m.label(2).del);
  EXPECT_EQ(m.label(1).caption, kUnnamed);

  EXPECT_EQ(m.addSupport(5, 1, 0, &c), 1);  // a roller: one label, one arrow group
  EXPECT_EQ(c.labelCount, 1);
  EXPECT_EQ(m.support(1).Label1, 3);
  EXPECT_EQ(m.support(1).Label2, 0);
  EXPECT_EQ(m.support(1).Arrow1, 12);
  EXPECT_EQ(m.addSupport(1, 0, 0, &c), 2);  // a clamp: two of each
  EXPECT_EQ(m.support(2).Label1, 4);
  EXPECT_EQ(m.support(2).Label2, 5);
  EXPECT_EQ(m.nArrowLines(), 20);

  const std::vector<int> tagged = m.eraseMember(1);
  EXPECT_EQ(tagged, (std::vector<int>{1, 2}));
  EXPECT_TRUE(m.label(1).del);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(m.ArrowLineDel[static_cast<size_t>(i - 1)]) << i;
  EXPECT_FALSE(m.ArrowLineDel[8]);
  m.eraseSupport(1);
  EXPECT_TRUE(m.label(3).del);
  EXPECT_FALSE(m.label(4).del);
  EXPECT_EQ(m.nMembers(), 1);
  EXPECT_EQ(m.liveMembers(), 0);
  EXPECT_EQ(m.addMember(2, 2, 3, 3), 2);

  m.addForce(1, 1, 0, 5);
  m.eraseForce(1);
  EXPECT_EQ(m.nForces(), 1);
  EXPECT_EQ(m.forcesInUse(), 0);
}

TEST(TrussModel, MemberWhoseEndsMeetIsErased) {
  TrussModel m;
  m.addMember(0, 0, 1, 0);
  EXPECT_FALSE(m.setMemberEnd(1, 2, 2, 0));
  EXPECT_EQ(m.member(1).X2, 2);
  EXPECT_TRUE(m.setMemberEnd(1, 1, 2, 0));
  EXPECT_FALSE(m.member(1).visible);
  EXPECT_TRUE(m.label(m.member(1).Label1).del);
}

TEST(TrussModel, ReOrientCyclesWithinTheKind) {
  TrussModel m;
  m.addSupport(4, 0, 0);
  m.addSupport(8, 1, 0);
  m.addSupport(1, 2, 0);
  m.ReOrientSupport(1);
  m.ReOrientSupport(2);
  m.ReOrientSupport(3);
  EXPECT_EQ(m.support(1).Type, 1);
  EXPECT_EQ(m.support(2).Type, 5);
  EXPECT_EQ(m.support(3).Type, 2);
}

TEST(TrussModel, JointsInDiscoveryOrderByExactPosition) {
  TrussModel m;
  m.addMember(0, 0, 4, 0);
  m.addMember(4, 0, 4, 3);
  m.addMember(0, 0, std::nextafter(4.0f, 5.0f), 0);  // differs in the last bit: a joint of its own
  m.addSupport(1, 0, 0);                            // on a member end: no new joint
  m.addSupport(5, 9, 9);                            // away from every member: a joint of its own
  m.addForce(7, 7, 1, 1);
  m.CountJoints();
  ASSERT_EQ(m.nJoints(), 6);
  EXPECT_EQ(m.joint(1).X, 0);
  EXPECT_EQ(m.joint(2).X, 4);
  EXPECT_EQ(m.joint(3).Y, 3);
  EXPECT_EQ(m.joint(5).X, 9);
  EXPECT_EQ(m.joint(6).X, 7);
}

TEST(TrussModel, JointsKeepTheirNamesWhileTheyDoNotMove) {
  TrussModel m = testing::triangleTruss();
  ASSERT_EQ(m.nJoints(), 3);
  const int apexLabel = m.joint(3).Label;
  // Move the apex: the other two joints keep their names, the old apex's
  // label is dropped for good and the new position is unnamed.
  m.setMemberEnd(2, 2, 6, 6);
  m.setMemberEnd(3, 2, 6, 6);
  m.force(1).Y = 6;
  const JointLabelChanges changes = m.CheckJoints();
  ASSERT_EQ(m.nJoints(), 3);
  EXPECT_EQ(m.caption(m.joint(1).Label), "1");
  EXPECT_EQ(m.caption(m.joint(2).Label), "2");
  EXPECT_EQ(m.caption(m.joint(3).Label), kUnnamed);
  EXPECT_TRUE(m.label(m.joint(3).Label).joint);
  EXPECT_EQ(changes.dropped, std::vector<int>{apexLabel});
  EXPECT_EQ(changes.created, std::vector<int>{m.joint(3).Label});
  EXPECT_TRUE(m.label(apexLabel).del);
  // Moving it back does not bring the old name back.
  m.setMemberEnd(2, 2, 6, 5);
  m.setMemberEnd(3, 2, 6, 5);
  m.force(1).Y = 5;
  m.CheckJoints();
  EXPECT_EQ(m.caption(m.joint(3).Label), kUnnamed);
  // A rebuild without changes changes nothing.
  const int labels = m.nLabels();
  const JointLabelChanges none = m.CheckJoints();
  EXPECT_TRUE(none.created.empty());
  EXPECT_TRUE(none.dropped.empty());
  EXPECT_EQ(m.nLabels(), labels);
}

TEST(TrussModel, SortJointsByNameIsStable) {
  TrussModel m;
  m.addForce(0, 0, 1, 0);
  m.addForce(1, 0, 1, 0);
  m.addForce(2, 0, 1, 0);
  m.addForce(3, 0, 1, 0);
  m.CheckJoints();
  const char* names[] = {"b", "10", "2", "10"};
  for (int j = 1; j <= 4; ++j) m.label(m.joint(j).Label).caption = names[j - 1];
  m.SortJoints();
  EXPECT_EQ(m.caption(m.joint(1).Label), "10");
  EXPECT_EQ(m.joint(1).X, 1);
  EXPECT_EQ(m.joint(2).X, 3);
  EXPECT_EQ(m.caption(m.joint(3).Label), "2");
  EXPECT_EQ(m.caption(m.joint(4).Label), "b");
}

TEST(TrussModel, ResetKeepsTheSettings) {
  TrussSession s = {};
  s.model = testing::triangleTruss();
  s.model.Settings.SigFigs = 6;
  s.CurrentFile = "/tmp/a.trs";
  s.CurrentStep = 3;
  s.Tool = 4;
  s.Selected = SelectedKind::Force;
  s.ResetAll();
  EXPECT_TRUE(s.model.isEmpty());
  EXPECT_EQ(s.model.nLabels(), 0);
  EXPECT_EQ(s.model.nArrowLines(), 0);
  EXPECT_EQ(s.model.Settings.SigFigs, 6);
  EXPECT_EQ(s.CurrentStep, 1);
  EXPECT_EQ(s.Tool, 0);
  EXPECT_EQ(s.Selected, SelectedKind::None);
  EXPECT_EQ(s.caption(), "Gantrel - [untitled]");
  s.CurrentFile = "/home/u/bridge.trs";
  EXPECT_EQ(s.caption(), "Gantrel - /home/u/bridge.trs");
}

TEST(TrussModel, DerivedExtentsKeepEqualScale) {
  TrussSettings s;
  DrawingRect r;
  r.PixL = 48;
  r.PixR = 448;  // 400 pixels for 20 units
  r.PixT = 70;
  r.PixB = 270;  // 200 pixels: 10 units
  s.MinY = -1;
  s.deriveExtents(r);
  EXPECT_FLOAT_EQ(s.MaxY, 9);
  EXPECT_FLOAT_EQ(s.HatchCountX, 10);
  EXPECT_FLOAT_EQ(s.HatchCountY, 5);
}

TEST(GraphWindow, MapsBothWaysWithYUpwards) {
  GraphWindow g;
  g.SetGraphWindow(48, 448, 270, 70, 0, 20, 0, 10);
  EXPECT_FLOAT_EQ(g.ScreenX(0), 48);
  EXPECT_FLOAT_EQ(g.ScreenX(20), 448);
  EXPECT_FLOAT_EQ(g.ScreenY(0), 270);   // MinY on the bottom edge
  EXPECT_FLOAT_EQ(g.ScreenY(10), 70);   // MaxY on the top edge
  EXPECT_FLOAT_EQ(g.ScreenY(2.5f), 220);
  for (float v : {0.0f, 0.1f, 3.7f, 19.99f, -4.25f}) {
    EXPECT_FLOAT_EQ(g.WorldX(g.ScreenX(v)), v);
    EXPECT_NEAR(g.WorldY(g.ScreenY(v)), v, 1e-5);
  }
  // One window per picture: another mapping leaves this one alone.
  GraphWindow report;
  report.SetGraphWindow(0, 100, 100, 0, -5, 5, -5, 5);
  EXPECT_FLOAT_EQ(g.WorldX(248), 10);
}

}  // namespace
}  // namespace truss

namespace truss {
namespace {

TEST(TrussSession, StepsRebuildJointsAndEquations) {
  TrussSession s;
  s.ResetAll();
  s.model = testing::triangleTruss();
  s.Tool = 1;
  s.Selected = SelectedKind::Member;
  s.model.addMember(6, 5, 8, 8);  // a new joint appears on entering step 2
  const JointLabelChanges changes = s.EnterStep2();
  EXPECT_EQ(s.CurrentStep, 2);
  EXPECT_EQ(s.Tool, 0);
  EXPECT_EQ(s.Selected, SelectedKind::None);
  EXPECT_EQ(changes.created.size(), 1u);
  s.model.label(s.model.joint(1).Label).caption = "9";
  EXPECT_TRUE(s.EnterStep3());
  EXPECT_EQ(s.CurrentStep, 3);
  EXPECT_EQ(s.equations.NU(), 7);
  // Joints in name order: "2" < "3" < "9" < "[ ]".
  EXPECT_EQ(s.model.caption(s.model.joint(3).Label), "9");
  EXPECT_EQ(s.model.caption(s.model.joint(4).Label), kUnnamed);
  EXPECT_EQ(s.equations.A.rows(), 8);
  s.BackToStep2();
  s.BackToStep1();
  EXPECT_EQ(s.CurrentStep, 1);
  s.ResetAll();
  EXPECT_EQ(s.equations.NU(), 7);  // the equations stay until the next report step
}

}  // namespace
}  // namespace truss

namespace truss {
namespace {

using testing::panelStrip;

TEST(TrussSession, ATrussBeyondTheSolvedSizeIsRefusedAndStaysInStepTwo) {
  struct Case {
    int panels;
    bool solved;
  } cases[] = {
      {249, true},    // 500 joints, 1000 unknowns
      {250, false},   // 502 joints
      {1000, false},  // 4001 members
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panels);
    TrussSession s;
    s.ResetAll();
    s.model = panelStrip(c.panels);
    s.EnterStep2();
    EXPECT_EQ(s.EnterStep3(), c.solved);
    EXPECT_EQ(s.CurrentStep, c.solved ? 3 : 2);
    EXPECT_EQ(s.equations.NU(), c.solved ? 4 * c.panels + 4 : 0);
  }
  EXPECT_EQ(TooLargeToSolveMessage(),
            "This truss is too large to solve: it may have at most 500 joints and 1000 unknowns.");
}

}  // namespace
}  // namespace truss
