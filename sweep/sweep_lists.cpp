/*
 * Turns a KEYWORD=LIST argument into a sweep axis with its values converted. ParseSweepAxis splits
 * the argument and separates SPF from ordinary fields; ListValues then either converts
 * comma-separated items or passes a range to ParseRange, which counts, spaces and rounds the
 * values. SPF has no field, so a null FieldInfo means plain real factors. Malformed lists end in
 * an exception, so a returned axis holds at least one value.
 */
#include "sweep/sweep_lists.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "params/file_values.h"
#include "params/value_text.h"
#include "sweep/request_error.h"
#include "sweep/shown_text.h"

namespace velmor::sweep {

namespace {

enum class Spacing { Linear, Logarithmic };

// Keeps empty parts: 1,,2 gives three parts and an empty text gives one, so the converters see the
// gaps. At the last part end - begin is huge and substr stops at the end of the text.
std::vector<std::string> Split(const std::string& text, char delimiter) {
  std::vector<std::string> parts;
  std::size_t begin = 0;
  for (;;) {
    const std::size_t end = text.find(delimiter, begin);
    parts.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) return parts;
    begin = end + 1;
  }
}

int CountOf(const std::string& keyword, const std::string& text) {
  // Nine digits at most keep stoi from overflowing; other text, such as +5 or nothing, counts as 0
  // and is refused below.
  const bool digits = !text.empty() && text.size() <= 9 &&
                      text.find_first_not_of("0123456789") == std::string::npos;
  const int count = digits ? std::stoi(text) : 0;
  if (count < 1) throw RequestError(keyword + ": N of a range must be a whole number, 1 or more");
  if (count > kMostSweepRuns) {
    throw RequestError(keyword + ": N of a range must be " + std::to_string(kMostSweepRuns) +
                       " at most");
  }
  return count;
}

// Needs a count of 1 or more, which CountOf ensures. Linear 0 to 10 with 5 values gives 0, 2.5, 5,
// 7.5, 10; logarithmic 1 to 100 with 3 goes through the exponents 0, 1, 2 and gives 1, 10, 100.
std::vector<double> RangeValues(Spacing spacing, double start, double stop, int count) {
  std::vector<double> values(static_cast<std::size_t>(count));
  const double from = spacing == Spacing::Linear ? start : std::log10(start);
  const double to = spacing == Spacing::Linear ? stop : std::log10(stop);
  for (int i = 0; i < count; ++i) {
    // A single value is the start; dividing by count - 1 would divide by zero.
    const double at = count == 1 ? from : from + (to - from) * i / (count - 1);
    values[i] = spacing == Spacing::Linear ? at : std::pow(10.0, at);
  }
  // Both ends exactly as given, whatever the arithmetic in between.
  values.front() = start;
  if (count > 1) values.back() = stop;
  return values;
}

FieldValue RangeValue(ValueKind kind, double value) {
  if (kind == ValueKind::Real) return value;
  const double rounded = std::round(value);
  // Tested before the cast, which is undefined for a value outside int; the negation catches NaN
  // too.
  if (!(rounded >= INT_MIN && rounded <= INT_MAX)) {
    // Fails as the same number given to `set` fails.
    return FileValueToInt(RealToFieldText(value, '.'));
  }
  return static_cast<std::int32_t>(rounded);
}

std::vector<FieldValue> ParseRange(const std::string& keyword, ValueKind kind, Spacing spacing,
                                   const std::string& range) {
  const std::vector<std::string> parts = Split(range, ':');
  if (parts.size() != 3) {
    throw RequestError(keyword + ": a range is lin:START:STOP:N or log:START:STOP:N");
  }
  if (kind == ValueKind::String) {
    throw RequestError(keyword + " takes a list of values, not a range");
  }
  const int count = CountOf(keyword, parts[2]);
  const double start = FileValueToReal(parts[0]);
  const double stop = FileValueToReal(parts[1]);
  if (spacing == Spacing::Logarithmic && !(start > 0 && stop > 0)) {
    throw RequestError(keyword + ": the bounds of a log range must be above 0");
  }
  std::vector<FieldValue> values;
  // Rounding can repeat a value, and repeats are kept: lin:1:3:5 for an integer keyword gives 1,
  // 2, 2, 3, 3.
  for (const double value : RangeValues(spacing, start, stop, count)) {
    values.push_back(RangeValue(kind, value));
  }
  return values;
}

// The features of SPF[ID,ID,...]; none for SPF itself.
std::vector<std::int32_t> SpfFeatures(const std::string& name) {
  std::vector<std::int32_t> features;
  if (name == kSpfKeyword) return features;
  const std::string usage =
      "SPF takes SPF=LIST or SPF[ID,ID,...]=LIST, not '" + ShownValue(name) + "'";
  if (name.size() < 6 || name.back() != ']') throw RequestError(usage);
  // Offset 4 skips SPF[ and the length leaves out the closing bracket as well: SPF[3,17] has 9
  // characters, so the 4 characters 3,17 are taken.
  for (const std::string& id : Split(name.substr(4, name.size() - 5), ',')) {
    if (id.empty() || id.size() > 9 || id.find_first_not_of("0123456789") != std::string::npos) {
      throw RequestError(usage);
    }
    features.push_back(std::stoi(id));
  }
  return features;
}

bool IsSpfName(const std::string& name) {
  return name == kSpfKeyword || name.rfind(std::string(kSpfKeyword) + '[', 0) == 0;
}

// The values of `list` for a keyword of `kind`; `field` converts a listed value.
std::vector<FieldValue> ListValues(const std::string& keyword, ValueKind kind,
                                   const FieldInfo* field, const std::string& list) {
  if (list.rfind("lin:", 0) == 0) return ParseRange(keyword, kind, Spacing::Linear, list.substr(4));
  if (list.rfind("log:", 0) == 0) {
    return ParseRange(keyword, kind, Spacing::Logarithmic, list.substr(4));
  }
  std::vector<FieldValue> values;
  for (const std::string& text : Split(list, ',')) {
    if (field == nullptr) {
      values.emplace_back(FileValueToReal(text));
      continue;
    }
    FieldValue value = ConvertFieldValue(*field, text);
    if (const auto* stored = std::get_if<std::string>(&value)) CheckStoredString(*field, *stored);
    values.push_back(std::move(value));
  }
  return values;
}

}  // namespace

