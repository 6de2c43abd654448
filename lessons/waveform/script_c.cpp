// Lessons 12 to 19.
#include "lessons/waveform/waveform_window.h"

namespace waveform {

void RegisterScriptC(FrmMain&) {}

}  // namespace waveform
