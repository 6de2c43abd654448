// Cross-check against ngspice: the worked circuits and a few hundred random
// lattice circuits must give the same node voltages and currents; a circuit
// the analysis refuses as unsolvable must be one that ngspice finds singular.
#include "nodal/equations/number_text.h"
#include "nodal/equations/tests/fixtures.h"
#include "nodal/equations/tests/netlist.h"
#include "nodal/equations/tests/random_circuit.h"
#include "platform/testing/spice.h"

#include <cmath>

using namespace nodal;
using namespace nodal::testing;

namespace {

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

// The text the program shows for a value equals the one for ngspice's value,
// unless that value lies within the tolerance of Close of a rounding boundary.
bool SameShown(double ours, double spice) {
  for (int figs : {3, 8}) {
    const QString shown = FormatSigFigs(ours, figs);
    if (shown == FormatSigFigs(spice, figs)) continue;
    const double d = 1e-9 * std::max(1.0, std::fabs(spice));
    if (FormatSigFigs(spice - d, figs) == FormatSigFigs(spice + d, figs)) return false;
  }
  return true;
}

// A circuit that went through both steps, kept for the batched comparison.
struct Case {
  QString name;
  std::unique_ptr<Circuit> c;
  std::unique_ptr<Analysis> a;
  AnalysisResult result;
  Netlist netlist;
};

std::unique_ptr<Case> Solve(const QString& name, Circuit circuit, int namePattern = 0, bool dropReference = false) {
  auto k = std::make_unique<Case>();
  k->name = name;
  k->c = std::make_unique<Circuit>(circuit);
  k->a = std::make_unique<Analysis>(*k->c);
  k->result = k->a->LeaveStepOne();
  if (!k->result.ok()) return k;
  if (namePattern != 0) {
    k->a->AutoName(namePattern);
    if (dropReference)
      for (int i = 1; i <= k->c->NodeCount; ++i)
        if (k->c->Nodes[i].Name == QLatin1String("0")) k->c->Nodes[i].Name = QStringLiteral("Z");
  }
  k->result = k->a->LeaveStepTwo();
  return k;
}

// Compares one solved case with the values ngspice printed.
void Compare(const Case& k, const platform::testing::SpiceResult& spice) {
  SCOPED_TRACE(k.name.toStdString());
  const Circuit& c = *k.c;
  const Analysis& a = *k.a;
  auto value = [&](const QString& vector) {
    EXPECT_TRUE(spice.values.contains(vector)) << vector;
    return spice.values.value(vector).real();
  };
  for (int i = 1; i <= c.NodeCount; ++i) {
    const double v = k.netlist.nodeVector.contains(i) ? value(k.netlist.nodeVector[i]) : 0.0;
    EXPECT_TRUE(Close(c.Nodes[i].Voltage, v)) << "node " << c.Nodes[i].Name << ": " << c.Nodes[i].Voltage << " vs "
                                              << v;
    EXPECT_TRUE(SameShown(c.Nodes[i].Voltage, v)) << "node " << c.Nodes[i].Name << " shows "
                                                  << FormatSigFigs(c.Nodes[i].Voltage, 3) << " for " << v;
  }
  for (auto it = k.netlist.recordVector.begin(); it != k.netlist.recordVector.end(); ++it) {
    const double i = value(it.value());
    const BranchRec& br = a.Branches[it.key()];
    EXPECT_TRUE(Close(br.Current, i)) << "record " << it.key() << ": " << br.Current << " vs " << i;
    const int twin = a.TwinOf(it.key());
    if (twin != 0) {
      EXPECT_EQ(a.Branches[twin].Current, -br.Current);
    }
    // Every element of the branch carries its current, signed by screen direction.
    for (int e = 1; e <= c.ElementCount; ++e) {
      const CctElementRec& el = c.Elements[e];
      if (el.Kind == 0) continue;
      for (int s = 0; s + 1 < br.Points.size(); ++s) {
        const PathPoint p = br.Points[s], q = br.Points[s + 1];
        const bool vertical = p.x == q.x;
        const bool inside = vertical ? el.X == p.x && std::min(p.y, q.y) < el.Y && el.Y < std::max(p.y, q.y)
                                     : el.Y == p.y && std::min(p.x, q.x) < el.X && el.X < std::max(p.x, q.x);
        if (!inside) continue;
        const bool towardsLarger = vertical ? p.y <= q.y : p.x <= q.x;
        const double expected = towardsLarger ? -i : i;
        EXPECT_TRUE(Close(el.Current, expected)) << "element " << e << ": " << el.Current << " vs " << expected;
        EXPECT_TRUE(SameShown(el.Current, expected))
            << "element " << e << " shows " << FormatSigFigs(el.Current, 3) << " for " << expected;
      }
    }
  }
}

bool Unsolvable(AnalysisCode code) {
  return code == AnalysisCode::IdenticalParallel || code == AnalysisCode::DifferentParallel ||
         code == AnalysisCode::SupernodeUnsolvable || code == AnalysisCode::CantSolve;
}

}  // namespace

