// velmor-cli results --write-layer and sweep --layer, on a sweep run by the stand-in.

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "params/text_file.h"
#include "sweep/output_files.h"
#include "sweep/solution_file.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_results.h"
#include "tests/map/map_sweep.h"
#include "tests/support/cli_runner.h"
#include "tests/support/scratch_files.h"

namespace {

using velmor::map::test::MapSweep;

// A written layer's rows by id: each column's value, empty for null.
using Rows = std::map<std::int64_t, std::map<std::string, std::optional<double>>>;

// Appends the field names to columns, which must come in empty: columns[f] is used as the name of
// field f, and earlier entries would shift it. Field 0 is the id and becomes the row's key. system
// is set only if the layer has a spatial reference.
Rows ReadRows(const std::string& path, std::vector<std::string>& columns, std::string& system) {
  // GDAL opens nothing before its drivers are registered. Calling this again for each read does no
  // harm.
  GDALAllRegister();
  GDALDataset* dataset = GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY);
  // The ASSERT macros need a void function, so the failure is recorded here and the next line
  // leaves by hand with no rows.
  EXPECT_NE(dataset, nullptr) << path;
  if (dataset == nullptr) return {};
  OGRLayer* layer = dataset->GetLayer(0);
  if (const OGRSpatialReference* reference = layer->GetSpatialRef()) {
    // GetAuthorityCode gives null when the system has no code, and a std::string must not be
    // assigned null.
    system = reference->GetAuthorityCode(nullptr) ? reference->GetAuthorityCode(nullptr) : "";
  }
  OGRFeatureDefn* definition = layer->GetLayerDefn();
  for (int f = 0; f < definition->GetFieldCount(); ++f)
    columns.push_back(definition->GetFieldDefn(f)->GetNameRef());
  Rows rows;
  for (auto& feature : *layer) {
    // Features with the same id would share one row, so the number of rows counts distinct ids.
    auto& row = rows[feature->GetFieldAsInteger64(0)];
    for (int f = 1; f < definition->GetFieldCount(); ++f) {
      // Null is kept apart from 0: 0 is a unit that was not selected, null a feature with no
      // result.
      row[columns[f]] = feature->IsFieldSetAndNotNull(f)
                            ? std::optional<double>(feature->GetFieldAsDouble(f))
                            : std::nullopt;
    }
    EXPECT_NE(feature->GetGeometryRef(), nullptr);
  }
  // The layer and its definition belong to the dataset and end with it; the rows hold copies of
  // the values.
  GDALClose(dataset);
  return rows;
}

// What the stand-in wrote for a setting: its best run's selection and the counts of its runs.
struct Expected {
  std::map<std::int64_t, bool> best;
  std::map<std::int64_t, std::int64_t> counts;
};

// Builds the expectation from the files in output/ rather than from the written layer: the
// selection from the best run's _r file, the counts from _ssoln.csv. It needs a setting that has
// run and that saved both files.
Expected ExpectedOf(const MapSweep& sweep, const velmor::sweep::SettingResults& setting) {
  Expected expected;
  const velmor::sweep::RunFileResults& file = setting.files.at(0);
  const std::string prefix = sweep.run() / ("output/" + file.scenname);
  const std::string best = velmor::test::ReadBytes(
      prefix + velmor::sweep::RunPart("_r", setting.best->row.run) + ".csv");
  for (const auto& unit : velmor::sweep::ParseSolution(best))
    expected.best[unit.id] = unit.selected;
  for (const auto& unit :
       velmor::sweep::ParseSelectionCounts(velmor::test::ReadBytes(prefix + "_ssoln.csv"))) {
    expected.counts[unit.id] = unit.count;
  }
  return expected;
}

