#include <functional>
#include <vector>

#include "fixture.h"

namespace simplex_test {
namespace {

TEST(GridText, OutOfRangeCellsReadEmptyAndTakeNothing) {
  TableauGrids g;
  g.SetTableauSize(3, 4);
  EXPECT_EQ(g.Rows(ConstraintsGrid), 2);
  EXPECT_EQ(g.Cols(ConstraintsGrid), 4);
  EXPECT_EQ(g.Rows(NamesGrid), 1);
  EXPECT_EQ(g.Cols(BasicGrid), 1);
  const auto revision = g.Revision();
  for (auto [grid, row, col] : {std::tuple{0, 0, 0}, {6, 0, 0}, {NamesGrid, 1, 0}, {ConstraintsGrid, 2, 0},
                                {ConstraintsGrid, 0, 4}, {BasicGrid, 0, 1}, {RatioGrid, -1, 0}}) {
    g.SetGridText("x", grid, row, col);
    EXPECT_EQ(g.GridText(grid, row, col), "") << grid << " " << row << " " << col;
  }
  EXPECT_EQ(g.Revision(), revision);
  g.SetGridText("7", ConstraintsGrid, 1, 3);
  EXPECT_GT(g.Revision(), revision);
  g.SetCurrentCell(ConstraintsGrid, 9, -2);
  EXPECT_EQ(g.CurrentRow(ConstraintsGrid), 1);
  EXPECT_EQ(g.CurrentCol(ConstraintsGrid), 0);
  // Growing keeps what fits; shrinking drops the rest.
  g.SetTableauSize(4, 5);
  EXPECT_EQ(g.GridText(ConstraintsGrid, 1, 3), "7");
  g.SetTableauSize(2, 3);
  g.SetTableauSize(4, 5);
  EXPECT_EQ(g.GridText(ConstraintsGrid, 1, 3), "");
}

// A view resyncs a grid's texts only when its text revision moved: it must
// move on every real change of that grid's texts and shape, and the highlight
// revision on every change of the highlight.
TEST(GridText, EachGridsTextRevisionMovesWithItsTexts) {
  TableauGrids g;
  g.SetTableauSize(3, 4);
  g.SetGridText("5", RatioGrid, 0, 0);
  struct Step {
    const char* what;
    std::function<void(TableauGrids&)> apply;
    bool constraintsMove, ratioMove, highlightMoves;
  };
  const std::vector<Step> steps = {
      {"a new text", [](TableauGrids& t) { t.SetGridText("7", ConstraintsGrid, 1, 3); }, true, false, false},
      {"the same text again", [](TableauGrids& t) { t.SetGridText("7", ConstraintsGrid, 1, 3); }, false, false, false},
      {"another grid's text", [](TableauGrids& t) { t.SetGridText("2", RatioGrid, 1, 0); }, false, true, false},
      {"a current cell", [](TableauGrids& t) { t.SetCurrentCell(ConstraintsGrid, 1, 1); }, false, false, false},
      {"the highlight", [](TableauGrids& t) { t.SetHighlight(2, 1, 1); }, false, false, true},
      {"a grid cleared", [](TableauGrids& t) { t.ClearGrid(RatioGrid); }, false, true, false},
      {"a new size", [](TableauGrids& t) { t.SetTableauSize(4, 4); }, true, true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    const auto constraints = g.TextRevision(ConstraintsGrid), ratio = g.TextRevision(RatioGrid);
    const auto highlight = g.HighlightRevision(), any = g.Revision();
    step.apply(g);
    EXPECT_EQ(g.TextRevision(ConstraintsGrid) != constraints, step.constraintsMove);
    EXPECT_EQ(g.TextRevision(RatioGrid) != ratio, step.ratioMove);
    EXPECT_EQ(g.HighlightRevision() != highlight, step.highlightMoves);
    EXPECT_NE(g.Revision(), any);
  }
}

class Changes : public PointLocale {};

TEST_F(Changes, OperationsSayWhatChanged) {
  Session s;
  s.Type({L({"x", "s1", "rhs"}), {L({"1", "1", "4"})}, L({"3", "0", "0"}), L({"s1"})}, 1);
  auto& t = s.tutor;
  auto r = t.InputDone();
  EXPECT_EQ(r.changes & (ChangedGrids | ChangedPanels | ChangedMenus | ChangedFocus | ChangedReport),
            ChangedGrids | ChangedPanels | ChangedMenus | ChangedFocus | ChangedReport);
  EXPECT_FALSE(r.changes & ChangedLayout);
  r = t.DoEnteringVariable();
  EXPECT_EQ(r.changes, unsigned(ChangedGrids | ChangedPanels | ChangedFocus));
  EXPECT_EQ(t.ColumnDone().changes & ChangedReport, 0u);
  r = t.ShowStatusHelp(RatioGrid, 0, 0);
  EXPECT_EQ(r.changes, unsigned(ChangedStatus));
  EXPECT_EQ(t.Ui().statusText, " To avoid any variable becoming negative choose s1 as the Leaving Variable. ");
  EXPECT_EQ(t.ShowStatusHelp(RatioGrid, 0, 0).changes, 0u);
  EXPECT_EQ(t.ShowStatusHelp(6, 0, 0).changes, unsigned(ChangedStatus));
  EXPECT_EQ(t.Ui().statusLabel, "");
}

}  // namespace
}  // namespace simplex_test
