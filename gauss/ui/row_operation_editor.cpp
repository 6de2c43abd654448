// The row-operation editor: the three operations chosen, tested, confirmed or
// cancelled, clicks on the coefficients, and the assistant's next step.
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "gauss/core/assistant.h"
#include "gauss/ui/assist_window.h"
#include "gauss/ui/form1.h"
#include "gauss/ui/form1_shared.h"
#include "gauss/ui/widgets.h"

namespace gauss {

void Form1::cmdManual_Click() {
  picManAuto->hide();
  Picture1->show();
  Picture2->hide();
  // The pictures' fonts are costly to load at start-up, and the area is hidden until now.
  if (imgERO1->pixmap().isNull()) {
    int which = 1;
    for (ClickableImage* img : {imgERO1, imgERO2, imgERO3}) img->setPixmap(eroPicture(which++));
  }
  picManual->show();
}

void Form1::enableRowOperationMenus(bool on) {
  mnuFile->menuAction()->setEnabled(on);
  mnuNumber->menuAction()->setEnabled(on);
  mnuRestart->setEnabled(on);
  mnuFileSaveAs->setEnabled(on);
  mnuFilePrint->setEnabled(on);
}

void Form1::openingSteps() {
  Picture1->hide();
  Picture2->show();
  cmdGo->show();
  cmdAssist->hide();
  enableRowOperationMenus(false);
}

void Form1::closingSteps() {
  Picture1->show();
  Picture2->hide();
  cmdOK->hide();
  cmdUndo->hide();
  cmdAssist->show();
  enableRowOperationMenus(true);
}

void Form1::showOperationFrame(QGroupBox* shown) {
  for (QGroupBox* f : {ERO1Fram, ERO2Fram, ERO3Fram}) f->setVisible(f == shown);
}

void Form1::imgERO1_Click() {
  ERO1Num->setText(QStringLiteral("1"));
  Ops.NumberTyped = true;
  showOperationFrame(ERO1Fram);
  openingSteps();
}

void Form1::imgERO2_Click() {
  ERO2Num->setText(QStringLiteral("0"));
  Ops.NumberTyped = true;
  showOperationFrame(ERO2Fram);
  openingSteps();
}

void Form1::imgERO3_Click() {
  cmdGo->setText(QStringLiteral("OK"));
  showOperationFrame(ERO3Fram);
  openingSteps();
}

void Form1::Coeff_Click(int Index) {
  if (Index < 0 || Index >= boxCount()) return;
  ERO1Num->setText(Coeff[Index]->text());
  ERO2Num->setText(Coeff[Index]->text());
  Ops.PickCoefficient(Augmented, NumEquations, Index);
}

void Form1::picEqs_MouseDown(float X, float Y) {
  const int k = HitTestBox(X, Y, ScaleFactor, NumEquations);
  if (k >= 0) Coeff_Click(k);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // Only keys that type a character count: moving the caret or pressing
  // Shift must not swap a clicked exact value for its rounded text.
  if (event->type() == QEvent::KeyPress && (watched == ERO1Num || watched == ERO2Num)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && cmdGo->isVisible()) {
      cmdGo->click();
      return true;
    }
    if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) Ops.NumberBoxTouched();
  }
  return QMainWindow::eventFilter(watched, event);
}

