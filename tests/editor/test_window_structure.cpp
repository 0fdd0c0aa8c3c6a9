// Every control of the main window, walked and checked against its table: name, kind, parent,
// caption or initial text, hint, place, keyboard position, initial state and list items.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/window_test.h"

namespace velmor::test {
namespace {

// Chooses both the class IsKind demands of a widget and the cast Caption uses to read its text. A
// new value needs a case in both switches; without one IsKind answers false and the row fails.
enum class Kind {
  Button,
  Field,
  Check,
  List,
  Label,
  Group,
  Radio,
  Memo,
  Pages,
  Page,
  Status,
  Indicator
};

// Stands for both width and height of a place. EveryControlIsWhereItsTableSays then expects the
// widget's own sizeHint, since a caption's pixel size depends on the font and cannot be a
// constant.
constexpr int kAuto = -1;  // a label that sizes itself to its caption
// Same value as kAuto but used only in the tab column. Rows that carry it are left out of the
// keyboard order test.
constexpr int kNone = -1;  // no keyboard position

// One row of the table. Rows are filled by position, so the order of the fields matters, and the
// last three may be left off to get their defaults: enabled, visible and no items.
struct Control {
  const char* name;
  Kind kind;
  // The nearest enclosing control that the table names, as TableParent finds it, which need not be
  // the direct Qt parent. Controls directly on the window say "main".
  const char* parent;
  // nullptr means the text is not compared, while "" demands an empty one. For a List it is the
  // text shown in the edit part, which need not be one of the items.
  const char* caption;  // caption, initial text, group title or page caption
  const char* hint;
  // In the coordinates of the direct Qt parent, as geometry() gives it. Page and Indicator rows
  // leave it empty because their containers place them and it is not compared.
  QRect place;  // width and height kAuto for self-sizing labels
  // Rank among the controls with the same parent, not a position in the whole window. Only the
  // order counts: on "main" Button3 (2) must come before PageControl1 (3), whatever stops lie
  // between.
  int tab;
  // Compared with isEnabled(), which is also false when an ancestor is disabled, so disabling a
  // group would change the expected value of the rows inside it.
  bool enabled = true;
  // Compared with isHidden() negated, which reports whether the control itself was hidden. It
  // therefore holds for controls on pages that are not in front and in a window that is not yet
  // shown.
  bool visible = true;
  // Entries in display order, for List and Radio rows. Items returns an empty list for the other
  // kinds, so the default matches them.
  std::vector<const char*> items = {};
};

// The -1 survives QRect, which stores the right edge as left + width - 1: At(24, 24) stores right
// = 22, and width() gives 22 - 24 + 1 = -1 again, so the test for kAuto works.
QRect At(int left, int top) {
  return {left, top, kAuto, kAuto};
}

const QString kBrowse = QStringLiteral("Browse");

// Built on the first call and kept for the rest of the run, so pointers to its rows stay valid;
// the keyboard test stores such pointers. The order of the rows carries no meaning: controls are
// found by name and sorted by tab. Names must be unique in the window.
const std::vector<Control>& Controls() {
  static const std::vector<Control> controls = {
      // The window.
      {"Button1", Kind::Button, "main", "Load", "Loads options", {8, 368, 75, 25}, 0},
      {"ButtonSave", Kind::Button, "main", "Save", "Saves changes", {112, 368, 75, 25}, 1, false},
      {"Button3", Kind::Button, "main", "Exit", "Quits input editor", {320, 368, 75, 25}, 2},
      {"PageControl1", Kind::Pages, "main", "", "", {-1, -1, 410, 353}, 3},
      {"ButtonSaveAs",
       Kind::Button,
       "main",
       "Save As",
       "Save with a different name",
       {216, 368, 75, 25},
       4},
      {"StatusBar1", Kind::Status, "main", "", "", {0, 403, 409, 19}, kNone},
      // Laid out by the status bar; its caption follows the run check.
      {"RunCheckIndicator", Kind::Indicator, "StatusBar1", nullptr, "", {}, kNone},
      {"TabSheet1", Kind::Page, "PageControl1", "Problem", "", {}, kNone},
      {"TabSheet2", Kind::Page, "PageControl1", "Run Options", "", {}, kNone},
      {"TabSheet3", Kind::Page, "PageControl1", "Annealing", "", {}, kNone},
      {"TabSheet6", Kind::Page, "PageControl1", "Input", "", {}, kNone},
      {"h", Kind::Page, "PageControl1", "Output", "", {}, kNone},
      {"TabSheet4", Kind::Page, "PageControl1", "Cost Threshold", "", {}, kNone},
      {"TabSheet5", Kind::Page, "PageControl1", "Misc", "", {}, kNone},
      // "Problem".
      {"GroupBox5", Kind::Group, "TabSheet1", "Miscellaneous", "", {48, 20, 257, 61}, 2},
      {"Label14", Kind::Label, "GroupBox5", "Repeat Runs", "", At(24, 24), kNone},
      {"Edit11", Kind::Field, "GroupBox5", "11", "Number of runs", {104, 24, 129, 21}, 0},
      {"GroupBox2", Kind::Group, "TabSheet1", "Boundaries", "", {48, 96, 257, 57}, 0},
      {"Label3", Kind::Label, "GroupBox2", "Boundary Modifier", "", At(16, 24), kNone},
      {"Edit3",
       Kind::Field,
       "GroupBox2",
       "3",
       "Multiplier for boundary length",
       {120, 24, 113, 21},
       0},
      // Velmor's own: the sweeps' results, beside the boundaries and next after Edit3.
      {"ButtonResults",
       Kind::Button,
       "TabSheet1",
       "Results…",
       "The sweeps of this file and their results (F6)",
       {312, 118, 75, 25},
       1},
      {"RadioGroup1",
       Kind::Radio,
       "TabSheet1",
       "Input file type",
       "Use Freeform style (included for backward compatibility)",
       {48, 160, 257, 65},
       3,
       true,
       true,
       {"Tradional Formatted Style", "New Freeform Style"}},
      {"Label1",
       Kind::Label,
       "TabSheet1",
       "This program edits an input file for TRENOVA v1.8",
       "",
       {22, 256, 335, 16},
       kNone},
      {"Label2", Kind::Label, "TabSheet1", nullptr, "", {48, 304, 241, 13}, kNone},
      // "Run Options".
      {"cbxAnnealOn",
       Kind::Check,
       "TabSheet2",
       "Simulated Annealing",
       "Apply Annealing Algorithm",
       {32, 32, 137, 17},
       0},
      {"Label19", Kind::Label, "TabSheet2", "Options for Simulated Annealing appear on next tab",
       "", At(56, 56), kNone},
      {"cbxHeuroOn",
       Kind::Check,
       "TabSheet2",
       "Heuristic",
       "Apply one of the Heuristics",
       {32, 88, 97, 17},
       1},
      {"ComboBox1",
       Kind::List,
       "TabSheet2",
       "Heuristic",
       "Heuristic Type",
       {64, 112, 225, 21},
       2,
       true,
       true,
       {"Richness", "Greedy ", "Max Rarity", "Best Rarity", "Ave Rarity", "Sum Rarity",
        "Product Irreplaceability", "Sum Irreplaceability"}},
      {"cbxItImpOn",
       Kind::Check,
       "TabSheet2",
       "Iterative Improvement",
       "Apply the Iterative Improvement Algorithm",
       {32, 160, 129, 17},
       3},
      {"ComboBox4",
       Kind::List,
       "TabSheet2",
       "Iterative Improvement Type",
       "Choose which Iterative Improvement Type (All but the first are slow)",
       {64, 184, 217, 21},
       4,
       true,
       true,
       {"Normal Iterative Improvement", "Two Step Iterative Improvement",
        "'Swap' Iterative Improvement", "Normal followed by Two Step"}},
      // "Annealing".
      {"GroupBox6", Kind::Group, "TabSheet3", "Annealing Controls", "", {48, 12, 265, 285}, 0},
      {"Label5", Kind::Label, "GroupBox6", "Number of Iterations", "", At(24, 40), kNone},
      {"Edit5", Kind::Field, "GroupBox6", "5", "Length of Annealing Run", {144, 32, 113, 21}, 0},
      {"Label9", Kind::Label, "GroupBox6", "Temperature Decreases", "", At(16, 64), kNone},
      {"Edit2",
       Kind::Field,
       "GroupBox6",
       "2",
       "Set as high as possible up to 10,000",
       {144, 56, 113, 21},
       1},
      {"CheckBox1",
       Kind::Check,
       "GroupBox6",
       "Adaptive Annealing",
       "Adaptive Annealing automatically sets the initial temperature and cooling factor",
       {16, 96, 137, 17},
       2},
      {"Label10", Kind::Label, "GroupBox6", "Initial Temperature", "", At(24, 136), kNone},
      {"Edit4", Kind::Field, "GroupBox6", "4", "Annealing parameter", {120, 128, 121, 21}, 3},
      {"Label11", Kind::Label, "GroupBox6", "Cooling Factor", "", At(40, 160), kNone},
      {"Edit6", Kind::Field, "GroupBox6", "6", "Annealling parameter", {120, 160, 121, 21}, 4},
      {"Label15", Kind::Label, "GroupBox6", "Final Temperature", "", At(32, 192), kNone},
      {"Label16", Kind::Label, "GroupBox6", "Label16", "", At(120, 192), kNone},
      {"CheckBox2",
       Kind::Check,
       "GroupBox6",
       "Set Cooling From Final Temperature",
       "Alternative method to setting cooling factor",
       {16, 232, 201, 17},
       5},
      {"Edit7",
       Kind::Field,
       "GroupBox6",
       "7",
       "Annealing parameter.",
       {120, 256, 121, 21},
       6,
       false},
      // "Input".
      {"GroupBox4", Kind::Group, "TabSheet6", "Necessary Input Files", "", {0, 24, 385, 105}, 2},
      {"Label21", Kind::Label, "GroupBox4", "Species File Name", "", At(65, 27), kNone},
      {"Edit12",
       Kind::Field,
       "GroupBox4",
       "Edit12",
       "Also known as Conservation feature file",
       {170, 24, 121, 21},
       0},
      {"Button6", Kind::Button, "GroupBox4", "Browse", "Select specied file", {296, 24, 75, 25}, 3},
      {"Label25", Kind::Label, "GroupBox4", "Planning Unit File Name", "", At(40, 51), kNone},
      {"Edit15", Kind::Field, "GroupBox4", "Edit15", "", {170, 49, 121, 21}, 1},
      {"Button7",
       Kind::Button,
       "GroupBox4",
       "Browse",
       "Select planning unit file",
       {296, 48, 75, 25},
       4},
      {"Label28", Kind::Label, "GroupBox4", "Planning Unit versus Species", "", At(16, 76), kNone},
      {"Edit20",
       Kind::Field,
       "GroupBox4",
       "Edit20",
       "Also known as the Planning Unit versus Conservation Feature file",
       {170, 73, 121, 21},
       2},
      {"Button8",
       Kind::Button,
       "GroupBox4",
       "Browse",
       "Select planning unit versus species file",
       {296, 72, 75, 25},
       5},
      {"GroupBox8", Kind::Group, "TabSheet6", "Optional Input Files", "", {0, 142, 385, 105}, 3},
      {"CheckBox12", Kind::Check, "GroupBox8", "", "", {40, 32, 17, 17}, 2},
      {"Label26", Kind::Label, "GroupBox8", "Block Definitions", "Optional File", At(59, 34),
       kNone},
      {"Edit21", Kind::Field, "GroupBox8", "Edit21", "", {172, 30, 121, 21}, 0},
      {"Button9",
       Kind::Button,
       "GroupBox8",
       "Browse",
       "Select block definintions file",
       {304, 29, 75, 25},
       4},
      {"CheckBox13", Kind::Check, "GroupBox8", "Boundary Length", "", {40, 56, 113, 17}, 3},
      {"Edit22", Kind::Field, "GroupBox8", "Edit22", "", {172, 54, 121, 21}, 1},
      {"Button10",
       Kind::Button,
       "GroupBox8",
       "Browse",
       "Select boundary length file",
       {304, 53, 75, 25},
       5},
      {"Label12", Kind::Label, "TabSheet6", "Input Directory", "", At(8, 256), kNone},
      {"Edit17",
       Kind::Field,
       "TabSheet6",
       "Edit17",
       "Directory containing all above input files",
       {96, 256, 169, 21},
       1},
      {"Button4",
       Kind::Button,
       "TabSheet6",
       "Browse",
       "Select input directory",
       {272, 254, 75, 25},
       0},
      // "Output".
      {"Label13", Kind::Label, "h", "Screen Output", "", At(24, 18), kNone},
      {"ComboBox2",
       Kind::List,
       "h",
       "Verbosity",
       "Level of screen output",
       {104, 14, 105, 21},
       0,
       true,
       true,
       {"Silent Running", "Results Only", "General Progress", "Detailed Progress"}},
      {"CheckBox4",
       Kind::Check,
       "h",
       "Save Each Run",
       "Produces a lot of files",
       {24, 48, 129, 17},
       2},
      {"CheckBox5",
       Kind::Check,
       "h",
       "Save Overall Best",
       "Saves best solution",
       {24, 72, 113, 17},
       3},
      {"CheckBox6",
       Kind::Check,
       "h",
       "Save Summary",
       "Saves one line of data per run",
       {24, 96, 97, 17},
       4},
      {"CheckBox7",
       Kind::Check,
       "h",
       "Save Scenario Details",
       "Saves the paramters used for the run",
       {24, 120, 145, 17},
       5},
      {"CheckBox8",
       Kind::Check,
       "h",
       "Save Missing Values Info",
       "Saves information on targest for each conservation feature for every solution which is "
       "saved (should be used in conjunction with Save Each Run and or Save Overall Best).",
       {24, 144, 169, 17},
       6},
      {"CheckBox10",
       Kind::Check,
       "h",
       "ArcView Format",
       "Save as comma separated values with a header line.",
       {184, 48, 97, 17},
       10},
      {"CheckBox11",
       Kind::Check,
       "h",
       "Save Summed Solution",
       "Save summed solution (see manual)",
       {184, 72, 129, 17},
       11},
      {"CheckBox18",
       Kind::Check,
       "h",
       "Save Log File",
       "Save screen output to file",
       {184, 96, 97, 17},
       12},
      {"CheckBox19",
       Kind::Check,
       "h",
       "Save each n Steps",
       "Save solution every n steps (n = frequency)",
       {184, 128, 145, 17},
       13},
      {"CheckBox20",
       Kind::Check,
       "h",
       "Save each n Changes",
       "Save solution every n changes (n = frequency)",
       {184, 152, 153, 17},
       15},
      {"Label29", Kind::Label, "h", "Frequency", "", At(216, 176), kNone},
      {"Edit23", Kind::Field, "h", "23", "frequency of saves", {272, 168, 89, 21}, 14, true, false},
      {"Label24", Kind::Label, "h", "Species missing if proportion of target lower than", "",
       At(8, 208), kNone},
      {"Edit19",
       Kind::Field,
       "h",
       "19",
       "Used for bookkeeping purposes only",
       {244, 206, 89, 21},
       8},
      {"Label22", Kind::Label, "h", "Save File Name", "", At(8, 232), kNone},
      {"Edit16",
       Kind::Field,
       "h",
       "Edit16",
       "Kernal for all the save files",
       {96, 232, 169, 21},
       1},
      {"Label23", Kind::Label, "h", "Output Directory", "", At(8, 288), kNone},
      {"Edit18",
       Kind::Field,
       "h",
       "Edit18",
       "All save files will be saved in this directory",
       {96, 288, 169, 21},
       7},
      {"Button5", Kind::Button, "h", "Browse", "Select output directory", {272, 288, 75, 25}, 9},
      // "Cost Threshold".
      {"GroupBox1", Kind::Group, "TabSheet4", "Cost Threshold", "", {8, 32, 329, 217}, 0},
      {"CheckBox3",
       Kind::Check,
       "GroupBox1",
       "Threshold Enabled",
       "Enables the cost threshold penalty",
       {16, 24, 153, 17},
       0},
      {"Label4", Kind::Label, "GroupBox1", "Threshold", "", At(16, 52), kNone},
      {"Edit13", Kind::Field, "GroupBox1", "13", "Cost threshold", {104, 52, 105, 21}, 1},
      {"Label7", Kind::Label, "GroupBox1",
       "Penalty Factor = A exp(Bt)  -  A      (t varies from 0  to 1)", "", At(24, 104), kNone},
      {"Label6", Kind::Label, "GroupBox1", "Penalty Factor A", "", At(96, 132), kNone},
      {"Edit14",
       Kind::Field,
       "GroupBox1",
       "14",
       "Threshold penalty strength",
       {184, 124, 105, 21},
       2},
      {"Label8", Kind::Label, "GroupBox1", "Penalty Factor B", "", At(96, 160), kNone},
      {"Edit1",
       Kind::Field,
       "GroupBox1",
       "1",
       "Cost threshold parameter (see manual)",
       {184, 160, 105, 21},
       3},
      // "Misc".
      {"GroupBox7", Kind::Group, "TabSheet5", "Advanced Options", "", {48, 16, 297, 161}, 0},
      {"Label20", Kind::Label, "GroupBox7", "Starting Prop", "", At(56, 32), kNone},
      {"Edit8",
       Kind::Field,
       "GroupBox7",
       "8",
       "Proportion of sites in initial state",
       {128, 32, 121, 21},
       2},
      {"CheckBox9",
       Kind::Check,
       "GroupBox7",
       "Specify Random Seed",
       "Allows identical repeat runs",
       {16, 64, 193, 17},
       1},
      {"Label18", Kind::Label, "GroupBox7", "Random Seed", "", At(40, 96), kNone},
      {"Edit9", Kind::Field, "GroupBox7", "9", "Random number seed", {128, 88, 121, 21}, 0},
      {"Label27", Kind::Label, "GroupBox7", "Clumping Rule", "", At(48, 128), kNone},
      {"ComboBoxClumpType",
       Kind::List,
       "GroupBox7",
       "Clumping Rule",
       "Type of penalty function associated with partial clumps for species with clumping targets",
       {128, 128, 153, 21},
       3,
       true,
       true,
       {"Partial clumps do not count", "Partial clumps count half", "Graduated penalty"}},
      {"GroupBox3", Kind::Group, "TabSheet5", "Out-dated Options", "", {48, 184, 297, 57}, 1},
      {"CheckBox14",
       Kind::Check,
       "GroupBox3",
       "Best Score Speedup",
       "Old method which speeds up algorithm insignificantly",
       {8, 24, 121, 17},
       0},
      {"Edit10",
       Kind::Field,
       "GroupBox3",
       "10",
       "Score above which solutions are not saved as potentially best solutions",
       {144, 20, 105, 21},
       1},
      {"Memo1", Kind::Memo, "TabSheet5", "", "Additional text to save", {48, 248, 297, 73}, 2},
  };
  return controls;
}

// The set serves two uses: TableParent stops at these names, and NoControlBeyondTheTable accepts
// only these.
std::set<QString> TableNames() {
  // The window has no row of its own but is the parent of several. Without this entry TableParent
  // would walk past it and return an empty name for Button1 and its neighbours.
  std::set<QString> names{QStringLiteral("main")};
  for (const Control& c : Controls()) names.insert(QString::fromLatin1(c.name));
  return names;
}

// The nearest enclosing control of the table (the window's own helpers in between, such as
// the page control's stack, do not count).
QString TableParent(const QWidget* widget) {
  // Kept between calls, as the table does not change and this runs once for each row.
  static const std::set<QString> names = TableNames();
  // Starts at the parent, so a control that is itself in the table does not find its own name.
  for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
    if (names.count(up->objectName())) return up->objectName();
  // No listed ancestor: the empty name equals no parent in the table, so the comparison fails
  // there.
  return {};
}

// Reads the text a user sees, from wherever the class keeps it. Precondition: the widget is of the
// class that kind stands for, because the casts do not check it.
QString Caption(QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::Button:
      return static_cast<QPushButton*>(widget)->text();
    case Kind::Field:
      return static_cast<QLineEdit*>(widget)->text();
    case Kind::Check:
      return static_cast<QCheckBox*>(widget)->text();
    case Kind::List:
      // In an editable box this is the edit text, independent of the selection. ComboBox1 shows
      // "Heuristic", which is none of its items, while its index stays -1.
      return static_cast<QComboBox*>(widget)->currentText();
    case Kind::Label:
      return static_cast<QLabel*>(widget)->text();
    // A radio group is a QGroupBox holding radio buttons, so both kinds keep their caption in the
    // title.
    case Kind::Group:
    case Kind::Radio:
      return static_cast<QGroupBox*>(widget)->title();
    case Kind::Memo:
      return static_cast<QPlainTextEdit*>(widget)->toPlainText();
    case Kind::Status:
      return static_cast<QStatusBar*>(widget)->currentMessage();
    case Kind::Indicator:
      return static_cast<QToolButton*>(widget)->text();
    // A tab widget has no text of its own; the empty result matches the "" in its row.
    case Kind::Pages:
      return {};
    case Kind::Page: {
      // The caption of a page is kept by the tab widget, not by the page. A page's parent is the
      // tab widget's inner stack, and the stack's parent is the tab widget, hence two steps up.
      auto* pages = qobject_cast<QTabWidget*>(widget->parentWidget()->parentWidget());
      return pages->tabText(pages->indexOf(widget));
    }
  }
  // The switch handles each Kind, so this is reached only for a value outside the enum.
  return {};
}

// The casts yield null for a widget of another class, which becomes false. Subclasses pass too,
// except for Page, which compares the class exactly.
bool IsKind(QWidget* widget, Kind kind) {
  switch (kind) {
    case Kind::Button:
      return qobject_cast<QPushButton*>(widget);
    case Kind::Field:
      return qobject_cast<QLineEdit*>(widget);
    case Kind::Check:
      return qobject_cast<QCheckBox*>(widget);
    case Kind::List:
      // Being editable is part of the kind: only an editable box can show a text such as "Clumping
      // Rule" that is not among its items.
      return qobject_cast<QComboBox*>(widget) && static_cast<QComboBox*>(widget)->isEditable();
    case Kind::Label:
      return qobject_cast<QLabel*>(widget);
    case Kind::Group:
      // Group and Radio share a class and are told apart by content. Adding a radio button
      // anywhere inside a plain group turns it into Radio here.
      return qobject_cast<QGroupBox*>(widget) && widget->findChildren<QRadioButton*>().isEmpty();
    case Kind::Radio:
      return qobject_cast<QGroupBox*>(widget) && !widget->findChildren<QRadioButton*>().isEmpty();
    case Kind::Memo:
      return qobject_cast<QPlainTextEdit*>(widget);
    case Kind::Pages:
      return qobject_cast<QTabWidget*>(widget);
    case Kind::Page:
      // A cast to QWidget would accept any control, so the meta-object is compared instead: a page
      // must be a plain QWidget, not a class derived with its own meta-object.
      return widget->metaObject() == &QWidget::staticMetaObject;
    case Kind::Status:
      return qobject_cast<QStatusBar*>(widget);
    case Kind::Indicator:
      return qobject_cast<QToolButton*>(widget);
  }
  return false;
}

// Reads the choices a control offers, in order, so that a row fixes their sequence as well as
// their wording.
std::vector<QString> Items(QWidget* widget, Kind kind) {
  std::vector<QString> items;
  if (kind == Kind::List) {
    auto* list = static_cast<QComboBox*>(widget);
    for (int i = 0; i < list->count(); ++i) items.push_back(list->itemText(i));
  } else if (kind == Kind::Radio) {
    // The radio buttons come in the order of the group's child list, so creating them in another
    // order changes the result.
    for (QRadioButton* item : widget->findChildren<QRadioButton*>()) items.push_back(item->text());
  }
  return items;
}

using StructureTest = WindowTest;

// Covers what has no row in the table: the window's title and size, the starting page, the
// starting file style and the settings of the file dialogs.
TEST_F(StructureTest, TheWindowItself) {
  Tmain& w = window();
  EXPECT_EQ(w.objectName(), QStringLiteral("main"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Input File Editor for Trenova"));
  // The status bar's row depends on this size: it starts at 403 and is 19 high, and 403 + 19 =
  // 422; its width is the full 409.
  EXPECT_EQ(w.size(), QSize(409, 422));
  // One for each Page row in the table; a new page needs a new row and a new count here.
  EXPECT_EQ(w.PageControl1->count(), 7);
  EXPECT_EQ(w.PageControl1->currentWidget(), w.problem().TabSheet1);
  EXPECT_EQ(w.fileStyle(), FileStyle::Freeform);
  // findChild returns the first radio button, "Tradional Formatted Style". Together with the line
  // above it shows that the second choice is the starting one.
  EXPECT_FALSE(w.findChild<QRadioButton*>()->isChecked());  // item 0
  EXPECT_EQ(w.OpenDialog1.objectName, QStringLiteral("OpenDialog1"));
  EXPECT_EQ(w.OpenDialog1.title, QStringLiteral("Open Input File"));
  EXPECT_EQ(w.OpenDialog1.filter, QStringLiteral("(*.dat)|*.dat|(*.txt)|*.txt|All|*.*"));
  EXPECT_EQ(w.OpenDialog1.defaultSuffix, QStringLiteral("*.dat"));
  EXPECT_EQ(w.OpenDialog1.kind, FileDialogState::Kind::Open);
  EXPECT_EQ(w.SaveDialog2.title, QStringLiteral("Save Input File"));
  // Compared with the other dialog instead of a literal, so opening and saving must offer the same
  // file types.
  EXPECT_EQ(w.SaveDialog2.filter, w.OpenDialog1.filter);
  EXPECT_EQ(w.SaveDialog2.defaultSuffix, QStringLiteral("*.dat"));
  EXPECT_EQ(w.SaveDialog2.kind, FileDialogState::Kind::Save);
  EXPECT_EQ(w.SaveDialog1.objectName, QStringLiteral("SaveDialog1"));
  EXPECT_TRUE(w.SaveDialog1.title.isEmpty() && w.SaveDialog1.filter.isEmpty() &&
              w.SaveDialog1.defaultSuffix.isEmpty());
  EXPECT_EQ(w.SaveDialog1.kind, FileDialogState::Kind::Save);
}

// Goes from rows to widgets: each row must have its widget, in its starting state.
// NoControlBeyondTheTable goes the other way, and the two together keep table and window in step.
TEST_F(StructureTest, EveryControlIsWhereItsTableSays) {
  Tmain& w = window();
  for (const Control& c : Controls()) {
    SCOPED_TRACE(c.name);
    const auto found = w.findChildren<QWidget*>(QString::fromLatin1(c.name));
    // Must be an ASSERT, since front() below needs an element. A failure ends the whole test, so
    // the rows after it are not examined in that run.
    ASSERT_EQ(found.size(), 1) << "one control of that name";
    QWidget* widget = found.front();
    EXPECT_TRUE(IsKind(widget, c.kind));
    EXPECT_EQ(TableParent(widget), QString::fromLatin1(c.parent));
    // Two rows have no fixed text: RunCheckIndicator, whose caption varies, and Label2, which is
    // tested after the loop. Captions are read as UTF-8 because "Results…" holds a character
    // outside ASCII.
    if (c.caption) {
      EXPECT_EQ(Caption(widget, c.kind), QString::fromUtf8(c.caption));
    }
    EXPECT_EQ(widget->toolTip(), QString::fromUtf8(c.hint));
    // The tab widget sizes its pages and the status bar lays out the indicator, so neither has a
    // place of its own to compare.
    if (c.kind != Kind::Page && c.kind != Kind::Indicator) {
      const QRect place = widget->geometry();
      EXPECT_EQ(place.topLeft(), c.place.topLeft());
      // For a self-sizing label this checks that it really has taken the size its caption asks
      // for, in whatever font is in use.
      const QSize size = c.place.width() == kAuto ? widget->sizeHint() : c.place.size();
      EXPECT_EQ(place.size(), size);
    }
    EXPECT_EQ(widget->isEnabled(), c.enabled);
    // A tab widget hides the pages that are not in front, so a page's flag tells which tab is
    // current and not how the page was set up.
    if (c.kind != Kind::Page) {
      EXPECT_EQ(!widget->isHidden(), c.visible);
    }
    std::vector<QString> items;
    for (const char* item : c.items) items.push_back(QString::fromUtf8(item));
    EXPECT_EQ(Items(widget, c.kind), items);
    // The table has no column for the check mark: check boxes all start unchecked.
    if (c.kind == Kind::Check) {
      EXPECT_FALSE(static_cast<QCheckBox*>(widget)->isChecked());
    }
    // Nothing is selected at first; the text seen in the box is the caption from the row, not an
    // item.
    if (c.kind == Kind::List) {
      EXPECT_EQ(static_cast<QComboBox*>(widget)->currentIndex(), -1);
    }
  }
  // Its row has a null caption, which skips the comparison, so here the label is only required to
  // show something.
  EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("Label2"))->text().isEmpty());
}

// A control that gets an object name but no row fails here. Widgets without a name count as inner
// parts, so a new control must be named to be noticed.
TEST_F(StructureTest, NoControlBeyondTheTable) {
  const std::set<QString> names = TableNames();
  for (QWidget* widget : window().findChildren<QWidget*>()) {
    // Qt's inner parts (the tab bar's scroll buttons among them) and the radio items.
    const bool ownPart = widget->objectName().startsWith(QStringLiteral("qt_")) ||
                         widget->objectName().startsWith(QStringLiteral("Scroll")) ||
                         widget->objectName().isEmpty();
    EXPECT_TRUE(ownPart || names.count(widget->objectName())) << widget->objectName().toStdString();
  }
}

// Flattens Qt's focus chain into a list of Tab stops, then checks that the controls of each parent
// appear there by rising tab value.
TEST_F(StructureTest, KeyboardOrderFollowsEachParentsTabPositions) {
  Tmain& w = window();
  // The chain as Tab walks it, once round.
  std::vector<QWidget*> chain;
  // The chain is a ring, so the starting point decides what counts as earlier. Button1 has the
  // lowest position on "main" (0); starting elsewhere would put it after its neighbours.
  QWidget* start = w.Button1;
  QWidget* at = start;
  // The test comes last because at equals start on entry. The limit of 1000 stops ends the walk if
  // it keeps collecting without coming back to Button1.
  do {
    // Only the focus policy is asked, so disabled and hidden controls keep their place: ButtonSave
    // and Edit23 are listed although Tab would pass over them at first.
    if (at->focusPolicy() & Qt::TabFocus) chain.push_back(at);
    at = at->nextInFocusChain();
  } while (at != start && chain.size() < 1000);
  // A container counts at the first stop inside it, so GroupBox5 stands where Edit11 stands. The
  // result is -1 if neither the control nor anything in it takes Tab, and that fails the
  // comparison below, as previous is never less than -1.
  const auto firstStop = [&](QWidget* control) {
    for (std::size_t i = 0; i < chain.size(); ++i)
      if (chain[i] == control || control->isAncestorOf(chain[i])) return static_cast<int>(i);
    return -1;
  };

  // Tab values are only comparable between siblings, hence one list for each parent. The pointers
  // refer to rows of the static table, which outlives them.
  std::map<QString, std::vector<std::pair<int, const Control*>>> byParent;
  for (const Control& c : Controls())
    if (c.tab != kNone) byParent[QString::fromLatin1(c.parent)].push_back({c.tab, &c});
  for (auto& [parent, children] : byParent) {
    SCOPED_TRACE(parent.toStdString());
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Below the lowest index, so that Button1 at stop 0 passes as the first child of "main".
    int previous = -1;
    for (const auto& [tab, control] : children) {
      // On TabSheet1 the sorted order is GroupBox2 (0), ButtonResults (1), GroupBox5 (2),
      // RadioGroup1 (3): the stop of Edit3 must come first, then the button, then Edit11, then the
      // radio items, although GroupBox5 lies higher on the page.
      const int stop = firstStop(w.findChild<QWidget*>(QString::fromLatin1(control->name)));
      EXPECT_GT(stop, previous) << control->name << " (tab " << tab << ")";
      // Moves on even after a failure, so the next control is measured against where this one
      // really is.
      previous = stop;
    }
  }
}

// Sends a real key press, where the order test only reads the chain. Edit3 lies inside GroupBox2
// and the button outside it, so Tab has to leave the group.
TEST_F(StructureTest, TabFromTheBoundaryModifierGoesToTheResultsButton) {
  Tmain& w = window();
  // Tab moves only to visible widgets, so the window has to be shown first; both controls are on
  // the page that starts in front.
  w.show();
  // focusWidget() answers for the active window, and a test platform may not activate a window
  // merely because it is shown.
  QApplication::setActiveWindow(&w);
  w.problem().Edit3.widget()->setFocus();
  QTest::keyClick(w.problem().Edit3.widget(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w.problem().ButtonResults);
}

// The controls keep fixed places: growing the window adds empty room, and only the status bar
// stretches and stays at the bottom.
TEST_F(StructureTest, OnlyTheStatusBarFollowsAResize) {
  Tmain& w = window();
  std::map<QWidget*, QRect> before;
  // Must be taken before the resize, and from the widgets rather than the table, so self-sizing
  // labels have real sizes to compare.
  for (QWidget* widget : w.findChildren<QWidget*>()) before[widget] = widget->geometry();
  w.resize(600, 500);
  // The bar keeps its height of 19 and ends at the bottom edge: 500 - 19 = 481, across the full
  // new width of 600.
  EXPECT_EQ(w.StatusBar1->geometry(), QRect(0, 481, 600, 19));
  for (const Control& c : Controls()) {
    // The bar has just been checked, the indicator moves with the bar's right end, and the pages
    // are sized by the tab widget.
    if (c.kind == Kind::Status || c.kind == Kind::Page || c.kind == Kind::Indicator) continue;
    QWidget* widget = w.findChild<QWidget*>(QString::fromLatin1(c.name));
    EXPECT_EQ(widget->geometry(), before[widget]) << c.name;
  }
}

// The run check's indicator at the right end of the status bar, whole within it at any width,
// leaving the rest of the bar to the file path on its left.
TEST_F(StructureTest, TheRunCheckIndicatorEndsTheStatusBar) {
  Tmain& w = window();
  auto* indicator = w.findChild<QToolButton*>(QStringLiteral("RunCheckIndicator"));
  ASSERT_NE(indicator, nullptr);
  // The starting size and a larger one, so the indicator has to follow the right end and not
  // merely start there.
  for (const QSize size : {QSize(409, 422), QSize(600, 500)}) {
    w.resize(size);
    // Layout updates can wait as posted events; delivering them first means the geometry read
    // below belongs to the new size.
    QApplication::sendPostedEvents();
    const QRect bar = w.StatusBar1->rect();
    const QRect place = indicator->geometry();
    EXPECT_TRUE(bar.contains(place))
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    // At most 24 pixels may remain between the indicator and the right edge of the bar.
    EXPECT_GE(place.right(), bar.right() - 24);
    // It stays in the right half, at 204 or beyond in a bar 409 wide and at 300 or beyond in one
    // 600 wide.
    EXPECT_GE(place.left(), bar.width() / 2);
    // The indicator must be at least one line of its font high, or its text would be cut off.
    EXPECT_GE(place.height(), indicator->fontMetrics().height());
  }
  EXPECT_EQ(indicator->focusPolicy(), Qt::NoFocus) << "Tab passes it by";
}

// Each caption must read whole in the room its place leaves, with the window's face.
TEST_F(StructureTest, EveryCaptionFitsItsRoom) {
  Tmain& w = window();
  // Text widths depend on the font, so with another one the results would say nothing about the
  // layout. QFontInfo names the font really in use, while QFont would name the one asked for.
  if (QFontInfo(w.font()).family() != QStringLiteral("DejaVu Sans Condensed"))
    GTEST_SKIP() << "DejaVu Sans Condensed is not installed";
  for (QLabel* label : w.findChildren<QLabel*>()) {
    if (label->objectName().isEmpty()) continue;
    SCOPED_TRACE(label->objectName().toStdString());
    const QRect room = label->geometry();
    // Mostly of interest for labels with a fixed width, such as Label1 with 335 pixels; a
    // self-sizing label already has the width of its hint.
    EXPECT_LE(label->sizeHint().width(), room.width());
    // right() is the last column inside the rectangle, so in a parent 257 wide, such as GroupBox2,
    // a label may reach column 256.
    EXPECT_LE(room.right(), label->parentWidget()->width() - 1);
    // Only direct children share the label's coordinate system; the geometry of deeper widgets is
    // relative to another parent and could not be compared.
    for (QWidget* sibling :
         label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (sibling == label || sibling->isHidden()) continue;
      EXPECT_FALSE(sibling->geometry().intersects(room)) << sibling->objectName().toStdString();
    }
  }
  for (QAbstractButton* box : w.findChildren<QAbstractButton*>()) {
    // Push buttons are left to the next loop, which measures them in another way.
    if (!qobject_cast<QCheckBox*>(box) && !qobject_cast<QRadioButton*>(box)) continue;
    EXPECT_LE(box->sizeHint().width(), box->width()) << box->text().toStdString();
  }
  for (QPushButton* button : w.findChildren<QPushButton*>()) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
    // Adds a margin on each side to the text instead of using sizeHint, because a style may
    // include a minimum width in the hint that is more than the text needs.
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin, button->width())
        << button->text().toStdString();
  }
  QTabBar* tabs = w.PageControl1->tabBar();
  // The tabs must all fit side by side in the 410 pixels of the page control; otherwise the bar
  // needs its scroll buttons.
  EXPECT_LE(tabs->sizeHint().width(), w.PageControl1->width());
  // The final temperature's captions, within the annealing group.
  for (const QString& caption :
       {QStringLiteral("0.0265613988875875"), QStringLiteral("adaptive annealing"),
        QStringLiteral("compute final an set things up "),
        QStringLiteral("-1.23456789012345E-300")}) {
    // The table only covers the starting text "Label16"; these are longer texts the label has to
    // hold, among them a number with sign, full digits and exponent.
    w.annealing().Label16.setCaption(caption);
    // Leaves a small gap before the group's frame. The group is 265 wide, so the label may end at
    // column 261 at most; starting at 120, that gives it 142 pixels.
    EXPECT_LE(w.annealing().Label16.widget()->geometry().right(),
              w.annealing().Label16.widget()->parentWidget()->width() - 4)
        << caption.toStdString();
  }
}

}  // namespace
}  // namespace velmor::test
