/*
 * Builds and fills the data window's internal-tables panel. make_tables creates six grids (indices
 * 0 to 5) with their captions on Frame1[1], and text_start writes their headings. Command2_Click
 * then writes the model's points, bars, loads, supports and bar ends into them. clear_tables
 * empties them again after an edit. The tables_filled flag, shared by these methods, records
 * whether anything is written that an edit must take away.
 */
#include "truss/solver/Form2.h"

#include "truss/solver/cells.h"
#include "truss/workspace/Form1.h"
#include "ui/vbtext.h"

using namespace common1;
using truss::clearBody;

namespace {
// The internal tables and how many rows and columns they hold, a heading row or column included: every
// F_data slot, every support index kFirstSupport..kLastSupport, every bar and point slot, and every bar
// end a point can list.
constexpr int kForceRows = kMaxLoads + 2, kSupportRows = kLastSupport - kFirstSupport + 2, kBarRows = kMaxBars + 2,
              kPointCols = kMaxPoints + 2;
// Each point slot 0..kMaxPoints gets three columns after the heading column, so point p uses
// columns 3p+1 to 3p+3. For example, point 1 uses columns 4 (line), 5 (dir_x) and 6 (dir_y).
constexpr int kDirectionRows = kMaxBarsAtPoint + 2, kDirectionCols = 3 * (kMaxPoints + 1) + 1;

// The grids hold text, so a flag is written as a word rather than as a number.
std::string truth(bool b) { return b ? "True" : "False"; }
}  // namespace

void Form2::make_tables() {
  ui::Frame& panel = Frame1[1];
  panel.Caption = "נתוני חישוב";
  panel.Move(120, 480, 11160, kPanelHeight);
  panel.Visible = false;
  struct Table {
    int index;
    const char* heading;
    float l, t, w, h;
    int rows, cols;
  };
  const Table tables[] = {
      {0, "P_L_index", 480, 780, 3300, 1800, kBarRows, kPointCols},
      {1, "F_data", 3900, 540, 3000, 2040, kForceRows, 4},
      {2, "R_data", 7020, 540, 3000, 2040, kSupportRows, 4},
      {3, "P_data", 120, 2880, 3600, 2100, 7, kPointCols},
      {4, "Line", 3840, 2880, 3600, 2100, 5, kBarRows},
      {5, "כיוונים", 7560, 2880, 3480, 2100, kDirectionRows, kDirectionCols},
  };
  for (const Table& t : tables) {
    // The grid indices loaded here are the fixed indices that text_start, emptyTables and
    // Command2_Click address directly (0 P_L_index, 1 F_data, 2 R_data, 3 P_data, 4 Line, 5
    // directions).
    MSFlexGrid1.LoadIn(t.index, &panel);
    ui::Grid& g = MSFlexGrid1[t.index];
    g.Move(t.l, t.t, t.w, t.h);
    g.setRows(t.rows);
    g.setCols(t.cols);
    g.LeftToRight = true;
    LabelTable.LoadIn(t.index, &panel);
    LabelTable[t.index].Caption = t.heading;
    LabelTable[t.index].Move(t.l, t.t - 270, 1500, 240);
  }
  // The loop placed table 0's caption 270 above its grid, at 510. It is moved here to the panel's
  // top-left, which leaves 510 to the "נקודות" label beside it.
  LabelTable[0].Move(120, 270, 1500, 240);
  LabelTable.LoadIn(6, &panel);
  LabelTable[6].Caption = "נקודות";
  LabelTable[6].Move(1680, 510, 1200, 240);
  LabelTable.LoadIn(7, &panel);
  LabelTable[7].Caption = "קו";
  LabelTable[7].Move(120, 1560, 330, 240);
  Command2.Caption = "עדכן";
  Command2.Move(10140, 540, 900, 420);
  // Without this hookup the "עדכן" button would not fill the tables.
  Command2.Click = [this] { Command2_Click(); };
  LabelTable.forEach([](int, ui::Label& l) { l.FontName = "Miriam"; });
}

void Form2::text_start() {
  ui::Grid& f = MSFlexGrid1[1];
  ui::Grid& r = MSFlexGrid1[2];
  const char* const recHeads[] = {"Enabled", "point_index", "type_f"};
  for (int c = 1; c <= 3; ++c) {
    f.setTextMatrix(0, c, recHeads[c - 1]);
    r.setTextMatrix(0, c, recHeads[c - 1]);
  }
  for (int k = 0; k <= kMaxLoads; ++k) f.setTextMatrix(k + 1, 0, ui::CStr(k));
  // The supports table is labelled by position from 0, not by support index. Row k+1 holds support
  // kFirstSupport+k, so row 99 is labelled "98".
  for (int k = 0; k < kSupportRows - 1; ++k) r.setTextMatrix(k + 1, 0, ui::CStr(k));
  ui::Grid& pl = MSFlexGrid1[0];
  for (int l = 0; l <= kMaxBars; ++l) pl.setTextMatrix(l + 1, 0, ui::CStr(l));
  for (int p = 0; p <= kMaxPoints; ++p) pl.setTextMatrix(0, p + 1, ui::CStr(p));
  ui::Grid& line = MSFlexGrid1[4];
  const char* const ends[] = {"X1", "Y1", "X2", "Y2"};
  for (int k = 1; k <= 4; ++k) line.setTextMatrix(k, 0, ends[k - 1]);
  for (int l = 0; l <= kMaxBars; ++l) line.setTextMatrix(0, l + 1, ui::CStr(l));
  ui::Grid& pd = MSFlexGrid1[3];
  const char* const fields[] = {"R_type", "F_type_x", "F_type_y", "x", "y", "Enabeld"};
  for (int k = 1; k <= 6; ++k) pd.setTextMatrix(k, 0, fields[k - 1]);
  for (int p = 0; p <= kMaxPoints; ++p) pd.setTextMatrix(0, p + 1, ui::CStr(p));
  ui::Grid& dir = MSFlexGrid1[5];
  const char* const slot[] = {"line(index)", "dir_x", "dir_y"};
  for (int p = 0; p <= kMaxPoints; ++p) {
    dir.setTextMatrix(0, 3 * p + 1, "P(" + ui::Str(p) + ")");
    for (int k = 0; k < 3; ++k) dir.setTextMatrix(1, 3 * p + 1 + k, slot[k]);
  }
  for (int s = 1; s <= kMaxBarsAtPoint; ++s) dir.setTextMatrix(s + 1, 0, ui::CStr(s));
  for (int t = 0; t <= 5; ++t) truss::fitColumns(MSFlexGrid1[t], 480);
}

