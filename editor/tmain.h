#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "check/finding.h"
#include "editor/controls/control_wrappers.h"
#include "editor/controls/kept_lines_memo.h"
#include "editor/field_binding.h"
#include "editor/pages/annealing_page.h"
#include "editor/pages/cost_threshold_page.h"
#include "editor/pages/input_page.h"
#include "editor/pages/misc_page.h"
#include "editor/pages/output_page.h"
#include "editor/pages/problem_page.h"
#include "editor/pages/run_options_page.h"
#include "params/failures.h"
#include "params/file_identity.h"
#include "params/file_style.h"
#include "params/parameter_file.h"
#include "params/run_parameters.h"
#include "ui/event_boundary.h"
#include "ui/interaction.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPushButton;
class QStatusBar;
class QStyle;
class QTabWidget;

namespace velmor {

class RunCheckRunner;
class SweepResultsWindow;
struct ChartValue;
class SweepRunDialog;
class SweepRunner;
class TFdir;
class TfrmWarning;
struct RunCheckState;

// The main window: seven pages of controls over the one parameter set, the
// control rules, the annealing calculator and the transfer between window and set. Each page
// is a class of its own (editor/pages/) whose controls carry their own names, as members and
// as Qt object names; the rules are the window's, since they reach across pages.
class Tmain : public QWidget {
  Q_OBJECT

 public:
  // The size of the client area: the 417 x 449 outer size less a 4-pixel frame on each side
  // and a 19-pixel caption.
  static constexpr int kClientWidth = 409;
  static constexpr int kClientHeight = 422;

  explicit Tmain(Interaction& interaction, QWidget* parent = nullptr);
  ~Tmain() override;

  // The one parameter set of the program, and the modal interaction every box goes through.
  TRunParameters& parameters() { return params_; }
  const TRunParameters& parameters() const { return params_; }
  Interaction& interaction() { return interaction_; }
  // Runs a top-level entry (a command, the first show): a failure ends in the error box.
  const EventBoundary& boundary() const { return boundary_; }

  // Transfer between window and set, each a walk over the bindings in its own order. Failures
  // are raised to the caller.
  void ShowParameters(FileStyle style);
  bool CheckChoice();
  ThresholdValues GatherParameters(FileStyle style);
  // The fields' values into `into`, in the order GatherParameters takes them. With `refused`, a
  // text that does not convert leaves its value in `into` and is handed to `refused` in place of
  // ending the gather.
  using RefusedText = std::function<void(const FieldBinding& field, const ConversionError& why)>;
  ThresholdValues GatherInto(TRunParameters& into, FileStyle style,
                             const RefusedText& refused) const;

  // The unsaved-changes state is the enabled state of ButtonSave.
  void NumbersChanged();
  bool hasUnsavedChanges() const;
  void clearUnsavedChanges();

  // The chosen item of RadioGroup1: item 0 the formatted style, any other the freeform style.
  FileStyle fileStyle() const;
  // The status bar's one simple panel.
  QString statusText() const;
  void setStatusText(const QString& text);

  // The shared handler and the click rules.
  void j();
  void CheckBox3Click();
  void CheckBox9Click();
  void CheckBox12Click();
  void CheckBox13Click();
  void CheckBox14Click();
  void CheckBox19Click();
  void CheckBox20Click();
  void cbxAnnealOnClick();
  void cbxHeuroOnClick();
  void cbxItImpOnClick();

  // The annealing calculator.
  void Edit6Change();
  void Edit7Change();
  void Edit2Change();
  void CheckBox1Click();
  void CheckBox2Click();

  // Start-up and file commands (tmain_file_commands.cpp). FormCreate runs once, through the
  // event boundary, when the window is first shown; RadioGroup1Click only when the user picks
  // the item that is not chosen; the buttons' clicks through the event boundary.
  void FormCreate();
  void Button1Click();
  void ButtonSaveClick();
  void ButtonSaveAsClick();
  void Button3Click();
  void RadioGroup1Click();
  // Asked when the window is about to close by any means; false keeps it open.
  bool FormCloseQuery();
  // The file the first show loads: a name in the working directory, or an absolute path.
  // "input.dat" unless the program was started on a file.
  void setStartFile(const QString& name);

  // The program's other two windows: the freeform load resets, fills and shows the warning
  // window; the directory Browse buttons run the chooser. Without them a freeform load lists
  // its missing keywords nowhere and the directory buttons do nothing.
  void attachWindows(TfrmWarning& warning, TFdir& chooser);

  // Loads and saves of `filename` in the two styles (tmain_load_save.cpp). Failures are raised
  // to the caller; a save tells whether it wrote the file.
  void LoadFile2();
  void LoadFile();
  bool SaveFile2();
  bool SaveFile();

  // The full path of the current parameter file: empty until the first show.
  QString filename;

  // The run check (tmain_run_check.cpp): of the file on disk after each load and save, of the
  // window as it stands once its edits pause; its window opens with F5 or the indicator.
  void showRunCheckWindow();
  RunCheckRunner& runCheckRunner();

  // The Sweep Results window (tmain_sweep_results.cpp), opened with F6: the sweeps of the
  // current file. Its "Use This Value" puts the chosen BLM or NUMITNS into its field as typing
  // it would, and returns the field's name (none for an SPF copy, which changes no field).
  void showSweepResultsWindow();
  QString useSweepValue(const ChartValue& value);

