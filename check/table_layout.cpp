/*
 * Holds the fixed column tables of the input files, answers what a kind of file knows, needs and
 * is called, and turns header text and bad fields into names, codes and messages. The lookups
 * switch on the kind and hand out views of constant data, so a caller has nothing to free. For a
 * header line, the character GuessDelimiter picks is what HeaderNames needs to split it. For a
 * field, the problem ReadField finds selects a code in FieldCode and a sentence in FieldMessage.
 * No state is kept between calls.
 */
#include "check/table_layout.h"

#include <algorithm>
#include <array>

namespace velmor::check {

namespace {

constexpr auto I = FieldType::Integer;
constexpr auto R = FieldType::Real;
constexpr auto T = FieldType::Text;

constexpr std::array<KnownColumn, 6> kPlanningUnits = {
    {{"id", I}, {"cost", R}, {"status", I}, {"xloc", R}, {"yloc", R}, {"prob", R}}};
constexpr std::array<KnownColumn, 12> kSpecies = {{{"id", I},
                                                   {"type", I},
                                                   {"target", R},
                                                   {"spf", R},
                                                   {"target2", R},
                                                   {"sepdistance", R},
                                                   {"sepnum", I},
                                                   {"name", T},
                                                   {"targetocc", I},
                                                   {"prop", R},
                                                   {"ptarget1d", R},
                                                   {"ptarget2d", R}}};
// This table serves files read by position, so its order is the order of the values in a line.
// Swapping two entries would give the values the wrong name and type.
constexpr std::array<KnownColumn, 4> kPuVsSpecies = {
    {{"species", I}, {"pu", I}, {"amount", R}, {"prob", R}}};
constexpr std::array<KnownColumn, 2> kPenalties = {{{"species", I}, {"penalty", R}}};
constexpr std::array<KnownColumn, 3> kBoundaries = {{{"id1", I}, {"id2", I}, {"boundary", R}}};
constexpr std::array<KnownColumn, 8> kBlockDefinitions = {{{"type", I},
                                                           {"target", R},
                                                           {"target2", R},
                                                           {"targetocc", I},
                                                           {"sepnum", I},
                                                           {"sepdistance", R},
                                                           {"prop", R},
                                                           {"spf", R}}};

constexpr std::array<std::string_view, 1> kIdRequired = {"id"};

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enum values can point here
// when a kind is added. The last case breaks out to the return below, which gives the function a
// value on every path.
std::span<const KnownColumn> KnownColumns(InputKind kind) {
  switch (kind) {
    case InputKind::PlanningUnits:
      return kPlanningUnits;
    case InputKind::Species:
      return kSpecies;
    case InputKind::PuVsSpecies:
    case InputKind::SpeciesOrder:
      return kPuVsSpecies;
    case InputKind::Penalties:
      return kPenalties;
    case InputKind::Boundaries:
      return kBoundaries;
    case InputKind::BlockDefinitions:
      break;
  }
  return kBlockDefinitions;
}

bool ReadByPosition(InputKind kind) {
  switch (kind) {
    case InputKind::PuVsSpecies:
    case InputKind::SpeciesOrder:
    case InputKind::Penalties:
    case InputKind::Boundaries:
      return true;
    case InputKind::PlanningUnits:
    case InputKind::Species:
    case InputKind::BlockDefinitions:
      break;
  }
  return false;
}

// Only the two files with a plain id column are held to it. The other kinds get an empty span,
// which a caller can loop over without a special case.
std::span<const std::string_view> RequiredColumns(InputKind kind) {
  switch (kind) {
    case InputKind::PlanningUnits:
    case InputKind::Species:
      return kIdRequired;
    case InputKind::PuVsSpecies:
    case InputKind::SpeciesOrder:
    case InputKind::Penalties:
    case InputKind::Boundaries:
    case InputKind::BlockDefinitions:
      break;
  }
  return {};
}

std::string_view FileDescription(InputKind kind) {
  switch (kind) {
    case InputKind::PlanningUnits:
      return "planning unit file";
    case InputKind::Species:
      return "species file";
    case InputKind::PuVsSpecies:
      return "planning unit versus species file";
    case InputKind::SpeciesOrder:
      return "planning unit versus species file in species order";
    case InputKind::Penalties:
      return "penalty file";
    case InputKind::Boundaries:
      return "boundary length file";
    case InputKind::BlockDefinitions:
      break;
  }
  return "block definition file";
}

// Ties fall towards the comma, then the tab, because the comparisons are strict. One semicolon and
// one comma give ','; one semicolon and one tab without a comma give TAB; a header of a single
// name, with none of the three, gives ','.
char GuessDelimiter(std::string_view header) {
  const auto commas = std::count(header.begin(), header.end(), ',');
  const auto tabs = std::count(header.begin(), header.end(), '\t');
  const auto semicolons = std::count(header.begin(), header.end(), ';');
  if (semicolons > commas && semicolons > tabs) return ';';
  if (tabs > commas) return '\t';
  return ',';
}

// Empty names are kept, so that a name's index stays the index of its field in a record: " ID
// ,,Cost" with ',' gives "id", "" and "cost". The names are copied into strings of their own, as
// the fields are only views into the header line.
std::vector<std::string> HeaderNames(std::string_view header, char delimiter) {
  std::vector<std::string_view> fields;
  SplitFields(header, delimiter, fields);
  std::vector<std::string> names;
  names.reserve(fields.size());
  for (std::string_view field : fields) {
    std::string name(field);
    // Only the ASCII letters change, whatever the locale; other bytes, such as those of a UTF-8
    // letter, pass through as they are.
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    names.push_back(std::move(name));
  }
  return names;
}

bool IsNanOrInf(std::string_view field) {
  // One sign at most is taken off, and the rest must match as a whole: "-Inf" is found, "+-inf"
  // and "nan1" are not.
  if (!field.empty() && (field[0] == '+' || field[0] == '-')) field.remove_prefix(1);
  std::string lower(field);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower == "nan" || lower == "inf" || lower == "infinity";
}

double RealOf(std::string_view field) {
  return StreamExtractReal(field).value;
}

// Both problems that map to TrenovaFault are values that read as numbers but upset the run; the
// others are faults of the record itself.
Code FieldCode(FieldProblem problem) {
  return problem == FieldProblem::NotFinite || problem == FieldProblem::Subnormal
             ? Code::TrenovaFault
             : Code::Record;
}

std::string FieldMessage(std::string_view column, std::string_view field, FieldType type,
                         FieldProblem problem, std::string_view consequence) {
  // At most 40 bytes of the field are quoted, so that a very long value does not swamp the
  // message.
  const std::string value = "'" + std::string(field.substr(0, 40)) + "'";
  const std::string name = "The value " + value + " of " + std::string(column);
  const std::string kind = type == FieldType::Integer ? "an integer" : "a number";
  switch (problem) {
    case FieldProblem::Empty:
      return "The value of " + std::string(column) + " is empty: " + std::string(consequence) +
             ". Give it " + kind + ".";
    case FieldProblem::NoNumber:
      return name + " is not " + kind + ": " + std::string(consequence) + ". Write " + kind + ".";
    case FieldProblem::OutOfRange:
      return name + " is beyond the range of " + kind + ": " + std::string(consequence) + ".";
    // This case and Subnormal leave out `consequence`: what follows from such a value does not
    // depend on the file, so the text states it itself.
    case FieldProblem::NotFinite:
      return name + " is no finite number, yet Trenova reads it as one: the run goes on, and its " +
             "scores come out as nan, which tells nothing. Write a finite number.";
    case FieldProblem::Subnormal:
      return name + " is too close to 0 for Trenova, which stops the run without naming the " +
             "file or the line. Write 0, or a value of at least 1e-300.";
    // Trailing is worked out after the switch, since it has to read the field again to learn how
    // much of it was used.
    case FieldProblem::Trailing:
      break;
    case FieldProblem::None:
      return {};
  }
  // The length of the part that reads is taken with the reader of the column's type. "12.5" in an
  // integer column stops at the point, so the message shows 12 as the value used; in a real column
  // the same text reads whole and does not get here.
  const std::size_t used =
      type == FieldType::Integer ? StreamExtractInt(field).length : StreamExtractReal(field).length;
  return name + " reads as " + std::string(field.substr(0, used)) +
         " in Trenova, which leaves the rest unread. Write " + kind +
         (type == FieldType::Integer ? " without a fraction, exponent or text after it."
                                     : " with '.' as decimal point and nothing after it.");
}

}  // namespace velmor::check
