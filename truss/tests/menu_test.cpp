// The menus, the save question, the truss file through the window, and the
// settings dialog.
#include <QComboBox>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <functional>

#include "shared/forms/custom_input_box.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"
#include "platform/testing/named_pipe.h"
#include "truss/tests/window_fixture.h"
#include "truss/ui/options_dialog.h"
#include "truss/ui/report_window.h"

using namespace truss;
using namespace truss::testing;
using platform::MessageAnswer;
using platform::MessageIcon;

namespace {
const QString kQuestion = "The truss has changed.  Do you want to save the changes?";
}

TEST_F(Window, StartsWithTheInstructionsAndMenusThatWaitForThem) {
  MainForm fresh;
  fresh.show();
  EXPECT_EQ(fresh.windowTitle(), "Gantrel - [untitled]");
  EXPECT_TRUE(fresh.frInstruct1->isVisible());
  EXPECT_FALSE(fresh.mnuFile->isEnabled());
  EXPECT_FALSE(fresh.mnuSettings->isEnabled());
  EXPECT_TRUE(fresh.mnuHelp->isEnabled());
  EXPECT_EQ(fresh.session.CurrentStep, 0);
  EXPECT_FALSE(fresh.cmdNext1->isEnabled());
  EXPECT_EQ(fresh.statusText(1), "  Begin designing a truss by clicking on one of the first 4 tools  ");
  EXPECT_EQ(fresh.mnuHelpAbout->text(), "&About Gantrel");
  QTest::mouseClick(fresh.cmdOKInstruct1, Qt::LeftButton);
  EXPECT_FALSE(fresh.frInstruct1->isVisible());
  EXPECT_TRUE(fresh.mnuFile->isEnabled());
  EXPECT_EQ(fresh.session.CurrentStep, 1);
  // An empty drawing never asks.
  EXPECT_TRUE(fresh.close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Window, FileMenuFollowsTheStep) {
  struct State {
    bool save, saveAs, print;
    QString saveAsText;
  };
  auto state = [&] {
    emit w->mnuFile->aboutToShow();
    return State{w->mnuFileSave->isEnabled(), w->mnuFileSaveAs->isEnabled(), w->mnuFilePrint->isEnabled(),
                 w->mnuFileSaveAs->text()};
  };
  member(2, 2, 6, 2);
  State s = state();
  EXPECT_FALSE(s.save);
  EXPECT_FALSE(s.saveAs);
  EXPECT_FALSE(s.print);
  EXPECT_EQ(s.saveAsText, "Save the truss &as ... (is enabled in Step 2)");
  EXPECT_EQ(w->mnuFileSave->text(), "&Save the  truss");
  EXPECT_EQ(w->statusText(1), " Start a new truss, open or save an existing truss, or exit the program ");
  click(w->cmdNext1);
  s = state();
  EXPECT_FALSE(s.save);  // untitled, even in step 2
  EXPECT_TRUE(s.saveAs);
  EXPECT_EQ(s.saveAsText, "Save the truss &as ...");
  EXPECT_FALSE(s.print);
  fakes.fileDialog.answers.push_back(path("one.trs"));
  w->mnuFileSaveAs->trigger();
  EXPECT_EQ(w->windowTitle(), "Gantrel - " + path("one.trs"));
  EXPECT_EQ(fakes.fileDialog.requests.back().filterIndex, 2);
  EXPECT_TRUE(state().save);
  click(w->cmdNext2);
  EXPECT_TRUE(state().print);
}

TEST_F(Window, SettingsAreRefusedInTheReportStep) {
  member(2, 2, 6, 2);
  click(w->cmdNext1);
  click(w->cmdNext2);
  bool opened = false;
  shared::ScopedModalRunner runner([&](QDialog&) { opened = true; });
  w->mnuSettings->trigger();
  EXPECT_FALSE(opened);
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "You must go back to Step 2 to change the settings.");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::None);
  click(w->cmdPrev3);
  w->mnuSettings->trigger();
  EXPECT_TRUE(opened);
}

TEST_F(Window, GridTooDenseAtFiveHundredAndOneIntervalsOnceForTheseSettings) {
  auto setMaxX = [&](const char* text) {
    shared::ScopedModalRunner runner([&](QDialog& d) {
      auto& o = static_cast<OptionsDialog&>(d);
      o.txtDim[2]->setText(QString::fromLatin1(text));
      o.cmdClose->click();
    });
    w->mnuSettings->trigger();
  };
  setMaxX("250");  // 500 intervals of 0.5
  EXPECT_TRUE(messages().empty());
  EXPECT_FLOAT_EQ(w->model().Settings.MaxX, 250);
  setMaxX("250.5");
  EXPECT_EQ(messages(), std::vector<QString>{"Grid too dense"});
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::None);
  // Redraws while the settings stay bad say nothing more.
  w->resize(w->width() + 40, w->height());
  member(2, 2, 6, 2);
  tool(4);
  drag(at(6, 2), at(6, 4));
  EXPECT_EQ(messages().size(), 1u);
  setMaxX("250.5");
  EXPECT_EQ(messages().size(), 2u);
}

