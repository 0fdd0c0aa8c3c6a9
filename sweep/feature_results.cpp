/*
 * Works out, for each setting, which features met their targets: in how many runs, and in the best
 * run. For each run file it reads the target files of the single runs first, and falls back on the
 * _mvbest file when the best run's own file gave nothing. Rows of the same feature from different
 * files are merged by id in a FeatureTable. Files that fail to read become problems of the
 * setting, and the reading goes on.
 */
#include "sweep/feature_results.h"

#include <map>

#include "params/failures.h"
#include "sweep/output_files.h"
#include "sweep/run_read_cache.h"
#include "sweep/sweep_failure.h"
#include "sweep/target_file.h"

namespace velmor::sweep {

namespace {

RunReadCache::KeptTargets ReadTargetFile(const std::string& path) {
  try {
    // There are three outcomes: rows, a problem, or neither when the file is not there, which is
    // not reported as a problem.
    const std::optional<std::string> text = ReadFileIfAny(path);
    if (!text) return {};
    return {ParseTargets(*text), std::nullopt};
  } catch (const SweepFormatError& error) {
    return {std::nullopt, path + ": " + error.what()};
  } catch (const FileAccessError& error) {
    return {std::nullopt, path + ": " + FailureText(error.what())};
  }
}

// A target file's rows; nothing when it is not there or does not read (then a problem).
std::optional<std::vector<FeatureTarget>> ReadTargets(const std::string& path,
                                                      const std::string& file,
                                                      std::vector<RunProblem>& problems,
                                                      RunReadCache* cache) {
  // The pointer leads either into the cache or to the local copy, which has to live until the
  // return. Failures are kept as well, so a file that does not read is reported again on a later
  // pass without being parsed again.
  const RunReadCache::KeptTargets* kept = cache ? cache->findTargets(path) : nullptr;
  RunReadCache::KeptTargets read;
  if (!kept) {
    read = ReadTargetFile(path);
    if (cache) cache->keepTargets(path, read);
    kept = &read;
  }
  if (kept->problem) problems.push_back({file, *kept->problem});
  return kept->targets;
}

class FeatureTable {
 public:
  FeatureResults& Of(const FeatureTarget& target) {
    // The size before the push is the index of the new entry, so it is correct just when the entry
    // is then added. An id seen before keeps its first name and target, and the order stays that
    // of first appearance.
    const auto [at, added] = index_.emplace(target.id, features_.size());
    if (added) features_.push_back({target.id, target.name, target.target, false, 0, 0, {}, false});
    FeatureResults& feature = features_[at->second];
    feature.judged = feature.judged || target.met.has_value();
    return feature;
  }
  std::vector<FeatureResults> Take() { return std::move(features_); }

 private:
  std::map<std::string, std::size_t> index_;
  std::vector<FeatureResults> features_;
};

SettingFeatures ReadSetting(const SweepResults& results, const SettingResults& setting,
                            RunReadCache* cache) {
  SettingFeatures out;
  FeatureTable table;
  // Shared by the setting's run files: set once the best run's own target file has been read.
  bool bestSeen = false;
  for (const RunFileResults& run : setting.files) {
    const std::optional<std::string> suffix = OutputSuffix(run.saveTargets);
    if (!suffix) continue;
    const bool best = setting.best && setting.best->file == run.file;
    if (run.saveRun != 0) {
      for (const long number : RunFileNumbers(results.runDirectory, run.outputDir, run.scenname,
                                              "_mv", *suffix, run.expectedRuns)) {
        const std::string path = OutputPath(results.runDirectory, run.outputDir, run.scenname,
                                            RunPart("_mv", number), *suffix);
        const auto targets = ReadTargets(path, run.file, out.problems, cache);
        if (!targets) continue;
        // Run numbers repeat between run files, so the number counts just in the file that holds
        // the best run.
        const bool bestRun = best && setting.best->row.run == number;
        for (const FeatureTarget& target : *targets) {
          FeatureResults& feature = table.Of(target);
          feature.runs += 1;
          // An empty Target Met counts as not met here, and judged tells the two apart. Ten files
          // that read, eight of them saying it is met, give runs 10 and metRuns 8.
          feature.metRuns += target.met.value_or(false) ? 1 : 0;
          if (bestRun) feature.metBest = target.met;
        }
        // Reached just when the file was read. If the best is run 7 and its file is missing or
        // broken, this stays false and the fallback below is used.
        bestSeen = bestSeen || bestRun;
      }
    }
    if (best && !bestSeen) {
      const std::string path =
          OutputPath(results.runDirectory, run.outputDir, run.scenname, "_mvbest", *suffix);
      if (const auto targets = ReadTargets(path, run.file, out.problems, cache)) {
        for (const FeatureTarget& target : *targets) {
          // The counts of runs are left alone, since this file repeats a run and is not one more.
          // A feature known from it alone has runs 0.
          FeatureResults& feature = table.Of(target);
          feature.metBest = target.met;
          feature.metBestFromTrenovasBest = true;
        }
      }
    }
  }
  out.features = table.Take();
  return out;
}

}  // namespace

std::vector<SettingFeatures> ReadFeatureResults(const SweepResults& results, RunReadCache* cache) {
  std::vector<SettingFeatures> settings;
  settings.reserve(results.settings.size());
  for (const SettingResults& setting : results.settings) {
    settings.push_back(ReadSetting(results, setting, cache));
  }
  return settings;
}

}  // namespace velmor::sweep
