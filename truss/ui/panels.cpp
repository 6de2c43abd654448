// The value panels, the joint equation panel, naming, and the dragging of
// the panels over the window.
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/manual_drag.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "shared/forms/custom_input_box.h"
#include "truss/core/joint_equations.h"
#include "truss/core/naming.h"
#include "truss/ui/main_form.h"
#include "truss/ui/widgets.h"

namespace truss {

namespace {

const QColor kPanelYellow(255, 255, 192);
// Where the captions over the two boxes of each panel stand.
constexpr int kCaption1Left[3] = {0, 111, 117};
constexpr int kCaption2Left[3] = {0, 183, 189};

QFrame* panelFrame(QWidget* parent, const QString& caption, QRect geometry, QLabel** captionLabel = nullptr) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::Box);
  f->setAutoFillBackground(true);
  QPalette pal = f->palette();
  pal.setColor(QPalette::Window, kPanelYellow);
  f->setPalette(pal);
  f->setGeometry(geometry);
  auto* l = new QLabel(caption, f);
  l->setFont(platform::makeFont(QStringLiteral("Arial"), 8.25, true));
  l->move(6, 1);
  l->adjustSize();
  if (captionLabel) *captionLabel = l;
  f->hide();
  return f;
}

}  // namespace

void MainForm::buildValuePanels() {
  const QFont small = platform::makeFont(QStringLiteral("Arial"), 8.25);
  const QFont bold = platform::makeFont(QStringLiteral("Arial"), 8.25, true);
  const QFont box = platform::makeFont(QStringLiteral("Arial"), 9.75);
  for (int k = 1; k <= 2; ++k) {
    const bool member = k == kMemberPanel;
    QFrame* f = frNewCoords[k] = panelFrame(
        client, member ? QStringLiteral("new components for the big endpoint") : QStringLiteral("new components for this force"),
        member ? QRect(kMemberPanelPos, QSize(249, 121)) : QRect(kForcePanelPos, QSize(249, 113)));
    auto option = [&](const QString& text, QRect r) {
      auto* o = new QRadioButton(text, f);
      o->setFont(small);
      o->setGeometry(r);
      return o;
    };
    const int dy = member ? 8 : 0;
    if (member) {
      optAbsolute[k] = option(QStringLiteral("absolute"), QRect(8, 16, 65, 25));
      auto* rel = new QLabel(QStringLiteral("relative to other endpoint:"), f);
      rel->setFont(small);
      rel->setWordWrap(true);
      rel->setGeometry(8, 40, 81, 33);
      optRectangular[k] = option(QStringLiteral("rectangular"), QRect(8, 72, 81, 17));
      optPolar[k] = option(QStringLiteral("polar"), QRect(8, 92, 57, 17));
      optAbsolute[k]->setChecked(true);
    } else {
      optRectangular[k] = option(QStringLiteral("rectangular"), QRect(8, 32, 81, 25));
      optPolar[k] = option(QStringLiteral("polar"), QRect(8, 64, 57, 25));
      optRectangular[k]->setChecked(true);
    }
    lblNewCoords1[k] = new QLabel(member ? QStringLiteral("rel. x") : QStringLiteral("Fx"), f);
    lblNewCoords2[k] = new QLabel(member ? QStringLiteral("rel. y") : QStringLiteral("Fy"), f);
    for (QLabel* l : {lblNewCoords1[k], lblNewCoords2[k]}) l->setFont(small);
    lblNewCoords1[k]->move(kCaption1Left[k], 16 + dy);
    lblNewCoords2[k]->move(kCaption2Left[k], 16 + dy);
    txtNewCoords1[k] = new QLineEdit(QStringLiteral("0.0"), f);
    txtNewCoords2[k] = new QLineEdit(QStringLiteral("0.0"), f);
    txtNewCoords1[k]->setGeometry(96, 32 + dy, 65, 24);
    txtNewCoords2[k]->setGeometry(168, 32 + dy, 65, 24);
    for (QLineEdit* t : {txtNewCoords1[k], txtNewCoords2[k]}) {
      t->setFont(box);
      t->installEventFilter(this);
    }
    cmdNewCoordsOK[k] = new QPushButton(QStringLiteral("OK"), f);
    cmdNewCoordsCancel[k] = new QPushButton(QStringLiteral("Cancel"), f);
    cmdNewCoordsOK[k]->setGeometry(104, 72 + dy, 49, 25);
    cmdNewCoordsCancel[k]->setGeometry(176, 72 + dy, 49, 25);
    for (QPushButton* b : {cmdNewCoordsOK[k], cmdNewCoordsCancel[k]}) {
      b->setFont(bold);
      b->setAutoDefault(false);
    }
    for (QRadioButton* o : {optAbsolute[k], optRectangular[k], optPolar[k]})
      if (o) connect(o, &QRadioButton::clicked, this, [this, k] { Update_frNewCoords(k); });
    connect(cmdNewCoordsOK[k], &QPushButton::clicked, this, [this, k] { cmdNewCoordsOK_Click(k); });
    connect(cmdNewCoordsCancel[k], &QPushButton::clicked, this, [this, k] { cmdNewCoordsCancel_Click(k); });
    if (member) setTabOrder(optAbsolute[k], optRectangular[k]);
    setTabOrder(optRectangular[k], optPolar[k]);
    setTabOrder(optPolar[k], txtNewCoords1[k]);
    setTabOrder(txtNewCoords1[k], txtNewCoords2[k]);
    setTabOrder(txtNewCoords2[k], cmdNewCoordsOK[k]);
    setTabOrder(cmdNewCoordsOK[k], cmdNewCoordsCancel[k]);
  }
}

