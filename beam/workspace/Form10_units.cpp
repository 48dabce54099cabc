// The tool window's reference values, unit systems and relative stiffness grid.
#include "beam/workspace/Form10.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ui/keys.h"
#include "ui/services.h"
#include "ui/vbtext.h"

#include "beam/solver/Module20.h"
#include "beam/workspace/Form20.h"
#include "beam/workspace/pictures.h"

using namespace Module20;

namespace {
// The drawing a picture box held, drawn again stroke by stroke with the pen each had.
void putBack(ui::PictureBox& box, const std::vector<ui::Segment>& drawing) {
  const int width = box.DrawWidth, style = box.DrawStyle, mode = box.DrawMode;
  box.Cls();
  for (const ui::Segment& s : drawing) {
    box.DrawWidth = s.width;
    box.DrawStyle = s.style;
    box.DrawMode = s.mode;
    box.Line(s.x1, s.y1, s.x2, s.y2, s.color);
  }
  box.DrawWidth = width;
  box.DrawStyle = style;
  box.DrawMode = mode;
}
}  // namespace

void Form10::Command15_Click() {
  struct Reference {
    ui::TextBox& box;
    const char* name;
    Single& in_use;
    bool positive;  // a length, modulus or inertia of zero or less has no stiffness to solve with
    Single typed = 0;
  } refs[] = {{Text10, "P", unit_F, false}, {Text13, "L", beam_length, true}, {Text6, "E", unit_E, true}, {Text7, "I", unit_I, true}};
  // A refused confirm changes nothing: every box shows the value in use again before the message.
  auto refuse = [&refs](const std::string& message) {
    for (Reference& r : refs) r.box.Text = ui::CStr(r.in_use);
    ui::MsgBox(message);
  };
  for (Reference& r : refs) {
    const std::optional<double> v = ui::TypedNumber(r.box.Text.get());
    if (!v) return refuse(ui::NotANumberMessage(r.name));
    r.typed = Single(*v);
  }
  auto named = [&refs](auto refused) {
    std::string names;
    for (const Reference& r : refs)
      if (refused(r)) names += (names.empty() ? "" : ", ") + std::string(r.name);
    return names;
  };
  const std::string outOfRange =
      named([](const Reference& r) { return !std::isfinite(r.typed) || (r.positive && !(r.typed > 0)); });
  if (!outOfRange.empty()) return refuse("ערך לא בתחום: " + outOfRange);

  Form20& main = *Form20Form;
  // What a confirm refused after its solve puts back: the model, and what shows of its solution.
  const Module20::variables model = Module20::state;
  const bool current = main.solution_current;
  const std::vector<ui::Segment> drawing = main.Picture3.drawn();
  std::string readout[3], extremes[6];
  for (int g = 0; g <= 2; ++g) {
    readout[g] = main.Text2[g].Text;
    extremes[g] = Text1[g].Text;
    extremes[3 + g] = Text8[g].Text;
  }
  const bool extremesShown = extremes_shown;
  const std::string changed = named([](const Reference& r) { return r.typed != r.in_use; });

  for (Reference& r : refs) r.in_use = r.typed;
  unit_L = beam_length / kBeamTwips;
  main.forget_solution();
  // The whole placement and solution again with the new values, the object staying where it is.
  Integer obj = node_list(0).obj;
  if (obj == 0) obj = node_list(1).obj;
  if (is_node(obj) && main.Image1.exists(obj)) {
    ui::Image& icon = main.Image1[obj];
    const float left = icon.Left, top = icon.Top;
    TooLargeUntold untold(main);
    drag_dx = 0;
    main.picture7_DragDrop(icon, icon.Left, icon.Top);
    // Values whose results are too large to compute are out of range too.
    if (untold.met()) {
      Module20::state = model;
      icon.Move(left, top);
      main.solution_current = current;
      putBack(main.Picture3, drawing);
      for (int g = 0; g <= 2; ++g) {
        main.Text2[g].Text = readout[g];
        Text1[g].Text = extremes[g];
        Text8[g].Text = extremes[3 + g];
      }
      extremes_shown = extremesShown;
      re_load_text();
      for (Reference& r : refs) r.box.Text = ui::CStr(r.in_use);
      ui::MsgBox(changed.empty() ? std::string(kTooLargeMessage) : "ערך לא בתחום: " + changed);
      return;
    }
  }
  main.show_cursor_position();
  re_load_text();
}

