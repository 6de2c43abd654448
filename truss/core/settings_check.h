#pragma once
// The checks and conversions of the settings dialog, without the dialog.
#include <QString>
#include <array>

#include "platform/services.h"
#include "truss/core/truss_model.h"

namespace truss {

// The texts and choices the dialog edits. Text fields are numbered as the
// dialog's fields: 1 minimum x, 2 maximum x, 3 hatch spacing, 4 grid spacing x,
// 5 minimum y, 8 grid spacing y, 9 force per ruler unit.
struct SettingsDialogValues {
  std::array<QString, 10> txtDim;  // elements 1..5, 8 and 9 are used
  int sigFigsIndex = 1;            // entry of "3".."7"
  int fontSizeIndex = 0;           // entry of "10", "12", "14", "16"
  bool SnapToObject = true, SnapToGrid = true, ShowGrid = true, ShowRulers = true;
};

inline constexpr std::array<int, 7> kSettingsFields = {1, 2, 3, 4, 5, 8, 9};

// The dialog's contents for the current settings, and the factory contents.
SettingsDialogValues SettingsToDialog(const TrussSettings& s);
SettingsDialogValues FactoryDialogValues();

struct SettingsCheck {
  bool bad = false;
  QString message;
  int focusField = 0;  // the txtDim element to focus; 0 leaves the focus
  platform::MessageIcon icon = platform::MessageIcon::Critical;
};
// The first failing check, in the dialog's order.
SettingsCheck BadSettings(const SettingsDialogValues& v);

// The settings that OK applies; only call after BadSettings passed.
TrussSettings DialogToSettings(const SettingsDialogValues& v, const TrussSettings& current, const DrawingRect& rect);

// The same rules for settings read from a file (the number fields only).
bool SettingsAcceptable(const TrussSettings& s);

}  // namespace truss
