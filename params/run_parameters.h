#pragma once

#include <cstdint>
#include <string>

namespace velmor {

// Capacities of the bounded string fields, in characters.
inline constexpr std::size_t kNameCapacity = 30;
inline constexpr std::size_t kDirectoryCapacity = 200;

// One Trenova run: every value a parameter file carries, in declared order.
// The initial state (every number 0, every string empty) is the value-initialised record.
struct TRunParameters {
  double version = 0;
  double blm = 0;
  double prop = 0;
  std::int32_t iterations = 0;
  std::int32_t Titns = 0;
  double Tinit = 0;
  double Tcool = 0;
  std::int32_t iseed = 0;
  std::int32_t repeats = 0;
  std::int32_t verbose = 0;
  double misslevel = 0;
  double outbest = 0;
  std::int32_t runopts = 0;
  std::int32_t itimptype = 0;
  std::int32_t heurotype = 0;
  double costthresh = 0;
  double tpf1 = 0;
  double tpf2 = 0;
  std::int32_t saverun = 0;
  std::int32_t savebest = 0;
  std::int32_t savesummary = 0;
  std::int32_t savesen = 0;
  std::int32_t savespecies = 0;
  std::int32_t savesumsoln = 0;
  std::int32_t savelog = 0;
  std::int32_t savesnapsteps = 0;
  std::int32_t savesnapchanges = 0;
  std::int32_t savesnapfrequency = 0;
  std::int32_t clumptype = 0;
  std::string savename;
  std::string indir;
  std::string outdir;
  std::string specname;
  std::string puname;
  std::string puvsprname;
  std::string boundaryname;
  std::string blockdefname;

  bool operator==(const TRunParameters&) const = default;
};

// The three cost threshold values a save converts from the window and hands to a writer;
// the set itself keeps the values of the last load.
struct ThresholdValues {
  double costthresh = 0;
  double tpf1 = 0;
  double tpf2 = 0;
};

}  // namespace velmor
