#include "random_circuits.h"

#include <algorithm>
#include <vector>

namespace mesh::testing {

namespace {
int uniform(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
bool chance(std::mt19937& rng, double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }

float randomValue(std::mt19937& rng) {
  static const float preferred[] = {0.5f, 1, 2, 2.2f, 3, 4.7f, 5, 10, 12, 15, 22, 33, 47, 100};
  if (chance(rng, 0.6)) return preferred[uniform(rng, 0, 13)];
  return static_cast<float>(uniform(rng, 1, 9999)) / 100.0f;
}

// Loop rectangles of `count` loops in stacked rows of side-by-side loops.
std::vector<std::array<float, 4>> layout(std::mt19937& rng, int count) {
  const int rows = std::min(count, uniform(rng, 1, 3));
  std::vector<int> perRow(rows, 1);
  for (int k = rows; k < count; ++k) ++perRow[uniform(rng, 0, rows - 1)];
  std::vector<std::array<float, 4>> out;
  int rowStart = 40, prevStart = 40, prevEnd = 40;
  int y = 40;
  for (int r = 0; r < rows; ++r) {
    const int height = 8 * uniform(rng, 12, 22);
    std::vector<int> widths;
    int total = 0;
    for (int k = 0; k < perRow[r]; ++k) {
      widths.push_back(8 * uniform(rng, 12, 24));
      total += widths.back();
    }
    if (r > 0) {
      // Overlap the row above by at least one lattice step of 8 px.
      const int lo = std::max(0, prevStart - total + 8) / 8, hi = (prevEnd - 8) / 8;
      rowStart = 8 * uniform(rng, lo, std::max(lo, hi));
    }
    int x = rowStart;
    for (int w : widths) {
      out.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                     static_cast<float>(y + height)});
      x += w;
    }
    prevStart = rowStart;
    prevEnd = x;
    y += height;
  }
  return out;
}
}  // namespace

void BuildRandomCircuit(CircuitState& c, std::mt19937& rng, const RandomCircuitOptions& o) {
  for (const auto& r : layout(rng, o.loops)) {
    const int s = c.AddLoop(r[0], r[1], r[2], r[3]).slot;
    if (chance(rng, 0.3)) c.ReverseLoop(s);
  }
  for (int s = 1; s <= c.LoopSlotCount; ++s) {
    const LoopRecord l = c.Loops[s];
    const float edges[4][4] = {{l.x1, l.y1, l.x2, l.y1}, {l.x1, l.y2, l.x2, l.y2},
                               {l.x1, l.y1, l.x1, l.y2}, {l.x2, l.y1, l.x2, l.y2}};
    for (const auto& e : edges) {
      const bool horizontal = e[1] == e[3];
      const int n = uniform(rng, 0, o.maxPerEdge);
      for (int k = 0; k < n; ++k) {
        const float a = horizontal ? e[0] : e[1], b = horizontal ? e[2] : e[3];
        const float t = 8.0f * uniform(rng, static_cast<int>(a / 8) + 3, static_cast<int>(b / 8) - 3);
        const float x = horizontal ? t : e[0], y = horizontal ? e[1] : t;
        CircuitChange ch;
        const bool source = chance(rng, o.sourceShare);
        int passive = 0;
        if (source) {
          ch = c.PlaceElement(x, y, kSourceLeft, kSourceUp);
        } else {
          passive = o.ac ? uniform(rng, 0, 2) : 0;  // resistor, inductor, capacitor
          ch = c.PlaceElement(x, y, kResistorH + 2 * passive, kResistorV + 2 * passive);
        }
        if (ch.slot == 0) continue;
        CircuitElement& el = c.Elements[ch.slot];
        if (source) {
          el.value = static_cast<float>(uniform(rng, 1, 240)) / 10.0f;
          if (o.ac) el.value2 = static_cast<float>(uniform(rng, -1800, 1800)) / 10.0f;
          if (chance(rng, 0.5)) c.ReverseSource(ch.slot);
        } else if (passive == 0) {
          el.value = randomValue(rng);
        } else {
          el.value2 = passive == 1 ? randomValue(rng) : -randomValue(rng);
        }
      }
    }
  }
}

}  // namespace mesh::testing
