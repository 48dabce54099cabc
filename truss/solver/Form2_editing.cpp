#include "truss/solver/Form2.h"

#include <algorithm>
#include <cmath>

#include "truss/solver/cells.h"
#include "truss/workspace/Form1.h"
#include "ui/keys.h"
#include "ui/services.h"
#include "ui/vbtext.h"

using namespace common1;
using truss::barHeading;

namespace {
const char* const kBadEA = "E ו-A חייבים להיות מספרים חיוביים - נשמר הערך הקודם";
const char* const kBadLoad = "ערך הכח אינו מספר תקין - נשמר הערך הקודם";

// E and A make a bar's stiffness: only a positive finite number is one.
bool goodEA(float v) { return std::isfinite(v) && v > 0; }

// A cell of the E-A grid as the student knows it: "E של מוט 3".
std::string barCell(int row, int bar) { return std::string(row == 1 ? "E" : "A") + " של מוט " + std::to_string(bar); }
}  // namespace

void Form2::size_edit_grids(bool refill) {
  ui::Grid& ea = MSFlexGrid2[kEAGrid];
  const int before = refill ? 1 : ea.Cols();
  ea.setCols(lines_count + 1);
  for (int j = 1; j <= lines_count; ++j) {
    ea.setTextMatrix(0, j, barHeading(j - 1));
    if (j < before) continue;
    ea.setTextMatrix(1, j, ui::finiteCStr(line_E(j - 1)));
    ea.setTextMatrix(2, j, ui::finiteCStr(line_A(j - 1)));
  }
  ui::Grid& p = MSFlexGrid2[kPGrid];
  const int rows = refill ? 1 : p.Rows();
  const int n = std::clamp(load_rows, 0, kMaxDof);
  p.setRows(n + 1);
  p.setTextMatrix(0, 1, "P");
  // A load belongs to a direction number, so each row says which point and axis that number is now.
  for (int i = 1; i <= n; ++i) {
    p.setTextMatrix(i, 0, dof_label(i));
    if (i >= rows) show_load(i, ui::finiteCStr(f_value(i)));
  }
  // The current cell is one that can be typed in.
  for (ui::Grid* g : {&ea, &p}) {
    if (g->Row() < 1 && g->Rows() > 1) g->setRow(1);
    if (g->Col() < 1 && g->Cols() > 1) g->setCol(1);
    truss::fitColumns(*g);
  }
}

void Form2::Command6_Click() {
  const bool uniform = Option1[0].Value.get();
  ui::Grid& g = MSFlexGrid2[kEAGrid];
  // Text that is no number changes nothing: each such box or cell shows the value in use again, and the
  // message names the first.
  std::string notANumber;
  auto notNumber = [&notANumber](const std::string& name) {
    if (notANumber.empty()) notANumber = name;
  };
  if (uniform) {
    for (int k = 0; k < 2; ++k) {
      if (ui::TypedNumber(Text2[k].Text.get())) continue;
      notNumber(k == 0 ? "E" : "A");
      Text2[k].Text = uniform_text(k + 1);
    }
  } else {
    size_edit_grids(false);
    for (int j = 1; j <= lines_count; ++j)
      for (int r = 1; r <= 2; ++r) {
        if (ui::TypedNumber(g.TextMatrix(r, j))) continue;
        notNumber(barCell(r, j - 1));
        g.setTextMatrix(r, j, ui::finiteCStr(r == 1 ? line_E(j - 1) : line_A(j - 1)));
      }
    truss::fitColumns(g);
  }
  if (!notANumber.empty()) {
    ui::MsgBox(ui::NotANumberMessage(notANumber));
    return;
  }

  const auto E0 = line_E, A0 = line_A;
  bool refused = false;
  option_state(1) = Option1[1].Value.get() ? -1 : 0;
  if (uniform) {
    const float E = float(*ui::TypedNumber(Text2[0].Text.get())), A = float(*ui::TypedNumber(Text2[1].Text.get()));
    if (goodEA(E)) uniform_values(1) = E;
    if (goodEA(A)) uniform_values(2) = A;
    refused = !goodEA(E) || !goodEA(A);
    for (int j = 0; j <= kMaxBars; ++j) {
      if (goodEA(E)) line_E(j) = E;
      if (goodEA(A)) line_A(j) = A;
    }
    // A box refused shows what the bars hold, or nothing where they differ.
    Text2[0].Text = uniform_text(1);
    Text2[1].Text = uniform_text(2);
    size_edit_grids(true);
  } else {
    for (int j = 1; j <= lines_count; ++j) {
      const float e = float(*ui::TypedNumber(g.TextMatrix(1, j))), a = float(*ui::TypedNumber(g.TextMatrix(2, j)));
      if (goodEA(e)) line_E(j - 1) = e; else refused = true;
      if (goodEA(a)) line_A(j - 1) = a; else refused = true;
      g.setTextMatrix(1, j, ui::finiteCStr(line_E(j - 1)));
      g.setTextMatrix(2, j, ui::finiteCStr(line_A(j - 1)));
    }
    truss::fitColumns(g);
  }
  // Other bars make the solution on the canvas one of another truss.
  if (!std::equal(E0.begin(), E0.end(), line_E.begin()) || !std::equal(A0.begin(), A0.end(), line_A.begin()))
    Form1Form->truss_edited();
  if (refused) ui::MsgBox(kBadEA);
}

