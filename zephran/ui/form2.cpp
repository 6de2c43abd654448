#include "zephran/ui/form2.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTextCursor>

#include "gauss/report/plain_report_window.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "shared/forms/form_geometry.h"
#include "zephran/ui/calculator.h"
#include "zephran/ui/form1.h"

namespace zephran {

namespace {
constexpr double kClientWidth = 7635, kClientHeight = 4890;
constexpr double kListLeft = 480, kListTop = 2880, kListWidth = 7035, kListHeight = 1950;
const char* const kOpCaptions[6] = {"y + x", "y - x", "y * x", "y / x", "1 / x", "y ^ x"};
const QString kPushCaption = QStringLiteral("Enter x");
const QString kPushTip = QStringLiteral("push number onto stack");
const QString kUpdateCaption = QStringLiteral("Update stack");
const QString kUpdateTip = QStringLiteral("save edits back to stack");
const int kIdRole = Qt::UserRole;

// What Copy does in the report window: the selection, else the whole text,
// as plain text, in one try.
void copyReport(gauss::frmReport& report) {
  QString text = report.txtReport->textCursor().selectedText();
  if (text.isEmpty()) text = report.txtReport->toPlainText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  platform::ClipboardContent content;
  content.plainText = platform::withPlatformLineEnds(text);
  if (platform::ClipboardService* clipboard = platform::services().clipboard) clipboard->put(content);
}
}  // namespace

StackList::StackList(QWidget* parent) : QTreeWidget(parent) {
  setRootIsDecorated(false);
  setIndentation(0);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHeaderLabels({QStringLiteral("description"), QStringLiteral("real part"), QStringLiteral("imag part"),
                   QStringLiteral("magnitude"), QStringLiteral("angle")});
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(true);
}

void StackList::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->button());
  pressed_ = itemAt(event->position().toPoint());
  QTreeWidget::mousePressEvent(event);
}

void StackList::mouseReleaseEvent(QMouseEvent* event) {
  QTreeWidgetItem* item = itemAt(event->position().toPoint());
  const bool picked = item && item == pressed_;
  pressed_ = nullptr;
  QTreeWidget::mouseReleaseEvent(event);
  if (picked) emit ItemClick(rowOf(item));
}

