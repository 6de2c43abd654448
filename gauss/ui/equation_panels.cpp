// What the main window shows: its panels built and laid out by the one scale
// factor, and the matrix shown in the coefficient boxes.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "gauss/core/entry_check.h"
#include "gauss/core/number_text.h"
#include "gauss/ui/form1.h"
#include "gauss/ui/form1_shared.h"
#include "gauss/ui/widgets.h"
#include "shared/forms/form_geometry.h"

namespace gauss {

namespace {

const QString kNumberHint = QStringLiteral("Hint: click on a coefficient to copy it here");

void setGeometryTw(QWidget* w, const TwipRect& r) { w->setGeometry(shared::twipsRect(r.left, r.top, r.width, r.height)); }
void moveTw(QWidget* w, const TwipRect& r) { w->move(shared::twipsToPx(r.left), shared::twipsToPx(r.top)); }

QLabel* panelLabel(QWidget* parent, const QString& text, double top, double width, double points = 9,
                   bool bold = false) {
  auto* l = new QLabel(text, parent);
  l->setFont(uiFont(points, bold));
  l->setAlignment(Qt::AlignCenter);
  l->setGeometry(shared::twipsRect(0, top, width, 300 * points / 9));
  return l;
}

QPushButton* button(QWidget* parent, const QString& text, double left, double top, double width = kButtonWidth) {
  auto* b = new QPushButton(text, parent);
  b->setFont(uiFont(9));
  b->setAutoDefault(false);
  b->setGeometry(shared::twipsRect(left, top, width, kButtonHeight));
  return b;
}

QWidget* framedPanel(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Panel);
  f->setFrameShadow(QFrame::Raised);
  f->setLineWidth(1);
  return f;
}

struct PanelLine {
  const char* text;
  double top;
};

// A raised panel of the given size (twips) with centred lines of text.
QWidget* textPanel(QWidget* parent, double width, double height, std::initializer_list<PanelLine> lines) {
  QWidget* panel = framedPanel(parent);
  panel->resize(shared::twipsSize(width, height));
  for (const PanelLine& l : lines) panelLabel(panel, QString::fromUtf8(l.text), l.top, width);
  return panel;
}

}  // namespace

void Form1::buildStartPanel() {
  frHelp = new QGroupBox(client);
  frHelp->resize(shared::twipsSize(5535, 3855));
  const double w = 5535;
  auto* title = panelLabel(frHelp, kTitle, 240, w, 20, true);
  // The start page is the first paint: its title's letters are all the family's own.
  title->setFont(platform::withoutFallbackFamily(platform::makeFont(QStringLiteral("Times New Roman"), 20, true, true)));
  panelLabel(frHelp, QStringLiteral("Instructions"), 1020, w, 12, true);
  panelLabel(frHelp, QStringLiteral("Click on \"New system\" and then on the desired size"), 1680, w);
  panelLabel(frHelp, QStringLiteral("to start a new system of equations"), 1980, w);
  panelLabel(frHelp, QStringLiteral("or"), 2460, w);
  panelLabel(frHelp, QStringLiteral("Click on \"File,Open\" to open an existing file"), 2940, w);
}

void Form1::buildEquationPanel() {
  picEqs = new EquationPanel(client);
  picEqs->hide();
}

void Form1::buildSystemControls() {
  if (Coeff[0]) return;
  buildEquationBoxes();
  buildSmallPanels();
  buildManualControls();  // the tab order too: it needs the boxes and panels
  for (QPushButton* b : {cmdAutomatic, cmdChangesNotOK, cmdChangesOK, cmdEntryDone, cmdGo, cmdManual, cmdOK, cmdUndo})
    b->setFont(uiFont(9));
  connectSystemControls();
}

