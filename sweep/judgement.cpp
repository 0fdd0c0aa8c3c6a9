/*
 * Gives each setting flag its printed name and advice; a flag other than TargetsMissed gets the
 * NotConverged texts.
 */
#include "sweep/judgement.h"

namespace velmor::sweep {

const char* SettingFlagName(SettingFlag flag) {
  return flag == SettingFlag::TargetsMissed ? "targets-missed" : "not-converged";
}

const char* SettingFlagAdvice(SettingFlag flag) {
  return flag == SettingFlag::TargetsMissed ? "calibrate the SPF first" : "raise NUMITNS";
}

}  // namespace velmor::sweep
