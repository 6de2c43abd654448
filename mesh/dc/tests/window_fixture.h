#pragma once
// The loop analysers' main window driven as a student works: tools from the
// toolbar, loops dragged with the mouse, values typed into the prompts, and
// the grids and labels read back. Prompts, message boxes and file dialogs
// are answered by the fakes.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <functional>
#include <memory>

#include "circuit_fixture.h"
#include "mesh/dc/circuit_file.h"
#include "mesh/dc/ui/mesh_window.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/status_bar.h"
#include "platform/image_list.h"
#include "platform/toolbar.h"
#include "platform/testing/fake_services.h"
#include "platform/testing/named_pipe.h"
#include "platform/testing/window_keys.h"
#include "shared/forms/report_form.h"
#include "shared/forms/custom_input_box.h"
#include "shared/forms/modal_runner.h"
#include "shared/forms/recent_file_menu.h"

namespace mesh::testing {

class MeshWindowTest : public ::testing::Test {
 protected:
  explicit MeshWindowTest(const MeshWindowVariant& v) : variant_(v) {}

  void SetUp() override {
    QLocale::setDefault(QLocale::c());
    platform::Timer::setAllManual(true);
    reopen();
  }
  void TearDown() override {
    w.reset();
    platform::Timer::setAllManual(false);
  }
  void reopen() {
    w = std::make_unique<Form1>(variant_);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  }

  platform::testing::FakeServices fakes;
  // Answers of the value prompts in order; none left: Cancel.
  std::deque<QString> answers;
  std::vector<QString> prompts, offered;
  shared::ScopedModalRunner runner{[this](QDialog& d) {
    auto* box = qobject_cast<shared::CustomInputBox*>(&d);
    if (!box) {
      d.accept();
      return;
    }
    prompts.push_back(box->Label1->text());
    offered.push_back(box->txtInput->text());
    if (answers.empty()) {
      box->reject();
      return;
    }
    box->txtInput->setText(answers.front());
    answers.pop_front();
    box->accept();
  }};
  std::unique_ptr<Form1> w;
  QTemporaryDir files;

