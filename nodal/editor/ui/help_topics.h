#pragma once
// The two help topics of the Help menu, pages of the program's own help file.
#include <QString>

namespace nodal {

QString HelpProgramTopic();
QString HelpTheoryTopic();

// Makes the pages of the help file known to the help window.
void registerHelpPages();
void showHelpTopic(const QString& topic);

}  // namespace nodal
