#pragma once
// The program's message boxes, titled with its name, and the input box that
// opens beside a control of the drawing.
#include <QString>

class QWidget;

namespace nodal {

extern const char* const kProgramTitle;  // "Korvane": title and settings application name

QString ProgramTitle();

// An input warning: exclamation icon, OK button.
void ShowWarning(const QString& text);
// A plain refusal or error: no icon, OK button; an empty text shows nothing.
void ShowRefusal(const QString& text);
// The input box, owned by window, opened beside a control; "" when cancelled.
QString AskBeside(QWidget* window, const QString& prompt, const QString& defaultText, QWidget* beside);

}  // namespace nodal
