/*
 * Turns a species file into features. The header line fixes the delimiter and the place of each
 * named column, and every later non-blank line is split and read through those places, so columns
 * may stand in any order and only id is required.
 */
#include "tests/standin/standin_species.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string_view>

#include "check/table_layout.h"
#include "tests/standin/standin_parameters.h"
#include "tests/standin/standin_table.h"

namespace velmor::standin {

std::vector<Feature> ReadFeatures(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RunStop("Cannot open species file " + path);
  std::string line;
  std::getline(in, line);
  const TableHeader header(line);
  auto column = [&](std::string_view name) { return header.column(name); };
  const auto id = column("id");
  if (!id) throw RunStop("The species file " + path + " has no id column");
  const auto name = column("name");
  const auto target = column("target");
  const auto prop = column("prop");
  const auto spf = column("spf");

  std::vector<Feature> features;
  std::vector<std::string_view> fields;
  while (std::getline(in, line)) {
    if (check::IsEmptyLine(line)) continue;
    check::SplitFields(line, header.delimiter(), fields);
    auto field = [&](std::optional<std::size_t> at) { return FieldAt(fields, at); };
    auto real = [&](std::optional<std::size_t> at, double otherwise) {
      const std::string text = field(at);
      // The default stands in only for an absent or empty field; text that does not start with a
      // number gives 0 through strtod.
      return text.empty() ? otherwise : std::strtod(text.c_str(), nullptr);
    };
    Feature feature;
    feature.id = std::strtoll(field(id).c_str(), nullptr, 10);
    feature.name = field(name);
    // A proportion overrides the target; here it is a share of an amount of 100.
    feature.target = field(prop).empty() ? real(target, 0) : 100 * real(prop, 0);
    // A missing or empty spf counts as 1, as does a negative one; 0 is kept.
    const double factor = real(spf, 1);
    feature.spf = factor < 0 ? 1 : factor;
    features.push_back(std::move(feature));
  }
  return features;
}

}  // namespace velmor::standin
