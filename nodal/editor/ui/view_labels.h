#pragma once
// What the drawing's labels show: element values in step 1 and the four
// result views of step 3, the power totals, and which branch record holds an
// element. Widget-free; the main window writes these texts into its labels.
#include <QString>
#include <array>

#include "nodal/editor/circuit.h"

namespace nodal {

class Analysis;

enum ViewModeValue { ViewValues = 0, ViewCurrents = 1, ViewVoltages = 2, ViewPowers = 3 };

// An element's value as the labels write it: the single's general text.
QString ValueText(float value);

struct ValueLabels {
  std::array<QString, MaxElements + 1> text;
  // Resistor values and the result views are shown in the Symbol font.
  std::array<bool, MaxElements + 1> symbolFont{};
  double powerDelivered = 0;
  double powerDissipated = 0;
};

// Every label 1..ElementCount for a view. In the value view free slots are
// written too; in the result views they are left empty, and so is a current
// source that lies on no branch record.
ValueLabels ShowValuesTexts(const Circuit& circuit, const Analysis& analysis, int viewMode, int sigFigs);

// " Power in = ... watts, Power out = ... watts.  "
QString PowerTotalsText(double delivered, double dissipated, int sigFigs);

// The lowest branch record with a path segment that holds the element strictly
// inside it; 0 when none does.
int BranchOfElement(const Circuit& circuit, const Analysis& analysis, int element);

}  // namespace nodal
