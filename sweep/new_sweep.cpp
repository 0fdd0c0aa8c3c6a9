/*
 * Turns a request to sweep keywords of a base parameter file into a directory of run files, or
 * into an outline that writes nothing. Both entries go through Read, which parses the axes, checks
 * the request, loads the base, settles the paths and plans the species copies. To make a sweep,
 * MakeSweepHere then locks the directory, looks at what it holds, plans the runs and checks them,
 * and only after that fills a staging area that takes the directory's place in one step. Refusals
 * travel as exceptions, while warnings go to the caller's note function and stop nothing.
 */
#include "sweep/new_sweep.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>

#include "params/failures.h"
#include "params/file_system.h"
#include "params/parameter_file.h"
#include "params/trenova_paths.h"
#include "sweep/blm_range.h"
#include "sweep/earlier_results.h"
#include "sweep/interrupted_sweeps.h"
#include "sweep/job_files.h"
#include "sweep/kept_line_refusal.h"
#include "sweep/layer_request.h"
#include "sweep/request_error.h"
#include "sweep/run_log.h"
#include "sweep/save_refusals.h"
#include "sweep/shown_text.h"
#include "sweep/species_copies.h"
#include "sweep/sweep_directory.h"
#include "sweep/sweep_id.h"
#include "sweep/sweep_lock.h"
#include "sweep/sweep_manifest.h"
#include "sweep/sweep_names.h"
#include "sweep/sweep_plan.h"
#include "sweep/sweep_table.h"