void Form1::buildEquationBoxes() {
  for (int k = 0; k < kMaxBoxes; ++k) {
    auto* box = new CoeffBox(k, picEqs);
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    setTextColour(box, blue());
    Coeff[k] = box;
    auto* t = new NumberLabel(picEqs);
    t->setAlignment(Qt::AlignCenter);
    setTextColour(t, red());
    t->hide();
    Temp[k] = t;
  }
  for (int k = 0; k < 16; ++k) {
    lblVar[k] = new QLabel(picEqs);
    lblVar[k]->hide();
  }
  for (int r = 0; r < 4; ++r) {
    LArrow[r] = new QLabel(QStringLiteral("\u2190"), picEqs);
    setTextColour(LArrow[r], red());
    LArrow[r]->hide();
    RowMess[r] = new QLabel(picEqs);
    setTextColour(RowMess[r], red());
  }
}

void Form1::buildSmallPanels() {
  picEntryDone = textPanel(client, 4335, 1815, {{"Enter or change coefficients now.", 300}, {"Press OK when done.", 600}});
  cmdEntryDone = button(picEntryDone, QStringLiteral("OK"), (4335 - kButtonWidth) / 2, 1080);
  picEntryDone->hide();

  picErrors = textPanel(client, 3855, 2175,
                        {{"The numbers shown in red", 240}, {"were editted.", 540}, {"Are these changes OK?", 960}});
  cmdChangesOK = button(picErrors, QStringLiteral("OK"), 720, 1440);
  cmdChangesNotOK = button(picErrors, QStringLiteral("Not OK"), 3855 - 720 - kButtonWidth, 1440);
  picErrors->hide();

  picManAuto = textPanel(client, 3855, 2535,
                         {{"Click on \"Manual\" to solve the system", 240},
                          {"step by step yourself,   or", 540},
                          {"click on \"Automatic\" to have the", 840},
                          {"program solve the system for you.", 1140}});
  cmdManual = button(picManAuto, QStringLiteral("Manual"), 480, 1740, 1095);
  cmdAutomatic = button(picManAuto, QStringLiteral("Automatic"), 3855 - 480 - 1095, 1740, 1095);
  picManAuto->hide();
}

void Form1::buildManualArea() {
  picManual = new QWidget(client);
  picManual->hide();
}