// Follows the whole way from finished jobs to the layer: the notes on the error stream, the
// coordinate system, the columns in order, then every value of both settings.
TEST(WriteLayer, WritesTheBestSolutionAndTheFrequencyOfEachSetting) {
  const MapSweep sweep;
  sweep.RunJobs();
  const std::string out = sweep.run() / "solutions.gpkg";
  const CliResult written = RunCli({"results", "--write-layer", out, sweep.sweep()});
  ASSERT_EQ(written.status, 0) << written.err;
  // The notes go to the error stream even though the command succeeds with status 0.
  EXPECT_NE(written.err.find("(recorded in the sweep), joined by its field puid"),
            std::string::npos)
      << written.err;
  // The two sides differ by one each way: unit 36 has no feature, and feature 99 has no planning
  // unit.
  EXPECT_NE(written.err.find("1 planning unit has no feature, 1 feature has no planning unit"),
            std::string::npos)
      << written.err;

  std::vector<std::string> columns;
  std::string system;
  const Rows rows = ReadRows(out, columns, system);
  EXPECT_EQ(system, "3857");
  // The vectors are compared whole, so the order counts too: the id field first, then best and
  // freq for each setting in turn.
  EXPECT_EQ(columns, (std::vector<std::string>{"puid", "best_BLM-0", "freq_BLM-0",
                                               "best_BLM-100000", "freq_BLM-100000"}));
  ASSERT_EQ(rows.size(), 36u);  // units 1 to 35 and feature 99
  const auto results = velmor::sweep::ReadSweepResults(sweep.sweep());
  ASSERT_EQ(results.settings.size(), 2u);
  for (const auto& setting : results.settings) {
    // The tag is rebuilt from the setting's value: 100000 gives BLM-100000, hence the column
    // best_BLM-100000.
    const std::string tag = "BLM-" + setting.values.at(0).second;
    SCOPED_TRACE(tag);
    const Expected expected = ExpectedOf(sweep, setting);
    for (const auto& [id, row] : rows) {
      // Feature 99 stays in the layer with null columns. These checks ask whether the optional
      // holds a value, so a written 0 would fail them.
      if (id == 99) {
        EXPECT_FALSE(row.at("best_" + tag));
        EXPECT_FALSE(row.at("freq_" + tag));
        continue;
      }
      // Presence again, not truth: a 0 passes here, and the next line compares the value.
      ASSERT_TRUE(row.at("best_" + tag)) << id;
      EXPECT_EQ(*row.at("best_" + tag), expected.best.at(id) ? 1 : 0) << id;
      // The frequency is a share of the setting's three runs: a count of 2 is written as 0.667,
      // not as 2.
      EXPECT_DOUBLE_EQ(*row.at("freq_" + tag), double(expected.counts.at(id)) / 3) << id;
    }
    EXPECT_EQ(*rows.at(1).at("best_" + tag), 1);  // locked in
    EXPECT_EQ(*rows.at(2).at("freq_" + tag), 0);  // locked out
  }
}

TEST(WriteLayer, RefusesTheSweepsFilesAndLeavesUnrunSettingsEmpty) {
  const MapSweep sweep;
  // Only the job of BLM-0 is run, so the setting BLM-100000 has no results when the layer is
  // written.
  sweep.RunJobs("BLM-0.dat");
  // The first three outputs are refused with status 2. The last one ends with status 1 but is
  // still written, and it is the file read back after the loop.
  const struct {
    std::string out;
    int status;
    const char* says;
  } cases[] = {
      {sweep.layer(), 2, "is the planning unit layer: it is not written"},
      {sweep.sweep() + "/map.gpkg", 2, "is in the sweep's directory"},
      {sweep.run() / "map.shp", 2, "writes a GeoPackage, OUT.gpkg"},
      {sweep.run() / "map.gpkg", 1, "BLM-100000: its columns are empty"},
  };
  for (const auto& c : cases) {
    const CliResult result = RunCli({"results", "--write-layer", c.out, sweep.sweep()});
    EXPECT_EQ(result.status, c.status) << c.out << '\n' << result.err;
    EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
  }
  std::vector<std::string> columns;
  std::string system;
  const Rows rows = ReadRows(sweep.run() / "map.gpkg", columns, system);
  // Every feature is written although one setting has no results; only that setting's columns stay
  // null.
  ASSERT_EQ(rows.size(), 36u);
  EXPECT_TRUE(rows.at(5).at("best_BLM-0"));
  EXPECT_FALSE(rows.at(5).at("best_BLM-100000"));
}

