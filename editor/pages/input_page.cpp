/*
 * Builds the Input tab, which names the input files and their directory. The constructor lays out
 * a group of necessary files, a group of optional ones and the directory row; bindings() pairs
 * each name field with its key, and showRules() decides whether the optional rows are on. For
 * those rows the file name in the parameter set is the source, and the field, the box and the
 * Browse button follow from it in turn.
 */
#include "editor/pages/input_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "editor/controls/control_builders.h"

namespace velmor {

InputPage::InputPage(QTabWidget* pages, const EventBoundary& boundary)
    : TabSheet6(MakePage(pages, "TabSheet6", QStringLiteral("Input"))) {
  QWidget* page = TabSheet6;
  const QString browse = QStringLiteral("Browse");

  // The last number given to a builder is the tab position within its parent, which differs from
  // the order of creation. On the page it runs from the directory's Browse button (0) and field
  // (1) to this group (2) and the optional one (3). Inside this group the fields take 0 to 2 and
  // the buttons 3 to 5.
  QGroupBox* needed = MakeGroupBox(page, "GroupBox4", QStringLiteral("Necessary Input Files"),
                                   {0, 24, 385, 105}, 2);
  MakeLabel(needed, "Label21", QStringLiteral("Species File Name"), 65, 27);
  Edit12.attach(
      MakeField(needed, "Edit12", QStringLiteral("Edit12"),
                QStringLiteral("Also known as Conservation feature file"), {170, 24, 121, 21}, 0),
      boundary);
  Button6 = MakeButton(needed, "Button6", browse, QStringLiteral("Select specied file"),
                       {296, 24, 75, 25}, 3);
  MakeLabel(needed, "Label25", QStringLiteral("Planning Unit File Name"), 40, 51);
  Edit15.attach(MakeField(needed, "Edit15", QStringLiteral("Edit15"), {}, {170, 49, 121, 21}, 1),
                boundary);
  Button7 = MakeButton(needed, "Button7", browse, QStringLiteral("Select planning unit file"),
                       {296, 48, 75, 25}, 4);
  MakeLabel(needed, "Label28", QStringLiteral("Planning Unit versus Species"), 16, 76);
  Edit20.attach(
      MakeField(needed, "Edit20", QStringLiteral("Edit20"),
                QStringLiteral("Also known as the Planning Unit versus Conservation Feature file"),
                {170, 73, 121, 21}, 2),
      boundary);
  Button8 =
      MakeButton(needed, "Button8", browse,
                 QStringLiteral("Select planning unit versus species file"), {296, 72, 75, 25}, 5);

  QGroupBox* optional = MakeGroupBox(page, "GroupBox8", QStringLiteral("Optional Input Files"),
                                     {0, 142, 385, 105}, 3);
  // This box has no caption of its own, so its text is the separate label beside it. CheckBox13
  // below carries its caption itself.
  CheckBox12.attach(MakeCheckBox(optional, "CheckBox12", {}, {}, {40, 32, 17, 17}, 2), boundary);
  MakeLabel(optional, "Label26", QStringLiteral("Block Definitions"), 59, 34)
      ->setToolTip(QStringLiteral("Optional File"));
  Edit21.attach(MakeField(optional, "Edit21", QStringLiteral("Edit21"), {}, {172, 30, 121, 21}, 0),
                boundary);
  Button9 = MakeButton(optional, "Button9", browse,
                       QStringLiteral("Select block definintions file"), {304, 29, 75, 25}, 4);
  CheckBox13.attach(MakeCheckBox(optional, "CheckBox13", QStringLiteral("Boundary Length"), {},
                                 {40, 56, 113, 17}, 3),
                    boundary);
  Edit22.attach(MakeField(optional, "Edit22", QStringLiteral("Edit22"), {}, {172, 54, 121, 21}, 1),
                boundary);
  Button10 = MakeButton(optional, "Button10", browse, QStringLiteral("Select boundary length file"),
                        {304, 53, 75, 25}, 5);

  MakeLabel(page, "Label12", QStringLiteral("Input Directory"), 8, 256);
  Edit17.attach(MakeField(page, "Edit17", QStringLiteral("Edit17"),
                          QStringLiteral("Directory containing all above input files"),
                          {96, 256, 169, 21}, 1),
                boundary);
  Button4 = MakeButton(page, "Button4", browse, QStringLiteral("Select input directory"),
                       {272, 254, 75, 25}, 0);
}

std::vector<FieldBinding> InputPage::bindings() {
  return {
      Bind("INPUTDIR", &Edit17),
      Bind("SPECNAME", &Edit12),
      Bind("PUNAME", &Edit15),
      Bind("PUVSPRNAME", &Edit20),
      Bind("BLOCKDEFNAME", &Edit21).WithStandIns({CheckBox12.widget()}),
      Bind("BOUNDNAME", &Edit22).WithStandIns({CheckBox13.widget()}),
  };
}

// Only the freeform style names the optional files.
std::vector<ShowRule> InputPage::showRules() {
  // In any other style both rules do nothing, so the optional rows keep the state they had. The
  // lambdas reach the controls through the page, which must outlive the list.
  return {{"block definition file",
           [this](const TRunParameters& set, FileStyle style, CalculatorSteps&) {
             if (style == FileStyle::Freeform)
               showOptionalFile(set.blockdefname, Edit21, CheckBox12, Button9);
           }},
          {"boundary file", [this](const TRunParameters& set, FileStyle style, CalculatorSteps&) {
             if (style == FileStyle::Freeform)
               showOptionalFile(set.boundaryname, Edit22, CheckBox13, Button10);
           }}};
}

void InputPage::showOptionalFile(const std::string& name, FieldControl& field, CheckControl& box,
                                 QPushButton* browse) {
  // Each line reads the result of the one before, so the order matters: the name sets the field,
  // the field sets the box and the box sets the button. A name such as "blocks.dat" turns the row
  // on and an empty one turns it off. If the box were set before the field, it would take over the
  // state left by the previous load. The text of the field is not touched here.
  field.setEnabled(!name.empty());
  box.setChecked(field.isEnabled());
  browse->setEnabled(box.isChecked());
}

}  // namespace velmor
