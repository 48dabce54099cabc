// The tool window's graph-properties and extreme-values tabs.
#include "beam/workspace/Form10.h"

#include <algorithm>
#include <cmath>

#include "ui/services.h"
#include "ui/vbtext.h"

#include "beam/solver/Module20.h"
#include "beam/workspace/Form20.h"
#include "beam/workspace/pictures.h"

using namespace Module20;

// Tab 3 is built with the three graphs in the order shear, moment, deflection, and both Check2 and
// Option3 use these indices. Every Check2 box starts checked, so all three graphs are drawn at
// first.
void Form10::build_graph_tab() {
  Frame7.TabPage = 3;
  Frame7.Caption = "תיאור הגרף כולל";
  Frame7.Move(60, 720, 3375, 4860);
  const char* names[3] = {"גזירה", "מומנט", "שקיעה"};
  for (int g = 0; g <= 2; ++g) {
    Check2.Load(g);
    Check2[g].Caption = names[g];
    Check2[g].Value = 1;
    Check2[g].Move(2040, 300 + 300.0f * g, 1200, 285);
  }
  Check2.Click = [this](int i) { Check2_Click(i); };
  Frame5.Caption = "פסיעת הגרף";
  Frame5.Move(120, 240, 1800, 900);
  Slider6.Move(60, 300, 1680, 420);
  Slider6.Min = 1;
  Slider6.Max = 10;
  // Slider6 runs from 1 to 10 in units of 15 twips, so the starting value 2 gives a graph step of
  // 30 twips.
  Slider6.Value = 2;
  Slider6.SmallChange = 1;
  Slider6.LargeChange = 2;
  Slider6.Change = [this] { Slider6_Change(); };

  Frame10.Caption = " צבע קו";
  Frame10.Move(120, 1260, 2235, 2640);
  Frame11.Caption = "      צבע   ";
  Frame11.Move(60, 240, 1140, 2280);
  ui::Label* letters[3] = {&Label2, &Label6, &Label19};
  const char* rgb[3] = {"R", "G", "B"};
  for (int c = 0; c <= 2; ++c) {
    Slider4.Load(c);
    Slider4[c].Orientation = 1;
    Slider4[c].Min = 0;
    Slider4[c].Max = 255;
    Slider4[c].SmallChange = 1;
    Slider4[c].LargeChange = 5;
    // Each slider is 370 twips to the right of the previous one, at lefts 40, 410 and 780. Since
    // each is 340 wide, a gap of 30 twips is left between them, and each letter label sits above
    // its slider at the same left.
    Slider4[c].Move(40 + 370.0f * c, 540, 340, 1620);
    letters[c]->Caption = rgb[c];
    letters[c]->Alignment = 2;
    letters[c]->Move(40 + 370.0f * c, 270, 340, 240);
  }
  // This value is set before Slider4.Change is attached below, so it writes no graph's colour.
  Slider4[1].Value = 255;
  Slider4.Change = [this](int i) { Slider4_Change(i); };
  for (int g = 0; g <= 2; ++g) {
    Option3.Load(g);
    Option3[g].Caption = names[g];
    Option3[g].Move(1230, 480 + 420.0f * g, 960, 300);
  }
  Option3[0].Value = true;
  // Option3[0].Tag holds the index of the graph whose colour is being edited. Option3_Click writes
  // it there, and Slider4_Change reads it back.
  Option3[0].Tag = "0";
  Option3.Click = [this](int i) { Option3_Click(i); };

  Frame1.Caption = " עובי קו";
  Frame1.Move(2415, 1260, 840, 2640);
  Slider5.Orientation = 1;
  Slider5.Min = 1;
  Slider5.Max = 6;
  Slider5.Value = 2;
  Slider5.SmallChange = 1;
  Slider5.LargeChange = 5;
  Slider5.Move(210, 300, 420, 2220);
  Slider5.Change = [this] { Slider5_Change(); };

  Command9.TabPage = 3;
  Command9.Caption = "הצג/הסתר גרף";
  Command9.Move(1740, 5760, 1575, 480);
  Command10.TabPage = 3;
  Command10.Caption = "נקה גרף";
  Command10.Move(60, 5760, 1575, 480);
  Command9.Click = [this] { Command9_Click(); };
  Command10.Click = [this] { Command10_Click(); };
}

