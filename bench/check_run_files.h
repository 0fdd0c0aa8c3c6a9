#pragma once

// The run directory the check benchmarks read: made once per process in a scratch folder.

#include <cstdint>
#include <string>

namespace velmor::bench {

struct CheckRunFiles {
  std::string dir;
  std::string units;  // planning units
  std::string species;
  std::string puVsSpecies;  // the large one
  std::uint64_t records = 0;
};

// 10^6 planning units, 100 species and 10^7 planning unit versus species records (ten species
// for each planning unit, in planning unit order; about 150 MB).
const CheckRunFiles& LargeRun();
// The same files written into `dir` (which must exist), for a check of the whole program.
CheckRunFiles WriteLargeRun(const std::string& dir);

}  // namespace velmor::bench
