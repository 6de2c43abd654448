#pragma once
// The three help topics of the Help menu, pages of the program's own help file.
#include <QString>

namespace truss {

QString HelpProgramTopic();
QString HelpTrussesTopic();
QString HelpMathTopic();

void registerHelpPages();
void showHelpTopic(const QString& topic);

}  // namespace truss