void Form10::build_extremes_tab() {
  Frame8.TabPage = 4;
  Frame8.Caption = "מיקום ערכי קיצון בקורה";
  Frame8.Move(60, 720, 3375, 3240);
  Command17.Caption = "מצא ערכי קיצון";
  Command17.Picture_ = beam::searchPicture();
  Command17.Move(120, 300, 3135, 600);
  Command17.Click = [this] { Command17_Click(); };
  for (int i = 0; i <= 1; ++i) Label25.Load(i);
  Label25[1].Caption = "ערך";
  Label25[1].Move(1380, 1080, 1000, 255);
  Label25[0].Caption = "מיקום";
  Label25[0].Move(120, 1080, 500, 255);
  Label29.Move(620, 1080, 600, 255);
  const char* rows[3] = {"גזירה=", "מומנט=", "שקיעה="};
  for (int g = 0; g <= 2; ++g) {
    // The rows are 480 twips apart, with tops at 1400, 1880 and 2360 for shear, moment and
    // deflection.
    const float top = 1400 + 480.0f * g;
    Label21.Load(g);
    Label21[g].Caption = rows[g];
    Label21[g].Move(2460, top + 30, 800, 255);
    Text1.Load(g);
    Text1[g].Move(1380, top, 1040, 300);
    Text1[g].Locked = true;
    Label22.Load(g);
    Label22[g].Move(780, top + 30, 580, 255);
    Text8.Load(g);
    Text8[g].Move(120, top, 640, 300);
    Text8[g].Locked = true;
  }
  Check3.TabPage = 4;
  Check3.Caption = " כבה / הפעל סקלת ערך הגרף";
  Check3.Value = 1;
  Check3.Move(60, 4200, 3375, 300);
  Check3.Click = [this] { Check3_Click(); };
  Command21.TabPage = 4;
  Command21.Caption = "מצא מאמץ מקסימאלי";
  Command21.Enabled = false;
  Command21.Move(60, 4680, 3375, 480);
}

// The graphs are redrawn first. Then the six main-window controls of this graph's index follow its
// box, and Label8, Label7 and Label6 follow the shear, moment and deflection boxes. Shown extremes
// are cleared, because show_extremes leaves an undrawn graph's row empty.
void Form10::Check2_Click(int Index) {
  Form20& main = *Form20Form;
  main.redraw_graphs();
  const bool v = Check2[Index].Value != 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&main.Frame3[Index], &main.Text2[Index], &main.Label3[Index],
                                                          &main.Slider2[Index], &main.Combo2[Index], &main.Label5[Index]})
    c->Visible = v;
  main.Label8.Visible = Check2[kShearGraph].Value != 0;
  main.Label7.Visible = Check2[kMomentGraph].Value != 0;
  main.Label6.Visible = Check2[kDeflectionGraph].Value != 0;
  if (extremes_shown) clear_extremes();
}

void Form10::Check3_Click() {
  Form20& main = *Form20Form;
  // The panel and the cursor follow the box itself, whoever changed it.
  const bool on = Check3.Value == 1;
  main.Frame4.Visible = on;
  main.Line4.Visible = on;
  // The readout is refreshed at the cursor line's current x.
  main.point_graf(ui::CInt(main.Line4.X1));
}

void Form10::Option3_Click(int Index) {
  Option3[0].Tag = ui::CStr(Index);
  const int g = int(ui::Val(Option3[0].Tag.get()));
  if (!graf_color.contains(g)) return;
  // Showing a graph's colour is not choosing one.
  choosing_colour = true;
  Slider4[0].Value = graf_color(g).red;
  Slider4[1].Value = graf_color(g).green;
  Slider4[2].Value = graf_color(g).blue;
  choosing_colour = false;
}