void StackList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Delete) {
    emit DeleteKey();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

Form2::Form2(Calculator& calculator, QWidget* parent) : QMainWindow(parent), calculator_(calculator) {
  setWindowTitle(QStringLiteral("Zephran - with stack"));
  setWindowIcon(QIcon(programIcon()));
  auto* client = new QWidget(this);
  setCentralWidget(client);

  mnuView = menuBar()->addAction(QStringLiteral("&Switch to basic calculator"));
  mnuPrint = menuBar()->addAction(QStringLiteral("&Print stack"));
  mnuSigFigs = addSigFigsMenu(menuBar(), this, [this](int k) { mnuSF_Click(k); });
  mnuTracking = menuBar()->addMenu(QStringLiteral("&Tracking"));
  mnuTrackingOn = mnuTracking->addAction(QStringLiteral("O&n"));
  mnuTrackingOff = mnuTracking->addAction(QStringLiteral("O&ff"));
  for (QAction* a : {mnuTrackingOn, mnuTrackingOff}) a->setCheckable(true);
  mnuTrackingOn->setChecked(true);
  mnuHelp = addHelpMenu(menuBar(), this);
  connect(mnuView, &QAction::triggered, this, &Form2::mnuView_Click);
  connect(mnuPrint, &QAction::triggered, this, &Form2::mnuPrint_Click);
  connect(mnuTrackingOn, &QAction::triggered, this, [this] {
    mnuTrackingOn->setChecked(true);
    mnuTrackingOff->setChecked(false);
  });
  connect(mnuTrackingOff, &QAction::triggered, this, [this] {
    mnuTrackingOff->setChecked(true);
    mnuTrackingOn->setChecked(false);
  });

  // The edit area.
  frEdit = new QGroupBox(QStringLiteral("Number to enter on the stack"), client);
  frEdit->setToolTip(QStringLiteral("The Edit Area"));
  frEdit->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25));
  frEdit->setGeometry(shared::twipsRect(120, 60, 4575, 2520));
  textLabel(frEdit, QStringLiteral("number ="), 60, 360, 900, true);
  XT[1] = numberBox(frEdit, 1005, 360, 1380, QStringLiteral("real part"));
  textLabel(frEdit, QStringLiteral("+"), 2400, 360, 255);
  XT[2] = numberBox(frEdit, 2670, 360, 1380, QStringLiteral("imaginary part"));
  textLabel(frEdit, QStringLiteral("i"), 4065, 360, 200);
  textLabel(frEdit, QStringLiteral("="), 60, 810, 900, true);
  XT[3] = numberBox(frEdit, 1005, 810, 1380, QStringLiteral("magnitude"));
  angleSign(frEdit, 2400, 810);
  XT[4] = numberBox(frEdit, 2670, 810, 1380, QStringLiteral("angle"));
  textLabel(frEdit, QStringLiteral("description ="), 60, 1260, 1140, true);
  XT[5] = numberBox(frEdit, 1245, 1260, 2805, QStringLiteral("description"));
  for (int k = 1; k <= 5; ++k) {
    if (k <= 4) connect(XT[k], &QLineEdit::textChanged, this, [this, k] { XT_Change(k); });
    connect(XT[k], &QLineEdit::returnPressed, this, &Form2::cmdEnter_Click);
  }
  optDegs = angleOption(frEdit, QStringLiteral("degrees"), 180, 1830, QStringLiteral("express all angles in degrees"));
  optRads = angleOption(frEdit, QStringLiteral("radians"), 1320, 1830, QStringLiteral("express all angles in radians"));
  optDegs->setChecked(true);
  connect(optDegs, &QRadioButton::toggled, this, [this](bool on) { if (on) optDegs_Click(); });
  connect(optRads, &QRadioButton::toggled, this, [this](bool on) { if (on) optRads_Click(); });
  cmdEnter = commandButton(frEdit, kPushCaption, 2880, 1770, 1500, 495, kPushTip);
  connect(cmdEnter, &QPushButton::clicked, this, &Form2::cmdEnter_Click);

  // The operations.
  for (int i = 0; i < 6; ++i) {
    Op[i] = commandButton(client, QString::fromLatin1(kOpCaptions[i]), 4860 + 900 * (i / 2),
                          180 + 450 * (i % 2), 855, 375, opToolTip(i));
    connect(Op[i], &QPushButton::clicked, this, [this, i] { Op_Click(i); });
  }
  cmdDeleteX = commandButton(client, QStringLiteral("   Delete      x"), 4860, 1200, 1275, 495,
                             QStringLiteral("delete last number on stack"));
  cmdClearAll = commandButton(client, QStringLiteral("Clear Stack"), 6240, 1200, 1275, 495,
                              QStringLiteral("clear the whole stack"));
  connect(cmdDeleteX, &QPushButton::clicked, this, &Form2::cmdDeleteX_Click);
  connect(cmdClearAll, &QPushButton::clicked, this, &Form2::cmdClearAll_Click);

  // The stack.
  lblStack = textLabel(client, QStringLiteral("The Stack:"), kListLeft, kListTop - 285, 1500);
  lblStack->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ListView = new StackList(client);
  ListView->setFont(platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25));
  ListView->setToolTip(QStringLiteral("The Stack"));
  ListView->setGeometry(shared::twipsRect(kListLeft, kListTop, kListWidth, kListHeight));
  const int columns[4] = {1800, 1305, 1305, 1305};
  for (int c = 0; c < 4; ++c) ListView->setColumnWidth(c, shared::twipsToPx(columns[c]));
  connect(ListView, &StackList::MouseDown, this, &Form2::ListView_MouseDown);
  connect(ListView, &StackList::ItemClick, this, &Form2::ListView_ItemClick);
  connect(ListView, &StackList::DeleteKey, this, &Form2::ListView_KeyDown_Delete);
  // "y" and "x" stand level with the last two of the six visible rows.
  const int frame = ListView->frameWidth();
  const int headerHeight = ListView->header()->sizeHint().height();
  const int rowHeight = (ListView->height() - 2 * frame - headerHeight) / Stack::kMinRows;
  ListView->setProperty("rowHeight", rowHeight);
  const int lastRowTop = ListView->y() + frame + headerHeight + (Stack::kMinRows - 1) * rowHeight;
  lblY = textLabel(client, QStringLiteral("y"), 180, 0, 255);
  lblX = textLabel(client, QStringLiteral("x"), 180, 0, 255);
  lblY->setGeometry(lblY->x(), lastRowTop - rowHeight, lblY->width(), rowHeight);
  lblX->setGeometry(lblX->x(), lastRowTop, lblX->width(), rowHeight);

  fixWindowSize(this, kClientWidth, kClientHeight);
  Form_Load();
}

