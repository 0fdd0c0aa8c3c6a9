/*
 * Plans a sweep as the product of its lists of values. A run is known by its index, from which the
 * value of each axis is worked out by division and remainder, so no combination has to be stored.
 * PlanSweep makes the runs with their tags and SCENNAMEs, and ApplyRun later sets one run's values
 * into the parameters; it needs the same axes in the same order, or the index means other values.
 */
#include "sweep/sweep_plan.h"

#include <algorithm>
#include <unordered_set>

#include "params/utf8_sequence.h"
#include "params/value_text.h"
#include "sweep/request_error.h"
#include "sweep/run_names.h"

namespace velmor::sweep {

namespace {

// '_' is not kept, because PlanSweep joins the parts of a tag with it.
bool KeptInTag(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '+';
}

// How many runs one step of `axis` spans: the lists after it vary faster.
std::size_t Stride(const std::vector<SweepAxis>& axes, std::size_t axis) {
  // With lists of 2, 3 and 4 values the strides are 12, 4 and 1; the last axis has nothing after
  // it and changes with each run.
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
  // With lists of 2 and 3 values, run 4 takes value 4 / 3 % 2 = 1 of the first and 4 / 1 % 3 = 1
  // of the second. The list must not be empty, or the remainder divides by zero.
  return values[runIndex / Stride(axes, axis) % values.size()];
}

std::size_t RunCount(const std::vector<SweepAxis>& axes) {
  // Without axes the product is one run, and an empty list makes it 0.
  std::size_t count = 1;
  for (const SweepAxis& axis : axes) {
    count *= axis.values.size();
    // Checked after each factor, so a product past the limit is refused before the next list can
    // multiply it further.
    if (count > static_cast<std::size_t>(kMostSweepRuns)) {
      throw RequestError("a sweep makes " + std::to_string(kMostSweepRuns) + " runs at most");
    }
  }
  return count;
}

std::vector<SweepRun> PlanSweep(const std::vector<SweepAxis>& axes, const std::string& baseScenname,
                                const std::string& sweepId) {
  const std::size_t count = RunCount(axes);
  // Each value's text in a tag, made once.
  std::vector<std::vector<std::string>> texts(axes.size());
  for (std::size_t a = 0; a < axes.size(); ++a) {
    for (const FieldValue& value : axes[a].values) {
      texts[a].push_back(TagText(FieldValueText(value)));
    }
  }
  std::vector<SweepRun> runs;
  std::vector<RunTagParts> parts;
  runs.reserve(count);
  parts.reserve(count);
  std::unordered_set<std::string> tags;
  for (std::size_t index = 0; index < count; ++index) {
    SweepRun run{index, {}, {}};
    RunTagParts& part = parts.emplace_back();
    for (std::size_t a = 0; a < axes.size(); ++a) {
      const std::string& text = texts[a][index / Stride(axes, a) % axes[a].values.size()];
      if (a > 0) run.tag += '_';
      run.tag += std::string(axes[a].keyword) + '-' + text;
      part.keywords.push_back(axes[a].keyword);
      part.values.push_back(text);
    }
    // Different values can collide too, since TagText maps them to fewer characters: "a b" and
    // "a/b" both give "a-b".
    if (!tags.insert(run.tag).second) {
      throw RequestError("two combinations make the same file " + run.tag +
                         ".dat: a value is repeated");
    }
    runs.push_back(std::move(run));
  }
  // Made once all runs are known, from parts in the same order as `runs`, so names[i] belongs to
  // runs[i].
  std::vector<std::string> names = RunScennames(baseScenname, sweepId, parts);
  for (std::size_t i = 0; i < count; ++i) runs[i].scenname = std::move(names[i]);
  return runs;
}

void ApplyRun(TRunParameters& params, const std::vector<SweepAxis>& axes, const SweepRun& run) {
  for (std::size_t a = 0; a < axes.size(); ++a) {
    const SweepAxis& axis = axes[a];
    if (axis.field != nullptr) {
      ApplyFieldValue(params, *axis.field, RunValue(axes, a, run.index));
    } else {
      // An axis without a field sets the species file name; `specnames` runs parallel to `values`
      // and needs an entry for each.
      params.specname = axis.specnames[run.index / Stride(axes, a) % axis.values.size()];
    }
  }
  params.savename = run.scenname;
}

}  // namespace velmor::sweep
