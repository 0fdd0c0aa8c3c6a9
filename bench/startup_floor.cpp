// The floor of the start-up figures: a Qt Widgets program with one window holding one line of
// text, which pays what every such program pays (the application, the platform, the font
// system) and nothing of Velmor's own.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("Velmor"));
  window.show();
  return application.exec();
}