namespace velmor::sweep {

namespace fs = std::filesystem;

namespace {

// The SPF copies are named from INPUTDIR and take SPECNAME's place.
void CheckSpfAlone(const std::vector<SweepAxis>& axes) {
  const auto swept = [&axes](std::string_view keyword) {
    return std::any_of(axes.begin(), axes.end(),
                       [keyword](const SweepAxis& axis) { return axis.keyword == keyword; });
  };
  if (!swept(kSpfKeyword)) return;
  for (const char* keyword : {"SPECNAME", "INPUTDIR"}) {
    if (swept(keyword)) {
      throw RequestError(std::string("SPF and ") + keyword +
                         " are not swept together: each SPF value names its own copy of the "
                         "species file");
    }
  }
}

// BLM=auto, or BLM's field name with auto.
bool IsPlannedBlm(const std::string& list) {
  // The text after the first '=' must be exactly auto. A list such as BLM=auto,1 gives false here
  // and goes to ParseSweepAxis like any other.
  const std::size_t equals = list.find('=');
  if (equals == std::string::npos || list.substr(equals + 1) != "auto") return false;
  const FieldInfo* field = FieldByName(list.substr(0, equals));
  return field != nullptr && std::string_view(field->keyword) == "BLM";
}

// Absolute, with symbolic links resolved as far as the path exists. A base that is a link
// therefore counts as its target, and the default run directory is the one the target lies in.
fs::path BasePath(const SweepRequest& request) {
  return fs::weakly_canonical(fs::absolute(file_system::NativePath(request.base)));
}

// ParseAxes and PlaceSweep both ask here, so the BLM range is planned for the same directory that
// the job lines name.
fs::path RunDirectory(const SweepRequest& request) {
  return fs::weakly_canonical(fs::absolute(request.runDir ? file_system::NativePath(*request.runDir)
                                                          : BasePath(request).parent_path()));
}

// Gives the axes in the order of request.lists, which later sets the order of the table's columns.
// `planned` is filled only when one of the lists is BLM=auto.
std::vector<SweepAxis> ParseAxes(const SweepRequest& request,
                                 std::optional<PlannedBlmRange>& planned) {
  std::vector<SweepAxis> axes;
  for (const std::string& list : request.lists) {
    SweepAxis axis{};
    if (IsPlannedBlm(list)) {
      planned = PlanBlmRange(request.base, request.style, RunDirectory(request));
      axis.field = &KnownField("BLM");
      axis.keyword = axis.field->keyword;
      // The planned values are copied into an ordinary axis, so the steps after this treat
      // BLM=auto like a typed list. `planned` lives on for its account of how the range was found.
      axis.values.assign(planned->values.begin(), planned->values.end());
    } else {
      axis = ParseSweepAxis(list);
    }
    const std::string keyword = axis.keyword;
    if (keyword == kRunNameKeyword) {
      throw RequestError("SCENNAME is not swept: each run's is BASE's, '_' and its tag");
    }
    // Its runs would differ in their names alone.
    // An SPF value is the run's SPECNAME.
    if (!StyleHolds(axis.field ? *axis.field : KnownField("SPECNAME"), request.style)) {
      throw RequestError(keyword + " is not in the formatted style");
    }
    // Only the keywords are compared, not an axis's features, so two lists of one keyword clash
    // even when they name different features.
    for (const SweepAxis& earlier : axes) {
      if (earlier.keyword == keyword) throw RequestError(keyword + " is swept twice");
    }
    axes.push_back(std::move(axis));
  }
  // This waits until the loop is done because SPF may stand before or after the keyword it clashes
  // with.
  CheckSpfAlone(axes);
  return axes;
}

// RANDSEED as the last keyword, replicate k taking the same seed in every setting: the base's
// seed + k - 1 when it is above 0, else k (Trenova 4 takes a negative seed as the seed itself,
// so -1 would repeat the same runs).
SweepAxis ReplicateAxis(int count, const std::vector<SweepAxis>& axes, std::int32_t baseSeed) {
  // The axes are matched by the address of their field, which relies on KnownField giving the same
  // object that the parsed axes point to.
  const FieldInfo& seed = KnownField(std::string(kSeedKeyword));
  for (const SweepAxis& axis : axes) {
    if (axis.field == &seed) {
      throw RequestError(std::string(kSeedKeyword) +
                         " is swept by --replicates: give one or the other");
    }
  }
  // A base seed of 42 with three replicates gives 42, 43 and 44; a base seed of 0 or -1 gives 1, 2
  // and 3.
  const std::int64_t first = baseSeed > 0 ? baseSeed : 1;
  // The sum is taken in 64 bits, as it could overflow in 32. From 2147483646, two replicates end
  // exactly at the limit and pass, and three are refused. The narrowing cast below relies on this
  // check.
  if (first + count - 1 > std::numeric_limits<std::int32_t>::max()) {
    throw RequestError("--replicates " + std::to_string(count) + " takes RANDSEED beyond " +
                       std::to_string(std::numeric_limits<std::int32_t>::max()));
  }
  SweepAxis axis{seed.keyword, &seed, {}, {}, {}};
  for (std::int64_t k = 0; k < count; ++k) {
    axis.values.emplace_back(static_cast<std::int32_t>(first + k));
  }
  return axis;
}

// The program, the run directory and the path from there to the sweep pass through here, because
// JobLine gets all three. A line end in one of them would break a run's line in two.
void CheckOneLine(const std::string& path) {
  if (path.find_first_of("\r\n") != std::string::npos) {
    throw RequestError("the path " + Escaped(path) + " holds a line end, which no line of " +
                       kJobsName + " can carry");
  }
}

// What the request holds apart from the base file's values.
void CheckRequest(const SweepRequest& request) {
  if (request.program.empty()) throw RequestError("--trenova takes the program's path");
  CheckOneLine(request.program);
  for (const std::string& option : request.sbatchOptions) {
    // Each entry must carry its own dash, so --time and 02:00:00 given as two entries are refused
    // at the second one.
    if (option.empty() || option[0] != '-' || option.find_first_of("\r\n") != std::string::npos) {
      throw RequestError(
          "--sbatch-option takes one option of sbatch, such as --time=02:00:00, not '" + option +
          "'");
    }
  }
  // The number goes back to text so that ReplicateCount's bounds hold for callers that fill the
  // field directly. Zero means no replicates and is passed over; a negative count fails on its
  // '-', which is no digit.
  if (request.replicates != 0) ReplicateCount(std::to_string(request.replicates));
  if (request.layer) {
    const std::string file = ParseLayerRequest(*request.layer).file;
    std::error_code error;
    // With the error code, a path that cannot be looked at counts as no file instead of throwing.
    // Only the file is checked here, not whether it holds the named layer.
    if (file.empty() || !fs::is_regular_file(file_system::NativePath(file), error)) {
      throw RequestError("--layer names " + Escaped(file) + ", which is no file");
    }
  }
}

// Fills in the base's name on a failure that carries no path, and leaves a path that is already
// set. The bare throw passes on the same exception object, so its type and other details are kept.
LoadedFile LoadBase(const SweepRequest& request) {
  try {
    return LoadParameterFile(request.base, request.style);
  } catch (FileAccessError& failure) {
    if (failure.path().empty()) failure.SetPath(request.base);
    throw;
  } catch (ConversionError& failure) {
    if (failure.path().empty()) failure.SetPath(request.base);
    throw;
  }
}

// A line the runs' files keep that sets a swept keyword, or SCENNAME, would override it.
void CheckKeptLines(const LoadedFile& file, const std::string& base,
                    const std::vector<SweepAxis>& axes) {
  // The axes are inserted ahead of SCENNAME, so sweeping BLM and SPF checks BLM, SPECNAME,
  // SCENNAME in that order. The first keyword that a kept line overrides is the one reported.
  std::vector<std::string> keywords{kRunNameKeyword};
  for (const SweepAxis& axis : axes) {
    // A run's SPF is its SPECNAME.
    keywords.insert(keywords.end() - 1, axis.field ? axis.keyword : "SPECNAME");
  }
  for (const std::string& keyword : keywords) {
    if (std::optional<std::string> reason = KeptLineOverride(file, base, keyword)) {
      throw SweepRefusal(*reason);
    }
  }
}

// Where a sweep goes and where its runs run.
struct SweepPlace {
  std::string shownDir;  // DIR as the user gave it, for what is printed
  // The lock, the staging area and the script use this path; shownDir serves messages and the list
  // of written files.
  fs::path dir;
  std::string base;  // BASE as an absolute path, as the manifest names it
  fs::path runDir;
  fs::path dirFromRun;  // DIR relative to the run directory
};

SweepPlace PlaceSweep(const SweepRequest& request) {
  SweepPlace place;
  place.shownDir = request.out.value_or(DefaultSweepDirectory(request.base));
  place.dir = SweepDirectoryPath(place.shownDir);
  place.base = file_system::CoreName(BasePath(request));
  place.runDir = RunDirectory(request);
  // Trenova takes a path that starts with '/' for an option: each run's file is relative.
  place.dirFromRun = place.dir.lexically_relative(place.runDir);
  // lexically_relative compares the paths as text and gives an empty one when their roots differ,
  // such as C: and D: on Windows.
  if (place.dirFromRun.empty()) {
    throw SweepRefusal(place.shownDir +
                       " cannot be reached by a relative path from the run directory");
  }
  CheckOneLine(file_system::CoreName(place.runDir));
  CheckOneLine(file_system::CoreName(place.dirFromRun));
  return place;
}

// An earlier sweep whose runs have results is replaced only when asked: they would be out of
// reach.
void CheckEarlierResults(const SweepPlace& place, const SweepManifest& earlier,
                         const TRunParameters& base) {
  const std::string shown = "'" + Escaped(place.shownDir) + "'";
  ResultsCount count;
  try {
    // The summaries are looked for with the OUTDIR of the base as it reads now, not with one kept
    // in the earlier manifest.
    count = RunsWithSummaries(earlier, file_system::CoreName(place.dir), base.outdir);
  } catch (const std::runtime_error& error) {
    // Results that cannot be counted are treated as results that exist, so the earlier sweep is
    // kept unless --replace is given.
    throw SweepRefusal(shown + " holds a sweep whose results do not read (" +
                       FailureText(error.what()) +
                       "): choose another --out, or give --replace to replace it");
  }
  // An earlier sweep in which no run has a summary is replaced without asking.
  if (count.withResults == 0) return;
  throw SweepRefusal(shown + " holds a sweep of which " + std::to_string(count.withResults) +
                     " of " + std::to_string(count.runs) +
                     " runs have results: choose another --out, or give --replace to replace it "
                     "with its results out of reach");
}

// Checks every combination as `set` checks its file; refuses with the first refused one.
void CheckEveryRun(const TRunParameters& base, const std::vector<SweepAxis>& axes,
                   const std::vector<SweepRun>& runs) {
  for (const SweepRun& run : runs) {
    // Each run starts from a fresh copy of the base, so no value of one run carries over into the
    // next.
    TRunParameters params = base;
    ApplyRun(params, axes, run);
    std::ostringstream refusals;
    if (PassesSaveChecks(params, refusals)) continue;
    std::string text = "Run";
    // Names the refused run by its swept values, such as "Run BLM=0.1 RANDSEED=3:", with the
    // reasons from the checks on the lines below it.
    for (std::size_t a = 0; a < axes.size(); ++a) {
      text +=
          ' ' + std::string(axes[a].keyword) + '=' + FieldValueText(RunValue(axes, a, run.index));
    }
    std::string lines = refusals.str();
    if (!lines.empty() && lines.back() == '\n') lines.pop_back();
    throw SweepRefusal(text + ":\n" + lines);
  }
}

// Notes when the runs leave nothing for results to read.
void WarnOfMissingOutputs(const TRunParameters& base, const std::vector<SweepAxis>& axes,
                          const std::vector<SweepRun>& runs, const SweepNotes& note) {
  // Counted over the runs and not read from the base, because SAVESUMMARY or SAVESPECIES may
  // itself be set by an axis.
  std::size_t noSummary = 0;
  std::size_t noTargets = 0;
  for (const SweepRun& run : runs) {
    TRunParameters params = base;
    ApplyRun(params, axes, run);
    noSummary += params.savesummary == 0 ? 1 : 0;
    noTargets += params.savespecies == 0 ? 1 : 0;
  }
  // Gives nothing when the count covers all runs, and otherwise a phrase such as " in 2 of 6
  // runs".
  const auto in = [&runs](std::size_t count) {
    return count == runs.size()
               ? std::string()
               : " in " + std::to_string(count) + " of " + std::to_string(runs.size()) + " runs";
  };
  if (noSummary > 0) {
    note("warning: SAVESUMMARY is 0" + in(noSummary) +
         ": those runs write no summary, so results has nothing of theirs to compare");
  }
  if (noTargets > 0) {
    note("warning: SAVETARGMET is 0" + in(noTargets) +
         ": those runs write no target files, so results --features has none of theirs");
  }
}

// Notes when a map is asked for and the runs leave no solutions to draw.
void WarnOfMissingSolutions(const TRunParameters& base, const std::vector<SweepAxis>& axes,
                            const std::vector<SweepRun>& runs, const SweepNotes& note) {
  struct Switch {
    const char* keyword;
    // A pointer to the member that the keyword sets, so that one loop can test all the switches.
    std::int32_t TRunParameters::*member;
    const char* without;
  };
  constexpr Switch kSwitches[] = {
      {"SAVERUN", &TRunParameters::saverun, "no solution of each run (the map takes _best)"},
      {"SAVEBEST", &TRunParameters::savebest, "no best solution"},
      {"SAVESUMSOLN", &TRunParameters::savesumsoln, "no selection counts"},
  };
  for (const Switch& save : kSwitches) {
    std::size_t off = 0;
    for (const SweepRun& run : runs) {
      TRunParameters params = base;
      ApplyRun(params, axes, run);
      // The dot in save.member binds tighter than .*, so this reads the member of params that the
      // switch points to.
      off += params.*save.member == 0 ? 1 : 0;
    }
    if (off > 0) {
      note(std::string("warning: ") + save.keyword + " is 0 in " + std::to_string(off) + " of " +
           std::to_string(runs.size()) + " runs: the map has " + save.without + " of theirs");
    }
  }
}

// A relative path with '/' between its parts, as Trenova takes it on every platform.
std::string SlashSeparated(const fs::path& relative) {
  // Walking the path part by part drops the platform's own separator, so ..\sweep\a.dat on Windows
  // becomes ../sweep/a.dat. The path must be relative: an absolute one has its root as a part of
  // its own, and the '/' added after it would be doubled.
  std::string text;
  for (const fs::path& part : relative) {
    if (!text.empty()) text += '/';
    text += file_system::CoreName(part);
  }
  return text;
}

// What a sweep writes, planned whole before the first file is written.
struct SweepContents {
  // The members up to `id` are references to what MakeSweepHere holds, so an object of this type
  // must not outlive that call.
  const SweepRequest& request;
  const SweepPlace& place;
  // Not const, because WriteContents puts each run's parameters into it in turn.
  LoadedFile& file;
  const std::vector<SweepAxis>& axes;
  const std::vector<SweepRun>& runs;
  const std::vector<NamedCopy>& copies;
  std::string id;
};

// Writes every file into `staging`; returns the manifest that lists them.
SweepManifest WriteContents(const SweepContents& sweep, SweepStaging& staging,
                            std::vector<std::string>& written) {
  // A copy, since the loop below overwrites the file's own parameters for every run.
  const TRunParameters baseParams = sweep.file.params;
  std::vector<std::string> keywords;
  for (const SweepAxis& axis : sweep.axes) keywords.push_back(axis.keyword);
  std::string table = SweepTableHeader(keywords);
  std::string jobs;
  SweepManifest manifest;
  manifest.base = sweep.place.base;
  manifest.id = sweep.id;
  manifest.runDirectory = file_system::CoreName(sweep.place.runDir);
  manifest.style = sweep.request.style;
  if (sweep.request.layer) {
    manifest.layer = RecordedLayer(ParseLayerRequest(*sweep.request.layer), sweep.place.dir);
  }
  manifest.program = sweep.request.program;
  // The manifest does not list itself. The paths reported as written lie under the directory the
  // user named, not under staging, since that is where the files are once staging is put in place.
  const auto write = [&](const std::string& name, std::string_view content) {
    staging.Write(name, content);
    if (name != kManifestName) manifest.files.push_back(name);
    written.push_back(file_system::CoreName(file_system::NativePath(sweep.place.shownDir) / name));
  };
  // The copies do not go through `write`, because the manifest keeps them in speciesCopies, apart
  // from its other files.
  for (const NamedCopy& copy : sweep.copies) {
    staging.Write(copy.name, copy.text);
    manifest.speciesCopies.push_back(copy.name);
    written.push_back(
        file_system::CoreName(file_system::NativePath(sweep.place.shownDir) / copy.name));
  }
  const std::string runDir = file_system::CoreName(sweep.place.runDir);
  // Relative to the run directory, like the parameter files, as both go into a job line together
  // with that directory.
  const fs::path logsFromRun = sweep.place.dirFromRun / kLogsName;
  for (const SweepRun& run : sweep.runs) {
    // Goes back to the base before the run's values are applied, so that each file differs from
    // the base by its own run alone.
    sweep.file.params = baseParams;
    ApplyRun(sweep.file.params, sweep.axes, run);
    const std::string name = run.tag + std::string(kRunFileSuffix);
    write(name, ParameterFileText(sweep.file, sweep.request.style));
    const std::string fromRun = SlashSeparated(sweep.place.dirFromRun / name);
    SweepTableRow row{fromRun, run.scenname, {}};
    // The values follow the order of the axes, as the keywords in the table's header do.
    for (std::size_t a = 0; a < sweep.axes.size(); ++a) {
      row.values.push_back(FieldValueText(RunValue(sweep.axes, a, run.index)));
    }
    table += SweepTableLine(row);
    jobs += JobLine({runDir, fromRun, SlashSeparated(logsFromRun / RunLogStem(sweep.id, run.tag))},
                    sweep.request.program);
  }
  // Leaves the loaded file with the base's parameters again, not with those of the last run.
  sweep.file.params = baseParams;
  const SbatchSettings sbatch{JobName(sweep.request.base),
                              sweep.runs.size(),
                              file_system::CoreName(sweep.place.dir / kJobsName),
                              file_system::CoreName(sweep.place.dir / kLogsName),
                              sweep.request.program,
                              sweep.request.sbatchOptions};
  write(kTableName, table);
  write(kJobsName, jobs);
  write(kSbatchName, SbatchScript(sbatch));
  // The manifest has to come last: each earlier call of `write` adds a name to manifest.files, and
  // a file written after this would be missing from the text.
  write(kManifestName, ManifestText(manifest));
  return manifest;
}

// A request read with its base, before the sweep's directory is looked at.
struct ReadRequest {
  LoadedFile file;
  SweepPlace place;
  std::vector<SweepAxis> axes;
  // Set only when BLM=auto was among the lists.
  std::optional<PlannedBlmRange> planned;
  std::vector<NamedCopy> copies;   // of the species file, for SPF
  std::vector<std::string> notes;  // for the user, before anything is written
};

ReadRequest Read(const SweepRequest& request) {
  std::optional<PlannedBlmRange> planned;
  std::vector<SweepAxis> axes = ParseAxes(request, planned);
  CheckRequest(request);
  // Braces evaluate their entries from left to right, so the base is loaded before the sweep is
  // placed, and a base that does not load is reported ahead of an unreachable directory.
  ReadRequest read{
      LoadBase(request), PlaceSweep(request), std::move(axes), std::move(planned), {}, {}};
  // Replicates join here and not in ParseAxes because their first seed comes from the loaded base.
  if (request.replicates != 0) {
    read.axes.push_back(ReplicateAxis(request.replicates, read.axes, read.file.params.iseed));
  }
  for (SweepAxis& axis : read.axes) {
    // Only an SPF axis has no field, and ParseAxes refuses a keyword swept twice, so the copies
    // are assigned at most once.
    if (axis.field != nullptr) continue;
    read.copies = PlanSpfCopies(axis, request.base, request.style, read.place.runDir,
                                read.place.dir, read.notes);
  }
  return read;
}

SweepMade MakeSweepHere(const SweepRequest& request, const SweepNotes& note) {
  ReadRequest read = Read(request);
  const std::vector<SweepAxis>& axes = read.axes;
  const SweepPlace& place = read.place;
  // Runs after Read has added the replicates, so a kept RANDSEED line is caught as well.
  CheckKeptLines(read.file, request.base, axes);
  if (read.planned) note("BLM=auto: " + read.planned->how);
  for (const std::string& line : read.notes) note(line);
  // Held until this function returns. It is declared before the staging area and so destroyed
  // after it, which keeps the directory locked while staging is cleaned up.
  const SweepLock lock(place.dir, place.shownDir);
  // Recovery goes first, so that the check below sees the directory as an interrupted sweep's
  // recovery leaves it.
  for (const std::string& line : RecoverInterruptedSweeps(place.dir, place.shownDir)) note(line);
  const std::optional<SweepManifest> earlier =
      CheckSweepDirectory(place.dir, place.shownDir, place.base);
  if (earlier && !request.replace) CheckEarlierResults(place, *earlier, read.file.params);
  const TRunParameters& params = read.file.params;
  const std::string id = NewSweepId(
      place.dir, earlier, params.savename, RunCount(axes),
      file_system::NativePath(PathFromRunDirectory(place.runDir, TrenovaDirectory(params.outdir))));
  const std::vector<SweepRun> runs = PlanSweep(axes, params.savename, id);
  // Comes before the warnings and the staging area: a refused run ends the call with nothing
  // staged and no warning about missing outputs.
  CheckEveryRun(params, axes, runs);
  WarnOfMissingOutputs(params, axes, runs, note);
  if (request.layer) WarnOfMissingSolutions(params, axes, runs, note);
  for (const std::string& dropped : DroppedLineNotes(read.file, request.base)) note(dropped);

  SweepMade made{place.shownDir, {}, runs.size(), id, earlier.has_value()};
  SweepStaging staging(place.dir);
  WriteContents({request, place, read.file, axes, runs, read.copies, id}, staging, made.written);
  // A path that comes back means the new sweep is in place but parts of the earlier one remain
  // there. That is worth a note, not a failure.
  if (const std::optional<fs::path> left = staging.PutInPlace(place.shownDir, place.base)) {
    note("warning: the earlier sweep's files could not all be removed: they are left in '" +
         file_system::CoreName(*left) + "'");
  }
  return made;
}

// The path calls made here without an error code throw the library's own exception. It is turned
// into a FileSystemFailure with its code and first path; other exceptions pass through unchanged.
template <class Step>
auto NamingFileSystemFailures(Step&& step) {
  try {
    return step();
  } catch (const fs::filesystem_error& error) {
    throw FileSystemFailure(error.code(), file_system::CoreName(error.path1()));
  }
}

}  // namespace

int ReplicateCount(const std::string& text) {
  // The tests run in this order so that std::stoi sees nothing but one to seven digits, at most
  // 9999999, which fits an int. 0000005 is read as 5, while the same number with eight digits is
  // refused.
  if (text.empty() || text.size() > 7 ||
      text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 ||
      std::stoi(text) > kMostSweepRuns) {
    throw RequestError("--replicates takes a number of runs from 1 to " +
                       std::to_string(kMostSweepRuns));
  }
  return std::stoi(text);
}

std::string DefaultSweepDirectory(const std::string& base) {
  const fs::path path = file_system::NativePath(base);
  fs::path dir = path.parent_path() / path.stem();
  // += joins the text to the last name, where / would start a subfolder: plans/input.dat gives
  // plans/input-sweep.
  dir += "-sweep";
  return file_system::CoreName(dir);
}

SweepMade MakeSweep(const SweepRequest& request, const SweepNotes& note) {
  return NamingFileSystemFailures([&] { return MakeSweepHere(request, note); });
}

SweepOutline OutlineSweep(const SweepRequest& request) {
  return NamingFileSystemFailures([&] {
    // Stops after Read, so neither the save checks of the runs nor the kept lines are looked at.
    // MakeSweep can still refuse a request that has an outline.
    const ReadRequest read = Read(request);
    SweepOutline outline;
    outline.runs = RunCount(read.axes);
    for (const SweepAxis& axis : read.axes) {
      std::vector<std::string> texts;
      for (const FieldValue& value : axis.values) texts.push_back(FieldValueText(value));
      std::string name = axis.keyword;
      // Features are added to the keyword in brackets, so SPF with features 3 and 7 is shown as
      // SPF[3,7].
      for (std::size_t f = 0; f < axis.features.size(); ++f) {
        name += (f == 0 ? "[" : ",") + std::to_string(axis.features[f]);
      }
      outline.axes.emplace_back(axis.features.empty() ? name : name + ']', std::move(texts));
    }
    if (read.planned) outline.plannedBlm = read.planned->how;
    outline.notes = read.notes;
    return outline;
  });
}

}  // namespace velmor::sweep