void Form1::cmdGo_Click() {
  const int n = NumEquations;
  const bool ero1 = !ERO1Fram->isHidden(), ero2 = !ERO2Fram->isHidden(), ero3 = !ERO3Fram->isHidden();
  int rowA = Ops.RowA, rowB = Ops.RowB;
  for (int i = 1; i <= n; ++i) {
    if (ero1 && ERO1[i - 1]->isChecked()) rowA = i;
    if (ero2 && ERO2a[i - 1]->isChecked()) rowA = i;
    if (ero3 && ERO3a[i - 1]->isChecked()) rowA = i;
    if (ero2 && ERO2b[i - 1]->isChecked()) rowB = i;
    if (ero3 && ERO3b[i - 1]->isChecked()) rowB = i;
  }
  const bool divide = ERO1Op[1]->isChecked();
  const int sign = ERO2Op[0]->isChecked() ? 1 : -1;

  if (!ero1 && !ero2) {
    Ops.Swap(Augmented, n, rowA, rowB);
    showBoxesFromMatrix();
    TextBoxWidthCheck();
    cmdAssist->show();
    enableRowOperationMenus(true);
    Picture1->show();
    Picture2->hide();
    cmdGo->setText(QStringLiteral("Test"));
    return;
  }
  const EroOutcome o = ero1 ? Ops.TestEro1(Augmented, n, rowA, divide, ERO1Num->text())
                            : Ops.TestEro2(Augmented, n, rowA, rowB, sign, ERO2Num->text());
  if (!o.ok) {
    showMessage(o.message, platform::MessageIcon::Exclamation);
    return;
  }
  for (int j = 1; j <= n + 1; ++j) Temp[BoxIndex(o.row, j, n)]->setText(o.previewTexts[j - 1]);
  LArrow[o.row - 1]->show();
  RowMess[o.row - 1]->setText(o.rowMessage);
  cmdUndo->show();
  cmdOK->show();
  showOperationFrame(nullptr);
  cmdGo->hide();
  cmdGo->setText(QStringLiteral("Test"));
}

void Form1::cmdOK_Click() {
  const int n = NumEquations, row = Ops.RowA;
  for (int j = 1; j <= n + 1; ++j) {
    const int k = BoxIndex(row, j, n);
    Coeff[k]->setText(Temp[k]->text());
    Coeff[k]->setCursorPosition(0);
    Temp[k]->clear();
  }
  TextBoxWidthCheck();
  RowMess[row - 1]->clear();
  LArrow[row - 1]->hide();
  closingSteps();
}

void Form1::cmdUndo_Click() {
  const int n = NumEquations, row = Ops.RowA;
  for (int j = 1; j <= n + 1; ++j) Temp[BoxIndex(row, j, n)]->clear();
  Ops.Cancel(Augmented, n);
  RowMess[row - 1]->clear();
  LArrow[row - 1]->hide();
  closingSteps();
}

void Form1::cmdAssist_Click() {
  const int n = NumEquations;
  const AssistStep step = AssistNextStep(Augmented, n);
  if (step.kind == AssistKind::Refused) {
    showMessage(QString::fromLatin1(kAssistOverflow), platform::MessageIcon::Exclamation);
    return;
  }
  if (!assistWindow) assistWindow = new Assist(this);
  // Screen position from the window's outer corner and the area's place in the client.
  const QPoint area = picManual->mapTo(this, QPoint(0, 0));
  const float s = ScaleFactor;
  const TwipRect m = layout_.picManual;
  const QPoint origin = frameGeometry().topLeft() + area;
  assistWindow->place(static_cast<float>(platform::pixelsToTwips(origin.x())) + 210,
                      static_cast<float>(platform::pixelsToTwips(origin.y())) + 860, m.width - 360,
                      m.height - 360, layout_.cmdAssist.left - 15 - 120, layout_.cmdAssist.top - 15 - 120,
                      s * 4215, s * 10);
  const QString shownLabel = QString(step.label).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (step.kind == AssistKind::Done) {
    assistWindow->label1->setText(shownLabel);
    assistWindow->showModal();
    return;
  }
  const bool preview = step.kind != AssistKind::Interchange;
  if (preview) {
    for (int j = 1; j <= n + 1; ++j) Temp[BoxIndex(step.previewRow, j, n)]->setText(step.previewTexts[j - 1]);
    LArrow[step.previewRow - 1]->show();
    RowMess[step.previewRow - 1]->setText(step.rowMessage);
  }
  assistWindow->label1->setText(shownLabel);
  CoeffBox* marked = Coeff[step.highlightBox];
  QPalette p = marked->palette();
  p.setColor(QPalette::Base, platform::paletteColor(14));
  marked->setPalette(p);
  assistWindow->showModal();
  p.setColor(QPalette::Base, platform::paletteColor(15));
  marked->setPalette(p);
  if (preview)
    for (int k = 0; k < boxCount(); ++k) Temp[k]->clear();
  showBoxesFromMatrix();
  TextBoxWidthCheck();
  if (preview) {
    RowMess[step.previewRow - 1]->clear();
    LArrow[step.previewRow - 1]->hide();
  }
}

}  // namespace gauss
