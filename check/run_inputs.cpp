#include "check/run_inputs.h"

#include <system_error>
#include <vector>

#include "check/check_input.h"
#include "check/parameter_file_check.h"
#include "check/table_header_p.h"
#include "params/file_system.h"
#include "params/text_file.h"

namespace velmor::check {

namespace {

std::optional<NamedPath> FileOf(const InputPlan& plan, InputKind kind) {
  for (const InputFile& file : plan.files) {
    if (file.kind == kind) return file.where;
  }
  return std::nullopt;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(file_system::NativePath(path), error);
}

// Whether Trenova reads `field` as a number of `type`: trailing text is left unread.
bool Reads(std::string_view field, FieldType type) {
  const FieldProblem problem = ReadField(field, type).problem;
  return problem == FieldProblem::None || problem == FieldProblem::Trailing;
}

// The sum of one column over a table's records, each line split as Trenova splits it.
double ColumnTotal(const std::string& content, std::size_t column, const TableHeader& header) {
  double total = 0;
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  bool first = true;
  while (begin < content.size()) {
    std::size_t end = content.find('\n', begin);
    if (end == std::string::npos) end = content.size();
    const std::string_view line(content.data() + begin, end - begin);
    begin = end + 1;
    if ((first && !header.firstLineIsData) || IsEmptyLine(line)) {
      first = false;
      continue;
    }
    first = false;
    SplitFields(line, header.delimiter, fields);
    if (column >= fields.size()) continue;
    if (const std::optional<double> value = TableReal(fields[column])) total += *value;
  }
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
  FindingList ignored;
  const std::string units = ReadFileBytes(inputs.units->path);
  const TableHeader unitHeader =
      ReadHeader(InputKind::PlanningUnits, units.substr(0, units.find('\n')), ignored);
  const std::optional<std::size_t> cost = ColumnOf(unitHeader, "cost");
  if (!cost) {
    totals.problem = "the planning unit file '" + inputs.units->path + "' has no cost column";
    return totals;
  }
  totals.cost = ColumnTotal(units, *cost, unitHeader);
  const std::string boundaries = ReadFileBytes(inputs.boundaries->path);
  const TableHeader boundaryHeader =
      ReadHeader(InputKind::Boundaries, boundaries.substr(0, boundaries.find('\n')), ignored);
  totals.boundary = ColumnTotal(boundaries, 2, boundaryHeader);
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
