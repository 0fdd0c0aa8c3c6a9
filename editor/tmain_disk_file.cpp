#include <QFile>

#include "editor/tmain.h"

namespace velmor {
namespace {

const QString kOverwriteQuestion =
    QStringLiteral("The file has changed on disk since it was loaded. Overwrite it?");

}  // namespace

// Scripts and other editors write these files while the window is open; what Velmor last read
// or wrote is kept, so that a save never silently replaces someone else's version.
void Tmain::rememberDiskFile() {
  diskFileName_ = filename;
  diskFile_ = IdentifyFile(QFile::encodeName(filename).toStdString());
}

// Only the file Velmor knows can have changed since: a name chosen in Save As whose save failed
// is not that file, and its dialog asked about replacing it.
bool Tmain::mayOverwriteDiskFile() {
  return filename != diskFileName_ ||
         !ChangedOnDisk(diskFile_, QFile::encodeName(filename).toStdString()) ||
         interaction_.confirmBox(kOverwriteQuestion);
}

}  // namespace velmor
