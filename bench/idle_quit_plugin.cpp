// A Qt plugin that ends a program the first time its event loop has nothing left to do, so
// that a start-up can be timed as a whole process from outside. Any Qt program takes it with
// QT_PLUGIN_PATH=<its folder's parent> QT_QPA_GENERIC_PLUGINS=velmoridle; the program itself
// is not changed.
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QGenericPlugin>
#include <QThread>

class IdleQuitPlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "idle_quit_plugin.json")

 public:
  QObject* create(const QString& key, const QString&) override {
    if (key.compare(QStringLiteral("velmoridle"), Qt::CaseInsensitive) != 0) return nullptr;
    // The application deletes what a generic plugin makes, at its end.
    auto* watcher = new QObject;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     watcher, [] {
                       // Only once the program's own event loop runs.
                       if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::quit();
                     });
    return watcher;
  }
};

#include "idle_quit_plugin.moc"
