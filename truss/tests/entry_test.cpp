// What the student types or clicks: the settings checks, the value panels,
// automatic naming and renaming.
#include <gtest/gtest.h>

#include <QLocale>

#include "platform/testing/locale_guard.h"
#include "truss/core/naming.h"
#include "truss/core/settings_check.h"
#include "truss/core/value_entry.h"
#include "truss_fixtures.h"

namespace truss {
namespace {

using platform::testing::LocaleGuard;

SettingsDialogValues withField(int field, const QString& text) {
  SettingsDialogValues v = FactoryDialogValues();
  v.txtDim[static_cast<size_t>(field)] = text;
  return v;
}

TEST(TrussSettingsCheck, MessagesInCheckOrderWithTheirFocus) {
  struct Case {
    SettingsDialogValues values;
    const char* message;
    int focus;
  };
  SettingsDialogValues several = withField(3, "0");
  several.txtDim[9] = "abc";  // a non-number wins over a later failing check
  SettingsDialogValues hatchAndGrid = withField(3, "-1");
  hatchAndGrid.txtDim[4] = "0";
  const Case cases[] = {
      {withField(2, "0"), "The maximum x coordinate must be bigger than the minimum x coordinate.", 2},
      {withField(3, "0"), "The hatch mark spacing must be a positive number.", 3},
      {withField(4, "-0.5"), "The grid spacing in the x direction must be a positive number.", 4},
      {withField(8, "0"), "The grid spacing in the y direction must be a positive number.", 8},
      {withField(9, "-1000"), "One unit on the ruler must represent a positive force.", 9},
      {withField(5, ""), "Invalid input.  The setting must be numbers.", 0},
      {withField(1, "1e50"), "Invalid input.  The setting must be numbers.", 0},
      {several, "Invalid input.  The setting must be numbers.", 0},
      {hatchAndGrid, "The hatch mark spacing must be a positive number.", 3},
  };
  for (const Case& c : cases) {
    const SettingsCheck check = BadSettings(c.values);
    EXPECT_TRUE(check.bad) << c.message;
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.focusField, c.focus) << c.message;
    EXPECT_EQ(check.icon, platform::MessageIcon::Critical);
  }
  EXPECT_FALSE(BadSettings(FactoryDialogValues()).bad);
  EXPECT_FALSE(BadSettings(withField(5, "-3")).bad);  // a negative minimum y is fine
}

TEST(TrussSettingsCheck, FactoryValuesAndApplying) {
  const SettingsDialogValues f = FactoryDialogValues();
  EXPECT_EQ(f.txtDim[1], "0");
  EXPECT_EQ(f.txtDim[2], "20");
  EXPECT_EQ(f.txtDim[3], "2");
  EXPECT_EQ(f.txtDim[4], "0.5");
  EXPECT_EQ(f.txtDim[8], "0.5");
  EXPECT_EQ(f.txtDim[9], "1000");
  EXPECT_EQ(f.sigFigsIndex, 1);
  EXPECT_EQ(f.fontSizeIndex, 0);
  EXPECT_TRUE(f.SnapToObject && f.SnapToGrid && f.ShowGrid && f.ShowRulers);

  TrussSettings changed;
  changed.SigFigs = 7;
  changed.FontSize = 14;
  changed.ShowGrid = false;
  const SettingsDialogValues shown = SettingsToDialog(changed);
  EXPECT_EQ(shown.sigFigsIndex, 4);
  EXPECT_EQ(shown.fontSizeIndex, 2);
  const TrussSettings back = DialogToSettings(FactoryDialogValues(), changed, DrawingRect());
  EXPECT_EQ(back.SigFigs, 4);
  EXPECT_EQ(back.FontSize, 10);
  EXPECT_TRUE(back.ShowGrid);
  EXPECT_EQ(back.GridSpacingX, 0.5f);
}

TEST(TrussSettingsCheck, CommaLocale) {
  LocaleGuard g(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(FactoryDialogValues().txtDim[4], "0,5");
  SettingsDialogValues v = withField(4, "0,25");
  EXPECT_FALSE(BadSettings(v).bad);
  EXPECT_EQ(DialogToSettings(v, TrussSettings(), DrawingRect()).GridSpacingX, 0.25f);
  EXPECT_TRUE(BadSettings(withField(4, "0.25")).bad);
}

TEST(TrussValueEntry, RectToPolarAndBack) {
  struct Case {
    float x, y, magnitude, angle;
  };
  const Case cases[] = {
      {4, 0, 4, 0}, {-4, 0, 4, 180}, {0, -1000, 1000, -90}, {0, 2, 2, 90}, {0, 0, 0, 0},
      {3, 4, 5, 53.130102f}, {-3, -4, 5, -126.869898f},
  };
  for (const Case& c : cases) {
    float mag = -1, ang = -1;
    RectToPolar(2, c.x, c.y, mag, ang);
    EXPECT_FLOAT_EQ(mag, c.magnitude) << c.x << "," << c.y;
    EXPECT_NEAR(ang, c.angle, 1e-4) << c.x << "," << c.y;
  }
  float mag = 0, ang = 0;
  RectToPolar(1, 0, -1, mag, ang);
  EXPECT_NEAR(ang, -1.5707963, 1e-6);
  float x = 0, y = 0;
  PolarToRect(2, 500, 90, x, y);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_FLOAT_EQ(y, 500);
  PolarToRect(2, 1, 450, x, y);  // acts as 90
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_FLOAT_EQ(y, 1);
}

TEST(TrussValueEntry, PanelShowsTheEndNearerTheClick) {
  TrussModel m;
  m.addMember(2, 3, 6, 3);
  PanelContents p = Update_frNewCoords(m, kMemberPanel, 1, 0.9f, PanelForm::Polar);
  EXPECT_EQ(p.caption1, "rel. magnitude");
  EXPECT_EQ(p.caption2, "rel. angle");
  EXPECT_EQ(p.text1, "4");
  EXPECT_EQ(p.text2, "0");
  p = Update_frNewCoords(m, kMemberPanel, 1, 0.5f, PanelForm::Polar);  // the middle picks the first end
  EXPECT_EQ(p.text2, "180");
  p = Update_frNewCoords(m, kMemberPanel, 1, 0.1f, PanelForm::Rectangular);
  EXPECT_EQ(p.caption1, "rel. x");
  EXPECT_EQ(p.text1, "-4");
  EXPECT_EQ(p.text2, "0");
  p = Update_frNewCoords(m, kMemberPanel, 1, 0.9f, PanelForm::Absolute);
  EXPECT_EQ(p.caption1, "abs. x");
  EXPECT_EQ(p.caption2, "abs. y");
  EXPECT_EQ(p.text1, "6");

  m.addForce(1, 1, 0, -1000);
  p = Update_frNewCoords(m, kForcePanel, 1, 0, PanelForm::Polar);
  EXPECT_EQ(p.caption1, "magnitude");
  EXPECT_EQ(p.caption2, "angle");
  EXPECT_EQ(p.text1, "1000");
  EXPECT_EQ(p.text2, "-90");
  p = Update_frNewCoords(m, kForcePanel, 1, 0, PanelForm::Rectangular);
  EXPECT_EQ(p.caption1, "Fx");
  EXPECT_EQ(p.text2, "-1000");
}

TEST(TrussValueEntry, BadInputMessages) {
  TrussModel m;
  m.addMember(2, 3, 6, 3);
  m.addForce(1, 1, 0, -1000);
  const QString numbers = "Invalid input.  The components must be numbers.";
  const QString eraseMember = "Invalid input.  Erase the truss member instead.";
  const QString positive = "Invalid input.  The magnitude must be positive.";
  const QString tooLarge = "Invalid input.  The components are too large to draw.";
  struct Case {
    int panel;
    PanelForm form;
    QString a, b, message;
  };
  const Case cases[] = {
      {kMemberPanel, PanelForm::Absolute, "x", "1", numbers},
      {kForcePanel, PanelForm::Rectangular, "1", "", numbers},
      {kForcePanel, PanelForm::Rectangular, "0", "0", "Invalid input.  Erase the force instead."},
      {kForcePanel, PanelForm::Polar, "0", "30", positive},
      {kForcePanel, PanelForm::Polar, "-5", "30", positive},
      {kMemberPanel, PanelForm::Absolute, "2", "3", eraseMember},  // the other end's point
      {kMemberPanel, PanelForm::Rectangular, "0", "0", eraseMember},
      {kMemberPanel, PanelForm::Polar, "0", "45", positive},
      {kMemberPanel, PanelForm::Polar, "1e-30", "0", eraseMember},  // too short to move off the other end
      {kMemberPanel, PanelForm::Absolute, "2", "3.0001", ""},
      {kMemberPanel, PanelForm::Polar, "5", "450", ""},
      {kForcePanel, PanelForm::Rectangular, "-3", "0", ""},
      // x from 0 to 20: a point may lie up to 20,000 from the rulers' corner.
      {kMemberPanel, PanelForm::Absolute, "1e20", "3", tooLarge},
      {kMemberPanel, PanelForm::Absolute, "2", "-1e20", tooLarge},
      {kMemberPanel, PanelForm::Absolute, "20001", "3", tooLarge},
      {kMemberPanel, PanelForm::Absolute, "20000", "-20000", ""},
      {kMemberPanel, PanelForm::Rectangular, "0", "1e20", tooLarge},
      {kMemberPanel, PanelForm::Rectangular, "-20003", "0", tooLarge},
      {kMemberPanel, PanelForm::Rectangular, "-20002", "0", ""},  // at -20000 exactly
      {kMemberPanel, PanelForm::Polar, "1e20", "30", tooLarge},
      {kMemberPanel, PanelForm::Polar, "1000", "-90", ""},
      {kForcePanel, PanelForm::Rectangular, "1e20", "0", tooLarge},
      {kForcePanel, PanelForm::Rectangular, "0", "-2.0002e7", tooLarge},  // its tip 20,001 below
      {kForcePanel, PanelForm::Rectangular, "0", "-1.9e7", ""},
      {kForcePanel, PanelForm::Polar, "1e20", "90", tooLarge},
      {kForcePanel, PanelForm::Polar, "1e6", "45", ""},
  };
  for (const Case& c : cases) {
    const InputCheck check = BadInput(m, c.panel, 1, 0.9f, c.form, c.a, c.b);
    EXPECT_EQ(check.bad, !c.message.isEmpty()) << c.a.toStdString() << " " << c.b.toStdString();
    EXPECT_EQ(check.message, c.message) << c.a.toStdString() << " " << c.b.toStdString();
  }
  // The reach follows the rulers' range.
  m.Settings.MaxX = 0.01f;
  EXPECT_EQ(BadInput(m, kMemberPanel, 1, 0.9f, PanelForm::Absolute, "11", "3").message, tooLarge);
  m.Settings.ForcePerRulerUnit = 1e30f;
  EXPECT_FALSE(BadInput(m, kForcePanel, 1, 0, PanelForm::Rectangular, "1e20", "0").bad);
}

TEST(TrussValueEntry, ApplyingMovesTheEditedEnd) {
  TrussModel m;
  m.addMember(2, 3, 6, 3);
  ApplyNewCoords(m, kMemberPanel, 1, 0.9f, PanelForm::Rectangular, "0", "5");
  EXPECT_EQ(m.member(1).X2, 2);
  EXPECT_EQ(m.member(1).Y2, 8);
  ApplyNewCoords(m, kMemberPanel, 1, 0.2f, PanelForm::Absolute, "1", "1");
  EXPECT_EQ(m.member(1).X1, 1);
  EXPECT_EQ(m.member(1).Y1, 1);

  m.addForce(0, 0, 0, -1000);
  ApplyNewCoords(m, kForcePanel, 1, 0, PanelForm::Polar, "500", "90");
  EXPECT_NEAR(m.force(1).Fx, 0, 1e-3);
  EXPECT_FLOAT_EQ(m.force(1).Fy, 500);
}

TEST(TrussNaming, AutoNameSupportsThenMembersThenJoints) {
  TrussModel m;
  m.addSupport(1, 0, 0);
  m.addSupport(2, 4, 0);
  m.addSupport(5, 8, 0);
  m.addSupport(5, 9, 9);
  m.eraseSupport(4);  // skipped, uses no letter
  m.addMember(0, 0, 4, 0);
  m.addMember(4, 0, 8, 0);
  m.addMember(8, 0, 4, 3);
  m.CheckJoints();
  AutoName(m);
  const TrussSupport &s1 = m.support(1), &s2 = m.support(2), &s3 = m.support(3);
  EXPECT_EQ(m.caption(s1.Label1) + m.caption(s1.Label2) + m.caption(s2.Label1) + m.caption(s2.Label2) +
                m.caption(s3.Label1),
            "ABCDE");
  EXPECT_EQ(m.caption(m.support(4).Label1), kUnnamed);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m.caption(m.member(i).Label1), QString(QChar('E' + i)));
    EXPECT_EQ(m.caption(m.member(i).Label2), m.caption(m.member(i).Label1));
  }
  for (int j = 1; j <= m.nJoints(); ++j) EXPECT_EQ(m.caption(m.joint(j).Label), QString::number(j));

