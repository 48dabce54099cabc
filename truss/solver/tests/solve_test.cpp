// The truss solve: acceptance trusses through the editor and the solve button, the refusals, singular
// stiffness matrices and mechanisms, the equation solver itself and the bar lists of the points.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "truss/solver/solve1.h"
#include "truss/solver/tests/truss_fixture.h"

namespace {

using namespace truss_test;
using namespace common1;

// A point of a case, placed by its offset in twips from point 0; its tools are put on only after
// every point of the case exists.
struct Pt {
  float dx, dy;               // from point 0, y upwards
  std::vector<Tool> tools;    // support and loads put on the point
};
// A bar between two case indices, where 0 is point 0 and i is points[i - 1].
struct Bar {
  int a, b;
};
// One truss with its expected stiffness matrix, displacements, bar forces and largest stress; an
// empty K skips the stiffness check, as the third case does.
struct TrussCase {
  const char* name;
  std::vector<Pt> points;  // points 1, 2, ... (point 0 is the fixed origin)
  std::vector<Bar> bars;
  // The same E and A go to every bar; scale multiplies the twip lengths, so at scale 3 a 3000-twip
  // bar is 9000 long and E A / L = 210 * 500 / 9000 ≈ 11.67.
  float E, A, scale;
  std::vector<double> K;  // n by n, row by row
  std::vector<double> u;  // micrometres
  std::vector<double> t;  // N
  // The signed stress t / A of the bar with the largest magnitude: in the first case -707.1 N over
  // 1000 gives -0.7071.
  double maxSigma;        // MPa
  // The index of that bar; when stresses are equal the first bar is kept.
  int maxLine;
};

const double r2 = std::sqrt(2.0);
// 210 * 1000 / 1414.2 ≈ 148.49; a 45-degree bar adds half of it to every entry, the off-diagonal
// ones with its sign, so two mirrored bars give K = diag(k45, k45).
const double k45 = 210.0 * 1000 / (1000 * r2);  // E A / L of a bar 1000 twips along each axis

// The second case traced: bar 0 is 3000 long with direction (0.6, 0.8) and E A / L = 70, bar 1 is
// 4000 long with direction (-0.8, 0.6) and 52.5, so K(1,1) = 70 * 0.36 + 52.5 * 0.64 = 58.8. In
// the fourth case the vertical bar's stress, about 0.586, beats the diagonals' 0.293, so maxLine
// is 1.
const TrussCase kCases[] = {
    {"two bars at 45 degrees under a vertical load: t = -P / (2 sin a) each",
     {{2000, 0, {kFixed}}, {1000, 1000, {kDown}}},
     {{0, 2}, {1, 2}},
     210, 1000, 1,
     {k45, 0, 0, k45},
     {0, -1000 / k45},
     {-1000 / r2, -1000 / r2},
     -1 / r2, 0},
    {"a 3-4-5 pair",
     {{5000, 0, {kFixed}}, {1800, 2400, {kDown}}},
     {{0, 2}, {1, 2}},
     210, 1000, 1,
     {58.8, 8.4, 8.4, 63.7},
     {2.0 * 8 / 7, -16},
     {-800, -600},
     -0.8, 0},
    {"a triangle on a fixed and a rolling support",
     {{4000, 0, {kRollerX}}, {2000, 2000, {kDown}}},
     {{0, 2}, {1, 2}, {0, 1}},
     210, 1000, 1,
     {},
     {1000 / 105.0, 500 / 105.0, -1000 / 105.0 * r2 - 500 / 105.0},
     {-1000 / r2, -1000 / r2, 500},
     -1 / r2, 0},
    {"three bars meeting at a loaded point",
     {{1000, 0, {kFixed}}, {2000, 0, {kFixed}}, {1000, 1000, {kUp}}},
     {{0, 3}, {1, 3}, {2, 3}},
     210, 1000, 1,
     {k45, 0, 0, k45 + 210},
     {0, 1000 / (210 + k45)},
     {1000 * k45 / 2 / (210 + k45) * r2, 210000 / (210 + k45), 1000 * k45 / 2 / (210 + k45) * r2},
     210 / (210 + k45), 1},
    {"a single bar on a roller moving in x",
     {{3000, 0, {kRollerX, kRight}}},
     {{0, 1}},
     210, 1000, 1,
     {70},
     {1000 / 70.0},
     {1000},
     1, 0},
    {"a single bar on a roller moving in y",
     {{0, 3000, {kRollerY, kUp}}},
     {{0, 1}},
     210, 1000, 1,
     {70},
     {1000 / 70.0},
     {1000},
     1, 0},
    {"a single free point pulled left, at scale 3",
     {{3000, 0, {kRollerX, kLeft}}},
     {{0, 1}},
     210, 500, 3,
     {210.0 * 500 / 9000},
     {-1000 / (210.0 * 500 / 9000)},
     {-1000},
     -2, 0},
};

struct AcceptanceTrusses : TrussFixture {};
struct AcceptanceTrussCases : TrussFixture, ::testing::WithParamInterface<TrussCase> {};

TEST_P(AcceptanceTrussCases, GiveTheStiffnessDisplacementsForcesAndLargestStress) {
  const TrussCase& c = GetParam();
  SCOPED_TRACE(c.name);
  // With dd2 checked the solve fills the data window's grids, which the checks below read.
  f().dd2.Checked = true;
  // Slot 0 stands for point 0, so a case's bar indices map straight onto the handles that point()
  // returns.
  std::vector<int> slot{0};
  for (const Pt& p : c.points) slot.push_back(point(p.dx, p.dy));
  for (std::size_t i = 1; i < slot.size(); ++i)
    for (Tool t : c.points[i - 1].tools) tool(slot[i], t);
  for (const Bar& b : c.bars) bar(slot[std::size_t(b.a)], slot[std::size_t(b.b)]);
  // Every bar slot 0..200 gets the case's E and A, whatever the number of bars.
  for (int j = 0; j <= 200; ++j) {
    line_E(j) = c.E;
    line_A(j) = c.A;
  }
  scale_mm = c.scale;
  solve();
  // The streamed message is evaluated only on failure, when messages is not empty, so indexing [0]
  // stays in range.
  ASSERT_TRUE(svc.messages.empty()) << svc.messages[0];
  const int n = int(c.u.size());
  // n fixes the row length used to read the row-by-row K below.
  ASSERT_EQ(dof_count, n);
  ui::Grid& K = f2().MSFlexGrid1[Form2::kKGrid];
  // Grid row and column 0 hold headings, so entry e sits at row e / n + 1, column e % n + 1: with
  // n = 2, e = 3 is cell (2, 2). The added 1e-6 lets zero entries compare absolutely.
  for (std::size_t e = 0; e < c.K.size(); ++e)
    EXPECT_NEAR(cell(K, int(e) / n + 1, int(e) % n + 1), c.K[e], 1e-3 * std::fabs(c.K[e]) + 1e-6) << "K " << e;
  // Each displacement is checked both in the solver's array and in the U grid's first column.
  for (int i = 1; i <= n; ++i) {
    EXPECT_NEAR(dof_u(i, 1), c.u[std::size_t(i - 1)], 2e-4 * std::fabs(c.u[std::size_t(i - 1)]) + 1e-4) << "u " << i;
    EXPECT_NEAR(cell(f2().MSFlexGrid1[Form2::kUGrid], i, 1), c.u[std::size_t(i - 1)], 1e-4 + 1e-4 * std::fabs(c.u[std::size_t(i - 1)]));
  }
  // The T grid holds the forces in one row, bar j in column j + 1.
  for (std::size_t j = 0; j < c.t.size(); ++j) {
    EXPECT_NEAR(line_t(long(j)), c.t[j], 1e-3 * std::fabs(c.t[j]) + 1e-3) << "t " << j;
    EXPECT_NEAR(cell(f2().MSFlexGrid1[Form2::kTGrid], 1, int(j) + 1), c.t[j], 1e-3 * std::fabs(c.t[j]) + 1e-3);
  }
  EXPECT_NEAR(max_sigma, c.maxSigma, 1e-4);
  EXPECT_EQ(max_sigma_line, c.maxLine);
  // The result boxes show the same text that ui::Str gives for the numbers.
  EXPECT_EQ(f2().Text4[0].Text.get(), ui::Str(max_sigma));
  EXPECT_EQ(f2().Text4[1].Text.get(), ui::Str(c.maxLine));
}

INSTANTIATE_TEST_SUITE_P(Trusses, AcceptanceTrussCases, ::testing::ValuesIn(kCases));

// Two free directions at point 2 and one at the x roller give three rows under the heading row,
// and three bars give three columns beside it, so the Q grid is 4 by 4.
TEST_F(AcceptanceTrusses, GridsCarryTheirHeadingsAndFourDecimals) {
  f().dd2.Checked = true;
  int p1 = point(3000, 0), p2 = point(1500, 1500);
  bar(0, p1);
  bar(0, p2);
  bar(p1, p2);
  tool(p1, kRollerX);
  tool(p2, kDown);
  solve();
  ui::Grid& Q = f2().MSFlexGrid1[Form2::kQGrid];
  EXPECT_EQ(Q.Rows(), 4);
  EXPECT_EQ(Q.Cols(), 4);
  EXPECT_EQ(Q.TextMatrix(0, 1), "L( 0 )");
  EXPECT_EQ(Q.TextMatrix(1, 0), "Point( 1 )[x]");
  EXPECT_EQ(Q.TextMatrix(3, 0), "Point( 2 )[y]");
  EXPECT_EQ(f2().MSFlexGrid2[Form2::kPGrid].TextMatrix(3, 1), "-1000");
  EXPECT_EQ(f2().MSFlexGrid2[Form2::kEAGrid].TextMatrix(1, 2), "210");
  EXPECT_EQ(f2().MSFlexGrid1[Form2::kSGrid].TextMatrix(0, 3), "L( 2 )");
  const std::string u = f2().MSFlexGrid1[Form2::kUGrid].TextMatrix(1, 1);
  ASSERT_NE(u.find('.'), std::string::npos);
  EXPECT_EQ(u.size() - u.find('.') - 1, 4u) << u;
}

// One free point has two free directions but only one bar, so the solve refuses with a single
// message, still counts two directions and gives the mouse pointer back.
TEST_F(AcceptanceTrusses, FewerBarsThanFreeDirectionsIsRefused) {
  int p = point(3000, 0);
  bar(0, p);
  solve();
  ASSERT_EQ(svc.messages.size(), 1u);
  EXPECT_EQ(svc.messages[0], "מצב זה אינו מסמך - מס כיוניי התנועה גדול ממס האלמנטים");
  EXPECT_EQ(dof_count, 2);
  EXPECT_EQ(f().MousePointer.get(), ui::vbDefault);
}

// The first case's truss: both bars carry -707.1 N, and the tie leaves bar 0 as the largest.
TEST_F(AcceptanceTrusses, EqualStressesLeaveTheFirstBar) {
  int p1 = point(2000, 0), p2 = point(1000, 1000);
  tool(p1, kFixed);
  tool(p2, kDown);
  bar(0, p2);
  bar(p1, p2);
  solve();
  EXPECT_EQ(line_t(0), line_t(1));
  EXPECT_EQ(max_sigma_line, 0);
}

// A load of 1000 to the right splits into +707.1 in bar 0 and -707.1 in bar 1; with areas 100 and
// 1000 the stresses are 7.071 and -0.7071, so bar 0 is chosen.
TEST_F(AcceptanceTrusses, TheLargestStressComparesEachBarWithItsOwnArea) {
  int p1 = point(2000, 0), p2 = point(1000, 1000);
  tool(p1, kFixed);
  tool(p2, kRight);
  bar(0, p2);
  bar(p1, p2);
  line_A(0) = 100;  // bar 0 pulls, bar 1 pushes; the thin bar wins although both forces are equal
  line_A(1) = 1000;
  solve();
  EXPECT_EQ(max_sigma_line, 0);
  EXPECT_NEAR(max_sigma, line_t(0) / 100, 1e-4);
}

// ---- singular stiffness and mechanisms ----

struct SingularTrusses : TrussFixture {
  // The marks of a solve that gave no result: all 201 bar forces zero, nothing drawn, every bar
  // black, finite displacements, empty result boxes and no current solution.
  void expectNoResult() {
    for (int j = 0; j <= 200; ++j) ASSERT_EQ(line_t(j), 0) << j;
    EXPECT_EQ(max_sigma, 0);
    EXPECT_TRUE(f().Picture1.drawn().empty());
    for (int j = 0; j < lines_count; ++j) EXPECT_EQ(f().Line1[j].BorderColor.get(), ui::RGB(0, 0, 0)) << j;
    for (int i = 1; i <= dof_count; ++i) EXPECT_TRUE(std::isfinite(dof_u(i, 1)));
    // No "0" stands where there is no result.
    EXPECT_EQ(f2().Text4[0].Text.get(), "");
    EXPECT_EQ(f2().Text4[1].Text.get(), "");
    EXPECT_FALSE(f2().solution_current);
  }
};

// The first solve succeeds and fills the forces and the drawing, so the checks after the second
// solve show that these were cleared.
TEST_F(SingularTrusses, AfterSingularNothingOfTheOldResultIsShown) {
  int p1 = point(2000, 0), p2 = point(1000, 1000);
  tool(p1, kFixed);
  tool(p2, kDown);
  bar(0, p2);
  bar(p1, p2);
  solve();
  ASSERT_NE(line_t(0), 0);
  ASSERT_FALSE(f().Picture1.drawn().empty());
  // The loaded point dragged onto the line between the supports: its vertical row has no stiffness.
  f().Picture1_DragOver(f().Image1[p2], kX0 + 1000, kY0, 0);
  solve();
  ASSERT_EQ(svc.messages.size(), 1u);
  EXPECT_EQ(svc.messages[0], " singular ");
  expectNoResult();
}

// A truss with at least as many bars as free directions that still moves, so only the singular
// stiffness can stop it.
struct MechanismCase {
  const char* name;
  std::vector<Pt> points;
  std::vector<Bar> bars;
};

// The doubled bar gives one free point two parallel bars; the frame has four free directions and
// four bars but no diagonal, so its rectangle sways; the chain is the same four bars skewed.
const MechanismCase kMechanisms[] = {
    {"a doubled bar", {{1000, 1000, {kDown}}}, {{0, 1}, {0, 1}}},
    {"a frame that can sway",
     {{3000, 0, {kFixed}}, {0, 2000, {kRight}}, {3000, 2000, {}}},
     {{0, 2}, {1, 3}, {2, 3}, {2, 3}}},
    {"a slanted four-bar chain",
     {{2500, 300, {kFixed}}, {700, 1900, {kRight}}, {3100, 2300, {kDown}}},
     {{0, 2}, {1, 3}, {2, 3}, {2, 3}}},
};

// Derives from SingularTrusses to reuse expectNoResult.
struct Mechanisms : SingularTrusses, ::testing::WithParamInterface<MechanismCase> {};

TEST_P(Mechanisms, WithEnoughBarsAreSingular) {
  const MechanismCase& c = GetParam();
  SCOPED_TRACE(c.name);
  std::vector<int> slot{0};
  for (const Pt& p : c.points) slot.push_back(point(p.dx, p.dy));
  for (std::size_t i = 1; i < slot.size(); ++i)
    for (Tool t : c.points[i - 1].tools) tool(slot[i], t);
  for (const Bar& b : c.bars) bar(slot[std::size_t(b.a)], slot[std::size_t(b.b)]);
  solve();
  ASSERT_EQ(svc.messages.size(), 1u);
  EXPECT_EQ(svc.messages[0], " singular ");
  expectNoResult();
}

INSTANTIATE_TEST_SUITE_P(SingularTrusses, Mechanisms, ::testing::ValuesIn(kMechanisms));

TEST_F(SingularTrusses, LoadsTooLargeForTheNumbersAreNoMechanism) {
  // Thin bars: the displacements outgrow single precision although the forces would not.
  twoBars();
  // With A = 1 and every load slot at 3e38, near the float maximum of about 3.4e38, the
  // displacements, which grow as 1 / A, pass that maximum.
  line_A(0) = line_A(1) = 1;
  for (int i = 1; i <= 200; ++i) f_value(i) = 3e38f;
  solve();
  ASSERT_EQ(svc.messages.size(), 1u);
  EXPECT_EQ(svc.messages[0], solve1::kTooLarge);
  expectNoResult();
  // The same truss with a load it can carry solves.
  svc.messages.clear();
  // 1e30 leaves room: the same bars then solve and mark the solution current.
  for (int i = 1; i <= 200; ++i) f_value(i) = 1e30f;
  solve();
  EXPECT_TRUE(svc.messages.empty());
  EXPECT_TRUE(f2().solution_current);
}

// A solve that fails shows no number of its own, with the data window's grids filled at every solve: not
// even the displacements its first step found before the forces proved too large.
TEST_F(SingularTrusses, AFailedSolveFillsNoResultGrid) {
  // Each case builds a failing truss on a new model and names the one message it must raise.
  struct Case {
    const char* name;
    void (*build)(SingularTrusses&);
    const char* message;
  };
  const Case cases[] = {
      {"a shallow V whose forces are too large for the numbers, its displacements not",
       [](SingularTrusses& t) {
         int p1 = t.point(4000, 0), p2 = t.point(2000, -100);
         t.tool(p1, kFixed);
         t.tool(p2, kDown);
         t.bar(0, p2);
         t.bar(p1, p2);
         // The sag of 100 over a half-span of 2000 gives sin a ≈ 0.05, so t ≈ P / (2 * 0.05) = 10
         // P = 1e39, past the float maximum, while E = 1e6 keeps the displacements small.
         for (int j = 0; j <= 200; ++j) line_E(j) = 1e6f;
         for (int i = 1; i <= 200; ++i) f_value(i) = 1e38f;
       },
       solve1::kTooLarge},
      {"a loaded point on the line between its supports",
       [](SingularTrusses& t) {
         int p1 = t.point(2000, 0), p2 = t.point(1000, 0);
         t.tool(p1, kFixed);
         t.tool(p2, kDown);
         t.bar(0, p2);
         t.bar(p1, p2);
       },
       " singular "},
      {"fewer bars than free directions",
       [](SingularTrusses& t) { t.bar(0, t.point(3000, 0)); },
       "מצב זה אינו מסמך - מס כיוניי התנועה גדול ממס האלמנטים"},
  };
  // What the u and t grids show, the student reads beside the message too.
  auto shown = [this] {
    // Joins the U grid's column 1 and the T grid's row 1 past their headings; an empty string
    // means neither grid shows a number.
    std::string s;
    const ui::Grid& u = f2().MSFlexGrid1[Form2::kUGrid];
    const ui::Grid& t = f2().MSFlexGrid1[Form2::kTGrid];
    for (int i = 1; i < u.Rows(); ++i) s += u.TextMatrix(i, 1);
    for (int j = 1; j < t.Cols(); ++j) s += t.TextMatrix(1, j);
    return s;
  };
  // Appends what the grids show at the moment each message box opens, then answers as the scripted
  // services do.
  struct Watching : ui::ScriptedServices {
    std::function<std::string()> shown;
    std::string besideMessage;
    int msgBox(const std::string& prompt, const std::string& title) override {
      besideMessage += shown();
      return ScriptedServices::msgBox(prompt, title);
    }
  } watching;
  watching.shown = shown;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // aa2 is the New menu, so each case starts from a new truss; dd2 is checked again so that the
    // solve fills the grids.
    f().aa2_Click();
    f().dd2.Checked = true;
    watching.messages.clear();
    watching.besideMessage.clear();
    c.build(*this);
    solve();
    ASSERT_EQ(watching.messages, std::vector<std::string>{c.message});
    // Empty means no grid showed a number while the message was up, not even part of a first
    // step's result.
    EXPECT_EQ(watching.besideMessage, "");
    expectNoResult();
    EXPECT_EQ(shown(), "");
  }
}

