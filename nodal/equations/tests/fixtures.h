#pragma once
// Circuits for the analysis tests, given as *.nod text.
#include "nodal/editor/circuit_file.h"
#include "nodal/equations/analysis.h"

#include "nodal/equations/tests/qstring_print.h"

#include <gtest/gtest.h>

namespace nodal::testing {

inline Circuit FromText(const char* text) {
  Circuit c;
  const auto data = ParseCircuitText(QByteArray(text));
  EXPECT_TRUE(data.has_value()) << text;
  if (data) ApplyCircuitFile(c, *data);
  return c;
}

inline int NodeNamed(const Circuit& c, const QString& name) {
  for (int i = 1; i <= c.NodeCount; ++i)
    if (c.Nodes[i].Name == name) return i;
  return 0;
}

// The two-node sample: a 10 V battery alone on the left edge, 100 and 200 ohms.
inline const char* SampleFile =
    "7\r\n0,0,48,0\r\n48,0,96,0\r\n96,0,96,64\r\n96,64,48,64\r\n48,64,0,64\r\n0,64,0,0\r\n48,0,48,64\r\n"
    "3\r\n0,32,1,10\r\n48,32,5,100\r\n96,32,5,200\r\n2\r\n\"A\",\"A\",48,0\r\n\"0\",\"0\",48,64\r\n";

// One unknown A: 10 and 20 ohms to the reference, a 2 A source into A.
inline const char* OneUnknownFile =
    "7\n0,0,64,0\n64,0,128,0\n128,0,128,96\n128,96,64,96\n64,96,0,96\n0,96,0,0\n64,0,64,96\n"
    "3\n0,48,7,2\n64,48,5,20\n128,48,5,10\n2\n\"A\",\"A\",64,0\n\"0\",\"0\",64,96\n";

// Two unknowns A, B: a 10 V battery in series with 2 ohms, a 1 A source from A to B.
inline const char* TwoUnknownFile =
    "12\n64,64,160,64\n64,64,64,0\n64,0,160,0\n160,0,160,64\n64,64,64,160\n64,160,112,160\n160,64,160,160\n"
    "160,160,112,160\n112,160,112,224\n112,224,0,224\n0,224,0,64\n0,64,64,64\n"
    "6\n112,64,6,4\n112,0,10,1\n64,112,5,8\n160,112,5,6\n56,224,6,2\n0,144,1,10\n"
    "3\n\"A\",\"A\",64,64\n\"B\",\"B\",160,64\n\"0\",\"0\",112,160\n";

// A floating supernode {A, B} (5 V battery, + at B) beside node C.
inline const char* SupernodeFile =
    "12\n64,64,192,64\n64,64,64,128\n64,128,128,128\n192,64,192,128\n192,128,128,128\n128,128,128,192\n"
    "64,64,0,64\n0,64,0,192\n0,192,128,192\n192,64,256,64\n256,64,256,192\n256,192,128,192\n"
    "6\n128,64,4,5\n64,96,5,10\n192,96,5,20\n128,160,5,5\n0,128,7,2\n256,128,5,40\n"
    "4\n\"A\",\"A\",64,64\n\"B\",\"B\",192,64\n\"C\",\"C\",128,128\n\"0\",\"0\",128,192\n";

}  // namespace nodal::testing
