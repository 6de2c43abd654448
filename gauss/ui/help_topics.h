#pragma once
// The two help topics of the Help menu, pages of the program's own help.
#include <QString>

class QWidget;

namespace gauss {

constexpr const char* kHelpProgramTopic = "index.htm";
constexpr const char* kHelpMathTopic = "gauss help/backgd3.htm";

// The resource path of a topic's page.
QString helpPagePath(const QString& topic);
// Opens a topic; a missing page changes nothing.
void showHelpTopic(QWidget* parent, const QString& topic);

}  // namespace gauss
