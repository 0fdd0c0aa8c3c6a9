// Velmor: reads its command line, sets the application title, creates the three windows, shows
// the main window and runs the event loop until the main window is closed. No settings.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/locale_separator_follower.h"
#include "app/plot_command.h"
#include "app/program.h"
#include "app/start_directory.h"
#include "ui/qt_interaction.h"

int main(int argc, char* argv[]) {
  // Read before the application exists, so that --help and --version need no display.
  velmor::ProgramCommandLine line;
  try {
    line = velmor::ParseProgramCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const velmor::UsageError& error) {
    std::cerr << "velmor: " << error.what() << '\n' << velmor::kProgramUsage;
    return 2;
  }
  if (line.action == velmor::ProgramCommandLine::Action::Help) {
    std::cout << velmor::kProgramHelp;
    return 0;
  }
  if (line.action == velmor::ProgramCommandLine::Action::Version) {
    std::cout << velmor::ProgramVersionText();
    return 0;
  }
  if (line.action == velmor::ProgramCommandLine::Action::Plot) {
    // Drawn without a display, for sweeps on a machine that has none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its own messages are the command's whole report: Qt's notes about the session (no
    // runtime directory, say) are no concern of a plot.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
      if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << '\n';
    });
    QApplication application(argc, argv);
    return velmor::PlotSweep(line.sweep, line.image, line.runDir, line.layer, line.chart,
                             std::cerr);
  }
  // Before the windows: the directory chooser opens the working directory as it is made.
  const std::string startFile = line.file ? velmor::EnterDirectoryOf(*line.file) : "input.dat";

  QApplication application(argc, argv);
  // The title is the caption of the plain and error boxes. It is the application name and not a
  // display name, which Qt would append to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Velmor"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmor"));
  QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("velmor")));

  velmor::LocaleSeparatorFollower separator;
  application.installEventFilter(&separator);

  velmor::QtInteraction interaction;
  velmor::Program program(interaction);
  program.mainWindow().setStartFile(QFile::decodeName(startFile.c_str()));
  program.show();
  return application.exec();
}
