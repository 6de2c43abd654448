// Grid sizes from their texts and the fit into the window.
#include "nodal/equations/grid_layout.h"

#include <gtest/gtest.h>

using namespace nodal;

namespace {
class FixedMetrics : public TextMetrics {
 public:
  double TextWidth(const QString& text, double) const override { return 8.0 * text.size(); }
  double TextHeight(const QString&, double size) const override { return size * 2; }
};
}  // namespace

TEST(GridLayout, ColumnsFitTheirWidestTextWithAMinimum) {
  const FixedMetrics m;
  const GridTexts cells{{"Eqn\\Var", "A", "RHS"}, {"KCL @ node A", "0.15", "2"}};
  const GridSize g = EquationGridSize(cells, 3, 12, m);
  EXPECT_EQ(g.columnWidths, (QVector<double>{8 * 12 + 10, 8 * 4 + 10, 8 * 3 + 10}));
  EXPECT_EQ(g.rowHeight, 21);
  EXPECT_EQ(g.height, 42);
  EXPECT_EQ(g.width, 106 + 42 + 34);
  EXPECT_EQ(EquationGridSize({{"A"}, {"1"}}, 1, 10, m).columnWidths, QVector<double>{30});
  const GridSize s = SolutionGridSize({"A = 6.34", ""}, 1, 10, m);
  EXPECT_EQ(s.width, 8 * 8 + 10);
  EXPECT_EQ(s.height, 36);
}

TEST(GridLayout, FitAddsScrollBarsWhereNeeded) {
  const struct {
    double w, h, maxW, maxH;
    bool horizontal, vertical;
    double width, height;
  } cases[] = {
      {200, 90, 250, 400, false, false, 200, 90},
      {300, 90, 250, 400, true, false, 250, 109},
      {300, 500, 400, 400, false, true, 319, 400},
      {390, 500, 400, 400, true, true, 400, 400},
  };
  for (const auto& k : cases) {
    const GridFit f = FitGrid(k.w, k.h, k.maxW, k.maxH);
    EXPECT_TRUE(f.resized);
    EXPECT_EQ(f.horizontalBar, k.horizontal) << k.w << "x" << k.h;
    EXPECT_EQ(f.verticalBar, k.vertical) << k.w << "x" << k.h;
    EXPECT_EQ(f.width, k.width);
    EXPECT_EQ(f.height, k.height);
  }
  EXPECT_FALSE(FitGrid(300, 90, 99, 400).resized) << "a window too narrow leaves the grid as it was";
}
