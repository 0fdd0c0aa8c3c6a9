/*
 * Builds the Output tab, which chooses the screen output, the files to save and their form. The
 * constructor creates the controls, bindings() pairs them with parameter keys, and showRules()
 * handles the two things that no single key settles: the comma-separated box and the visibility of
 * the snapshot frequency. The comma-separated form has no key of its own but is carried in the
 * save flags, where 2 marks it. showCommaSeparated() reads it from them and savedFlagValue() gives
 * it back.
 */
#include "editor/pages/output_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "editor/controls/control_builders.h"

namespace velmor {

OutputPage::OutputPage(QTabWidget* pages, const EventBoundary& boundary)
    : h(MakePage(pages, "h", QStringLiteral("Output"))) {
  QWidget* page = h;
  // Shortens the run of check boxes below: it builds one on the page and attaches it to its
  // wrapper. It holds the boundary by reference, so it is for use inside this constructor only.
  // Captions and hints are read as Latin-1, so other characters would come out wrong.
  const auto box = [&boundary, page](CheckControl& control, const char* name, const char* caption,
                                     const char* hint, QRect place, int tab) {
    control.attach(MakeCheckBox(page, name, QString::fromLatin1(caption), QString::fromLatin1(hint),
                                place, tab),
                   boundary);
  };

  MakeLabel(page, "Label13", QStringLiteral("Screen Output"), 24, 18);
  ComboBox2.attach(
      MakeList(page, "ComboBox2", QStringLiteral("Verbosity"),
               QStringLiteral("Level of screen output"), {104, 14, 105, 21}, 0,
               {QStringLiteral("Silent Running"), QStringLiteral("Results Only"),
                QStringLiteral("General Progress"), QStringLiteral("Detailed Progress")}),
      boundary);
  // The last argument is the tab position, which follows neither the order of these lines nor the
  // member names. Across the page the positions run from 0 to 15 with each used once, so a new
  // control needs a free number or a shift of those after it.
  box(CheckBox4, "CheckBox4", "Save Each Run", "Produces a lot of files", {24, 48, 129, 17}, 2);
  box(CheckBox5, "CheckBox5", "Save Overall Best", "Saves best solution", {24, 72, 113, 17}, 3);
  box(CheckBox6, "CheckBox6", "Save Summary", "Saves one line of data per run", {24, 96, 97, 17},
      4);
  box(CheckBox7, "CheckBox7", "Save Scenario Details", "Saves the paramters used for the run",
      {24, 120, 145, 17}, 5);
  box(CheckBox8, "CheckBox8", "Save Missing Values Info",
      "Saves information on targest for each conservation feature for every solution which is "
      "saved (should be used in conjunction with Save Each Run and or Save Overall Best).",
      {24, 144, 169, 17}, 6);
  box(CheckBox10, "CheckBox10", "ArcView Format",
      "Save as comma separated values with a header line.", {184, 48, 97, 17}, 10);
  box(CheckBox11, "CheckBox11", "Save Summed Solution", "Save summed solution (see manual)",
      {184, 72, 129, 17}, 11);
  box(CheckBox18, "CheckBox18", "Save Log File", "Save screen output to file", {184, 96, 97, 17},
      12);
  box(CheckBox19, "CheckBox19", "Save each n Steps", "Save solution every n steps (n = frequency)",
      {184, 128, 145, 17}, 13);
  box(CheckBox20, "CheckBox20", "Save each n Changes",
      "Save solution every n changes (n = frequency)", {184, 152, 153, 17}, 15);
  Label29.attach(MakeLabel(page, "Label29", QStringLiteral("Frequency"), 216, 176));
  Edit23.attach(MakeField(page, "Edit23", QStringLiteral("23"),
                          QStringLiteral("frequency of saves"), {272, 168, 89, 21}, 14),
                boundary);
  // A child widget would otherwise appear together with its page. followSnapshotBoxes() shows the
  // field once a snapshot box is on.
  Edit23.setVisible(false);

  MakeLabel(page, "Label24", QStringLiteral("Species missing if proportion of target lower than"),
            8, 208);
  Edit19.attach(
      MakeField(page, "Edit19", QStringLiteral("19"),
                QStringLiteral("Used for bookkeeping purposes only"), {244, 206, 89, 21}, 8),
      boundary);
  MakeLabel(page, "Label22", QStringLiteral("Save File Name"), 8, 232);
  Edit16.attach(MakeField(page, "Edit16", QStringLiteral("Edit16"),
                          QStringLiteral("Kernal for all the save files"), {96, 232, 169, 21}, 1),
                boundary);
  MakeLabel(page, "Label23", QStringLiteral("Output Directory"), 8, 288);
  Edit18.attach(MakeField(page, "Edit18", QStringLiteral("Edit18"),
                          QStringLiteral("All save files will be saved in this directory"),
                          {96, 288, 169, 21}, 7),
                boundary);
  Button5 = MakeButton(page, "Button5", QStringLiteral("Browse"),
                       QStringLiteral("Select output directory"), {272, 288, 75, 25}, 9);
}

// CheckBox10 has no entry here, because it alters the value that the save boxes store and is not a
// parameter itself.
std::vector<FieldBinding> OutputPage::bindings() {
  return {
      Bind("VERBOSITY", &ComboBox2),
      Bind("OUTPUTDIR", &Edit18),
      Bind("MISSLEVEL", &Edit19),
      Bind("SAVERUN", &CheckBox4),
      Bind("SAVEBEST", &CheckBox5),
      Bind("SAVESUMMARY", &CheckBox6),
      Bind("SAVESCEN", &CheckBox7),
      Bind("SAVETARGMET", &CheckBox8),
      Bind("SAVESUMSOLN", &CheckBox11),
      Bind("SAVELOG", &CheckBox18),
      Bind("SAVESNAPSTEPS", &CheckBox19),
      Bind("SAVESNAPCHANGES", &CheckBox20),
      Bind("SAVESNAPFREQUENCY", &Edit23).WithStandIns({CheckBox19.widget()}),
      Bind("SCENNAME", &Edit16),
  };
}

std::vector<ShowRule> OutputPage::showRules() {
  // The snapshot rule ignores the parameter set and looks at the boxes, so CheckBox19 and
  // CheckBox20 must already hold the loaded values when it runs.
  return {{"comma separated", [this](const TRunParameters& set, FileStyle style,
                                     CalculatorSteps&) { showCommaSeparated(set, style); }},
          {"snapshot boxes",
           [this](const TRunParameters&, FileStyle, CalculatorSteps&) { followSnapshotBoxes(); }}};
}

std::int32_t OutputPage::savedFlagValue() const {
  // One box speaks for every save flag, so the form cannot differ between files. A set with
  // savebest 2 and saverun 1 checks the box on loading, and from then on the answer is 2 for both.
  return CheckBox10.isChecked() ? 2 : 1;
}

// The styles test different flags for the comma-separated form.
void OutputPage::showCommaSeparated(const TRunParameters& p, FileStyle style) {
  // A single 2 among the tested flags is enough. Freeform looks at savelog but not savesummary,
  // and the other style does the reverse. With savesummary alone at 2, the box is therefore off in
  // freeform and on in the other style.
  const bool arcView = style == FileStyle::Freeform
                           ? p.savesen == 2 || p.savespecies == 2 || p.savesumsoln == 2 ||
                                 p.savebest == 2 || p.saverun == 2 || p.savelog == 2
                           : p.savesen == 2 || p.savespecies == 2 || p.savesummary == 2 ||
                                 p.savesumsoln == 2 || p.savebest == 2 || p.saverun == 2;
  CheckBox10.setChecked(arcView);
}

void OutputPage::followSnapshotBoxes() {
  // Either box is enough: with only CheckBox20 checked, the field and its caption both show.
  // Hiding them leaves the number in the field as it is, so it is there again when a box is
  // checked.
  const bool snapshots = CheckBox19.isChecked() || CheckBox20.isChecked();
  Edit23.setVisible(snapshots);
  Label29.setVisible(snapshots);
}

}  // namespace velmor