TEST_F(Window, SettingsDialogChecksFocusesAndRestoresFactoryValues) {
  std::vector<std::function<void(OptionsDialog&)>> steps;
  shared::ScopedModalRunner runner([&](QDialog& d) {
    d.show();
    steps.front()(static_cast<OptionsDialog&>(d));
    steps.erase(steps.begin());
    if (d.isVisible()) d.reject();
  });
  steps.push_back([&](OptionsDialog& o) {
    EXPECT_EQ(o.txtDim[4]->text(), "0.5");
    EXPECT_EQ(o.cmbSigFigs->currentText(), "4");
    o.txtDim[2]->setText("0");  // equal to the minimum
    o.txtDim[3]->setText("-1");
    o.cmbSigFigs->setCurrentIndex(4);
    o.cmdClose->click();
    EXPECT_TRUE(o.isVisible());
    EXPECT_EQ(o.focusWidget(), o.txtDim[2]);
  });
  w->mnuSettings->trigger();
  ASSERT_EQ(fakes.messageBox.shown.size(), 1u);
  EXPECT_EQ(fakes.messageBox.shown[0].text, "The maximum x coordinate must be bigger than the minimum x coordinate.");
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Critical);
  EXPECT_FLOAT_EQ(w->model().Settings.MaxX, 20);
  EXPECT_EQ(w->model().Settings.SigFigs, 4);

  steps.push_back([&](OptionsDialog& o) {
    o.txtDim[1]->setText("-2");
    o.chkShowGrid->setChecked(false);
    o.cmbSigFigs->setCurrentIndex(0);
    o.cmdClose->click();
  });
  w->mnuSettings->trigger();
  EXPECT_FLOAT_EQ(w->model().Settings.MinX, -2);
  EXPECT_FALSE(w->model().Settings.ShowGrid);
  EXPECT_EQ(w->model().Settings.SigFigs, 3);
  // Factory values, then Cancel: nothing changes; then OK: the start values.
  steps.push_back([&](OptionsDialog& o) {
    o.cmdFactory->click();
    EXPECT_EQ(o.txtDim[1]->text(), "0");
    o.cmdCancel->click();
  });
  w->mnuSettings->trigger();
  EXPECT_FLOAT_EQ(w->model().Settings.MinX, -2);
  steps.push_back([&](OptionsDialog& o) {
    o.cmdFactory->click();
    o.cmdClose->click();
  });
  w->mnuSettings->trigger();
  EXPECT_FLOAT_EQ(w->model().Settings.MinX, 0);
  EXPECT_TRUE(w->model().Settings.ShowGrid);
  EXPECT_EQ(w->model().Settings.SigFigs, 4);
}

TEST_F(Window, ReturnInTheSettingsPressesTheFocusedButtonAndEscCancels) {
  struct Case {
    const char* name;
    std::function<QWidget*(OptionsDialog&)> focus;
    Qt::Key key;
    float maxX;            // after the dialog
    const char* maxXText;  // in the dialog after the key
    bool open;             // the dialog still open
  };
  const Case cases[] = {
      {"a field", [](OptionsDialog& o) { return o.txtDim[1]; }, Qt::Key_Return, 30, "30", false},
      {"OK", [](OptionsDialog& o) { return o.cmdClose; }, Qt::Key_Return, 30, "30", false},
      {"Cancel", [](OptionsDialog& o) { return o.cmdCancel; }, Qt::Key_Return, 20, "30", false},
      {"Factory settings", [](OptionsDialog& o) { return o.cmdFactory; }, Qt::Key_Return, 20, "20", true},
      {"Esc in a field", [](OptionsDialog& o) { return o.txtDim[2]; }, Qt::Key_Escape, 20, "30", false},
  };
  for (const Case& c : cases) {
    QString textAfter;
    bool openAfter = false;
    shared::ScopedModalRunner runner([&](QDialog& d) {
      auto& o = static_cast<OptionsDialog&>(d);
      d.show();
      d.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
      o.txtDim[2]->setText("30");
      QWidget* f = c.focus(o);
      f->setFocus();
      QTest::keyClick(f, c.key);
      textAfter = o.txtDim[2]->text();
      openAfter = d.isVisible();
      if (d.isVisible()) d.reject();
    });
    w->model().Settings.MaxX = 20;
    w->mnuSettings->trigger();
    EXPECT_FLOAT_EQ(w->model().Settings.MaxX, c.maxX) << c.name;
    EXPECT_EQ(textAfter, c.maxXText) << c.name;
    EXPECT_EQ(openAfter, c.open) << c.name;
  }
}