void Form2::Command5_Click() {
  ui::Grid& g = MSFlexGrid2[kPGrid];
  size_edit_grids(false);
  g.setCol(1);
  const int n = g.Rows() - 1;
  const bool uniform = Option2[0].Value.get();
  // A row the student did not type in keeps its direction's load.
  auto typed = [&](int i) {
    return !(std::size_t(i) < load_shown.size() && load_shown[std::size_t(i)] == g.TextMatrix(i, 1));
  };
  // Text that is no number changes nothing, as for E and A.
  std::string notANumber;
  if (uniform) {
    if (!ui::TypedNumber(Text3.Text.get())) {
      notANumber = "P";
      Text3.Text = uniform_text(3);
    }
  } else {
    for (int i = 1; i <= n; ++i) {
      if (!typed(i) || ui::TypedNumber(g.TextMatrix(i, 1))) continue;
      if (notANumber.empty()) notANumber = "העומס בכיוון " + dof_label(i);
      show_load(i, ui::finiteCStr(f_value(i)));
    }
    truss::fitColumns(g);
  }
  if (!notANumber.empty()) {
    ui::MsgBox(ui::NotANumberMessage(notANumber));
    return;
  }

  const auto f0 = f_value;
  bool refused = false;
  if (uniform) {
    const float v = float(*ui::TypedNumber(Text3.Text.get()));
    if (std::isfinite(v)) {
      uniform_values(3) = v;
      for (float& x : f_value) x = std::fabs(v);
    } else {
      refused = true;
    }
    Text3.Text = uniform_text(3);
  } else {
    for (int i = 1; i <= n; ++i) {
      if (!typed(i)) continue;
      const float v = float(*ui::TypedNumber(g.TextMatrix(i, 1)));
      if (std::isfinite(v)) f_value(i) = std::fabs(v); else refused = true;
    }
  }
  for (int i = 1; i <= n; ++i) show_load(i, ui::finiteCStr(f_value(i)));
  truss::fitColumns(g);
  // Other loads make the solution on the canvas one of another truss.
  if (!std::equal(f0.begin(), f0.end(), f_value.begin())) Form1Form->truss_edited();
  if (refused) ui::MsgBox(kBadLoad);
}

// In-cell editing of the P and E-A grids.

void Form2::MSFlexGrid2_EnterCell(int Index) { cell_typing.enterCell(MSFlexGrid2[Index]); }

// Only a key that edits the cell is typing: one that moves through the grid leaves its row's load alone.
void Form2::MSFlexGrid2_KeyDown(int Index, int& KeyCode, int Shift) {
  if (cell_typing.keyDown(MSFlexGrid2[Index], KeyCode)) typed_in(Index);
}

void Form2::MSFlexGrid2_KeyPress(int Index, int& KeyAscii) {
  if (cell_typing.keyPress(MSFlexGrid2[Index], KeyAscii)) typed_in(Index);
}

void Form2::typed_in(int Index) {
  const int row = MSFlexGrid2[Index].Row();
  if (Index == kPGrid && row >= 0 && std::size_t(row) < load_shown.size()) load_shown[std::size_t(row)].reset();
}

void Form2::show_load(int i, const std::string& text) {
  ui::Grid& g = MSFlexGrid2[kPGrid];
  if (i < 1 || i >= g.Rows()) return;
  g.setTextMatrix(i, 1, text);
  if (load_shown.size() <= std::size_t(i)) load_shown.resize(std::size_t(i) + 1);
  load_shown[std::size_t(i)] = text;
}

namespace {
// The value every entry holds, or none where they differ.
template <class Values>
std::optional<float> common(const Values& v) {
  for (float x : v)
    if (x != *v.begin()) return std::nullopt;
  return *v.begin();
}
}  // namespace

std::string Form2::uniform_text(int k) {
  const std::optional<float> held = k == 1 ? common(line_E) : k == 2 ? common(line_A) : common(f_value);
  // The student's own text stays where it says what the bars hold (a load typed as -500 is 500 each).
  const float typed = uniform_values(k);
  return !held ? std::string() : std::fabs(typed) == *held ? ui::CStr(typed) : ui::CStr(*held);
}

void Form2::show_uniform_values() {
  Text2[0].Text = uniform_text(1);
  Text2[1].Text = uniform_text(2);
  Text3.Text = uniform_text(3);
}