  // Sweeps run here (tmain_sweep_run.cpp): F7 or the Sweep Results window's Run Sweep opens
  // the Run Sweep dialog; the runner lasts as long as the window.
  void showSweepRunDialog();
  SweepRunner& sweepRunner();

  // The seven Browse buttons (tmain_browse.cpp).
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();

  // The file dialogs; each keeps its last file name and file type between uses.
  FileDialogState OpenDialog1;
  FileDialogState SaveDialog2;
  FileDialogState SaveDialog1;

  // Window-level controls.
  QPushButton* Button1 = nullptr;
  QPushButton* ButtonSave = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* ButtonSaveAs = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QStatusBar* StatusBar1 = nullptr;

  // The pages, in tab order; each builds and owns its controls.
  ProblemPage& problem() { return *problem_; }
  RunOptionsPage& runOptions() { return *runOptions_; }
  AnnealingPage& annealing() { return *annealing_; }
  InputPage& input() { return *input_; }
  OutputPage& output() { return *output_; }
  CostThresholdPage& costThreshold() { return *costThreshold_; }
  MiscPage& misc() { return *misc_; }
  const ProblemPage& problem() const { return *problem_; }
  const RunOptionsPage& runOptions() const { return *runOptions_; }
  const AnnealingPage& annealing() const { return *annealing_; }
  const InputPage& input() const { return *input_; }
  const OutputPage& output() const { return *output_; }
  const CostThresholdPage& costThreshold() const { return *costThreshold_; }
  const MiscPage& misc() const { return *misc_; }

  // Every field the window shows, on its control: the pages' bindings together. VERSION has
  // none.
  const std::vector<FieldBinding>& bindings() const { return bindings_; }

 signals:
  // F5: the run-check window is asked for.
  void runCheckWindowRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // A drop of one local file anywhere on the window loads it (tmain_drop.cpp).
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  LoadedFile readFile(FileStyle style, const MissingKeywordSink& sink);
  void buildWindowControls();
  void buildPages();
  // The pages' bindings and show rules, in the show order and the gather order.
  void collectBindings();
  void bindRules();
  void bindCalculator();
  void connectCommands();
  void bindShortcuts();
  void acceptFileDrops();
  // The end of Load once its file is chosen: load `path` in the chosen style and make it the
  // current file.
  void loadChosenFile(const QString& path);
  // With unsaved changes, asks whether to drop them for another file; true goes on.
  bool mayDiscardChanges();
  // A dropped file: the question about unsaved changes, then the end of Load.
  void loadDroppedFile(const QString& path);
  // What is on disk under `filename` now, kept after every read and write of it, and the
  // question before a save over a file that someone else changed since (tmain_disk_file.cpp).
  void rememberDiskFile();
  bool mayOverwriteDiskFile();
  void placeStatusBar();
  void buildRunCheck();
  // Asks for the check of the file on disk once the command running now is over.
  void checkFileOnDisk();
  // Restarts the pause after which the window as it stands is checked.
  void checkWindowSoon();
  void startDiskCheck(bool probeDirectories);
  void startWindowCheck(bool probeDirectories);
  void checkAgain();
  void showCheckReport();
  void showFindingControl(const check::Finding& finding);
  // The memo's lines in what a freeform save would write now, by number.
  std::vector<std::uint64_t> memoLinesAsWritten() const;
  void setMemoLinesOnDisk(std::vector<std::uint64_t> lines);
  // The memo's line that `finding` is on, if it is on one.
  std::optional<std::size_t> memoLineOf(const check::Finding& finding) const;
  void browseInputFile(FieldControl& field);
  // An open Sweep Results window lists the sweeps of the file that became current.
  void sweepResultsFollowFile();
  // Start in the Run Sweep dialog: the questions, the sweep made as the companion makes it, its
  // runs started; true once they are.
  bool startSweep(SweepRunDialog& dialog);
  void runMissingOf(const QString& sweepDir);
  // With runs going, asks whether to stop them for the exit; true goes on.
  bool mayStopSweepRuns();

  Interaction& interaction_;
  EventBoundary boundary_;
  TRunParameters params_;
  std::unique_ptr<QStyle> style_;
  std::unique_ptr<ProblemPage> problem_;
  std::unique_ptr<RunOptionsPage> runOptions_;
  std::unique_ptr<AnnealingPage> annealing_;
  std::unique_ptr<InputPage> input_;
  std::unique_ptr<OutputPage> output_;
  std::unique_ptr<CostThresholdPage> costThreshold_;
  std::unique_ptr<MiscPage> misc_;
  // A step of the show: a binding's value, or a rule of a page.
  struct ShowStep {
    const FieldBinding* binding;
    const ShowRule* rule;
  };
  std::vector<FieldBinding> bindings_;
  std::vector<ShowRule> showRules_;
  std::vector<ShowStep> showOrder_;
  std::vector<const FieldBinding*> gatherOrder_;
  int radioItemIndex_ = 1;
  bool shown_ = false;
  TfrmWarning* warning_ = nullptr;
  TFdir* chooser_ = nullptr;
  KeptLinesMemo keptLines_;
  std::string tail_;  // the bytes from a Ctrl-Z on, of the last freeform read
  bool exitConfirmed_ = false;
  QString startFile_ = QStringLiteral("input.dat");
  FileIdentity diskFile_;
  QString diskFileName_;  // the file diskFile_ was taken of
  std::unique_ptr<RunCheckState> runCheck_;
  SweepResultsWindow* sweepResults_ = nullptr;  // made on first use
  std::unique_ptr<SweepRunner> sweepRunner_;    // made on first use
};

}  // namespace velmor