TEST_F(Window, SavedTrussReopensTheSameWithoutASaveQuestion) {
  clamp(2, 2);
  roller(10, 2);
  tool(6);
  click(w->Support[2]);
  member(2, 2, 10, 2);
  member(2, 2, 6, 5);
  member(10, 2, 6, 5);
  force(6, 5, 1, -1.5);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  fakes.fileDialog.answers.push_back(path("t1.trs"));
  w->mnuFileSaveAs->trigger();
  ASSERT_TRUE(QFile::exists(path("t1.trs")));
  const TrussModel saved = w->model();
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());

  open();
  fakes.fileDialog.answers.push_back(path("t1.trs"));
  w->mnuFileOpen->trigger();
  EXPECT_EQ(w->windowTitle(), "Gantrel - " + path("t1.trs"));
  EXPECT_EQ(w->session.CurrentStep, 1);
  const TrussModel& m = w->model();
  ASSERT_EQ(m.liveSupports(), 2);
  ASSERT_EQ(m.liveMembers(), 3);
  EXPECT_EQ(m.support(2).Type, 6);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(m.member(i).X1, saved.member(i).X1);
    EXPECT_EQ(m.member(i).Y2, saved.member(i).Y2);
    EXPECT_EQ(m.caption(m.member(i).Label1), saved.caption(saved.member(i).Label1));
  }
  EXPECT_FLOAT_EQ(m.force(1).Fx, 1000);
  EXPECT_FLOAT_EQ(m.force(1).Fy, -1500);
  EXPECT_EQ(w->recentFiles->item(1)->text(), path("t1.trs"));
  // The names show again in the naming step.
  click(w->cmdNext1);
  EXPECT_TRUE(w->lblRodJoint[static_cast<size_t>(m.member(1).Label1)]->isVisible());
  EXPECT_EQ(w->lblRodJoint[static_cast<size_t>(m.member(1).Label1)]->text(), "D");
  EXPECT_TRUE(w->close());
  EXPECT_TRUE(fakes.messageBox.shown.empty());
}

TEST_F(Window, ACancelledOpenOrSaveChangesNothing) {
  member(2, 2, 6, 2);
  // No to the question, then a cancelled dialog: the drawing stays.
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->mnuFileOpen->trigger();
  EXPECT_EQ(messages(), std::vector<QString>{kQuestion});
  EXPECT_EQ(fakes.messageBox.shown[0].icon, MessageIcon::Information);
  EXPECT_EQ(w->model().liveMembers(), 1);
  EXPECT_EQ(w->windowTitle(), "Gantrel - [untitled]");
  // Yes, and a cancelled Save As: the save did not happen, so New stops.
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  w->mnuFileNew->trigger();
  EXPECT_EQ(w->model().liveMembers(), 1);
  // No: the changes are dropped.
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->mnuFileNew->trigger();
  EXPECT_EQ(w->model().liveMembers(), 0);
  EXPECT_EQ(w->session.CurrentStep, 1);
}