// All three sliders are read, not only Index, so the stored colour is always the full triple
// shown. The sliders' range of 0 to 255 fits a Byte.
void Form10::Slider4_Change(int Index) {
  if (choosing_colour) return;
  const int g = int(ui::Val(Option3[0].Tag.get()));
  if (!graf_color.contains(g)) return;
  color_rec& c = graf_color(g);
  c.red = Byte(Slider4[0].Value);
  c.green = Byte(Slider4[1].Value);
  c.blue = Byte(Slider4[2].Value);
  Form20& main = *Form20Form;
  main.Line3[g].BorderColor = ui::RGB(c.red, c.green, c.blue);
  main.redraw_graphs();
}

void Form10::Slider5_Change() {
  Form20& main = *Form20Form;
  // The line width comes from Slider5, which ranges from 1 to 6.
  main.Picture3.DrawWidth = Slider5.Value;
  main.redraw_graphs();
}

void Form10::Slider6_Change() {
  Form20Form->redraw_graphs();
  // Extremes found at the old graph step need not match the new one, so they are cleared.
  if (extremes_shown) clear_extremes();
}

void Form10::Command9_Click() {
  Form20& main = *Form20Form;
  main.Picture6.Visible = !main.Picture6.Visible;
  // The graph canvas keeps no drawing while it is hidden: shown again, it gets its graphs again.
  if (main.Picture6.Visible) main.redraw_graphs();
}

// Only the graph canvas is wiped; the model and the solution stay as they are.
void Form10::Command10_Click() { Form20Form->Picture3.Cls(); }

void Form10::clear_extremes() {
  extremes_shown = false;
  for (int g = 0; g <= 2; ++g) {
    // The exists checks make this a no-op for boxes that were never loaded.
    if (Text1.exists(g)) Text1[g].Text = "";
    if (Text8.exists(g)) Text8[g].Text = "";
  }
}

void Form10::show_extremes() {
  for (int g = 0; g <= 2; ++g) {
    // A graph that is not drawn has no extreme to report.
    const bool on = Check2[g].Value == 1;
    // graf_max(g, 0) holds the extreme value and graf_max(g, 1) its location. Deflection is scaled
    // by unit_def: for example, 0.125 with unit_def 10000 shows as 1250.0000.
    const double v = g == 2 ? double(unit_def) * graf_max(g, 0) : double(graf_max(g, 0));
    Text1[g].Text = on ? ui::finiteFormat(v, g == 2 ? "0.0000" : "0.000") : "";
    Text8[g].Text = on ? ui::finiteFormat(graf_max(g, 1), "0.00") : "";
  }
  extremes_shown = true;
}

void Form10::Command17_Click() {
  Form20& main = *Form20Form;
  // A beam that stands and carries no load is not solved, yet its answer is known: zero everywhere.
  const bool unloaded = load_count(kForces) + load_count(kMoments) + load_count(kDistLoads) == 0 && mechanism != True;
  if (!main.solution_current && !unloaded) {
    clear_extremes();
    return;
  }
  // The maxima are zeroed before any search. For an unloaded beam with no solution, these zeros
  // are what gets shown.
  for (i_loop = 0; i_loop <= 2; ++i_loop) {
    graf_max(i_loop, 0) = 0;
    graf_max(i_loop, 1) = 0;
  }
  if (!main.solution_current) {
    show_extremes();
    return;
  }
  // find_max is True only during this pass of fun3 over every element. The loop stops early if a
  // value too large to compute forgets the solution.
  find_max = True;
  for (cur_elem = 1; cur_elem <= n_elem && main.solution_current; ++cur_elem) main.fun3();
  find_max = False;
  // The search met a value too large to compute: the solution is gone, and with it its extremes.
  if (!main.solution_current) return;
  show_extremes();
  // The cursor readout is redrawn after the search at the cursor line's x.
  main.point_graf(ui::CInt(main.Line4.X1));
}