std::vector<std::string_view> SweptKeywords() {
  std::vector<std::string_view> keywords{"BLM", "NUMITNS", kSpfKeyword};
  for (const FieldInfo& field : DeclaredFields()) {
    const std::string_view keyword = field.keyword;
    // BLM, NUMITNS and SPF are in the list already, so the search keeps the declared fields from
    // adding them twice.
    if (keyword != kRunNameKeyword &&
        std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) {
      keywords.push_back(keyword);
    }
  }
  return keywords;
}

SweepAxis ParseSweepAxis(const std::string& argument) {
  const auto equals = argument.find('=');
  if (equals == std::string::npos) {
    throw RequestError("expected KEYWORD=LIST, got '" + ShownValue(argument) + "'");
  }
  // Split at the first equals sign, so later ones belong to the list.
  const std::string name = argument.substr(0, equals);
  const std::string list = argument.substr(equals + 1);
  if (IsSpfName(name)) {
    SweepAxis axis{kSpfKeyword, nullptr, {}, SpfFeatures(name), {}};
    axis.values = ListValues(kSpfKeyword, ValueKind::Real, nullptr, list);
    for (const FieldValue& value : axis.values) {
      // Checked on the finished values, so those computed from a range are covered too.
      if (!(std::get<double>(value) > 0)) {
        throw RequestError("SPF takes factors above 0, not " + FieldValueText(value));
      }
    }
    return axis;
  }
  const FieldInfo& field = KnownField(name);
  return {field.keyword, &field, ListValues(field.keyword, KindOf(field), &field, list), {}, {}};
}

}  // namespace velmor::sweep