namespace {
// The directions table has a second heading row, naming the three fields of each bar end.
void emptyTables(ui::ControlArray<ui::Grid>& tables) {
  for (int t = 0; t <= 5; ++t) clearBody(tables[t], t == 5 ? 2 : 1);
}
}  // namespace

void Form2::clear_tables() {
  // clear_tables is reached on each change of the truss, so the flag keeps repeated edits from
  // clearing six grids that hold nothing.
  if (!tables_filled) return;
  tables_filled = false;
  emptyTables(MSFlexGrid1);
}

void Form2::Command2_Click() {
  // Every table is written whole, so nothing of a deleted element stays in it; the next edit empties them.
  emptyTables(MSFlexGrid1);
  tables_filled = true;
  ui::Grid& pl = MSFlexGrid1[0];
  // Both bounds keep p+1 and l+1 inside the grid, whose columns and rows stop at kMaxPoints+1 and
  // kMaxBars+1. A cell is marked "1" only where P_L_index(l, p, 0) is -1, and every other cell
  // stays empty from emptyTables.
  for (int p = 0; p < points_count && p <= kMaxPoints; ++p)
    for (int l = 0; l < lines_count && l <= kMaxBars; ++l)
      if (P_L_index(l, p, 0) == -1) pl.setTextMatrix(l + 1, p + 1, "1");
  ui::Grid& f = MSFlexGrid1[1];
  for (int k = 0; k < forces_count && k <= kMaxLoads; ++k) {
    f.setTextMatrix(k + 1, 1, truth(F_data(k).Enabled));
    f.setTextMatrix(k + 1, 2, ui::CStr(int(F_data(k).point_index)));
    f.setTextMatrix(k + 1, 3, ui::CStr(int(F_data(k).type_f)));
  }
  ui::Grid& r = MSFlexGrid1[2];
  // Supports are indexed from kFirstSupport, so row = s - kFirstSupport + 1 puts the first support
  // in row 1, just under the heading.
  for (int s = kFirstSupport; s < supports_count && s <= kLastSupport; ++s) {
    const int row = s - kFirstSupport + 1;
    r.setTextMatrix(row, 1, truth(R_data(s).Enabled));
    r.setTextMatrix(row, 2, ui::CStr(int(R_data(s).point_index)));
    r.setTextMatrix(row, 3, ui::CStr(int(R_data(s).type_f)));
  }
  ui::Grid& line = MSFlexGrid1[4];
  // Bar coordinates come from the main window's line controls. They are skipped when that window
  // or a given line control does not exist, and those columns then stay empty.
  if (Form1Form.exists()) {
    Form1& m = *Form1Form;
    for (int l = 0; l < lines_count && l <= kMaxBars; ++l) {
      if (!m.Line1.exists(l)) continue;
      const ui::LineControl& b = m.Line1[l];
      line.setTextMatrix(1, l + 1, ui::Str(b.X1.get()));
      line.setTextMatrix(2, l + 1, ui::Str(b.Y1.get()));
      line.setTextMatrix(3, l + 1, ui::Str(b.X2.get()));
      line.setTextMatrix(4, l + 1, ui::Str(b.Y2.get()));
    }
  }
  ui::Grid& pd = MSFlexGrid1[3];
  ui::Grid& dir = MSFlexGrid1[5];
  for (int p = 0; p < points_count && p <= kMaxPoints; ++p) {
    const point_rec& pt = P_data(p);
    pd.setTextMatrix(1, p + 1, ui::CStr(int(pt.R_type)));
    pd.setTextMatrix(2, p + 1, ui::CStr(int(pt.F_type_x)));
    pd.setTextMatrix(3, p + 1, ui::CStr(int(pt.F_type_y)));
    pd.setTextMatrix(4, p + 1, ui::CStr(pt.x));
    pd.setTextMatrix(5, p + 1, ui::CStr(pt.y));
    pd.setTextMatrix(6, p + 1, truth(pt.Enabled));
    // Only the solve builds the bar lists: after a change they are those of a truss no longer drawn.
    if (!bar_lists_current) continue;
    // The contains check stops at the end of line_slot even when slots_used counts more. Row s+1
    // is used because row 1 is the second heading row naming the three fields.
    for (int s = 1; s <= pt.slots_used && pt.line_slot.contains(s); ++s) {
      const line_slot_rec& e = pt.line_slot(s);
      dir.setTextMatrix(s + 1, 3 * p + 1, ui::CStr(int(e.line)));
      dir.setTextMatrix(s + 1, 3 * p + 2, ui::finiteCStr(e.dir_x));
      dir.setTextMatrix(s + 1, 3 * p + 3, ui::finiteCStr(e.dir_y));
    }
  }
  for (int t = 0; t <= 5; ++t) truss::fitColumns(MSFlexGrid1[t], 480);
}
