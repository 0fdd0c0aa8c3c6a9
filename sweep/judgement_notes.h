#pragma once

#include <string>
#include <vector>

#include "sweep/sweep_results.h"

namespace velmor::sweep {

// The advice where the trade-off does not bend and BLM has an effect.
inline constexpr const char* kNoBendAdvice =
    "the trade-off does not bend over this range: widen the range of BLM values";

// What the judgement of a sweep says, one line a fact, as `velmor-cli results` writes them on
// stderr and the Sweep Results window beside its chart: each flagged setting and its advice,
// the knee with its confidence (or why there is none), the settings it leaves out, the values
// to add, the slope between the ends, and the NUMITNS and SPF calibrations.
std::vector<std::string> JudgementNotes(const SweepResults& results);

// Why BLM has no effect, as the notes say it: "BLM has no effect here: ...".
std::string NoEffectNote(const NoEffect& noEffect);

// A setting as the notes name it: "BLM 30" or "BLM 30, NUMITNS 1000".
std::string SettingName(const SettingResults& setting);

}  // namespace velmor::sweep
