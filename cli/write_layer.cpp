/*
 * Writes a sweep's solutions as columns of a GeoPackage made from its planning unit layer.
 * WriteSweepLayer reads the solutions, finds the layer that fits their unit ids, asks Refusal
 * whether the output path would hit one of the sweep's or run's own files, and then fills two
 * columns for each setting. The layer module writes them in one call at the end. Notes and errors
 * go to the given stream, and the return value is the exit status.
 */
#include "cli/write_layer.h"

#include <filesystem>

#include "map/layer_source.h"
#include "map/map_failure.h"
#include "map/map_loader.h"
#include "map/sweep_solutions.h"
#include "params/failures.h"
#include "params/file_system.h"
#include "params/parameter_file.h"
#include "params/trenova_paths.h"
#include "sweep/sweep_plan.h"

namespace velmor::cli {

namespace {

namespace fs = std::filesystem;

// The setting's part of its columns' names: KEYWORD-VALUE parts joined with '_', as its files'
// tags are.
std::string SettingTag(const sweep::SettingResults& setting) {
  std::string tag;
  for (const auto& [keyword, value] : setting.values) {
    tag += (tag.empty() ? "" : "_") + keyword + '-' + sweep::TagText(value);
  }
  return tag;
}

// Compares the files themselves, not their spelling, so a relative path or a link still matches. A
// comparison that fails, for instance because a path is missing, counts as different.
bool Same(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return fs::equivalent(a, b, error);
}

// Why OUT must not be written: it is the base, the layer, or a file in the sweep's directory,
// the run's INPUTDIR or its OUTPUTDIR. Empty when it may be.
std::string Refusal(const sweep::SweepResults& results, const fs::path& out,
                    const std::string& layerFile) {
  std::error_code error;
  // A path that does not exist cannot be the base or the layer, so only the sweep's directory is
  // closed to it. A bare name such as "x.gpkg" has an empty parent, which stands for the current
  // directory.
  if (!fs::exists(out, error)) {
    if (Same(out.parent_path().empty() ? "." : out.parent_path(),
             file_system::NativePath(results.dir))) {
      return "is in the sweep's directory";
    }
    return "";
  }
  if (Same(out, file_system::NativePath(results.manifest.base))) return "is the sweep's base";
  if (Same(out, file_system::NativePath(layerFile))) return "is the planning unit layer";
  // The base is loaded only for an existing output, because its INPUTDIR and OUTPUTDIR matter only
  // when a file could be overwritten.
  const TRunParameters base =
      LoadParameterFile(results.manifest.base, results.manifest.style).params;
  const fs::path runDirectory = file_system::NativePath(results.runDirectory);
  const fs::path parent = fs::absolute(out, error).parent_path();
  if (Same(parent, file_system::NativePath(results.dir))) return "is in the sweep's directory";
  // Both directories are resolved against the run directory, not the current one, before they are
  // compared with the output's parent.
  for (const std::string* dir : {&base.indir, &base.outdir}) {
    if (Same(parent,
             file_system::NativePath(PathFromRunDirectory(runDirectory, TrenovaDirectory(*dir))))) {
      return "is one of the run's files";
    }
  }
  return "";
}

}  // namespace

int WriteSweepLayer(const sweep::SweepResults& results, const std::string& out, std::ostream& err) {
  const fs::path outPath = file_system::NativePath(out);
  // The comparison is case-sensitive: "OUT.GPKG" is refused.
  if (outPath.extension() != ".gpkg") {
    err << "velmor-cli: --write-layer writes a GeoPackage, OUT.gpkg, not '" << out << "'\n";
    return 2;
  }
  try {
    const std::unique_ptr<map::MapModule> module = map::LoadMapModule();
    const map::SweepSolutions solutions = map::ReadSweepSolutions(results);
    const std::optional<map::JoinedLayer> layer =
        map::SweepLayer(*module, results, solutions.units.ids, std::nullopt);
    if (!layer) {
      err << "velmor-cli: " << results.dir
          << " has no planning unit layer: none is recorded and no layer beside its base file "
             "matches its planning units (record one with sweep --layer FILE)\n";
      return 2;
    }
    // This check has to wait for the layer, whose file is one of those that must not be
    // overwritten, and has to come before WriteLayer.
    const std::string refusal = Refusal(results, outPath, layer->data.file);
    if (!refusal.empty()) {
      err << "velmor-cli: " << out << " " << refusal << ": it is not written\n";
      return 2;
    }
    err << "velmor-cli: layer " << map::LayerName(layer->data.file, layer->data.layer) << " ("
        << layer->origin << "), joined by its field " << layer->join.field << '\n';
    if (const std::string note = map::JoinNote(layer->join); !note.empty()) {
      err << "velmor-cli: " << note << '\n';
    }
    if (!layer->data.coordinateNote.empty()) {
      err << "velmor-cli: " << layer->data.file << ": " << layer->data.coordinateNote << '\n';
    }

    map::LayerWrite write;
    write.sourceFile = layer->data.file;
    write.sourceLayer = layer->data.layer;
    write.idField = layer->join.field;
    write.out = out;
    const std::size_t features = layer->data.features.size();
    bool empty = false;
    // Results and solutions are matched by position, so both must hold the settings in the same
    // order.
    for (std::size_t s = 0; s < results.settings.size(); ++s) {
      const map::SettingSolutions& setting = solutions.settings[s];
      const std::string tag = SettingTag(results.settings[s]);
      map::LayerColumn best{"best_" + tag, false, std::vector<std::optional<double>>(features)};
      map::LayerColumn freq{"freq_" + tag, true, std::vector<std::optional<double>>(features)};
      for (std::size_t f = 0; f < features; ++f) {
        const std::int64_t unit = layer->join.unitOfFeature[f];
        // A feature without a planning unit keeps empty values in both columns. The test must
        // precede the casts below, since kNoMatch is no index into the solutions.
        if (unit == map::kNoMatch) continue;
        if (setting.best) best.values[f] = (*setting.best)[static_cast<std::size_t>(unit)];
        if (setting.frequency)
          freq.values[f] = (*setting.frequency)[static_cast<std::size_t>(unit)];
      }
      // A setting that lacks either part still gets both columns, and the others are still
      // written; only the exit status turns to 1. The message names the missing solution first,
      // and selection counts only when the solution is there.
      if (!setting.best || !setting.frequency) {
        empty = true;
        for (const std::string& problem : setting.problems)
          err << "velmor-cli: " << problem << '\n';
        err << "velmor-cli: " << tag << ": its columns are empty where its runs have no "
            << (setting.best ? "selection counts" : "solution") << '\n';
      }
      write.columns.push_back(std::move(best));
      write.columns.push_back(std::move(freq));
    }
    module->WriteLayer(write);
    // One setting is enough to call for this note, so the loop stops at the first and the text
    // appears once.
    for (const map::SettingSolutions& setting : solutions.settings) {
      if (!setting.fromTrenovasBest) continue;
      err << "velmor-cli: where the runs have no solution files of their own, best_TAG is from "
             "the _best file, Trenova's own best run, which may not be the lowest score: turn "
             "SAVERUN on for each run's\n";
      break;
    }
    return empty ? 1 : 0;
  } catch (const map::MapError& error) {
    // These three kinds of failure end as a message and status 2; other exceptions pass on to the
    // caller.
    err << "velmor-cli: " << error.what() << '\n';
  } catch (const FileAccessError& error) {
    err << "velmor-cli: " << FailureText(error.what()) << '\n';
  } catch (const ConversionError& error) {
    err << "velmor-cli: " << error.message() << '\n';
  }
  return 2;
}

}  // namespace velmor::cli