TEST_F(Window, AFileThatDoesNotReadKeepsTheTruss) {
  member(2, 2, 6, 2);
  {
    QFile f(path("bad.trs"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Gantrel 5\r\nnonsense\r\n");
  }
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  fakes.fileDialog.answers.push_back(path("bad.trs"));
  w->mnuFileOpen->trigger();
  EXPECT_EQ(messages().back(), "Unable to read file.  Keeping previous values.");
  EXPECT_EQ(fakes.messageBox.shown.back().icon, MessageIcon::Exclamation);
  EXPECT_EQ(w->windowTitle(), "Gantrel - [untitled]");
  EXPECT_EQ(w->model().liveMembers(), 1);
  EXPECT_TRUE(w->picDraw->isVisible());
  EXPECT_FALSE(w->recentFiles->item(1)->isVisible());
}

TEST_F(Window, ANamedPipeIsRefusedAtOnceAndTheTrussStays) {
  clamp(2, 2);
  roller(10, 2);
  member(2, 2, 10, 2);
  member(2, 2, 6, 5);
  member(10, 2, 6, 5);
  force(6, 5, 0, -1);
  click(w->cmdNext1);
  click(w->cmdAutoName[1]);
  const QString pipePath = path("pipe.trs"), kept = path("kept.trs");
  for (const QString& p : {pipePath, kept}) {
    fakes.fileDialog.answers.push_back(p);
    w->mnuFileSaveAs->trigger();
  }
  const int step = w->session.CurrentStep;
  platform::testing::ExpectPipeRefusedAtOnce(
      fakes, pipePath, w->mnuFileOpen, w->recentFiles->item(2), "Unable to read file.  Keeping previous values.", [&] {
        EXPECT_EQ(w->windowTitle(), "Gantrel - " + kept);
        EXPECT_EQ(w->model().liveMembers(), 3);
        EXPECT_EQ(w->session.CurrentStep, step);
        EXPECT_EQ(w->recentFiles->item(1)->data().toString(), kept);
      });
}

TEST_F(Window, RenamingByClickingALabel) {
  member(2, 2, 6, 2);
  clamp(2, 2);
  click(w->cmdNext1);
  const int label = w->model().member(1).Label1;
  QLabel* name = w->lblRodJoint[static_cast<size_t>(label)];
  ASSERT_TRUE(name->isVisible());
  EXPECT_EQ(name->text(), "[ ]");
  QString prompt, offered;
  QString answer = "Rod";
  shared::ScopedModalRunner runner([&](QDialog& d) {
    auto& box = static_cast<shared::CustomInputBox&>(d);
    prompt = box.Label1->text();
    offered = box.txtInput->text();
    box.txtInput->setText(answer);
    box.cmdOK->click();
  });
  click(name);
  EXPECT_EQ(prompt, "Enter a new name:");
  EXPECT_EQ(offered, "[ ]");
  EXPECT_EQ(name->text(), "Rod");
  EXPECT_EQ(w->model().caption(w->model().member(1).Label2), "Rod");
  answer = "";  // an empty answer keeps the name
  click(name);
  EXPECT_EQ(name->text(), "Rod");
  click(w->cmdAutoName[2]);
  EXPECT_EQ(name->text(), "[ ]");
}

TEST_F(Window, WideExtentsSnapBeyondAnyShortIndexAndCapTheHatches) {
  shared::ScopedModalRunner runner([&](QDialog& d) {
    auto& o = static_cast<OptionsDialog&>(d);
    o.txtDim[2]->setText("100000");
    o.txtDim[3]->setText("0.001");  // a hundred million hatches asked for
    o.cmdClose->click();
  });
  w->mnuSettings->trigger();
  EXPECT_EQ(messages(), std::vector<QString>{"Grid too dense"});
  // Grid index 100001 and more: still the nearest grid point.
  member(50000.3, 10000, 60000, 20000);
  const TrussMember& m = w->model().member(1);
  EXPECT_EQ(std::fmod(m.X1, 0.5f), 0.0f);
  EXPECT_NEAR(m.X1, 50000.3, 200);
  EXPECT_GT(m.X1 / 0.5f, 32767);
}

TEST_F(Window, LayoutFollowsTheClientSizeDownToTwoHundredPixels) {
  const float maxY = w->model().Settings.MaxY;
  const float pixR = w->session.Pix.PixR;
  EXPECT_EQ(pixR, w->client->width() - 52);
  EXPECT_EQ(w->session.Pix.PixB, w->picDraw->height() - 33);
  EXPECT_EQ(w->cmdNext1->x(), w->client->width() - 88);
  EXPECT_EQ(w->cmdPrev2->x(), w->client->width() - 152);
  // Wider: the same x range, a smaller visible y range.
  w->resize(w->width() + 200, w->height());
  EXPECT_FLOAT_EQ(w->model().Settings.MaxX, 20);
  EXPECT_LT(w->model().Settings.MaxY, maxY);
  EXPECT_EQ(w->session.Pix.PixR, pixR + 200);
  EXPECT_EQ(w->cmdNext1->x(), w->client->width() - 88);
  // Below 200 pixels nothing moves.
  const float before = w->session.Pix.PixR;
  const float beforeY = w->model().Settings.MaxY;
  w->resize(150, w->height());
  EXPECT_EQ(w->session.Pix.PixR, before);
  EXPECT_EQ(w->model().Settings.MaxY, beforeY);
}

TEST_F(Window, ARecentFileReopensAfterItsQuestionAndAMissingOneChangesNothing) {
  member(2, 2, 6, 2);
  click(w->cmdNext1);
  fakes.fileDialog.answers.push_back(path("recent.trs"));
  w->mnuFileSaveAs->trigger();
  click(w->cmdPrev2);
  member(6, 2, 6, 6);  // a change after the save
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->recentFiles->item(1)->trigger();
  EXPECT_EQ(messages(), std::vector<QString>{kQuestion});
  EXPECT_EQ(w->model().liveMembers(), 1);
  EXPECT_EQ(w->windowTitle(), "Gantrel - " + path("recent.trs"));
  // Gone from the disk: the truss counts as unsaved, so the question comes first.
  QFile::remove(path("recent.trs"));
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->recentFiles->item(1)->trigger();
  EXPECT_EQ(messages().back(), "File no longer exists.");
  EXPECT_EQ(w->model().liveMembers(), 1);
}
