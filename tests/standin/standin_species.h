#pragma once

// The features of a run, from its species file.

#include <cstdint>
#include <string>
#include <vector>

namespace velmor::standin {

struct Feature {
  std::int64_t id = 0;
  std::string name;
  double target = 0;
  double spf = 1;
};

// The species file as Trenova reads it: a header whose delimiter it guesses, then one record a
// line. Throws RunStop when the file cannot be opened or has no id column.
std::vector<Feature> ReadFeatures(const std::string& path);

}  // namespace velmor::standin