// p2 and p3 stand at the same place, so bar p2-p3 has zero length; the test requires finite forces
// and finite ends for every drawn segment.
TEST_F(SingularTrusses, ABarWhoseEndsCoincideAddsNoStiffnessAndNoInfinity) {
  int p1 = point(2000, 0), p2 = point(1000, 1000), p3 = point(1000, 1000);
  tool(p1, kFixed);
  tool(p2, kDown);
  bar(0, p2);
  bar(p1, p2);
  bar(p2, p3);
  bar(0, p3);
  bar(p1, p3);
  solve();
  for (int j = 0; j < lines_count; ++j) EXPECT_TRUE(std::isfinite(line_t(j))) << j;
  for (const ui::Segment& s : f().Picture1.drawn())
    EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2));
}

// ---- bar lists of the points ----

struct BarLists : TrussFixture {};

TEST_F(BarLists, EveryBarAtAPointCountsBeyondTwenty) {
  // A hub with 24 bars to fixed points around it: the load is held by all of them.
  const int spokes = 24;
  int hub = point(3000, 3000);
  tool(hub, kRight);
  for (int k = 0; k < spokes; ++k) {
    const double a = 2 * M_PI * k / spokes;
    // Rims sit 2000 twips from the hub, rounded to whole twips; rim 0 is point 0 itself, dragged
    // into place instead of created, so one of the 24 bars ends at point 0.
    int rim = k == 0 ? 0 : point(3000 + float(std::lround(2000 * std::cos(a))), 3000 + float(std::lround(2000 * std::sin(a))));
    if (k == 0) f().Picture1_DragOver(f().Image1[0], kX0 + 5000, kY0 - 3000, 0);
    else tool(rim, kFixed);
    bar(rim, hub);
  }
  solve();
  ASSERT_TRUE(svc.messages.empty());
  // All 24 bars are in the hub's list, past twenty.
  EXPECT_EQ(P_data(hub).slots_used, spokes);
  double fx = 0, fy = 0;
  // Direction times force summed over the hub's slots must give the applied load, 1000 in x and 0
  // in y.
  for (int s = 1; s <= spokes; ++s) {
    const line_slot_rec& slot = P_data(hub).line_slot(s);
    fx += slot.dir_x * line_t(slot.line);
    fy += slot.dir_y * line_t(slot.line);
  }
  EXPECT_NEAR(fx, 1000, 0.5);  // Q t = P at the hub
  EXPECT_NEAR(fy, 0, 0.5);
  // The last bar carries force too, so no bar beyond the first twenty was left out of the solve.
  EXPECT_NE(line_t(spokes - 1), 0);
}

