// Files, the save question, the settings and the hooks of the result windows.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>

#include "nodal/editor/tests/window_fixture.h"
#include "nodal/equations/tests/fixtures.h"
#include "nodal/editor/ui/help_topics.h"
#include "platform/help.h"
#include "platform/palette.h"
#include "platform/testing/named_pipe.h"
#include "shared/forms/recent_file_menu.h"

using namespace nodal;
using namespace nodal::testing;
using platform::MessageAnswer;

namespace {

const float DX = 200, DY = 120;
const char* const Question = "The circuit has changed.  Do you want to save the changes?";

class Document : public WindowTest {
 protected:
  QTemporaryDir dir;
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  QByteArray bytes(const QString& p) const {
    QFile f(p);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }
  void writeBytes(const QString& p, const QByteArray& b) {
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(b);
  }
  int questions() const {
    int n = 0;
    for (const auto& m : fakes.messageBox.shown) n += m.text == Question ? 1 : 0;
    return n;
  }
  QString stored(const char* key) { return fakes.settings.get("Korvane", "Parameters", key, QString()); }
};

}  // namespace

TEST_F(Document, DrawSaveCloseReopenGivesTheSameCircuit) {
  solve(TwoUnknownFile, DX, DY);
  ASSERT_FALSE(HasFatalFailure());
  w->mnuFile->aboutToShow();
  EXPECT_FALSE(w->mnuFileSave->isEnabled());
  EXPECT_TRUE(w->mnuFilePrint->isEnabled());
  fakes.fileDialog.answers.push_back(path("two.nod"));
  w->mnuFileSaveAs->trigger();
  ASSERT_EQ(fakes.fileDialog.requests.size(), 1u);
  EXPECT_EQ(fakes.fileDialog.requests[0].filterIndex, 2);
  EXPECT_EQ(fakes.fileDialog.requests[0].filter, "All Files (*);;Korvane Files (*.nod)");
  EXPECT_EQ(w->windowTitle(), "Korvane - " + path("two.nod"));
  const QByteArray saved = bytes(path("two.nod"));
  EXPECT_EQ(saved, CircuitFileText(w->Cct));
  EXPECT_TRUE(saved.contains("\"A\",\"A\""));
  EXPECT_TRUE(w->close());
  EXPECT_EQ(questions(), 0);

  open();
  EXPECT_EQ(w->recentFiles->item(1)->text(), path("two.nod"));
  fakes.fileDialog.answers.push_back(path("two.nod"));
  w->mnuFileOpen->trigger();
  EXPECT_EQ(fakes.fileDialog.requests.back().initialFolder, dir.path());
  EXPECT_EQ(w->windowTitle(), "Korvane - " + path("two.nod"));
  EXPECT_EQ(CircuitFileText(w->Cct), saved);
  EXPECT_EQ(label(elementAt(112 + DX, 0 + DY)), "1 A");
  EXPECT_TRUE(w->CctElement[6]->isVisible());
  // The stored names come back with the nodes at their places.
  click(w->cmdNext1);
  EXPECT_EQ(nodeLabel(64 + DX, 64 + DY), "A");
  click(w->cmdNext2);
  EXPECT_EQ(w->Step, 3);
  click(w->cmdPrev3);
  click(w->cmdPrev2);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(questions(), 0);
}

