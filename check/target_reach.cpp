/*
 * Compares what each species asks for with what the records of the planning units hold, and
 * returns the findings. A species file without any target is judged first, since that needs no
 * amounts; the loop after it runs only once the amounts are there. Targets and amounts are paired
 * by index, so both lists must keep the species in the same order. In the loop a species can get
 * one warning about its occurrence target and, apart from that, at most one about an unreachable
 * target.
 */
#include "check/target_reach_p.h"

#include "check/finding_list_p.h"
#include "params/trenova_line_scan.h"

namespace velmor::check {

std::vector<Finding> CheckTargets(const ReadIds& read) {
  FindingList findings(read.speciesFile);
  // blockUnread holds this error back, because the message states that no block definition file
  // gives targets.
  if (read.species && !read.speciesTargets && !read.blockTargets && !read.blockUnread) {
    findings.Add(Severity::Error, Code::TargetNone, 1, "target",
                 "The species file has no column target, prop or targetocc, and no block "
                 "definition file gives them: every species' target is 0, Trenova finds every "
                 "species already adequately represented, and every run selects nothing (a score "
                 "of 0). Add a target, prop or targetocc column.");
  }
  if (!read.amounts) return std::move(findings).Take();
  const std::vector<SpeciesAmounts>& amounts = *read.amounts;
  for (std::size_t i = 0; i < read.targets.size() && i < amounts.size(); ++i) {
    const SpeciesTarget& target = read.targets[i];
    const SpeciesAmounts& held = amounts[i];
    if (target.line == 0) continue;
    const std::string species = "Species " + std::to_string(target.id);
    if (target.targetocc > 0 && held.zeros > 0) {
      findings.Report(Severity::Warning, Code::TrenovaFault, target.line, "targetocc", [&] {
        return species + " has an occurrence target (targetocc " + NumberText(target.targetocc) +
               "), and " + std::to_string(held.zeros) + " of its records in " +
               read.puVsSpeciesFile +
               " have amount 0: Trenova counts them as occurrences, so the target can look met "
               "while the reserve holds none of the feature. Remove the records of amount 0.";
      });
    }
    const std::string missed = ": the run goes on and misses it in every reserve.";
    if (target.prop > 1) {
      findings.Report(Severity::Warning, Code::TargetUnreachable, target.line, "prop", [&] {
        return species + " asks for prop " + NumberText(target.prop) +
               ", more than all of its amount" + missed + " Make prop 1 at most.";
      });
      continue;
    }
    // prop, where given, overrides the target.
    const bool byProp = target.prop > 0;
    // prop is a share of total, but the comparison further down is with available: prop 0.3 of a
    // total of 200 needs 60, which is out of reach when only 50 is available. A total of 0 makes
    // that need 0, and the species is then skipped.
    const double needed = byProp ? target.prop * held.total : target.target;
    const char* column = byProp ? "prop" : "target";
    if (needed <= 0) continue;
    if (held.records == 0) {
      findings.Report(Severity::Warning, Code::TargetUnreachable, target.line, column, [&] {
        return species + " has a target but no record in " + read.puVsSpeciesFile + missed +
               " Add its records, or set its target to 0.";
      });
      continue;
    }
    // A little room for the rounding of sums.
    if (needed <= held.available * (1 + 1e-9)) continue;
    findings.Report(Severity::Warning, Code::TargetUnreachable, target.line, column, [&] {
      return species + "'s target " + NumberText(needed) + " is above the " +
             NumberText(held.available) + " that the planning units not locked out hold" + missed +
             " Lower the target, or free units that hold it.";
    });
  }
  return std::move(findings).Take();
}

}  // namespace velmor::check
