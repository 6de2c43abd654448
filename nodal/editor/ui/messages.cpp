#include "nodal/editor/ui/messages.h"

#include <QWidget>

#include "platform/services.h"
#include "platform/palette.h"
#include "shared/forms/custom_input_box.h"

namespace nodal {

const char* const kProgramTitle = "Korvane";

QString ProgramTitle() { return QString::fromLatin1(kProgramTitle); }

void ShowWarning(const QString& text) {
  if (auto* box = platform::services().messageBox)
    box->show(text, ProgramTitle(), platform::MessageIcon::Exclamation, platform::MessageButtons::Ok);
}

void ShowRefusal(const QString& text) {
  if (text.isEmpty()) return;
  if (auto* box = platform::services().messageBox)
    box->show(text, ProgramTitle(), platform::MessageIcon::None, platform::MessageButtons::Ok);
}

QString AskBeside(QWidget* window, const QString& prompt, const QString& defaultText, QWidget* beside) {
  // Screen twips beside the control.
  const QPoint g = beside->mapToGlobal(QPoint(0, 0));
  const float x = static_cast<float>(platform::pixelsToTwips(g.x()) + 800);
  const float y = static_cast<float>(platform::pixelsToTwips(g.y()));
  return shared::CustomInputBox::InputBox2(ProgramTitle(), prompt, defaultText, x, y, window);
}

}  // namespace nodal
