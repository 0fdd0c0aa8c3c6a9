/*
 * Writes a SweepManifest to text, reads it back, and feeds ParseManifest hand-written manifests of
 * several formats. Three outcomes are kept apart: a manifest for a known format, no value for an
 * unknown format, and a SweepFormatError for a known format whose content is damaged.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sweep/sweep_failure.h"
#include "sweep/sweep_manifest.h"

namespace {

using velmor::FileStyle;
using velmor::sweep::ManifestText;
using velmor::sweep::ParseManifest;
using velmor::sweep::SweepFormatError;
using velmor::sweep::SweepManifest;

TEST(SweepManifest, EveryFieldReadsBackAndAnAbsentTextIsEmpty) {
  SweepManifest manifest;
  manifest.base = "/p/base.dat";
  manifest.id = "abcd";
  manifest.runDirectory = "/p";
  manifest.style = FileStyle::Formatted;
  // A tab separates key from value, so a tab inside the program path, like the back-slashes in the
  // layer path, has to survive being written and read back.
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

  // Base is the one key given here; program, layer and the species copies stay empty, without an
  // error.
  const std::optional<SweepManifest> bare =
      ParseManifest("velmor-cli sweep manifest 3\nbase\t/p/base.dat\n");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->program, "");
  EXPECT_EQ(bare->layer, "");
  EXPECT_TRUE(bare->speciesCopies.empty());
}

// Each format holds only its own keys: another key is a damaged manifest, told by its line.
TEST(SweepManifest, AKeyOfALaterFormatIsADamagedManifest) {
  for (const char* text : {"velmor-cli sweep manifest 2\nbase\t/b\nprogram\t/t\n",
                           "velmor-cli sweep manifest 2\nbase\t/b\nspecies_copy\tspf-2.dat\n",
                           "velmor-cli sweep manifest 1\nbase\t/b\nid\tabcd\n",
                           "velmor-cli sweep manifest 3\nbase\t/b\nmap\tx\n"}) {
    try {
      ParseManifest(text);
      ADD_FAILURE() << text << ": read";
    } catch (const SweepFormatError& error) {
      EXPECT_TRUE(std::string(error.what()).starts_with("line 3: ")) << error.what();
    }
  }
  // An unknown format number yields no value instead of throwing, so a caller can tell it from
  // damage.
  EXPECT_FALSE(ParseManifest("velmor-cli sweep manifest 4\nbase\t/b\n"));
  EXPECT_TRUE(ParseManifest("velmor-cli sweep manifest 2\nbase\t/b\nid\tabcd\n"));
}

// A manifest cut short (here right after "id\t", which would lose the id and with it the runs'
// status files), a key held twice or a line without a tab is damaged, never read in part.
TEST(SweepManifest, ADamagedManifestNamesItsLine) {
  // The last message carries no line number: a missing base belongs to no single line and is
  // certain only once the whole text has been read.
  const std::pair<const char*, const char*> cases[] = {
      {"velmor-cli sweep manifest 3\nbase\t/b\nid\t", "line 3: it is cut short (no line end)"},
      {"velmor-cli sweep manifest 3\nbase\t/b\nid\tab", "line 3: it is cut short (no line end)"},
      {"velmor-cli sweep manifest 3\nbase\t/b\nid\t\n", "line 3: its id is empty"},
      {"velmor-cli sweep manifest 3\nbase\t/b\nid\tab\nid\tcd\n",
       "line 4: it holds id a second time"},
      {"velmor-cli sweep manifest 3\nbase\t/b\nbase\t/c\n", "line 3: it holds base a second time"},
      {"velmor-cli sweep manifest 3\nbase\t/b\nfile\n", "line 3: it has no tab after its key"},
      {"velmor-cli sweep manifest 3\nid\tab\n", "it names no base file"},
  };
  for (const auto& [text, message] : cases) {
    try {
      ParseManifest(text);
      ADD_FAILURE() << text << ": read";
    } catch (const SweepFormatError& error) {
      EXPECT_EQ(std::string(error.what()), message) << text;
    }
  }
}

}  // namespace
