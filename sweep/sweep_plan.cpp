#include "sweep/sweep_plan.h"

#include <algorithm>
#include <unordered_map>

#include "params/utf8_sequence.h"
#include "params/value_text.h"
#include "sweep/request_error.h"
#include "sweep/shown_text.h"

namespace velmor::sweep {

namespace {

bool KeptInTag(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '+';
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// How many runs one step of `axis` spans: the lists after it vary faster.
std::size_t Stride(const std::vector<SweepAxis>& axes, std::size_t axis) {
  std::size_t stride = 1;
  for (std::size_t later = axis + 1; later < axes.size(); ++later) {
    stride *= axes[later].values.size();
  }
  return stride;
}

}  // namespace

std::string TagText(std::string_view valueText) {
  std::string tag;
  for (std::size_t at = 0; at < valueText.size();) {
    const char c = valueText[at];
    tag += KeptInTag(c) ? c : '-';
    // A character of several UTF-8 bytes becomes one '-'; any other byte one of its own.
    at += std::max<std::size_t>(1, Utf8SequenceLength(valueText, at));
  }
  return tag;
}

const FieldValue& RunValue(const std::vector<SweepAxis>& axes, std::size_t axis,
                           std::size_t runIndex) {
  const std::vector<FieldValue>& values = axes[axis].values;
  return values[runIndex / Stride(axes, axis) % values.size()];
}

std::string ScennamePrefix(const std::string& baseScenname, const std::string& sweepId) {
  return (baseScenname.empty() ? sweepId : baseScenname + '_' + sweepId) + '_';
}

std::vector<SweepRun> PlanSweep(const std::vector<SweepAxis>& axes, const std::string& baseScenname,
                                const std::string& sweepId) {
  const std::string prefix = ScennamePrefix(baseScenname, sweepId);
  if (FitToCapacity(prefix + 'x', kNameCapacity) != prefix + 'x') {
    throw SweepRefusal("SCENNAME '" + baseScenname + "' leaves no room for the sweep's id ('" +
                       sweepId + "') and the runs' tags in " + std::to_string(kNameCapacity) +
                       " characters: shorten BASE's SCENNAME");
  }
  std::size_t count = 1;
  for (const SweepAxis& axis : axes) {
    count *= axis.values.size();
    if (count > static_cast<std::size_t>(kMostSweepRuns)) {
      throw RequestError("a sweep makes " + std::to_string(kMostSweepRuns) + " runs at most");
    }
  }
  // Each value's part of the tag, made once.
  std::vector<std::vector<std::string>> parts(axes.size());
  for (std::size_t a = 0; a < axes.size(); ++a) {
    for (const FieldValue& value : axes[a].values) {
      parts[a].push_back(std::string(axes[a].field->keyword) + '-' +
                         TagText(FieldValueText(value)));
    }
  }
  std::vector<SweepRun> runs;
  runs.reserve(count);
  std::unordered_map<std::string, std::size_t> byTag;
  std::unordered_map<std::string, std::size_t> byScenname;
  for (std::size_t index = 0; index < count; ++index) {
    SweepRun run{index, {}, {}};
    for (std::size_t a = 0; a < axes.size(); ++a) {
      if (a > 0) run.tag += '_';
      run.tag += parts[a][index / Stride(axes, a) % axes[a].values.size()];
    }
    const std::string tagForName = LowerCase(run.tag);
    run.scenname = FitToCapacity(prefix + tagForName, kNameCapacity);
    if (!byTag.emplace(run.tag, index).second) {
      throw RequestError("two combinations make the same file " + run.tag +
                         ".dat: a value is repeated");
    }
    const auto [earlier, added] = byScenname.emplace(run.scenname, index);
    if (!added) {
      throw SweepRefusal("runs " + runs[earlier->second].tag + " and " + run.tag +
                         " would share SCENNAME '" + ShownValue(run.scenname) + "', which holds " +
                         std::to_string(kNameCapacity) +
                         " characters at most: shorten BASE's SCENNAME");
    }
    runs.push_back(std::move(run));
  }
  return runs;
}

void ApplyRun(TRunParameters& params, const std::vector<SweepAxis>& axes, const SweepRun& run) {
  for (std::size_t a = 0; a < axes.size(); ++a) {
    ApplyFieldValue(params, *axes[a].field, RunValue(axes, a, run.index));
  }
  params.savename = run.scenname;
}

}  // namespace velmor::sweep
