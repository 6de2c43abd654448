#pragma once
// The two help topics of the Help menu, pages of the program's own help file.
#include <QString>

namespace gauss {

// The topic as the program names it: its folder, the help file and the page.
QString HelpProgramTopic();
QString HelpMathTopic();

// Makes the pages of the help file known to the help window.
void registerHelpPages();
// Opens a topic; the result is not looked at.
void showHelpTopic(const QString& topic);

}  // namespace gauss
