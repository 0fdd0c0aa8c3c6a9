/*
 * Settles which layer a sweep's map is drawn on and hands it back joined to the planning units. A
 * layer the caller gives comes first, then one recorded in the manifest, and only without either
 * are the directories of the base file and its inputs searched. Each route goes through JoinLayer,
 * but a MapError from it ends the first two, while the search takes it to mean that the file is
 * not the one.
 */
#include "map/layer_source.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "map/map_failure.h"
#include "params/file_system.h"
#include "params/parameter_file.h"
#include "params/trenova_paths.h"

namespace velmor::map {

namespace {

namespace fs = std::filesystem;

// The suffixes of the vector formats a planning unit layer is kept in.
constexpr std::array<std::string_view, 9> kLayerSuffixes = {
    ".gpkg", ".shp", ".geojson", ".json", ".fgb", ".kml", ".gml", ".sqlite", ".tab"};

// Compares in lower case, so UNITS.SHP passes as .shp. The cast to unsigned char keeps tolower
// defined for bytes above 127.
bool LayerSuffix(const fs::path& file) {
  std::string suffix = file.extension().string();
  for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return std::find(kLayerSuffixes.begin(), kLayerSuffixes.end(), suffix) != kLayerSuffixes.end();
}

std::vector<fs::path> Candidates(const sweep::SweepResults& results) {
  const TRunParameters base =
      LoadParameterFile(results.manifest.base, results.manifest.style).params;
  const fs::path runDirectory = file_system::NativePath(results.runDirectory);
  const fs::path inputDir =
      file_system::NativePath(PathFromRunDirectory(runDirectory, TrenovaDirectory(base.indir)));
  // The run's own input files, in canonical form so that the scan below recognises them through
  // relative parts and symbolic links. An empty name is skipped, since joined to the directory it
  // would stand for the directory itself.
  std::set<fs::path> inputs;
  for (const std::string* name :
       {&base.puname, &base.specname, &base.puvsprname, &base.boundaryname, &base.blockdefname}) {
    if (!name->empty()) inputs.insert(fs::weakly_canonical(inputDir / *name));
  }
  // A set, because the base file may lie in the input directory itself: each file would then be
  // found twice, and one match would look like several.
  std::set<fs::path> found;
  for (const fs::path& dir :
       {file_system::NativePath(results.manifest.base).parent_path(), inputDir}) {
    // Errors go to a code instead of an exception: a directory that cannot be opened adds no
    // candidates, and an entry that cannot be examined is passed over.
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
      if (!it->is_regular_file(error) || !LayerSuffix(it->path())) continue;
      const fs::path file = fs::weakly_canonical(it->path(), error);
      if (!error && inputs.count(file) == 0) found.insert(file);
    }
  }
  return {found.begin(), found.end()};
}

}  // namespace

JoinedLayer JoinLayer(const MapModule& module, const LayerRequest& request,
                      const std::vector<std::int64_t>& unitIds) {
  JoinedLayer joined;
  joined.data = module.ReadLayer(request.file, request.layer);
  joined.join = JoinUnits(joined.data, unitIds);
  return joined;
}

std::optional<JoinedLayer> SweepLayer(const MapModule& module, const sweep::SweepResults& results,
                                      const std::vector<std::int64_t>& unitIds,
                                      const std::optional<LayerRequest>& given) {
  if (given) {
    JoinedLayer joined = JoinLayer(module, *given, unitIds);
    joined.origin = "given";
    return joined;
  }
  if (!results.manifest.layer.empty()) {
    LayerRequest recorded = sweep::ParseLayerRequest(results.manifest.layer);
    // The recorded path is resolved against the sweep's own directory, not the run directory that
    // Candidates starts from.
    recorded.file = file_system::CoreName(
        file_system::NativePath(
            PathFromRunDirectory(file_system::NativePath(results.dir), recorded.file))
            .lexically_normal());
    JoinedLayer joined = JoinLayer(module, recorded, unitIds);
    joined.origin = "recorded in the sweep";
    return joined;
  }
  std::vector<JoinedLayer> matching;
  for (const fs::path& file : Candidates(results)) {
    try {
      matching.push_back(JoinLayer(module, {file_system::CoreName(file), ""}, unitIds));
    } catch (const MapError&) {
      // A file of another kind, or whose ids are not these units'.
    }
  }
  if (matching.empty()) return std::nullopt;
  if (matching.size() > 1) {
    std::string names;
    for (const JoinedLayer& layer : matching)
      names += (names.empty() ? "" : ", ") + layer.data.file;
    throw MapError("several layers beside the base file match its planning units (" + names +
                   "): choose one");
  }
  matching[0].origin = "found beside the base file";
  return std::move(matching[0]);
}

}  // namespace velmor::map
