#pragma once
// The two topics of the Help menu, pages of the program's own help file.
#include <QString>

namespace simplex {

QString HelpIndexTopic();
QString HelpQuickStartTopic();

// Makes the pages of the help file known to the help window.
void registerHelpPages();
// Opens a topic; the result is not looked at.
void showHelpTopic(const QString& topic);

}  // namespace simplex
