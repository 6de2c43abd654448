#pragma once
// Pieces both calculator windows are built from: the number boxes, labels
// and the angle sign, the "Sig Figs" and "Help" menus, the fixed window size,
// the failure messages, the help topics and the program's icon.
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>

#include "zephran/core/utilities.h"

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace zephran {

QLineEdit* numberBox(QWidget* parent, double left, double top, double width, const QString& toolTip);
QLabel* textLabel(QWidget* parent, const QString& text, double left, double top, double width,
                  bool alignRight = false);
// The angle sign between the magnitude and the angle box.
QLabel* angleSign(QWidget* parent, double left, double top);
QPushButton* commandButton(QWidget* parent, const QString& text, double left, double top, double width,
                           double height, const QString& toolTip);
QRadioButton* angleOption(QWidget* parent, const QString& text, double left, double top, const QString& toolTip);

// The tool tip of operation button i. The buttons stand in two rows of
// three, button i in column i / 2 and row i % 2.
QString opToolTip(int i);

// "Sig &Figs" with "&3" to "&8"; items[k] is the item for k + 3 figures.
struct SigFigsMenu {
  QMenu* menu = nullptr;
  std::array<QAction*, 6> items{};
  QAction* item(int figures) const { return items[static_cast<size_t>(figures - 3)]; }
  void check(int figures) const;
};
SigFigsMenu addSigFigsMenu(QMenuBar* bar, QWidget* owner, std::function<void(int)> clicked);

struct HelpMenu {
  QMenu* menu = nullptr;
  QAction* topics = nullptr;
  QAction* numbers = nullptr;
  QAction* about = nullptr;
};
HelpMenu addHelpMenu(QMenuBar* bar, QWidget* owner);

// No resizing and no maximising; the client area below the menu bar has the size given in twips.
void fixWindowSize(QMainWindow* window, double clientWidth, double clientHeight);

// The number boxes of one number, boxes[1] real part to boxes[4] angle. A
// caller writing them holds its automatic conversion off meanwhile.
// A typed part: its value taken into n and the other form rewritten.
void convertTyped(ComplexNumber& n, QLineEdit* const* boxes, int Index, AngleUnit unit, int sigFigs);
// Every box that is not empty rewritten from n.
void reformatBoxes(const ComplexNumber& n, QLineEdit* const* boxes, int sigFigs);
// The angle converted to the other unit and rewritten, when its box is not empty.
void convertAngleBox(ComplexNumber& n, QLineEdit* angleBox, bool toDegrees, int sigFigs);

// Degrees when the option is selected, else radians.
AngleUnit unitOf(const QRadioButton* optDegs);

// The message box of a failed operation.
void showFailure(OpStatus status);

QString HelpTopicsTopic();
QString HelpNumbersTopic();
void registerHelpPages();
void showHelpTopic(const QString& topic);
void showAbout(QWidget* parent);

QPixmap programIcon();

}  // namespace zephran
