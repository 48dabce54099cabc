// What the beam program refuses: typed texts that are no number, reference values out of range, and
// solutions too large to compute. A refusal changes nothing; a solution too large shows nothing of
// itself, on whichever road it came.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "workspace_fixture.h"
#include "ui/keys.h"
#include "ui/vbtext.h"

using namespace Module20;

namespace {

using Refusal = Workspace;

// The model as text, for a before-and-after comparison.
std::string modelText() {
  std::ostringstream o;
  o << unit_F << ' ' << beam_length << ' ' << unit_L << ' ' << unit_E << ' ' << unit_I << ' ' << int(n_elem) << ';';
  for (int i = 0; i <= n_elem; ++i) o << node_list(i).obj << '@' << node_list(i).x << ',';
  for (int k = 21; k <= 30; ++k) o << forces(k).on << ' ' << forces(k).value << ' ' << forces(k).pos << ',';
  for (int k = 41; k <= 50; ++k) o << dist_loads(k).on << ' ' << dist_loads(k).value << ' ' << dist_loads(k).pos << ' ' << dist_loads(k).span << ',';
  for (int e = 1; e <= n_elem; ++e) o << elem(e).E_rel << ' ' << elem(e).I_rel << ' ' << elem(e).length << ',';
  for (int k = 1; k <= 20; ++k) o << reactions(k).R << ' ' << reactions(k).M << ',';
  for (int i = 1; i <= free_dof; ++i) o << P(i) << ',';
  return o.str();
}

// Everything the two windows show of the beam and its solution: the cursor's place, the readout, the
// extremes, the selected object's data and the graphs' strokes.
std::vector<std::string> shownText() {
  Form20& f = *Form20Form;
  Form10& t = *Form10Form;
  std::vector<std::string> shown = {f.Text1.Text};
  for (int g = 0; g <= 2; ++g) {
    shown.push_back(f.Text2[g].Text);
    shown.push_back(t.Text1[g].Text);
    shown.push_back(t.Text8[g].Text);
    shown.push_back(t.Text2[g].Text);
  }
  for (const ui::Segment& s : f.Picture3.drawn()) {
    std::ostringstream o;
    o << s.x1 << ' ' << s.y1 << ' ' << s.x2 << ' ' << s.y2 << ' ' << s.color;
    shown.push_back(o.str());
  }
  return shown;
}

void enter(ui::TextBox& box, const std::string& text) {
  box.Text = text;
  int k = ui::vbKeyReturn;
  box.raiseKeyPress(k);
}

// Keys typed into the stiffness grid's cell (row, col), as its in-cell editing takes them.
void typeCell(Form10& t, int row, int col, const std::string& text) {
  t.MSFlexGrid1.userSelect(row, col);
  int del = ui::vbKeyDelete;
  t.MSFlexGrid1.raiseKeyDown(del, 0);
  for (char ch : text) {
    int k = ch;
    t.MSFlexGrid1.raiseKeyPress(k);
  }
}

// A refused "אשר שינוי" leaves the model, the four boxes (each showing its value in use), the cursor's
// place, the graphs and every readout as they were, and names what it refused.
TEST_F(Refusal, ARefusedConfirmChangesNothingAndNamesWhatItRefused) {
  struct Case {
    const char* name;
    const char *P, *L, *E, *I;
    const char* message;
  } const cases[] = {
      {"P 5 with L 0", "5", "0", "1", "1", "ערך לא בתחום: L"},
      {"E and I below zero", "1", "1", "-1", "-2", "ערך לא בתחום: E, I"},
      {"L 1e30: its results too large to compute", "1", "1e30", "1", "1", "ערך לא בתחום: L"},
      {"P 5 with L 1e30", "5", "1e30", "1", "1", "ערך לא בתחום: P, L"},
  };
  for (const Case& c : cases) {
    SetUp();
    Form20& f = start();
    Form10& t = *Form10Form;
    simplySupported(5000);
    f.image1_MouseMove(1, 0, 0, 0, 0);
    t.Command17.Value = true;  // the extremes shown too
    f.redraw_graphs();
    ASSERT_EQ(f.Text1.Text.get(), "0.350") << c.name;
    const std::string model = modelText();
    const std::vector<std::string> shown = shownText();
    svc.messages.clear();
    t.Text10.Text = c.P;
    t.Text13.Text = c.L;
    t.Text6.Text = c.E;
    t.Text7.Text = c.I;
    t.Command15.Value = true;
    EXPECT_EQ(svc.messages, std::vector<std::string>{c.message}) << c.name;
    for (ui::TextBox* b : {&t.Text10, &t.Text13, &t.Text6, &t.Text7}) EXPECT_EQ(b->Text.get(), "1") << c.name << " " << b->Name();
    EXPECT_EQ(modelText(), model) << c.name;
    EXPECT_EQ(shownText(), shown) << c.name;
    EXPECT_TRUE(f.solution_current) << c.name;
    TearDown();
  }
}

// Every box and cell where the student types a number reads it whole: a text that is no number gets a
// message naming the box, changes nothing, and the box shows the value in use again.
TEST_F(Refusal, ATextThatIsNoNumberIsRefusedInEveryNumberBox) {
  struct Box {
    const char* name;  // as the message names it
    std::function<void(Form10&, const std::string&)> type;
    std::function<std::string(Form10&)> text;
    std::vector<std::string> texts;
  };
  const std::vector<std::string> typed = {"abc", "", "1,5", "2l0", "0.5.5", " - "};
  auto box = [&typed](const char* name, ui::TextBox& (*of)(Form10&)) {
    return Box{name, [of](Form10& t, const std::string& s) { enter(of(t), s); }, [of](Form10& t) { return of(t).Text.get(); }, typed};
  };
  auto run = [&typed](const char* name, int i) {
    return Box{name,
               [i](Form10& t, const std::string& s) {
                 t.Text4[i].Text = s;
                 t.Command11.Value = true;
               },
               [i](Form10& t) { return t.Text4[i].Text.get(); }, typed};
  };
  // The grid takes only digits, '-', '.' and '/' and Delete.
  auto cell = [](const char* name, int row, int col) {
    return Box{name,
               [row, col](Form10& t, const std::string& s) {
                 typeCell(t, row, col, s);
                 t.Command20.Value = true;
               },
               [row, col](Form10& t) { return t.MSFlexGrid1.TextMatrix(row, col); }, {"", ".", "-", "1/2", "0.5.5", "1-2"}};
  };
  const Box boxes[] = {
      box("P", [](Form10& t) -> ui::TextBox& { return t.Text10; }),
      box("L", [](Form10& t) -> ui::TextBox& { return t.Text13; }),
      box("E", [](Form10& t) -> ui::TextBox& { return t.Text6; }),
      box("I", [](Form10& t) -> ui::TextBox& { return t.Text7; }),
      box("מיקום יחסי", [](Form10& t) -> ui::TextBox& { return t.Text2[0]; }),
      box("גודל יחסי", [](Form10& t) -> ui::TextBox& { return t.Text2[1]; }),
      box("רוחב", [](Form10& t) -> ui::TextBox& { return t.Text2[2]; }),
      run("תחילת טווח התנועה", 0),
      run("סוף טווח התנועה", 1),
      cell("E של קטע 1", 1, 1),
      cell("I של קטע 2", 2, 2),
  };
  Form20& f = start();
  Form10& t = *Form10Form;
  simplySupported(3000);
  dropAt(3, fraction(0.6));  // two elements for the grid
  drop(41, 7000, 1500);
  f.image1_MouseMove(41, 0, 0, 0, 0);
  t.Check4.Value = 1;
  for (const Box& b : boxes) {
    const std::string inUse = b.text(t);
    for (const std::string& s : b.texts) {
      const std::string model = modelText();
      const std::vector<std::string> shown = shownText();
      svc.messages.clear();
      b.type(t, s);
      EXPECT_EQ(svc.messages, std::vector<std::string>{ui::NotANumberMessage(b.name)}) << b.name << " \"" << s << '"';
      EXPECT_EQ(b.text(t), inUse) << b.name << " \"" << s << '"';
      EXPECT_EQ(modelText(), model) << b.name << " \"" << s << '"';
      EXPECT_EQ(shownText(), shown) << b.name << " \"" << s << '"';
      EXPECT_FALSE(t.Timer1.Enabled.get()) << b.name << " \"" << s << '"';
      EXPECT_TRUE(t.MSFlexGrid1.Visible.get()) << b.name << " \"" << s << '"';
    }
  }
  // A number with blanks around it is taken.
  enter(t.Text2[1], " -2.5E0 ");
  EXPECT_EQ(dist_loads(41).value, -2.5f);
}

// A solution with a value too large to compute shows the message and nothing of itself, on every road
// that solves: the readout is empty, never 0.000.
TEST_F(Refusal, ASolutionTooLargeToComputeShowsNothingOnEveryRoad) {
  struct Case {
    const char* name;
    std::function<void(Refusal&, Form20&, Form10&)> act;
    bool parkedForce = true;  // a force of 1e33 typed while parked, on a beam 1e10 long
  };
  auto parkedOnTheBeam = [](Refusal& r, Form20& f) {
    f.ffe.choose();  // solving on every drag off
    r.dropAt(22, fraction(0.3));
    f.ffe.choose();
  };
  const Case cases[] = {
      {"a drop", [](Refusal& r, Form20&, Form10&) { r.dropAt(22, fraction(0.3)); }},
      {"solving off, then the Solve button",
       [](Refusal& r, Form20& f, Form10& t) {
         f.ffe.choose();
         r.dropAt(22, fraction(0.3));
         ASSERT_TRUE(r.svc.messages.empty());
         t.Command6.Value = true;
       }},
      {"a key",
       [parkedOnTheBeam](Refusal& r, Form20& f, Form10&) {
         parkedOnTheBeam(r, f);
         f.image1_MouseMove(22, 0, 0, 0, 0);
         r.key(ui::vbKeyRight);
       }},
      {"the start of a run",
       [parkedOnTheBeam](Refusal& r, Form20& f, Form10& t) {
         parkedOnTheBeam(r, f);
         f.image1_MouseMove(21, 0, 0, 0, 0);
         t.Command11.Value = true;
         EXPECT_FALSE(t.Timer1.Enabled.get());
       }},
      {"the stiffness grid",
       [](Refusal&, Form20&, Form10& t) {
         t.Check4.Value = 1;
         typeCell(t, 1, 1, "0.00000000000000000001");
         t.Command20.Value = true;
       },
       false},
      {"a graph switched on: the deflection in cm",
       [](Refusal& r, Form20&, Form10& t) {
         t.Check2[kDeflectionGraph].Value = 0;
         t.Option4[1].Value = true;
         t.Text13.Text = "1";
         t.Text6.Text = "1e-37";
         t.Command15.Value = true;
         ASSERT_TRUE(r.svc.messages.empty());
         t.Check2[kDeflectionGraph].Value = 1;
       },
       false},
      {"the readout in another unit: the deflection in cm",
       [](Refusal& r, Form20&, Form10& t) {
         t.Text13.Text = "1";
         t.Text6.Text = "1e-37";
         t.Command15.Value = true;
         ASSERT_TRUE(r.svc.messages.empty());
         t.Option4[1].Value = true;
       },
       false},
  };
  for (const Case& c : cases) {
    SetUp();
    Form20& f = start();
    Form10& t = *Form10Form;
    simplySupported(5000);
    svc.messages.clear();  // the beam on its first support alone
    t.Text13.Text = "1e10";
    t.Command15.Value = true;
    ASSERT_TRUE(f.solution_current) << c.name;
    if (c.parkedForce) {
      f.image1_MouseMove(22, 0, 0, 0, 0);
      enter(t.Text2[1], "1e33");
      ASSERT_EQ(forces(22).value, 1e33f) << c.name;
      ASSERT_EQ(forces(22).on, False) << c.name;
    }
    ASSERT_TRUE(svc.messages.empty()) << c.name;
    c.act(*this, f, t);
    EXPECT_EQ(svc.messages, std::vector<std::string>{kTooLargeMessage}) << c.name;
    EXPECT_FALSE(f.solution_current) << c.name;
    EXPECT_TRUE(f.Picture3.drawn().empty()) << c.name;
    for (int g = 0; g <= 2; ++g) EXPECT_EQ(f.Text2[g].Text.get(), "") << c.name << " readout " << g;
    t.Command17.Value = true;
    for (int g = 0; g <= 2; ++g) EXPECT_EQ(t.Text1[g].Text.get(), "") << c.name << " extreme " << g;
    f.image1_MouseMove(1, 0, 0, 0, 0);
    t.re_load_text();
    EXPECT_EQ(t.Text2[1].Text.get(), "") << c.name << ": the support's reaction";
    EXPECT_EQ(svc.messages.size(), 1u) << c.name;
    TearDown();
  }
}

}  // namespace