void Form2::Form_Load() {
  AutoConvert = true;
  if (calculator_.SigFigs == 0) calculator_.SigFigs = 6;
  ResetStack();
  LastLetter = QStringLiteral("z");
  LevelText = QStringLiteral("1");
}

void Form2::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  Form_Activate();
}

void Form2::Form_Activate() { mnuSF_Click(calculator_.SigFigs); }

void Form2::ResetNumber() {
  AutoConvert = false;
  for (int k = 1; k <= 4; ++k) XT[k]->clear();
  XNumber = {};
  XT[5]->clear();
  LevelText = QStringLiteral("1");
  AutoConvert = true;
  EditMode = 0;
  cmdEnter->setText(kPushCaption);
  cmdEnter->setToolTip(kPushTip);
}

void Form2::ResetStack() {
  stack.Reset();
  showStack();
}

void Form2::RegenerateStack() {
  stack.Regenerate(unit(), calculator_.SigFigs);
  showStack();
}

void Form2::showStack() {
  // Rows carry their stack identity, so rows that stay keep their selection.
  QSet<int> ids;
  for (const StackItem& item : stack.rows()) ids.insert(item.id);
  for (int i = ListView->topLevelItemCount() - 1; i >= 0; --i)
    if (!ids.contains(ListView->topLevelItem(i)->data(0, kIdRole).toInt())) delete ListView->takeTopLevelItem(i);
  const int rowHeight = ListView->property("rowHeight").toInt();
  for (int i = 0; i < stack.count(); ++i) {
    const StackItem& row = stack.rows()[static_cast<size_t>(i)];
    QTreeWidgetItem* item = ListView->topLevelItem(i);
    if (!item || item->data(0, kIdRole).toInt() != row.id) {
      item = new QTreeWidgetItem;
      item->setData(0, kIdRole, row.id);
      item->setSizeHint(0, QSize(0, rowHeight));
      ListView->insertTopLevelItem(i, item);
    }
    item->setText(0, row.text);
    for (int k = 0; k < 4; ++k) item->setText(k + 1, row.sub[static_cast<size_t>(k)]);
  }
}

void Form2::scrollToLast() {
  ListView->setFocus();
  if (QTreeWidgetItem* last = ListView->topLevelItem(ListView->topLevelItemCount() - 1))
    ListView->scrollToItem(last);
}

void Form2::mnuSF_Click(int Index) {
  mnuSigFigs.check(Index);
  calculator_.SigFigs = Index;
  AutoConvert = false;
  reformatBoxes(XNumber, XT.data(), Index);
  AutoConvert = true;
  RegenerateStack();
}

void Form2::XT_Change(int Index) {
  if (!AutoConvert) return;
  AutoConvert = false;
  convertTyped(XNumber, XT.data(), Index, unit(), calculator_.SigFigs);
  AutoConvert = true;
}

void Form2::convertAngle(bool toDegrees) {
  AutoConvert = false;
  convertAngleBox(XNumber, XT[4], toDegrees, calculator_.SigFigs);
  AutoConvert = true;
  RegenerateStack();
}

void Form2::optDegs_Click() { convertAngle(true); }
void Form2::optRads_Click() { convertAngle(false); }

void Form2::ListView_MouseDown(Qt::MouseButton button) {
  // Kept apart from the edit mode: a press that picks no row changes no mode.
  PressedButton = button;
}

void Form2::ListView_ItemClick(int row) {
  if (row < 1 || row > stack.count()) return;
  const StackItem& item = stack.row(row);
  if (item.isPlaceholder()) {
    ResetNumber();
    return;
  }
  if (PressedButton == Qt::RightButton) {
    EditMode = -row;
    cmdEnter->setText(kUpdateCaption);
    cmdEnter->setToolTip(kUpdateTip);
  } else {
    EditMode = 0;
    cmdEnter->setText(kPushCaption);
    cmdEnter->setToolTip(kPushTip);
  }
  AutoConvert = false;
  for (int k = 1; k <= 4; ++k) XT[k]->setText(item.sub[static_cast<size_t>(k - 1)]);
  XT[5]->setText(item.text);
  DecodeTag(item.tag, XNumber);
  LevelText = QString::number(qRound(XNumber.mag));
  RectToPolar(unit(), XNumber.re, XNumber.im, XNumber);
  AutoConvert = true;
}

