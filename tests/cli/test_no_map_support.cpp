// A build without GDAL (the Windows build) says so wherever a map is asked for.

#include <gtest/gtest.h>

#include "map/map_loader.h"
#include "params/text_file.h"
#include "tests/support/cli_runner.h"
#include "tests/support/run_directory.h"

namespace {

// Covers the two places where a map file is named on the command line: the layer that sweep reads
// and the one that results writes. A build that has map support skips the test.
TEST(NoMapSupport, LayerOptionsSaySoAndExit2) {
  if (velmor::map::HasMapSupport()) GTEST_SKIP() << "this build has map support";
  velmor::check::test::RunDirectory run;
  // The input is a valid set and the layer file exists, so neither can be the cause of the
  // refusal.
  run.Write("input.dat",
            velmor::JoinLines(velmor::check::test::WrittenLines(velmor::check::test::ValidSet())));
  run.Write("units.gpkg", "");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"sweep", "--layer", run / "units.gpkg", run / "input.dat",
                                 "BLM=1,2"},
        std::vector<std::string>{"results", "--write-layer", run / "out.gpkg",
                                 run.path().string()}}) {
    const CliResult result = RunCli(args);
    EXPECT_EQ(result.status, 2) << args[0];
    EXPECT_EQ(result.err, "velmor-cli: this build has no map support\n") << args[0];
  }
}

}  // namespace