void MainForm::buildJointPanel() {
  QFrame* f = frNewCoords[3] = panelFrame(client, QString(), QRect(200, 120, 233, 113), &frNewCoords3Caption);
  const QFont box = platform::makeFont(QStringLiteral("Arial"), 9.75);
  txtXEqn = new QLineEdit(f);
  txtYEqn = new QLineEdit(f);
  txtXEqn->setGeometry(16, 24, 193, 24);
  txtYEqn->setGeometry(16, 52, 193, 24);
  for (QLineEdit* t : {txtXEqn, txtYEqn}) {
    t->setFont(box);
    t->setReadOnly(true);
  }
  cmdOKJointReport = new QPushButton(QStringLiteral("OK"), f);
  cmdOKJointReport->setFont(platform::makeFont(QStringLiteral("Arial"), 8.25, true));
  cmdOKJointReport->setGeometry(16, 82, 49, 25);
  cmdOKJointReport->setAutoDefault(false);
  connect(cmdOKJointReport, &QPushButton::clicked, this, &MainForm::cmdOKJointReport_Click);
  for (int k = 1; k <= 3; ++k) {
    frNewCoords[k]->installEventFilter(this);
    QFrame* target = frNewCoords[k];
    platform::ManualDrag::setDropHandler(target,
                                         [this, target](QWidget* src, QPoint pos) { frNewCoords_DragDrop(src, target, pos); });
  }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove)
    for (int i = 1; i <= 8; ++i)
      if (watched == imgTool[i]) imgTool_MouseMove(i);
  if (event->type() == QEvent::FocusIn)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
  if (event->type() == QEvent::MouseButtonPress)
    for (int k = 1; k <= 3; ++k)
      if (watched == frNewCoords[k]) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        GrabX = static_cast<float>(pos.x());
        GrabY = static_cast<float>(pos.y());
        frNewCoords[k]->setCursor(Qt::SizeAllCursor);
        platform::ManualDrag::begin(frNewCoords[k], QPixmap(), pos);
        return true;
      }
  return QMainWindow::eventFilter(watched, event);
}

void MainForm::frNewCoords_DragDrop(QWidget* Source, QWidget* target, QPoint pos) {
  auto* panel = qobject_cast<QFrame*>(Source);
  if (!panel || std::find(frNewCoords.begin(), frNewCoords.end(), panel) == frNewCoords.end()) return;
  panel->unsetCursor();
  // The drop point in the window's client area, whichever panel received it,
  // so the grab point lands under the pointer.
  QPoint inTarget = pos;
  if (auto* f = qobject_cast<QFrame*>(target)) inTarget += f->contentsRect().topLeft();
  const QPoint p = target->mapTo(client, inTarget);
  panel->move(p.x() - static_cast<int>(GrabX), p.y() - static_cast<int>(GrabY));
}

PanelForm MainForm::panelForm(int Index) const {
  if (optAbsolute[static_cast<size_t>(Index)] && optAbsolute[static_cast<size_t>(Index)]->isChecked())
    return PanelForm::Absolute;
  return optRectangular[static_cast<size_t>(Index)]->isChecked() ? PanelForm::Rectangular : PanelForm::Polar;
}

void MainForm::Update_frNewCoords(int Index) {
  const PanelContents c =
      truss::Update_frNewCoords(model(), Index, session.SelectedIndex, session.SelectedPosition, panelForm(Index));
  QLabel* l1 = lblNewCoords1[static_cast<size_t>(Index)];
  QLabel* l2 = lblNewCoords2[static_cast<size_t>(Index)];
  l1->setText(c.caption1);
  l2->setText(c.caption2);
  l1->adjustSize();
  l2->adjustSize();
  // A first caption that would run into the second ("rel. magnitude") is
  // centred over its box instead, and never comes nearer than a few pixels.
  constexpr int gap = 6;
  l1->move(kCaption1Left[Index], l1->y());
  if (l1->x() + l1->width() + gap > l2->x()) {
    const QLineEdit* t1 = txtNewCoords1[static_cast<size_t>(Index)];
    l1->move(std::min(t1->x() + (t1->width() - l1->width()) / 2, l2->x() - gap - l1->width()), l1->y());
  }
  txtNewCoords1[static_cast<size_t>(Index)]->setText(c.text1);
  txtNewCoords2[static_cast<size_t>(Index)]->setText(c.text2);
}

