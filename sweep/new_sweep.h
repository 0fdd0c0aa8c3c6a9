#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "params/file_style.h"

namespace velmor::sweep {

// What a new sweep is asked to be: the companion's `sweep` and the window's run dialog make
// one alike.
struct SweepRequest {
  std::string base;  // the base file, as the user named it
  FileStyle style = FileStyle::Freeform;
  std::vector<std::string> lists;          // KEYWORD=LIST..., as ParseSweepAxis reads them
  std::optional<std::string> out;          // DIR; default: DefaultSweepDirectory(base)
  std::optional<std::string> runDir;       // where Trenova runs; default: the base's directory
  int replicates = 0;                      // runs of every setting with seeds in turn; 0: none
  std::string program = "trenova";         // what the job lines run when TRENOVA is not set
  std::vector<std::string> sbatchOptions;  // more #SBATCH lines
  bool replace = false;  // an earlier sweep of the base is replaced even where runs have results
  std::optional<std::string> layer;  // FILE[:LAYER], the planning unit layer for the map
};

// What a sweep wrote.
struct SweepMade {
  std::string shownDir;              // DIR as the user gave it
  std::vector<std::string> written;  // each file, as DIR/NAME, in the order written
  std::size_t runs = 0;
  std::string id;
  bool replacedEarlier = false;  // DIR held an earlier sweep of the base
};

// Takes each note of a sweep as it arises, one line without the program's name: a warning
// ("warning: ..."), a base line that the runs' files drop.
using SweepNotes = std::function<void(const std::string&)>;

// The --replicates count of `text`. Throws RequestError for anything but a whole number from 1
// to the most runs a sweep makes.
int ReplicateCount(const std::string& text);

// Where a sweep of `base` goes by default: BASE's name without its extension and with
// "-sweep", beside it.
std::string DefaultSweepDirectory(const std::string& base);

// Writes the sweep: one parameter file a run, sweep.tsv, jobs.txt, sweep.sbatch and the
// manifest, into a directory put in DIR's place whole. Nothing is written unless every run
// passes. Throws RequestError for a request that does not fit its usage, SweepRefusal for one
// that cannot be written as asked (the message says why), ConversionError for a value that
// does not convert, FileAccessError naming the file that could not be read or written.
SweepMade MakeSweep(const SweepRequest& request, const SweepNotes& note);

// What a sweep would be, without a file written: each swept keyword with its values as show
// prints them, and how BLM=auto found its range.
struct SweepOutline {
  std::vector<std::pair<std::string, std::vector<std::string>>> axes;
  std::size_t runs = 0;
  std::string plannedBlm;          // empty without BLM=auto
  std::vector<std::string> notes;  // as MakeSweep would give them
};

// Throws as MakeSweep does for the request and its base; looks at no sweep directory.
SweepOutline OutlineSweep(const SweepRequest& request);

}  // namespace velmor::sweep
