#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sweep/sweep_manifest.h"

namespace {

using velmor::FileStyle;
using velmor::sweep::ManifestText;
using velmor::sweep::ParseManifest;
using velmor::sweep::SweepManifest;

TEST(SweepManifest, EveryFieldReadsBackAndAnAbsentTextIsEmpty) {
  SweepManifest manifest;
  manifest.base = "/p/base.dat";
  manifest.id = "abcd";
  manifest.runDirectory = "/p";
  manifest.style = FileStyle::Formatted;
  manifest.program = "/opt/tr\tenova";
  manifest.layer = "C:\\maps\\units.shp";
  manifest.files = {"BLM-1.dat", "sweep.tsv"};
  manifest.speciesCopies = {"spf-2.dat", "spf-5.dat"};
  const std::string text = ManifestText(manifest);
  EXPECT_EQ(text.substr(0, text.find('\n')), "velmor-cli sweep manifest 3");
  const std::optional<SweepManifest> read = ParseManifest(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->program, manifest.program);
  EXPECT_EQ(read->layer, manifest.layer);
  EXPECT_EQ(read->files, manifest.files);
  EXPECT_EQ(read->speciesCopies, manifest.speciesCopies);
  EXPECT_EQ(read->style, FileStyle::Formatted);

  const std::optional<SweepManifest> bare =
      ParseManifest("velmor-cli sweep manifest 3\nbase\t/p/base.dat\n");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->program, "");
  EXPECT_EQ(bare->layer, "");
  EXPECT_TRUE(bare->speciesCopies.empty());
}

// Each format holds only its own keys.
TEST(SweepManifest, AKeyOfALaterFormatIsNoManifest) {
  for (const char* text : {"velmor-cli sweep manifest 2\nbase\t/b\nprogram\t/t\n",
                           "velmor-cli sweep manifest 2\nbase\t/b\nspecies_copy\tspf-2.dat\n",
                           "velmor-cli sweep manifest 1\nbase\t/b\nid\tabcd\n",
                           "velmor-cli sweep manifest 3\nbase\t/b\nmap\tx\n",
                           "velmor-cli sweep manifest 4\nbase\t/b\n"}) {
    EXPECT_FALSE(ParseManifest(text)) << text;
  }
  EXPECT_TRUE(ParseManifest("velmor-cli sweep manifest 2\nbase\t/b\nid\tabcd\n"));
}

}  // namespace