TEST(SpiceCrossCheck, WorkedAndRandomCircuitsAgreeWithNgspice) {
  std::vector<std::unique_ptr<Case>> solved;
  std::vector<std::unique_ptr<Case>> refused;
  auto keep = [&](std::unique_ptr<Case> k) {
    if (k->result.ok() && solved.size() < 300)
      solved.push_back(std::move(k));
    else if (Unsolvable(k->result.code) && refused.size() < 30)
      refused.push_back(std::move(k));
  };
  const QByteArray worked[] = {
      SampleFile, OneUnknownFile, TwoUnknownFile, QByteArray(TwoUnknownFile).replace("\"0\",\"0\"", "\"C\",\"C\""),
      SupernodeFile, QByteArray(SupernodeFile).replace("192,96,5,20", "192,96,2,3"),
      // Megavolts over milliohms without a reference: large round-off in the free row.
      QByteArray(TwoUnknownFile)
          .replace("\"0\",\"0\"", "\"C\",\"C\"")
          .replace("0,144,1,10", "0,144,1,12345678")
          .replace("112,64,6,4", "112,64,6,0.003")};
  int w = 0;
  for (const QByteArray& text : worked) {
    auto k = Solve(QStringLiteral("worked %1").arg(++w), FromText(text.constData()));
    ASSERT_TRUE(k->result.ok()) << k->name.toStdString() << ": " << k->result.message;
    keep(std::move(k));
  }
  std::mt19937 rng(20261227);
  std::uniform_int_distribution<int> pct(0, 99);
  int tries = 0;
  while ((solved.size() < 300 || refused.size() < 30) && ++tries < 5000) {
    const int pattern = 1 + pct(rng) % 3;
    keep(Solve(QStringLiteral("random %1").arg(tries), RandomCircuit(rng), pattern, pct(rng) < 25));
  }
  ASSERT_GE(solved.size(), 300u);
  ASSERT_GE(refused.size(), 30u) << "the generator should also make unsolvable circuits";

  QStringList body, vectors;
  for (size_t i = 0; i < solved.size(); ++i) {
    solved[i]->netlist = ExportNetlist(*solved[i]->c, *solved[i]->a, QStringLiteral("c%1_").arg(i));
    body << solved[i]->netlist.body;
    vectors << solved[i]->netlist.vectors;
  }
  const auto spice = platform::testing::runSpice(body.join(QLatin1Char('\n')), QStringLiteral("op"), vectors);
  ASSERT_TRUE(spice.ok) << spice.log.left(4000).toStdString();
  ASSERT_FALSE(spice.log.contains(QLatin1String("singular"))) << spice.log.left(4000).toStdString();
  for (const auto& k : solved) Compare(*k, spice);

  // ngspice rescues a singular system by gmin stepping, or round-off lets it
  // pivot on nothing and print voltages of 1e16; neither is a solution.
  for (size_t i = 0; i < refused.size(); ++i) {
    const Case& k = *refused[i];
    const Netlist n = ExportNetlist(*k.c, *k.a, QStringLiteral("r_"));
    const auto r = platform::testing::runSpice(n.body, QStringLiteral("op"), n.vectors);
    bool absurd = false;
    for (const auto& v : r.values) absurd = absurd || std::abs(v) > 1e9;
    EXPECT_TRUE(!r.ok || r.log.contains(QLatin1String("singular matrix")) || absurd)
        << k.name.toStdString() << " refused (" << k.result.message << ") but ngspice solved:\n"
        << n.body.toStdString();
  }
}
