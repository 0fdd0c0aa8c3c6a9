// velmor-pages DIR: draws the main window once per page, with the shipped example's parameter set
// on show, into DIR/<n>-<page caption>.png, and the Run Sweep dialog as it opens on the shipped
// example into DIR/run-sweep.png, so that every page can be looked at without a display.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "editor/sweep_run/sweep_run_dialog.h"
#include "editor/tmain.h"
#include "params/parameter_file.h"
#include "ui/core_file_name.h"
#include "ui/interaction.h"

namespace {

// Nothing here should ask anything; whatever would be shown is reported on stderr instead.
class ReportingInteraction : public velmor::Interaction {
 public:
  void messageBox(const QString& text) override { report("message", text); }
  void errorBox(const QString& text) override { report("error", text); }
  // Answering false is the same as No, so the caller takes its declining path.
  bool confirmBox(const QString& text) override {
    report("confirm", text);
    return false;
  }
  // An empty answer is what a cancelled dialog gives, and `state` is left as it was.
  std::optional<QString> runFileDialog(velmor::FileDialogState& state) override {
    report("file dialog", state.title);
    return std::nullopt;
  }
  // Returns at once without showing the window, so a caller goes on as if it had already been
  // closed.
  void runModal(QDialog&) override { report("modal window", {}); }

 private:
  static void report(const char* kind, const QString& text) {
    std::fprintf(stderr, "velmor-pages: %s: %s\n", kind, qPrintable(text));
  }
};

}  // namespace

// Returns 2 for a wrong argument count and a failure status when the directory, the example's copy
// or a picture cannot be made. A picture that fails is only counted, so the later ones are still
// drawn.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmor-pages DIR\n");
    return 2;
  }
  // This has to come before the QApplication, whose constructor picks the platform plugin. A
  // platform the caller has already set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString dir = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(dir)) {
    std::fprintf(stderr, "velmor-pages: cannot create %s\n", argv[1]);
    return 1;
  }

  ReportingInteraction interaction;
  velmor::Tmain window(interaction);
  window.parameters() = velmor::LoadParameterFile(VELMOR_SOURCE_DIR "/examples/input.dat",
                                                  velmor::FileStyle::Freeform)
                            .params;
  // Through the boundary, a standard exception raised while the fields are filled is reported as
  // an error box instead of leaving main.
  window.boundary().run([&] { window.ShowParameters(velmor::FileStyle::Freeform); });
  window.clearUnsavedChanges();
  window.setStatusText(QStringLiteral("/home/planner/reserve/input.dat"));

  int failures = 0;
  for (int page = 0; page < window.PageControl1->count(); ++page) {
    window.PageControl1->setCurrentIndex(page);
    // No event loop runs here, so the pending layout and paint events of the page just selected
    // are delivered by hand before it is grabbed.
    QApplication::processEvents();
    // Numbers start at 1: page 0 with a caption "Grid" would become "1-Grid.png".
    const QString path = QDir(dir).filePath(
        QStringLiteral("%1-%2.png").arg(page + 1).arg(window.PageControl1->tabText(page)));
    if (!window.grab().save(path)) {
      std::fprintf(stderr, "velmor-pages: cannot write %s\n", qPrintable(path));
      ++failures;
    }
  }

  // A copy of the shipped example plans its BLM range from its own files.
  QTemporaryDir copy;
  const std::filesystem::path reserve = velmor::FileSystemPath(copy.path()) / "reserve";
  std::error_code copied;
  // The error_code forms of these calls report file system errors in `copied` instead of throwing;
  // it is tested once both have run.
  std::filesystem::create_directory(reserve, copied);
  std::filesystem::copy(VELMOR_SOURCE_DIR "/examples", reserve,
                        std::filesystem::copy_options::recursive, copied);
  if (!copy.isValid() || copied) {
    std::fprintf(stderr, "velmor-pages: cannot copy the example\n");
    return EXIT_FAILURE;
  }
  // Declared after `window` and `interaction`, so it is destroyed before the objects it was given.
  velmor::SweepRunDialog sweepRun(interaction, window.boundary(), &window);
  sweepRun.prepare(velmor::FromFileSystemPath(reserve / "input.dat"), true,
                   QStringLiteral("/usr/local/bin/trenova"));
  // Asks for 7 but stays within the spin box's range: a maximum of 4 gives 4, a maximum of 16
  // gives 7.
  sweepRun.SweepJobs->setValue(std::min(sweepRun.SweepJobs->maximum(), 7));
  sweepRun.show();
  // heightForWidth() is not positive when the height does not depend on the width; the size hint
  // then supplies the height. The width stays as it is.
  sweepRun.resize(sweepRun.width(), sweepRun.heightForWidth(sweepRun.width()) > 0
                                        ? sweepRun.heightForWidth(sweepRun.width())
                                        : sweepRun.sizeHint().height());
  QApplication::processEvents();
  const QString sweepRunPath = QDir(dir).filePath(QStringLiteral("run-sweep.png"));
  if (!sweepRun.grab().save(sweepRunPath)) {
    std::fprintf(stderr, "velmor-pages: cannot write %s\n", qPrintable(sweepRunPath));
    ++failures;
  }
  return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
