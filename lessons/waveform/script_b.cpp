// Lessons 4 to 11.
#include "lessons/waveform/waveform_window.h"

namespace waveform {

void RegisterScriptB(FrmMain&) {}

}  // namespace waveform
