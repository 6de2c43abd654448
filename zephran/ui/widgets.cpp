#include "zephran/ui/widgets.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/fonts.h"
#include "platform/help.h"
#include "platform/services.h"
#include "shared/forms/about_form.h"
#include "shared/forms/form_geometry.h"

// Resources in a static library are registered by hand.
static void initHelpResources() { Q_INIT_RESOURCE(zephran_help); }

namespace zephran {

namespace {
constexpr double kBoxHeight = 315;
QFont formFont() { return platform::makeFont(QStringLiteral("MS Sans Serif"), 8.25); }
}  // namespace

QLineEdit* numberBox(QWidget* parent, double left, double top, double width, const QString& toolTip) {
  auto* box = new QLineEdit(parent);
  box->setGeometry(shared::twipsRect(left, top, width, kBoxHeight));
  box->setFont(platform::makeFont(QStringLiteral("Arial"), 9));
  box->setToolTip(toolTip);
  return box;
}

QLabel* textLabel(QWidget* parent, const QString& text, double left, double top, double width, bool alignRight) {
  auto* l = new QLabel(text, parent);
  l->setFont(formFont());
  l->setGeometry(shared::twipsRect(left, top, width, kBoxHeight));
  l->setAlignment((alignRight ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
  return l;
}

QLabel* angleSign(QWidget* parent, double left, double top) {
  auto* l = new QLabel(platform::symbolToUnicode(QString(QChar(0xD0))), parent);
  l->setFont(platform::makeFont(QStringLiteral("Symbol"), 12));
  l->setGeometry(shared::twipsRect(left, top - 15, 255, kBoxHeight + 30));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

QPushButton* commandButton(QWidget* parent, const QString& text, double left, double top, double width,
                           double height, const QString& toolTip) {
  auto* b = new QPushButton(text, parent);
  b->setFont(formFont());
  b->setGeometry(shared::twipsRect(left, top, width, height));
  b->setAutoDefault(false);
  if (!toolTip.isEmpty()) b->setToolTip(toolTip);
  return b;
}

QRadioButton* angleOption(QWidget* parent, const QString& text, double left, double top, const QString& toolTip) {
  auto* o = new QRadioButton(text, parent);
  o->setFont(formFont());
  o->setGeometry(shared::twipsRect(left, top, 1100, 285));
  o->setToolTip(toolTip);
  return o;
}

QString opToolTip(int i) {
  static const char* const tips[6] = {"add", "subtract", "multiply", "divide", "reciprocal", "exponentiate"};
  return QString::fromLatin1(tips[i]);
}

void SigFigsMenu::check(int figures) const {
  for (int k = 3; k <= 8; ++k) item(k)->setChecked(k == figures);
}

SigFigsMenu addSigFigsMenu(QMenuBar* bar, QWidget* owner, std::function<void(int)> clicked) {
  SigFigsMenu m;
  m.menu = bar->addMenu(QStringLiteral("Sig &Figs"));
  auto* group = new QActionGroup(owner);
  for (int k = 3; k <= 8; ++k) {
    QAction* a = m.menu->addAction(QStringLiteral("&%1").arg(k));
    a->setCheckable(true);
    group->addAction(a);
    m.items[static_cast<size_t>(k - 3)] = a;
    QObject::connect(a, &QAction::triggered, owner, [clicked, k] { clicked(k); });
  }
  return m;
}

HelpMenu addHelpMenu(QMenuBar* bar, QWidget* owner) {
  HelpMenu m;
  m.menu = bar->addMenu(QStringLiteral("&Help"));
  m.topics = m.menu->addAction(QStringLiteral("&Help operating the calculator"));
  m.numbers = m.menu->addAction(QStringLiteral("Help with &complex numbers"));
  m.about = m.menu->addAction(QStringLiteral("&About the Zephran"));
  QObject::connect(m.topics, &QAction::triggered, owner, [] { showHelpTopic(HelpTopicsTopic()); });
  QObject::connect(m.numbers, &QAction::triggered, owner, [] { showHelpTopic(HelpNumbersTopic()); });
  QObject::connect(m.about, &QAction::triggered, owner, [owner] { showAbout(owner); });
  return m;
}

void fixWindowSize(QMainWindow* window, double clientWidth, double clientHeight) {
  window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  const int menu = window->menuBar()->sizeHint().height();
  window->setFixedSize(shared::twipsToPx(clientWidth), shared::twipsToPx(clientHeight) + menu);
}

void convertTyped(ComplexNumber& n, QLineEdit* const* boxes, int Index, AngleUnit unit, int sigFigs) {
  n.at(Index) = TextToDouble(boxes[Index]->text());
  if (Index <= 2) {
    RectToPolar(unit, n.re, n.im, n);
    boxes[3]->setText(FormatSF(n.mag, sigFigs));
    boxes[4]->setText(FormatSF(n.ang, sigFigs));
  } else {
    PolarToRect(unit, n.mag, n.ang, n);
    boxes[1]->setText(FormatSF(n.re, sigFigs));
    boxes[2]->setText(FormatSF(n.im, sigFigs));
  }
}

void reformatBoxes(const ComplexNumber& n, QLineEdit* const* boxes, int sigFigs) {
  for (int k = 1; k <= 4; ++k)
    if (!boxes[k]->text().isEmpty()) boxes[k]->setText(FormatSF(n.at(k), sigFigs));
}

void convertAngleBox(ComplexNumber& n, QLineEdit* angleBox, bool toDegrees, int sigFigs) {
  if (angleBox->text().isEmpty()) return;
  n.ang = toDegrees ? n.ang * 180 / kPi : n.ang * kPi / 180;
  angleBox->setText(FormatSF(n.ang, sigFigs));
}

AngleUnit unitOf(const QRadioButton* optDegs) { return optDegs->isChecked() ? Degrees : Radians; }

void showFailure(OpStatus status) {
  if (platform::MessageBoxService* m = platform::services().messageBox)
    m->show(OpMessage(status), QString::fromLatin1(kProgramTitle), platform::MessageIcon::Exclamation,
            platform::MessageButtons::Ok);
}

namespace {
QString programFolder() { return QCoreApplication::applicationDirPath(); }
}  // namespace

QString HelpTopicsTopic() { return programFolder() + QStringLiteral("\\zephran.chm::html\\index.htm"); }
QString HelpNumbersTopic() { return programFolder() + QStringLiteral("\\zephran.chm::html\\complex_1.htm"); }

void registerHelpPages() {
  static const bool done = [] {
    initHelpResources();
    platform::registerHelpFile(QStringLiteral("zephran.chm"), QStringLiteral(":/zephran/help"));
    return true;
  }();
  Q_UNUSED(done);
}

void showHelpTopic(const QString& topic) {
  registerHelpPages();
  platform::showHelp(topic);
}

void showAbout(QWidget* parent) {
  shared::AboutForm::Show(parent, QString::fromLatin1(kProgramTitle), programIcon(), QStringLiteral("Version 5"),
                          QStringLiteral("About the Zephran"));
}

QPixmap programIcon() {
  // A number on the complex plane: the axes, its arrow and its angle.
  QPixmap pm(32, 32);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::gray, 1));
  p.drawLine(4, 26, 29, 26);
  p.drawLine(6, 29, 6, 3);
  p.setPen(QPen(QColor(0, 0, 255), 2));
  p.drawLine(6, 26, 24, 8);
  p.drawLine(24, 8, 18, 9);
  p.drawLine(24, 8, 23, 14);
  p.setPen(QPen(QColor(255, 0, 0), 1));
  p.drawArc(QRect(-4, 16, 20, 20), 0, 45 * 16);
  return pm;
}

}  // namespace zephran