void Form10::Option4_Click(int Index) {
  struct System {
    Single def;
    const char* captions[11];
  } const systems[3] = {
      {1, {"", "", "", "", "", "", "", "", "", "", ""}},
      {10000, {"[kN]", "[m]", "[Gpa]", "[cm^4]", "[kN]", "[kN*m]", "[cm]", "[m]", "[kN]", "[kN*m]", "[cm]"}},
      {1728, {"[klbf]", "[ft]", "[kpsi]", "[inch^4]", "[klbf]", "[klbf*ft]", "[in]", "[ft]", "[klbf]", "[klbf*ft]", "[in]"}}};
  if (Index < 0 || Index > 2) return;
  unit_system = Byte(Index);
  unit_def = systems[Index].def;
  Form20& main = *Form20Form;
  ui::Label* labels[11] = {&Label24,     &Label26,     &Label27,     &Label28,    &Label22[0], &Label22[1],
                           &Label22[2], &Label29,     &main.Label8, &main.Label7, &main.Label6};
  for (int i = 0; i < 11; ++i) labels[i]->Caption = systems[Index].captions[i];
  // What shows a deflection shows it in the new unit.
  if (Check3.Value == 1) main.point_graf(ui::CInt(main.Line4.X1));
  if (extremes_shown) show_extremes();
}

namespace {

// The stiffness grid shows its heading and up to this many elements' rows whole (240 twips each; the
// heading row and the grid's frame take up to 390), and scrolls by whole rows beyond them.
constexpr int kGridRowsShown = 5;
constexpr float kGridRow = 240, kGridHeading = 390;

}  // namespace

float Form10::grid_bottom() const { return MSFlexGrid1.Top + kGridHeading + kGridRowsShown * kGridRow; }

void Form10::fill_grid() {
  MSFlexGrid1.Height = kGridHeading + float(std::clamp(int(n_elem), 1, kGridRowsShown)) * kGridRow;
  MSFlexGrid1.setRows(n_elem + 1);
  for (i_loop = 1; i_loop <= n_elem; ++i_loop) {
    MSFlexGrid1.setTextMatrix(i_loop, 0, ui::CStr(int(i_loop)));
    MSFlexGrid1.setTextMatrix(i_loop, 1, ui::CStr(elem(i_loop).E_rel));
    MSFlexGrid1.setTextMatrix(i_loop, 2, ui::CStr(elem(i_loop).I_rel));
  }
  grid_elements = n_elem;
  cell_typing.enterCell(MSFlexGrid1);
}

void Form10::elements_changed() {
  if (Check4.Value == 1 && grid_elements != n_elem) fill_grid();
}

void Form10::Check4_Click() {
  const bool open = Check4.Value == 1;
  MSFlexGrid1.Visible = open;
  Command20.Visible = open;
  if (!open) return;
  fill_grid();
}

void Form10::Command20_Click() {
  // Rows written for another element count would land on renumbered elements.
  if (grid_elements != n_elem) {
    fill_grid();
    return;
  }
  // Every cell is checked before any is stored: a refused cell leaves the model as it was, and shows the
  // factor in use again.
  std::vector<Single> typed;  // E and I of element 1, then of element 2, ...
  for (int i = 1; i <= n_elem; ++i)
    for (int c = 1; c <= 2; ++c) {
      const std::optional<double> v = ui::TypedNumber(MSFlexGrid1.TextMatrix(i, c));
      const Single factor = v ? Single(*v) : 0;
      if (!v || factor == 0 || !std::isfinite(factor)) {
        MSFlexGrid1.setRow(i);
        MSFlexGrid1.setCol(c);
        MSFlexGrid1.setText(ui::CStr(c == 1 ? elem(i).E_rel : elem(i).I_rel));
        MSFlexGrid1.Tag = "1";
        ui::MsgBox(!v ? ui::NotANumberMessage(std::string(c == 1 ? "E" : "I") + " של קטע " + ui::CStr(i))
                   : factor == 0 ? "ערך אפס אינו אפשרי"
                                 : "ערך לא בתחום");
        return;
      }
      typed.push_back(factor);
    }
  for (i_loop = 1; i_loop <= n_elem; ++i_loop) {
    elem(i_loop).E_rel = typed[2 * (i_loop - 1)];
    elem(i_loop).I_rel = typed[2 * (i_loop - 1) + 1];
  }
  Form20& main = *Form20Form;
  main.asamb_K();
  main.solution();
  Check4.Value = 0;
}

void Form10::MSFlexGrid1_EnterCell() { cell_typing.enterCell(MSFlexGrid1); }

void Form10::MSFlexGrid1_KeyDown(int& KeyCode, int Shift) { cell_typing.keyDown(MSFlexGrid1, KeyCode); }

void Form10::MSFlexGrid1_KeyPress(int& KeyAscii) { cell_typing.keyPress(MSFlexGrid1, KeyAscii); }
