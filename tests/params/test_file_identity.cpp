/*
 * Checks the snapshot by which a file changed behind the program's back is noticed. IdentifyFile
 * records what stands at a path, and ChangedOnDisk compares such a record with what stands there
 * later. A missing file has an identity too, so a file's appearing and its removal both count as
 * changes.
 */
#include "params/file_identity.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_files.h"

namespace velmor {
namespace {

using namespace std::chrono_literals;
using test::ScratchDir;
using test::WriteBytes;

TEST(FileIdentity, AFileIsKnownBySizeTimeAndContentAndNothingElseIsPresent) {
  ScratchDir dir;
  WriteBytes(dir / "a.dat", "NUMREPS 10\r\n");
  std::filesystem::create_directory(dir.path() / "runs");
  std::error_code noLinks;  // Windows may refuse links to an ordinary user
  // The error code overload does not throw where links are refused, so the rest of the test still
  // runs.
  std::filesystem::create_symlink(dir.path() / "a.dat", dir.path() / "link.dat", noLinks);

  const FileIdentity a = IdentifyFile(dir / "a.dat");
  EXPECT_TRUE(a.present);
  // Ten characters and the two bytes of the line end make 12.
  EXPECT_EQ(a.size, 12u);
  EXPECT_TRUE(a.contentHash.has_value());
  EXPECT_EQ(IdentifyFile(dir / "a.dat"), a) << "the same file, the same identity";
  if (!noLinks) {
    EXPECT_EQ(IdentifyFile(dir / "link.dat"), a) << "a link stands for the file it names";
  }
  EXPECT_FALSE(IdentifyFile(dir / "missing.dat").present);
  EXPECT_FALSE(IdentifyFile(dir / "runs").present);
  EXPECT_FALSE(IdentifyFile(dir / "a.dat/x").present);
}

TEST(FileIdentity, ChangedOnDiskSeesEveryKindOfChangeAndNoneWhereThereIsNone) {
  ScratchDir dir;
  const std::string file = dir / "a.dat";
  WriteBytes(file, "NUMREPS 10\r\n");
  const FileIdentity known = IdentifyFile(file);
  EXPECT_FALSE(ChangedOnDisk(known, file));

  const auto time = std::filesystem::last_write_time(file);
  WriteBytes(file, "NUMREPS 20\r\n");  // the same size
  // With size and time both as before, only the content is left to betray the change.
  std::filesystem::last_write_time(file, time);
  EXPECT_TRUE(ChangedOnDisk(known, file)) << "content";
  WriteBytes(file, "NUMREPS 10\r\n");
  std::filesystem::last_write_time(file, time);
  EXPECT_FALSE(ChangedOnDisk(known, file)) << "written back as it was";
  std::filesystem::last_write_time(file, time + 1s);
  EXPECT_TRUE(ChangedOnDisk(known, file)) << "time";
  std::filesystem::remove(file);
  EXPECT_TRUE(ChangedOnDisk(known, file)) << "removed";

  const FileIdentity none = IdentifyFile(file);
  EXPECT_FALSE(ChangedOnDisk(none, file)) << "still none";
  // An empty file is present, so its zero size must not read as absence.
  WriteBytes(file, "");
  EXPECT_TRUE(ChangedOnDisk(none, file)) << "appeared";
}

}  // namespace
}  // namespace velmor
