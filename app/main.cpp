// Velmor: sets the application title, creates the three windows, shows the main window and
// runs the event loop until the main window is closed. No command line, no settings.
#include <QApplication>
#include <QIcon>

#include "app/locale_separator_follower.h"
#include "app/program.h"
#include "ui/qt_interaction.h"

int main(int argc, char* argv[]) {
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
  program.show();
  return application.exec();
}