TEST_F(Document, TheSaveQuestionComesOnlyForAChangedCircuit) {
  // No wire: never asked.
  w->mnuFileNew->trigger();
  EXPECT_EQ(questions(), 0);
  // An untitled drawing with a wire is asked about on New; No erases it, undoably.
  draw(OneUnknownFile, DX, DY);
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->mnuFileNew->trigger();
  ASSERT_EQ(questions(), 1);
  EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::Information);
  EXPECT_EQ(fakes.messageBox.shown.back().buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(w->Cct.WiresInUse(), 0);
  EXPECT_EQ(w->panelText(2).left(11), " Wire Tool.");
  EXPECT_TRUE(w->Toolbar->ButtonEnabled(8));
  tool(8);
  EXPECT_EQ(w->Cct.WiresInUse(), 7);
  EXPECT_EQ(w->Cct.ElementsInUse(), 3);
  EXPECT_TRUE(w->CctElement[3]->isVisible());
  // Yes with a cancelled save dialog: the exit does not happen.
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  EXPECT_FALSE(w->close());
  EXPECT_EQ(questions(), 2);
  // A named circuit, saved: no question; one value changed: the question.
  fakes.fileDialog.answers.push_back(path("one.nod"));
  ASSERT_TRUE(w->mnuFileSaveAs_Click());
  EXPECT_FALSE(NeedFileSave(w->Cct, w->CircuitFileName));
  tool(5);
  answers.push_back("30");
  click(w->CctElement[2]);
  fakes.messageBox.answers.push_back(MessageAnswer::Yes);
  EXPECT_TRUE(w->close());
  EXPECT_EQ(questions(), 3);
  EXPECT_TRUE(bytes(path("one.nod")).contains(",5,30\r\n"));
}

TEST_F(Document, FileFailuresChangeNothing) {
  draw(OneUnknownFile, DX, DY);
  const QByteArray before = CircuitFileText(w->Cct);
  // A file that does not parse: the message, and the drawing stays.
  writeBytes(path("bad.nod"), "3\n0,0,64\n");
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  fakes.fileDialog.answers.push_back(path("bad.nod"));
  w->mnuFileOpen->trigger();
  EXPECT_EQ(lastMessage(), "Unable to read file.  Keeping previous values.");
  EXPECT_EQ(CircuitFileText(w->Cct), before);
  EXPECT_EQ(w->windowTitle(), "Korvane - [untitled]");
  // A cancelled open dialog: nothing.
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->mnuFileOpen->trigger();
  EXPECT_EQ(CircuitFileText(w->Cct), before);
  // A save that cannot be written: the message; the circuit stays untitled.
  const QString nowhere = path("missing/folder/c.nod");
  fakes.fileDialog.answers.push_back(nowhere);
  EXPECT_FALSE(w->mnuFileSaveAs_Click());
  EXPECT_EQ(lastMessage(), "Error in mnuFileSave attempting to save file " + nowhere);
  EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::None);
  EXPECT_EQ(w->windowTitle(), "Korvane - [untitled]");
  // A recent file that is gone.
  fakes.fileDialog.answers.push_back(path("gone.nod"));
  ASSERT_TRUE(w->mnuFileSaveAs_Click());
  QFile::remove(path("gone.nod"));
  EXPECT_TRUE(NeedFileSave(w->Cct, w->CircuitFileName));
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->recentFiles->item(1)->trigger();
  EXPECT_EQ(lastMessage(), "File no longer exists.");
  EXPECT_EQ(fakes.messageBox.shown.back().icon, platform::MessageIcon::Exclamation);
  EXPECT_EQ(CircuitFileText(w->Cct), before);
}

TEST_F(Document, ANamedPipeIsRefusedAtOnceAndTheCircuitStays) {
  draw(OneUnknownFile, DX, DY);
  const QString pipePath = path("pipe.nod"), kept = path("kept.nod");
  for (const QString& p : {pipePath, kept}) {
    fakes.fileDialog.answers.push_back(p);
    ASSERT_TRUE(w->mnuFileSaveAs_Click());
  }
  const QByteArray before = CircuitFileText(w->Cct);
  platform::testing::ExpectPipeRefusedAtOnce(
      fakes, pipePath, w->mnuFileOpen, w->recentFiles->item(2), "Unable to read file.  Keeping previous values.", [&] {
        EXPECT_EQ(CircuitFileText(w->Cct), before);
        EXPECT_EQ(w->CircuitFileName, kept);
        EXPECT_EQ(w->recentFiles->item(1)->data().toString(), kept);
      });
}