void Form1::buildManualControls() {
  Picture1 = framedPanel(picManual);
  Picture1Label = panelLabel(Picture1, QStringLiteral("Apply an Elementary Row Operation or ask for Assistance"),
                             120, 5175);
  imgERO1 = new ClickableImage(Picture1);
  imgERO2 = new ClickableImage(Picture1);
  imgERO3 = new ClickableImage(Picture1);
  const double imgLefts[3] = {360, 1905, 3450};
  ClickableImage* imgs[3] = {imgERO1, imgERO2, imgERO3};
  for (int i = 0; i < 3; ++i) {
    imgs[i]->setGeometry(shared::twipsToPx(imgLefts[i]), shared::twipsToPx(600), 91, 65);
    imgs[i]->setCursor(Qt::PointingHandCursor);
  }

  cmdAssist = button(picManual, QStringLiteral("Assist"), 0, 840);

  Picture2 = new QWidget(picManual);
  Picture2->hide();
  const auto frame = [](QWidget* parent, const QString& title) {
    auto* f = new QGroupBox(title, parent);
    return f;
  };
  ERO1Fram = frame(Picture2, QStringLiteral("ERO # 1"));
  ERO2Fram = frame(Picture2, QStringLiteral("ERO # 2"));
  ERO3Fram = frame(Picture2, QStringLiteral("ERO # 3"));
  Frame1 = frame(ERO1Fram, QString());
  Frame4 = frame(ERO1Fram, QString());
  Frame3 = frame(ERO2Fram, QString());
  ERO2pm = frame(ERO2Fram, QString());
  Frame6 = frame(ERO2Fram, QString());
  Frame8 = frame(ERO3Fram, QString());
  Frame5 = frame(ERO3Fram, QString());

  const auto rows = [](QGroupBox* parent, std::array<QRadioButton*, 4>& group) {
    for (int r = 0; r < 4; ++r) group[r] = new QRadioButton(QStringLiteral("R") + QString::number(r + 1), parent);
  };
  rows(Frame1, ERO1);
  rows(Frame3, ERO2a);
  rows(Frame6, ERO2b);
  rows(Frame8, ERO3a);
  rows(Frame5, ERO3b);
  // The operator signs are drawn in the Symbol font: the asterisk shows as
  // the multiplication sign.
  ERO1Op[0] = new QRadioButton(QStringLiteral("\u00D7"), Frame4);
  ERO1Op[1] = new QRadioButton(platform::symbolToUnicode(QStringLiteral("/")), Frame4);
  ERO2Op[0] = new QRadioButton(platform::symbolToUnicode(QStringLiteral("+")), ERO2pm);
  ERO2Op[1] = new QRadioButton(platform::symbolToUnicode(QStringLiteral("-")), ERO2pm);
  ERO1Op[1]->setChecked(true);
  ERO2Op[1]->setChecked(true);
  // The options are narrow; a small gap keeps the sign beside its circle in sight.
  for (QRadioButton* o : {ERO1Op[0], ERO1Op[1], ERO2Op[0], ERO2Op[1]})
    o->setStyleSheet(QStringLiteral("QRadioButton { spacing: 2px; }"));

  ERO1Num = new NumberBox(ERO1Fram);
  ERO2Num = new NumberBox(ERO2Fram);
  for (QLineEdit* e : {ERO1Num, ERO2Num}) {
    e->setToolTip(kNumberHint);
    e->setAlignment(Qt::AlignCenter);
  }
  const char* const lablTexts[3] = {"inter-", "change", "with"};
  for (int i = 0; i < 3; ++i) {
    Labl15to17[i] = new QLabel(QString::fromLatin1(lablTexts[i]), ERO3Fram);
    Labl15to17[i]->setAlignment(Qt::AlignCenter);
  }

  cmdGo = button(Picture2, QStringLiteral("Test"), 0, 0);
  cmdOK = button(Picture2, QStringLiteral("OK"), 0, 0);
  cmdUndo = button(Picture2, QStringLiteral("Cancel"), 0, 0);
  cmdOK->hide();
  cmdUndo->hide();

  // Tab follows the reading order of each area: the boxes, the panels'
  // buttons, the pictures left to right, then Assist; in an operation frame
  // rows, sign, number, second rows, buttons.
  std::vector<QWidget*> order(Coeff.begin(), Coeff.end());
  order.insert(order.end(), {cmdEntryDone, cmdChangesOK, cmdChangesNotOK, cmdManual, cmdAutomatic});
  order.insert(order.end(), {imgERO1, imgERO2, imgERO3, cmdAssist});
  const auto add = [&order](std::initializer_list<QWidget*> ws) { order.insert(order.end(), ws); };
  const auto addRows = [&order](const std::array<QRadioButton*, 4>& g) { order.insert(order.end(), g.begin(), g.end()); };
  addRows(ERO1);
  add({ERO1Op[0], ERO1Op[1], ERO1Num});
  addRows(ERO2a);
  add({ERO2Op[0], ERO2Op[1], ERO2Num});
  addRows(ERO2b);
  addRows(ERO3a);
  addRows(ERO3b);
  add({cmdGo, cmdOK, cmdUndo});
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void Form1::applyLayout() {
  const GaussLayout& g = layout_;
  const int n = NumEquations;
  moveTw(frHelp, g.frHelp);
  // Until a system is set up only the start panel shows; the rest is laid
  // out, fonts and all, with the first system, before it is shown.
  if (n == 0) return;
  setGeometryTw(picEqs, g.picEqs);
  moveTw(picEntryDone, g.picEntryDone);
  moveTw(picErrors, g.picErrors);
  moveTw(picManAuto, g.picManAuto);
  setGeometryTw(picManual, g.picManual);
  picEqs->setBracket(g.LineT, g.LineM, g.LineB);

  const QFont boxFont = uiFont(g.coeffFont);
  for (int k = 0; k < BoxCount(n) && k < kMaxBoxes; ++k) {
    setGeometryTw(Coeff[k], g.Coeff[k]);
    setGeometryTw(Temp[k], g.Temp[k]);
    Coeff[k]->setBaseFont(boxFont);
    Temp[k]->setBaseFont(boxFont);
  }
  for (int k = 0; k < n * n && k < 16; ++k) {
    lblVar[k]->setText(VarLabel[k % n]);
    lblVar[k]->setFont(boxFont);
    lblVar[k]->adjustSize();
    moveTw(lblVar[k], g.lblVar[k]);
  }
  const int messWidth = picEqs->width() - shared::twipsToPx(g.RowMess[0].left);
  for (int r = 0; r < 4; ++r) {
    RowMess[r]->setFont(boxFont);
    RowMess[r]->setGeometry(shared::twipsToPx(g.RowMess[r].left), shared::twipsToPx(g.RowMess[r].top),
                            std::max(1, messWidth), QFontMetrics(boxFont).height() + 4);
    LArrow[r]->setFont(boxFont);
    LArrow[r]->adjustSize();
    moveTw(LArrow[r], g.LArrow[r]);
  }

  setGeometryTw(Picture1, g.Picture1);
  setGeometryTw(Picture2, g.Picture2);
  moveTw(cmdAssist, g.cmdAssist);
  const QFont frameFont = uiFont(g.frameFont);
  const QFont optionFont = uiFont(g.optionFont);
  setGeometryTw(ERO1Fram, g.ERO1Fram);
  setGeometryTw(ERO2Fram, g.ERO2Fram);
  setGeometryTw(ERO3Fram, g.ERO3Fram);
  for (QGroupBox* f : {ERO1Fram, ERO2Fram, ERO3Fram}) f->setFont(frameFont);
  setGeometryTw(Frame1, g.Frame1);
  setGeometryTw(Frame3, g.Frame3);
  setGeometryTw(Frame8, g.Frame8);
  setGeometryTw(Frame6, g.Frame6);
  setGeometryTw(Frame5, g.Frame5);
  setGeometryTw(Frame4, g.Frame4);
  setGeometryTw(ERO2pm, g.ERO2pm);
  setGeometryTw(ERO1Num, g.ERO1Num);
  setGeometryTw(ERO2Num, g.ERO2Num);
  ERO1Num->setBaseFont(boxFont);
  ERO2Num->setBaseFont(boxFont);
  for (auto* group : {&ERO1, &ERO2a, &ERO2b, &ERO3a, &ERO3b}) {
    for (int r = 0; r < 4; ++r) {
      QRadioButton* o = (*group)[r];
      setGeometryTw(o, g.rowOption[r]);
      o->setFont(optionFont);
      // Rows beyond N are out of sight and out of reach of the arrow keys.
      o->setVisible(g.rowOption[r].top != kHiddenOptionTop);
    }
  }
  for (int j = 0; j < 2; ++j) {
    setGeometryTw(ERO1Op[j], g.opOption[j]);
    setGeometryTw(ERO2Op[j], g.opOption[j]);
    ERO1Op[j]->setFont(optionFont);
    ERO2Op[j]->setFont(optionFont);
  }
  for (int i = 0; i < 3; ++i) {
    setGeometryTw(Labl15to17[i], g.Labl[i]);
    Labl15to17[i]->setFont(uiFont(g.lablFont));
  }
  setGeometryTw(cmdGo, g.cmdGo);
  setGeometryTw(cmdOK, g.cmdOK);
  setGeometryTw(cmdUndo, g.cmdUndo);
}

QStringList Form1::boxTexts() const {
  QStringList t;
  for (int k = 0; k < boxCount(); ++k) t << Coeff[k]->text();
  return t;
}

void Form1::setBoxColour(int k, const QColor& colour) { setTextColour(Coeff[k], colour); }

void Form1::showBoxesFromMatrix() {
  const int n = NumEquations;
  for (int k = 0; k < boxCount(); ++k) {
    Coeff[k]->setText(FormatCoefficient(Augmented(BoxRow(k, n), BoxColumn(k, n))));
    Coeff[k]->setCursorPosition(0);
  }
}

void Form1::TextBoxWidthCheck() {
  const int n = NumEquations;
  for (int k = 0; k < boxCount(); ++k) {
    const DisplayMark d = DisplayCheck(Coeff[k]->text(), Augmented(BoxRow(k, n), BoxColumn(k, n)));
    Coeff[k]->setToolTip(d.toolTip);
    setBoxColour(k, d.green ? green() : blue());
  }
}

}  // namespace gauss
