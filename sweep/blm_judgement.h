#pragma once

#include "sweep/sweep_results.h"

namespace velmor::sweep {

// Why BLM changes nothing in a sweep over it, if it does not: every setting's best run has
// the same boundary length, and a run's file names no boundary file or one that is not there,
// or else two settings at least have a best run.
std::optional<NoEffect> NoEffectOf(const SweepResults& results);

// Each setting's flags: `targets-missed` where its best run misses targets; where BLM is swept
// (two values or more) and has an effect, `not-converged` where another setting's best run (with
// the same values of the other keywords) would score lower at this setting's BLM than its own does.
void FlagSettings(SweepResults& results);

// For a sweep over BLM alone: the trade-off of every setting's best run, its knee over the
// settings that have all their runs and no flag, and how firm that knee is (results.tradeoff,
// tradeoffSettings and blm).
void JudgeTradeoff(SweepResults& results);

// A value strictly between two BLM values, rounded to as few significant digits (two at least)
// as keep it there: the geometric mean of two positive values, a tenth of the other when one
// is 0.
double ValueBetween(double a, double b);

}  // namespace velmor::sweep