TEST_F(Document, FirstStartUsesTheDefaultsAndStoresAllSettings) {
  fakes.settings.values.clear();
  open();
  EXPECT_TRUE(w->mnuSF[3]->isChecked());
  EXPECT_TRUE(w->mnuF[3]->isChecked());
  EXPECT_FALSE(w->mnuF[1]->isChecked());
  EXPECT_TRUE(w->mnuAName[1]->isChecked());
  EXPECT_TRUE(w->mnuDrawGrid->isChecked());
  EXPECT_TRUE(w->frInstruct1->isVisible());
  EXPECT_TRUE(w->cmdOKInstruct1->hasFocus());
  EXPECT_EQ(w->size(), QSize(667, 467));
  EXPECT_EQ(w->windowTitle(), "Korvane - [untitled]");
  EXPECT_FALSE(w->recentFiles->item(0)->isVisible());
  // Ticking the box keeps the panel away at the next start.
  click(w->chkInstructions);
  click(w->cmdOKInstruct1);
  EXPECT_FALSE(w->frInstruct1->isVisible());
  EXPECT_TRUE(w->close());
  for (const char* key : {"SigFigs", "FontIndex", "AutoNameIndex", "Instructions", "Form1 Width", "Form1 Height",
                          "Form1 Left", "Form1 Top", "Form2 Width", "Form2 Height", "Form2 Left", "Form2 Top"})
    EXPECT_FALSE(stored(key).isEmpty()) << key;
  EXPECT_EQ(stored("Instructions"), "False");
  EXPECT_EQ(stored("FontIndex"), "3");
  EXPECT_EQ(stored("Form1 Width"), "10005");
  EXPECT_EQ(stored("Form2 Height"), "4200");
}

TEST_F(Document, StoredSettingsAreTakenWhenTheyMakeSense) {
  auto set = [&](const char* key, const char* value) { fakes.settings.set("Korvane", "Parameters", key, value); };
  set("SigFigs", "5");
  set("FontIndex", "9");        // out of range: the default
  set("AutoNameIndex", "2");
  set("Instructions", "true");  // only "True" is true
  set("Form1 Width", "9000");
  set("Form1 Height", "6000");
  set("Form1 Left", "1500");
  set("Form1 Top", "1200");
  set("Form2 Width", "9000");
  set("Form2 Height", "3600");
  set("Form2 Left", "1500");
  set("Form2 Top", "7200");
  open();
  EXPECT_EQ(w->SigFigs, 5);
  EXPECT_TRUE(w->mnuSF[5]->isChecked());
  EXPECT_EQ(w->FontIndex, 3);
  EXPECT_TRUE(w->mnuF[3]->isChecked());
  EXPECT_TRUE(w->mnuAName[2]->isChecked());
  EXPECT_FALSE(w->frInstruct1->isVisible());
  EXPECT_EQ(w->size(), QSize(600, 400));
  EXPECT_EQ(w->pos(), QPoint(100, 80));
  EXPECT_EQ(results.geometry, QRect(100, 480, 600, 240));
  // One window too small: both get the default geometry.
  set("Form1 Width", "2999");
  open();
  EXPECT_EQ(w->size(), QSize(667, 467));
  // A left 1000 twips from the right edge still passes; one twip more does not.
  const int sw = QGuiApplication::primaryScreen()->geometry().width() * 15;
  set("Form1 Width", "9000");
  set("Form1 Left", QByteArray::number(sw - 1000).constData());
  open();
  EXPECT_EQ(w->size(), QSize(600, 400));
  set("Form1 Left", QByteArray::number(sw - 999).constData());
  open();
  EXPECT_EQ(w->size(), QSize(667, 467));
  set("SigFigs", "abc");
  open();
  EXPECT_EQ(w->SigFigs, 3);
}