TEST(WriteLayer, WithoutEachRunsSolutionTakesTrenovasBestAndSaysSo) {
  // With SAVERUN=0 there is no _r file to take the best solution from, and the single BLM value
  // makes a single setting, so settings.at(0) below is the whole sweep.
  const MapSweep sweep({"--layer", "LAYER"}, {"BLM=100000", "SAVERUN=0"});
  sweep.RunJobs();
  const std::string out = sweep.run() / "best.gpkg";
  const CliResult written = RunCli({"results", "--write-layer", out, sweep.sweep()});
  ASSERT_EQ(written.status, 0) << written.err;
  EXPECT_NE(written.err.find("best_TAG is from the _best file, Trenova's own best run"),
            std::string::npos)
      << written.err;
  const auto results = velmor::sweep::ReadSweepResults(sweep.sweep());
  const std::string best = velmor::test::ReadBytes(
      sweep.run() / ("output/" + results.settings.at(0).files.at(0).scenname + "_best.csv"));
  std::vector<std::string> columns;
  std::string system;
  const Rows rows = ReadRows(out, columns, system);
  for (const auto& unit : velmor::sweep::ParseSolution(best)) {
    if (unit.id == 36) continue;  // no feature
    // Column 1 is the best column of the only setting, right after the id, so the test need not
    // spell out its tag.
    EXPECT_EQ(*rows.at(unit.id).at(columns.at(1)), unit.selected ? 1 : 0) << unit.id;
  }
}

TEST(WriteLayer, FindsTheLayerBesideTheBaseWhenNoneIsRecorded) {
  // No --layer is among the sweep's arguments, so the command must look for a layer itself, and
  // its note says where it found one.
  const MapSweep sweep(std::vector<std::string>{});
  sweep.RunJobs();
  const CliResult written =
      RunCli({"results", "--write-layer", sweep.run() / "found.gpkg", sweep.sweep()});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_NE(written.err.find("units.gpkg:units (found beside the base file)"), std::string::npos)
      << written.err;
}

TEST(SweepLayer, IsRecordedRelativeToTheSweepAndWarnsOfSwitchesOff) {
  // No job is run: the layer is in the manifest as soon as the sweep has been made.
  const MapSweep sweep;
  const auto manifest = velmor::sweep::ReadSweepManifest(sweep.sweep());
  EXPECT_EQ(manifest.layer, "../input/units.gpkg");

  velmor::check::test::RunDirectory run;
  // The file has no content, and this part looks only at the warning, not at the exit status.
  run.Write("layer.gpkg", "");
  run.Write("input.dat",
            velmor::JoinLines(velmor::check::test::WrittenLines(velmor::check::test::ValidSet())));
  const CliResult warned = RunCli({"sweep", "--out", run / "s", "--layer", run / "layer.gpkg",
                                   run / "input.dat", "SAVESUMSOLN=0", "BLM=1,2"});
  // BLM=1,2 makes two runs and SAVESUMSOLN=0 holds for both, hence 2 of 2.
  EXPECT_NE(warned.err.find("warning: SAVESUMSOLN is 0 in 2 of 2 runs: the map has no selection "
                            "counts of theirs"),
            std::string::npos)
      << warned.err;
  const CliResult missing = RunCli(
      {"sweep", "--out", run / "t", "--layer", run / "none.gpkg", run / "input.dat", "BLM=1,2"});
  // A layer that does not exist is an error, not a warning, and the message names the option at
  // fault.
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("--layer names"), std::string::npos) << missing.err;
}

}  // namespace
