/*
 * Finds a run's input files through its parameter file and adds up the planning unit costs and the
 * boundary lengths. FindRunInputs takes the parameter file's values through an input plan and
 * picks its paths from that; TotalCostAndBoundary works on the result. There each file is streamed
 * in blocks and cut into lines, the first of which settles the delimiter and the column for the
 * records after it. The table functions at the end offer the same splitting and number reading to
 * other callers, and the totals themselves go through TableReal.
 */
#include "check/run_inputs.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "check/check_input.h"
#include "check/parameter_file_check.h"
#include "check/table_header_p.h"
#include "params/file_system.h"

namespace velmor::check {

namespace {

std::optional<NamedPath> FileOf(const InputPlan& plan, InputKind kind) {
  for (const InputFile& file : plan.files) {
    // The first file of the kind in plan order is taken.
    if (file.kind == kind) return file.where;
  }
  return std::nullopt;
}

bool Exists(const std::string& path) {
  std::error_code error;
  // The error_code overload does not throw, so a path that cannot be examined counts as missing,
  // as a directory does.
  return std::filesystem::is_regular_file(file_system::NativePath(path), error);
}

// Whether Trenova reads `field` as a number of `type`: trailing text is left unread.
bool Reads(std::string_view field, FieldType type) {
  const FieldProblem problem = ReadField(field, type).problem;
  return problem == FieldProblem::None || problem == FieldProblem::Trailing;
}

// A line longer than this adds nothing to a total (the check reports it): the memory a total
// takes stays bounded whatever the file holds.
constexpr std::size_t kLongestLine = 1 << 20;

// Adds `part` to the line as far as kLongestLine.
void Gather(std::string& line, bool& tooLong, std::string_view part) {
  // The min keeps the unsigned subtraction from wrapping. With 1,048,570 characters held, room is
  // 6: a part of 10 adds its first 6 and sets tooLong, which then stays set until the line ends.
  const std::size_t room = kLongestLine - std::min(line.size(), kLongestLine);
  tooLong = tooLong || part.size() > room;
  line.append(part.substr(0, room));
}

// Each line of the file (split at LF, as Trenova splits it) in turn, read in blocks.
template <class OnLine>
void EachLineOf(const std::string& path, OnLine&& onLine) {
  const file_system::Handle file = file_system::OpenForReading(path);
  try {
    std::vector<char> block(64 * 1024);
    std::string line;
    bool tooLong = false;
    while (const std::size_t got = file_system::ReadSome(file, block.data(), block.size(), path)) {
      std::string_view rest(block.data(), got);
      for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos;) {
        // `line` may already hold the start of this line from the block before, so the piece is
        // appended, not assigned. `onLine` gets a view of that buffer, valid only until the clear
        // below.
        Gather(line, tooLong, rest.substr(0, end));
        onLine(std::string_view(line), tooLong);
        line.clear();
        tooLong = false;
        rest.remove_prefix(end + 1);
      }
      Gather(line, tooLong, rest);
    }
    // A last line without LF still counts; a file that ends in LF yields no extra empty line.
    if (!line.empty()) onLine(std::string_view(line), tooLong);
  } catch (...) {
    file_system::CloseQuietly(file);
    throw;
  }
  // Closing stands outside the try, so a failure here does not lead to a second close in the
  // handler.
  file_system::Close(file, path);
}

// The header of a file of `kind`, and the sum of one named or placed column over its records,
// each line split as Trenova splits it; nothing when the column is not there.
std::optional<double> ColumnTotal(const std::string& path, InputKind kind,
                                  std::optional<std::size_t> position, std::string_view name) {
  std::optional<TableHeader> header;
  std::optional<std::size_t> column = position;
  double total = 0;
  std::vector<std::string_view> fields;
  EachLineOf(path, [&](std::string_view line, bool tooLong) {
    // The first line sets up the header once. When it is itself a record it falls through to the
    // summing below instead of returning.
    if (!header) {
      FindingList ignored;
      header = ReadHeader(kind, line, ignored);
      if (!column) column = ColumnOf(*header, name);
      if (!header->firstLineIsData) return;
    }
    if (tooLong || IsEmptyLine(line) || !column) return;
    SplitFields(line, header->delimiter, fields);
    // A record too short to reach the column adds nothing.
    if (*column >= fields.size()) return;
    if (const std::optional<double> value = TableReal(fields[*column])) total += *value;
  });
  if (!column) return std::nullopt;
  return total;
}

}  // namespace

RunInputs FindRunInputs(const std::string& parameterFile, FileStyle style,
                        const std::filesystem::path& runDir) {
  const CheckRequest request = ReadCheckInput(parameterFile, style);
  const ParameterFileResult read =
      CheckParameterFile(request.params, request.lines, style, parameterFile, request.beyond);
  const InputPlan plan = PlanInputs(read.values, parameterFile, runDir);
  return {plan.inputDir, FileOf(plan, InputKind::PlanningUnits), FileOf(plan, InputKind::Species),
          FileOf(plan, InputKind::Boundaries)};
}

CostAndBoundary TotalCostAndBoundary(const RunInputs& inputs) {
  CostAndBoundary totals;
  if (!inputs.boundaries) {
    totals.problem = "the run names no boundary file (BOUNDNAME), so BLM changes nothing";
    return totals;
  }
  if (!inputs.units) {
    totals.problem = "the run names no planning unit file (PUNAME)";
    return totals;
  }
  for (const NamedPath* named : {&*inputs.units, &*inputs.boundaries}) {
    if (!Exists(named->path)) {
      totals.problem = "the " + named->keyword + " file '" + named->path + "' is missing";
      return totals;
    }
  }
  const std::optional<double> cost =
      ColumnTotal(inputs.units->path, InputKind::PlanningUnits, std::nullopt, "cost");
  if (!cost) {
    totals.problem = "the planning unit file '" + inputs.units->path + "' has no cost column";
    return totals;
  }
  totals.cost = *cost;
  // Column 2 is the third, counted from 0. With a position given, ColumnTotal returns a value even
  // for an empty file, so the dereference holds.
  totals.boundary = *ColumnTotal(inputs.boundaries->path, InputKind::Boundaries, 2, "");
  // Both sums stay in the result beside the problem. When both are 0, the cost is the one named.
  if (totals.cost == 0) {
    totals.problem = "the total planning unit cost in '" + inputs.units->path + "' is 0";
  } else if (totals.boundary == 0) {
    totals.problem = "the total boundary length in '" + inputs.boundaries->path + "' is 0";
  }
  return totals;
}

char TableDelimiter(std::string_view header) {
  return GuessDelimiter(header);
}

std::vector<std::string> TableHeaderNames(std::string_view header, char delimiter) {
  return HeaderNames(header, delimiter);
}

std::vector<std::string_view> TableFields(std::string_view line, char delimiter) {
  std::vector<std::string_view> fields;
  SplitFields(line, delimiter, fields);
  return fields;
}

std::optional<double> TableReal(std::string_view field) {
  if (!Reads(field, FieldType::Real)) return std::nullopt;
  return RealOf(field);
}

std::optional<std::int32_t> TableInteger(std::string_view field) {
  if (!Reads(field, FieldType::Integer)) return std::nullopt;
  return ReadField(field, FieldType::Integer).integer;
}

}  // namespace velmor::check