TEST_F(Document, MenusFollowTheStep) {
  draw(SampleFile, DX, DY);
  w->mnuOptions->aboutToShow();
  EXPECT_TRUE(w->mnuCenter->isEnabled());
  EXPECT_TRUE(w->mnuSigFigs->isEnabled());
  click(w->cmdNext1);
  w->mnuOptions->aboutToShow();
  EXPECT_FALSE(w->mnuCenter->isEnabled());
  EXPECT_TRUE(w->mnuFont->isEnabled());
  nameNodes(SampleFile, DX, DY);
  click(w->cmdNext2);
  w->mnuOptions->aboutToShow();
  EXPECT_FALSE(w->mnuSigFigs->isEnabled());
  EXPECT_FALSE(w->mnuAutoName->isEnabled());
  EXPECT_FALSE(w->mnuFont->isEnabled());
  EXPECT_TRUE(w->mnuDrawGrid->isEnabled());
  // The grid option toggles in any step; steps 2 and 3 never show the grid.
  w->mnuDrawGrid->trigger();
  EXPECT_FALSE(w->mnuDrawGrid->isChecked());
  w->mnuFile->aboutToShow();
  EXPECT_EQ(w->panelText(2), " Start a new circuit, open or save an existing circuit, or exit the program ");
  EXPECT_TRUE(w->mnuFilePrint->isEnabled());
  w->mnuFilePrint->trigger();
  EXPECT_EQ(results.reportsShown, 1);
  click(w->cmdPrev3);
  w->mnuFile->aboutToShow();
  EXPECT_FALSE(w->mnuFilePrint->isEnabled());
  // New hides the equation window and returns to step 1.
  fakes.messageBox.answers.push_back(MessageAnswer::No);
  w->mnuFileNew->trigger();
  EXPECT_EQ(w->Step, 1);
  EXPECT_TRUE(w->picToolBox->isVisible());
  EXPECT_GE(results.equationsHidden, 2);
  for (size_t i = 1; i < w->lblNode.size(); ++i) EXPECT_FALSE(w->lblNode[i]->isVisible());
}

TEST_F(Document, ResultWindowsReachTheEditorThroughItsHost) {
  solve(SampleFile, DX, DY);
  ASSERT_FALSE(HasFatalFailure());
  EditorHost& host = *w;
  EXPECT_EQ(host.analysis().UnknownCount, 0);
  host.ViewCircuit(3);
  EXPECT_EQ(host.viewMode(), 3);
  EXPECT_DOUBLE_EQ(host.powerDelivered(), 1.5);
  host.ViewCircuit(4);
  EXPECT_EQ(host.viewMode(), 3);
  // The picture is cut to the circuit with its labels and a margin of 6.
  host.ViewCircuit(0);
  const QImage pic = host.circuitPicture();
  const QRect labels = w->lblBatRes[3]->geometry();  // right of the rightmost element
  EXPECT_EQ(pic.width(), labels.right() + 1 - int(DX - 16) + 12 + 2);
  // The left wire above the battery, red: the battery's branch joins the supernode.
  EXPECT_EQ(pic.pixelColor(6 + 16, 6 + 2), platform::paletteColor(12));
  EXPECT_EQ(pic.pixelColor(6 + 16 + 96, 6 + 8), platform::paletteColor(9));  // the right wire
  // Closing the equation window goes back to naming, like "< Prev".
  host.cmdPrev3_Click();
  EXPECT_EQ(w->Step, 2);
  EXPECT_EQ(host.viewMode(), 0);
  EXPECT_EQ(results.equationsHidden, 1);
}

TEST_F(Document, HelpTopicsHavePagesOfTheirOwn) {
  registerHelpPages();
  EXPECT_FALSE(platform::helpPagePath(HelpProgramTopic()).isEmpty());
  EXPECT_FALSE(platform::helpPagePath(HelpTheoryTopic()).isEmpty());
  EXPECT_EQ(w->mnuHelpAbout->text(), "&About Korvane");
}