TEST_F(BarLists, LonelyPointsAreDeletedByTheSolveAndPointZeroStays) {
  int p1 = point(2000, 0), p2 = point(1000, 1000), lonely = point(500, 3000);
  tool(p1, kFixed);
  tool(p2, kDown);
  tool(lonely, kRollerX);
  tool(lonely, kRight);
  bar(0, p2);
  bar(p1, p2);
  solve();
  // The point without a bar is hidden and disabled with its load arrow and support, while
  // points_count keeps its slot and only p2's two directions count.
  EXPECT_FALSE(f().Image1[lonely].Visible.get());
  EXPECT_FALSE(P_data(lonely).Enabled);
  EXPECT_FALSE(f().Picture2[1].Visible.get());  // its load
  EXPECT_FALSE(f().Image1[203].Visible.get());   // its support (201 point 0, 202 p1)
  EXPECT_EQ(points_count, 4);
  EXPECT_EQ(dof_count, 2);

  // After New only point 0 is left, with no bar: it stays, with its support, and is the selected point.
  f().aa2_Click();
  solve();
  EXPECT_TRUE(f().Image1[0].Visible.get());
  EXPECT_TRUE(P_data(0).Enabled);
  EXPECT_EQ(P_data(0).R_type, 1);
  EXPECT_TRUE(f().Image1[201].Visible.get());
  EXPECT_EQ(selected_index, 0);
  EXPECT_EQ(selected_kind, 1);
}

TEST_F(BarLists, APendingBarIsCancelledBeforeASolve) {
  int p1 = point(2000, 0), p2 = point(1000, 1000), p3 = point(3000, 2000);
  tool(p1, kFixed);
  tool(p2, kDown);
  bar(0, p2);
  bar(p1, p2);
  f().Image1_Click(p3);  // first end only: a bar to the pointer
  f().Picture1_MouseMove(0, 0, 9000, 9000);
  ASSERT_EQ(f().bar_pending, 1);
  // The solve takes back the pending bar: Line1[2] is hidden, p3 is left with no bar and is
  // removed, and the two-bar truss solves to -707.1 N.
  solve();
  EXPECT_TRUE(svc.messages.empty());
  EXPECT_EQ(f().bar_pending, 0);
  EXPECT_FALSE(f().Line1[2].Visible.get());
  EXPECT_FALSE(f().Image1[p3].Visible.get());  // with no bar left, the solve removed the point
  EXPECT_NEAR(line_t(0), -1000 / std::sqrt(2.0), 0.01);
}

}  // namespace
