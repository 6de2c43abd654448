#include "zephran/ui/form1.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "shared/forms/form_geometry.h"
#include "zephran/ui/calculator.h"
#include "zephran/ui/form2.h"

namespace zephran {

namespace {
constexpr double kClientWidth = 7635, kClientHeight = 3660;
const char* const kOpCaptions[6] = {"z = x + y", "z = x - y", "z = x * y", "z = x / y", "z = 1 / x", "z = x ^ y"};
}  // namespace

Form1::Form1(Calculator& calculator, QWidget* parent) : QMainWindow(parent), calculator_(calculator) {
  setWindowTitle(QStringLiteral("Zephran - basic version"));
  setWindowIcon(QIcon(programIcon()));
  auto* client = new QWidget(this);
  setCentralWidget(client);

  mnuView = menuBar()->addAction(QStringLiteral("&Switch to stack calculator"));
  mnuSigFigs = addSigFigsMenu(menuBar(), this, [this](int k) { mnuSF_Click(k); });
  mnuHelp = addHelpMenu(menuBar(), this);
  connect(mnuView, &QAction::triggered, this, &Form1::mnuView_Click);

  frX = numberRow(QStringLiteral("x ="), 120, XT, QStringLiteral("first number"));
  frY = numberRow(QStringLiteral("y ="), 900, YT, QStringLiteral("second number"));

  for (int i = 0; i < 6; ++i) {
    Op[i] = commandButton(client, QString::fromLatin1(kOpCaptions[i]), 240 + 1500 * (i / 2),
                          1740 + 450 * (i % 2), 1380, 375, opToolTip(i));
    connect(Op[i], &QPushButton::clicked, this, [this, i] { Op_Click(i); });
  }
  optDegs = angleOption(client, QStringLiteral("degrees"), 4860, 1740, QStringLiteral("express all angles in degrees"));
  optRads = angleOption(client, QStringLiteral("radians"), 6180, 1740, QStringLiteral("express all angles in radians"));
  optDegs->setChecked(true);
  connect(optDegs, &QRadioButton::toggled, this, [this](bool on) { if (on) optDegs_Click(); });
  connect(optRads, &QRadioButton::toggled, this, [this](bool on) { if (on) optRads_Click(); });
  cmdZtoX = commandButton(client, QStringLiteral("z => x"), 4860, 2190, 1200, 375, QStringLiteral("move z into x"));
  cmdClearAll = commandButton(client, QStringLiteral("clear x, y, z"), 6180, 2190, 1335, 375, QString());
  connect(cmdZtoX, &QPushButton::clicked, this, &Form1::cmdZtoX_Click);
  connect(cmdClearAll, &QPushButton::clicked, this, &Form1::cmdClearAll_Click);
  // Made after the buttons, so the Tab key goes from y to the buttons and then to z.
  frZ = numberRow(QStringLiteral("z ="), 2760, ZT, QStringLiteral("resulting number"));
  for (int k = 1; k <= 4; ++k) {
    ZT[k]->setReadOnly(true);
    connect(XT[k], &QLineEdit::textChanged, this, [this, k] { XT_Change(k); });
    connect(YT[k], &QLineEdit::textChanged, this, [this, k] { YT_Change(k); });
  }

  fixWindowSize(this, kClientWidth, kClientHeight);
  Form_Load();
}

QGroupBox* Form1::numberRow(const QString& name, double top, std::array<QLineEdit*, 5>& boxes, const QString& whose) {
  auto* frame = new QGroupBox(centralWidget());
  frame->setGeometry(shared::twipsRect(120, top, 7395, 675));
  const double line = 210;
  textLabel(frame, name, 60, line, 480);
  boxes[1] = numberBox(frame, 600, line, 1380, QStringLiteral("real part of ") + whose);
  textLabel(frame, QStringLiteral("+"), 1995, line, 255);
  boxes[2] = numberBox(frame, 2265, line, 1380, QStringLiteral("imaginary part of ") + whose);
  textLabel(frame, QStringLiteral("i  ="), 3660, line, 480);
  boxes[3] = numberBox(frame, 4155, line, 1380, QStringLiteral("magnitude of ") + whose);
  angleSign(frame, 5550, line);
  boxes[4] = numberBox(frame, 5820, line, 1380, QStringLiteral("angle of ") + whose);
  return frame;
}

void Form1::Form_Load() {
  AutoConvert = true;
  if (calculator_.SigFigs == 0) calculator_.SigFigs = 6;
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void Form1::Form_Activate() { mnuSF_Click(calculator_.SigFigs); }

void Form1::mnuSF_Click(int Index) {
  mnuSigFigs.check(Index);
  calculator_.SigFigs = Index;
  AutoConvert = false;
  reformatBoxes(XNumber, XT.data(), Index);
  reformatBoxes(YNumber, YT.data(), Index);
  reformatBoxes(ZNumber, ZT.data(), Index);
  AutoConvert = true;
}

void Form1::operandChanged(ComplexNumber& n, std::array<QLineEdit*, 5>& boxes, int Index) {
  if (!AutoConvert) return;
  AutoConvert = false;
  for (int k = 1; k <= 4; ++k) ZT[k]->clear();
  ZNumber = {};
  convertTyped(n, boxes.data(), Index, unitOf(optDegs), calculator_.SigFigs);
  AutoConvert = true;
}

void Form1::XT_Change(int Index) { operandChanged(XNumber, XT, Index); }
void Form1::YT_Change(int Index) { operandChanged(YNumber, YT, Index); }

void Form1::Op_Click(int Index) {
  ComplexNumber z;
  const OpStatus status = Operate(Index, unitOf(optDegs), XNumber, YNumber, z);
  if (status != OpStatus::Ok) {
    showFailure(status);
    return;
  }
  ZNumber = z;
  for (int k = 1; k <= 4; ++k) ZT[k]->setText(FormatSF(ZNumber.at(k), calculator_.SigFigs));
}

void Form1::cmdZtoX_Click() {
  if (ZNumber.ang != 0) {
    ZNumber.ang = ReduceToOneTurn(unitOf(optDegs), ZNumber.ang);
    ZT[4]->setText(FormatSF(ZNumber.ang, calculator_.SigFigs));
  }
  AutoConvert = false;
  for (int k = 1; k <= 4; ++k) {
    XT[k]->setText(ZT[k]->text());
    YT[k]->clear();
    ZT[k]->clear();
  }
  XNumber = ZNumber;
  YNumber = {};
  ZNumber = {};
  AutoConvert = true;
}

void Form1::cmdClearAll_Click() {
  AutoConvert = false;
  for (int k = 1; k <= 4; ++k) {
    XT[k]->clear();
    YT[k]->clear();
    ZT[k]->clear();
  }
  XNumber = YNumber = ZNumber = {};
  AutoConvert = true;
}

void Form1::convertAngles(bool toDegrees) {
  AutoConvert = false;
  convertAngleBox(XNumber, XT[4], toDegrees, calculator_.SigFigs);
  convertAngleBox(YNumber, YT[4], toDegrees, calculator_.SigFigs);
  convertAngleBox(ZNumber, ZT[4], toDegrees, calculator_.SigFigs);
  AutoConvert = true;
}

void Form1::optDegs_Click() { convertAngles(true); }
void Form1::optRads_Click() { convertAngles(false); }

void Form1::mnuView_Click() { calculator_.switchWindows(this, calculator_.stack()); }

void Form1::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  calculator_.endProgram();
}

}  // namespace zephran