  AutoName(m, true);
  EXPECT_EQ(m.caption(s1.Label1), kUnnamed);
  EXPECT_EQ(m.caption(m.member(2).Label2), kUnnamed);
  EXPECT_EQ(m.caption(m.joint(1).Label), kUnnamed);
}

TEST(TrussNaming, CharacterCodesPastZ) {
  EXPECT_EQ(AutoNameCharacter(65), "A");
  EXPECT_EQ(AutoNameCharacter(91), "[");
  EXPECT_EQ(AutoNameCharacter(128), QString(QChar(0x20AC)));
  EXPECT_EQ(AutoNameCharacter(150), QString(QChar(0x2013)));
  EXPECT_EQ(AutoNameCharacter(233), QString(QChar(0xE9)));
  EXPECT_EQ(AutoNameCharacter(300), QString(QChar(300)));
  EXPECT_EQ(AutoNameCharacter(0x300), QString());

  // Far more members than letters: the rest stay unnamed, nothing breaks.
  TrussModel m;
  for (int i = 0; i < 800; ++i) m.addMember(0, static_cast<float>(i), 1, static_cast<float>(i));
  AutoName(m);
  EXPECT_EQ(m.caption(m.member(1).Label1), "A");
  EXPECT_EQ(m.caption(m.member(0x2FF - 64).Label1), QString(QChar(0x2FF)));
  EXPECT_EQ(m.caption(m.member(0x2FF - 63).Label1), kUnnamed);
}

TEST(TrussNaming, RenameKeepsBothMemberLabelsAndRefusesUnwritableNames) {
  TrussModel m;
  m.addMember(0, 0, 1, 0);
  const int l1 = m.member(1).Label1, l2 = m.member(1).Label2;
  RenameResult r = RenameLabel(m, l1, "top chord, left");
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(m.caption(l2), "top chord, left");
  r = RenameLabel(m, l1, "");
  EXPECT_FALSE(r.changed);
  EXPECT_TRUE(r.message.isEmpty());
  EXPECT_EQ(m.caption(l1), "top chord, left");
  for (const QString& bad : {QString("a\"b"), QString("a\nb"), QString("a\rb")}) {
    r = RenameLabel(m, l1, bad);
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.message, "Warning: Invalid entry.");
    EXPECT_EQ(r.icon, platform::MessageIcon::Exclamation);
    EXPECT_EQ(m.caption(l1), "top chord, left");
  }
  m.addSupport(5, 0, 0);
  RenameLabel(m, m.support(1).Label1, "top chord, left");  // duplicates are allowed
  EXPECT_EQ(m.caption(m.support(1).Label1), "top chord, left");
}

}  // namespace
}  // namespace truss
