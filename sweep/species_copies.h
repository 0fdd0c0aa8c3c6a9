#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "params/file_style.h"
#include "sweep/sweep_lists.h"

namespace velmor::sweep {

// A copy of a species file for one SPF value.
struct SpfCopy {
  std::string text;
  bool columnAdded = false;  // the file had no spf column: the copy adds one
};

// The species file `content` (at `path`, for messages) with the spf of `features` (every
// feature when empty) multiplied by `factor`, read and split as Trenova reads the file; every
// other byte (a byte-order mark, the delimiter, quotes, trailing delimiters, line ends) as it
// is. A file without an spf column gets one, after the last: the factor for the features
// multiplied, 1 for the others. Throws SweepRefusal naming the file and line for an spf that
// does not read as a number, and for a feature of `features` the file does not hold.
SpfCopy SpfCopyText(std::string_view content, const std::string& path, double factor,
                    const std::vector<std::int32_t>& features);

// A copy as the sweep writes it beside its runs.
struct NamedCopy {
  std::string name;  // spf_TAG.dat
  std::string text;
};

// Plans the copies of the SPF axis `axis`: one a value, of the species file that the run
// `base` (in `style`) reads from `runDir`, to be written into `sweepDir`; sets each value's
// SPECNAME (the copy from INPUTDIR as Trenova joins them) into the axis. Adds to `notes` where
// the copies add an spf column. Throws SweepRefusal when the run names no species file or it is
// missing, or when a SPECNAME would hold more than SPECNAME's capacity or a Trenova keyword;
// FileAccessError when a file cannot be read.
std::vector<NamedCopy> PlanSpfCopies(SweepAxis& axis, const std::string& base, FileStyle style,
                                     const std::filesystem::path& runDir,
                                     const std::filesystem::path& sweepDir,
                                     std::vector<std::string>& notes);

}  // namespace velmor::sweep