  void tool(ToolRole r) { QTest::mouseClick(w->Toolbar->button(w->toolOf(r)), Qt::LeftButton); }
  void undo() { QTest::mouseClick(w->Toolbar->button(w->undoButton()), Qt::LeftButton); }
  bool undoEnabled() const { return w->Toolbar->ButtonEnabled(w->undoButton()); }
  void drag(QPoint from, QPoint to) {
    QTest::mousePress(w->drawing, Qt::LeftButton, {}, from);
    QTest::mouseMove(w->drawing, (from + to) / 2);
    QTest::mouseMove(w->drawing, to);
    QTest::mouseRelease(w->drawing, Qt::LeftButton, {}, to);
  }
  void loop(QPoint from, QPoint to) {
    tool(ToolRole::Loop);
    drag(from, to);
  }
  void press(QPoint at) { QTest::mouseClick(w->drawing, Qt::LeftButton, {}, at); }
  // Places an element with a tool and answers its prompt; the slot taken, 0 when refused.
  int place(ToolRole r, QPoint at, const QString& answer) {
    tool(r);
    std::array<int, kElementSlots + 1> kinds;
    for (int j = 0; j <= kElementSlots; ++j) kinds[j] = w->c.Elements[j].kind;
    answers.push_back(answer);
    press(at);
    for (int j = 1; j <= w->c.ElementSlotCount; ++j)
      if (kinds[j] == kFree && w->c.Elements[j].kind != kFree) return j;
    answers.pop_back();
    return 0;
  }
  void clickElement(int slot) {
    QTest::mouseClick(w->CctElement[slot], Qt::LeftButton, {}, QPoint(16, 16));
  }
  void clickLabel(int slot) { QTest::mouseClick(w->lblBatRes[slot], Qt::LeftButton, {}, QPoint(2, 2)); }
  // Drags element `slot` with the Move tool so that its centre lands near `to`.
  void dragElement(int slot, QPoint to) {
    tool(ToolRole::Move);
    QWidget* pic = w->CctElement[slot];
    QTest::mousePress(pic, Qt::LeftButton, {}, QPoint(16, 16));
    const QPoint p = pic->mapFrom(w->drawing, to);
    QTest::mouseMove(pic, p);
    QTest::mouseRelease(pic, Qt::LeftButton, {}, p);
  }
  // The report window from the keyboard: Tab reaches Copy and Close, Esc closes it.
  void expectReportKeyboard() {
    w->mnuFilePrint_Click();
    shared::frmReport& r = *w->report;
    ASSERT_TRUE(platform::testing::ActivateWindow(r));
    platform::testing::ExpectTabRing({r.RichTextBox1, r.cmdCopyToClipboard, r.cmdReportClose});
    platform::testing::ExpectEscapeCloses(r, {r.RichTextBox1, r.cmdCopyToClipboard, r.cmdReportClose}, [&] {
      w->mnuFilePrint_Click();
      ASSERT_TRUE(platform::testing::ActivateWindow(r));
    });
  }
  // With the circuit drawn and saved in folder: a named pipe of the
  // program's extension is refused at once by Open and by its recent item,
  // and the circuit stays.
  void expectPipeRefused(const QString& folder, const QString& extension) {
    const QString pipePath = folder + "/pipe." + extension, kept = folder + "/kept." + extension;
    for (const QString& p : {pipePath, kept}) {
      fakes.fileDialog.answers = {p};
      w->mnuFileSaveAs->trigger();
    }
    const QString title = w->windowTitle();
    const int loops = w->c.LoopCount;
    const QStringList equation = eqnRow(0);
    platform::testing::ExpectPipeRefusedAtOnce(
        fakes, pipePath, w->mnuFileOpen, w->recentFiles->item(2), "Unable to read file.  Keeping previous values.", [&] {
          EXPECT_EQ(w->windowTitle(), title);
          EXPECT_EQ(w->c.LoopCount, loops);
          EXPECT_EQ(eqnRow(0), equation);
          EXPECT_EQ(w->recentFiles->item(1)->data().toString(), kept);
        });
  }
  QString eqn(int r, int c) const { return w->EqnGrid->TextMatrix(r, c); }
  QString answer(int r, int c) const { return w->AnswerGrid->TextMatrix(r, c); }
  QStringList eqnRow(int r) const {
    QStringList out;
    for (int c = 0; c < w->EqnGrid->Cols(); ++c) out << eqn(r, c);
    return out;
  }
  QStringList answerRow(int r) const {
    QStringList out;
    for (int c = 0; c < w->AnswerGrid->Cols(); ++c) out << answer(r, c);
    return out;
  }
  void clickCell(int row, int col) {
    const QPoint at = w->EqnGrid->viewport()->mapFrom(w->EqnGrid, w->EqnGrid->cellRect(row, col).center());
    QTest::mouseClick(w->EqnGrid->viewport(), Qt::LeftButton, {}, at);
  }
  QString label(int slot) const { return w->lblBatRes[slot]->text(); }
  QString hint() const { return w->StatusBar1->PanelText(2); }
  std::vector<QString> messages() const {
    std::vector<QString> out;
    for (const auto& m : fakes.messageBox.shown) out.push_back(m.text);
    return out;
  }
  // Writes a circuit built in its slots to a file and opens it with File, Open.
  void openBuilt(const std::function<void(CircuitState&)>& build) {
    CircuitState built(*w->c.variant);
    build(built);
    const QString file = files.filePath(QStringLiteral("built"));
    ASSERT_TRUE(SaveCircuitFile(built, file));
    fakes.fileDialog.answers = {file};
    w->mnuFileOpen->trigger();
  }
  // What the window system would hand a click at a point of the client area.
  QWidget* widgetAt(QPoint inClient) const { return w->childAt(w->client->mapTo(w.get(), inClient)); }
  void clickAt(QPoint inClient) {
    QWidget* target = widgetAt(inClient);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(w->client, inClient));
  }
  // Scrolls each cell of both grids into view as the grids' scroll bars do,
  // and finds it whole inside the window with nothing lying over it.
  void expectEveryCellReachable() {
    for (platform::Grid* g : {w->EqnGrid, w->AnswerGrid}) {
      for (int r = 0; r < g->Rows(); ++r) {
        for (int col = 0; col < g->Cols(); ++col) {
          g->ensureVisible(r, col);
          const QRect cell = g->cellRect(r, col);
          const QRect shown(g->viewport()->mapTo(g, QPoint(0, 0)), g->viewport()->size());
          const QRect inClient(g->mapTo(w->client, cell.topLeft()), cell.size());
          EXPECT_TRUE(shown.contains(cell)) << g->objectName().toStdString() << " " << r << "," << col;
          EXPECT_TRUE(w->client->rect().contains(inClient)) << g->objectName().toStdString() << " " << r << "," << col;
          EXPECT_EQ(widgetAt(inClient.center()), g->viewport()) << g->objectName().toStdString() << " " << r << "," << col;
        }
      }
    }
  }
  // Each heading of the strip whole, over its own area.
  void expectHeadingsWhole() {
    for (int i = 1; i <= 3; ++i)
      EXPECT_GE(w->StatusBar2->panelRect(i).width(), w->StatusBar2->panelTextWidth(i)) << "heading " << i;
    EXPECT_GE(w->EqnGrid->x(), w->StatusBar2->panelRect(2).x());
    EXPECT_GE(w->AnswerGrid->x(), w->StatusBar2->panelRect(3).x());
  }
  void tick(int n = 1) {
    for (int k = 0; k < n; ++k) w->Timer->tick();
  }

 private:
  const MeshWindowVariant& variant_;
};

}  // namespace mesh::testing