void Form2::ListView_KeyDown_Delete() {
  ResetNumber();
  std::vector<int> selected;
  for (QTreeWidgetItem* item : ListView->selectedItems()) selected.push_back(ListView->rowOf(item));
  stack.removeRows(selected);
  showStack();
}

void Form2::cmdEnter_Click() {
  bool allEmpty = true;
  for (int k = 1; k <= 5; ++k) allEmpty = allEmpty && XT[k]->text().isEmpty();
  if (allEmpty) return;
  const bool update = EditMode < 0 && -EditMode <= stack.count();
  if (!update && stack.firstIsPlaceholder()) stack.removeFirst();

  QString description = XT[5]->text();
  if (description.isEmpty() && !update && mnuTrackingOn->isChecked()) {
    LastLetter = NextLetter(LastLetter);
    description = LastLetter;
  }
  const std::array<QString, 4> sub = FormatParts(XNumber, calculator_.SigFigs);
  static const QString kOperators = QStringLiteral("/^*+-");
  bool hasOperator = false;
  for (QChar c : kOperators) hasOperator = hasOperator || description.contains(c);
  if (LevelText != QLatin1String("1") && !hasOperator) LevelText = QStringLiteral("1");
  const QString tag = EncodeTag(XNumber, LevelText);
  if (update) {
    StackItem& row = stack.row(-EditMode);
    row.text = description;
    row.sub = sub;
    row.tag = tag;
  } else {
    stack.append(description, sub, tag);
  }
  showStack();
  if (!update) scrollToLast();
  ResetNumber();
  XT[1]->setFocus();
}

void Form2::cmdDeleteX_Click() {
  ResetNumber();
  stack.removeLast();
  showStack();
}

void Form2::cmdClearAll_Click() {
  platform::MessageBoxService* box = platform::services().messageBox;
  if (!box) return;
  const platform::MessageAnswer answer =
      box->show(QStringLiteral("Are you sure you want to clear the stack?"), QStringLiteral("Clear stack"),
                platform::MessageIcon::Exclamation, platform::MessageButtons::YesNoDefaultNo);
  if (answer != platform::MessageAnswer::Yes) return;
  ResetStack();
  ResetNumber();
  LastLetter = QStringLiteral("z");
}

void Form2::Op_Click(int Index) {
  const int n = stack.count();
  const StackItem& xRow = stack.row(n);
  const StackItem& yRow = stack.row(n - 1);
  if (xRow.isPlaceholder()) return;
  if (yRow.isPlaceholder() && Index != Reciprocal) return;

  // The operands are read into numbers of their own: a failure leaves the
  // number being edited as it was.
  ComplexNumber X, Y;
  DecodeTag(xRow.tag, X);
  DecodeTag(yRow.tag, Y);
  const int Lx = qRound(X.mag), Ly = qRound(Y.mag);
  RectToPolar(unit(), X.re, X.im, X);
  RectToPolar(unit(), Y.re, Y.im, Y);
  const QString Dx = xRow.text, Dy = yRow.text;

  ComplexNumber Z;
  const OpStatus status = Index == Reciprocal ? Operate(Index, unit(), X, X, Z) : Operate(Index, unit(), Y, X, Z);
  if (status != OpStatus::Ok) {
    showFailure(status);
    return;
  }
  if (stack.firstIsPlaceholder()) stack.removeFirst();
  Description d = Describe(Index, Dy, Ly, Dx, Lx);
  if (mnuTrackingOff->isChecked()) d.text.clear();
  stack.append(d.text, FormatParts(Z, calculator_.SigFigs), EncodeTag(Z, QString::number(d.level)));
  showStack();
  ResetNumber();
  scrollToLast();
  Op[Index]->setFocus();
}

void Form2::mnuView_Click() { calculator_.switchWindows(this, calculator_.basic()); }

void Form2::mnuPrint_Click() {
  gauss::frmReport report([this] { return reportText(); }, QString::fromLatin1(kProgramTitle), this);
  report.setCopyAction(copyReport);
  report.showModal();
}

QString Form2::reportText() const { return StackReport(stack.rows()); }

void Form2::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  calculator_.endProgram();
}

}  // namespace zephran