void MainForm::showValuePanel(int Index) {
  Update_frNewCoords(Index);
  QFrame* f = frNewCoords[static_cast<size_t>(Index)];
  keepInClient(f);
  f->show();
  f->raise();
  buttonKeys->setDefaultButton(cmdNewCoordsOK[static_cast<size_t>(Index)]);
  buttonKeys->setCancelButton(cmdNewCoordsCancel[static_cast<size_t>(Index)]);
  cmdNewCoordsOK[static_cast<size_t>(Index)]->setFocus();
}

void MainForm::keepInClient(QWidget* panel) {
  panel->move(std::clamp(panel->x(), 0, std::max(0, client->width() - panel->width())),
              std::clamp(panel->y(), 0, std::max(0, client->height() - panel->height())));
}

void MainForm::hideValuePanels(bool jointPanelToo) {
  frNewCoords[1]->hide();
  frNewCoords[2]->hide();
  if (jointPanelToo) frNewCoords[3]->hide();
}

void MainForm::cmdNewCoordsOK_Click(int Index) {
  const size_t k = static_cast<size_t>(Index);
  const QString t1 = txtNewCoords1[k]->text(), t2 = txtNewCoords2[k]->text();
  const InputCheck check =
      BadInput(model(), Index, session.SelectedIndex, session.SelectedPosition, panelForm(Index), t1, t2);
  if (check.bad) {
    if (platform::MessageBoxService* box = platform::services().messageBox)
      box->show(check.message, kProgramTitle, check.icon);
    return;
  }
  frNewCoords[k]->hide();
  hideHandles();
  EnableSupports(true);
  ApplyNewCoords(model(), Index, session.SelectedIndex, session.SelectedPosition, panelForm(Index), t1, t2);
  if (Index == kForcePanel) {
    RedrawTruss();
  } else {
    placeRod(session.SelectedIndex);
    rods->update();
  }
}

void MainForm::cmdNewCoordsCancel_Click(int Index) {
  frNewCoords[static_cast<size_t>(Index)]->hide();
  hideHandles();
  EnableSupports(true);
}

// Naming.

void MainForm::cmdAutoName_Click(int Index) {
  AutoName(model(), Index != 1);
  syncLabels();
  // Labels keep their places; captions of another width are centred again.
  for (int i = 1; i <= model().nSupports(); ++i) DoLabelPlace(2, i);
  for (int i = 1; i <= model().nMembers(); ++i) DoLabelPlace(1, i);
}

void MainForm::lblRodJoint_Click(int Index) {
  TrussModel& m = model();
  QLabel* lb = lblRodJoint[static_cast<size_t>(Index)];
  if (session.CurrentStep == 2) {
    const double x = platform::pixelsToTwips(frameGeometry().left()) + 15.0 * lb->x() + 400;
    const double y = platform::pixelsToTwips(frameGeometry().top()) + 15.0 * lb->y() + 1200;
    const QString text = shared::CustomInputBox::InputBox2(kProgramTitle, kRenamePrompt, m.caption(Index),
                                                           static_cast<float>(x), static_cast<float>(y), this);
    const RenameResult r = RenameLabel(m, Index, text);
    if (!r.message.isEmpty())
      if (platform::MessageBoxService* box = platform::services().messageBox) box->show(r.message, kProgramTitle, r.icon);
    syncLabels();
    return;
  }
  if (session.CurrentStep != 3) return;
  int j = 0;
  for (int k = 1; k <= m.nJoints(); ++k)
    if (m.joint(k).Label == Index) {
      j = k;
      break;
    }
  if (j == 0) return;
  const JointEquationTexts e = ReportOnJoint(m, j);
  frNewCoords3Caption->setText(JointReportCaption(m, j));
  frNewCoords3Caption->adjustSize();
  // The panel fits the longer equation; each box is as wide as its text
  // and the box's own margins.
  const QFontMetrics fm(txtXEqn->font());
  const int wx = fm.horizontalAdvance(e.x), wy = fm.horizontalAdvance(e.y);
  QFrame* f = frNewCoords[3];
  f->resize(std::max({233, wx + 45, wy + 45}), f->height());
  txtXEqn->setText(e.x);
  txtYEqn->setText(e.y);
  txtXEqn->resize(wx + 8, txtXEqn->height());
  txtYEqn->resize(wy + 8, txtYEqn->height());
  txtXEqn->setCursorPosition(0);
  txtYEqn->setCursorPosition(0);
  keepInClient(f);
  f->show();
  f->raise();
  buttonKeys->setDefaultButton(cmdOKJointReport);
  buttonKeys->setCancelButton(cmdOKJointReport);
  cmdOKJointReport->setFocus();
}

}  // namespace truss
