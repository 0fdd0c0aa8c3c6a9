#include <array>
#include <functional>
#include <string>

#include "check/parameter_file_parts_p.h"

namespace velmor::check::detail {

namespace {

constexpr std::array<std::string_view, 7> kRequired = {
    "RANDSEED", "INPUTDIR", "OUTPUTDIR", "PUNAME", "SPECNAME", "PUVSPRNAME", "RUNMODE"};

// The save switches among the set's values; SAVESNAPFREQUENCY is a count, not a switch.
constexpr std::array<std::string_view, 9> kSwitches = {
    "SAVERUN",     "SAVEBEST", "SAVESUMMARY",   "SAVESCEN",       "SAVETARGMET",
    "SAVESUMSOLN", "SAVELOG",  "SAVESNAPSTEPS", "SAVESNAPCHANGES"};

// Run modes that anneal.
bool Anneals(double mode) {
  return mode == 0 || mode == 1 || mode == 2 || mode == 6;
}

class ValueCheck {
 public:
  ValueCheck(const TrenovaValues& values, const std::function<bool(std::string_view)>& unreadable,
             ParameterFindings& findings)
      : values_(values), unreadable_(unreadable), findings_(findings) {}

  void Run() {
    for (std::string_view keyword : kRequired) Required(keyword);
    RunMode();
    Between("HEURTYPE", -1, 7, "Trenova's heuristics are -1 (none) to 7");
    Between("ITIMPTYPE", 0, 3, "Trenova's iterative improvement types are 0 to 3");
    Between("CLUMPTYPE", 0, 2, "Trenova's clumping rules are 0 to 2");
    Between("VERBOSITY", 0, 3, "Trenova's screen output levels are 0 to 3");
    for (std::string_view keyword : kSwitches) {
      Between(keyword, 0, 3, "a save switch is 0 (off) to 3");
    }
    Between("PROP", 0, 1, "the starting proportion of planning units is 0 to 1");
    Between("MISSLEVEL", 0, 1, "the species missing level is a fraction, 0 to 1");
    AtLeast("BLM", 0, "a negative boundary modifier rewards fragmentation");
    // CM stands in for BLM only where BLM is absent.
    if (values_.Of("BLM") == nullptr) {
      AtLeast("CM", 0, "a negative boundary modifier rewards fragmentation");
    }
    AtLeast("NUMREPS", 1, "Trenova makes no run with fewer than 1 repeat");
    Annealing();
  }

 private:
  std::optional<double> Number(std::string_view keyword) const {
    const TrenovaValue* value = values_.Of(keyword);
    if (value == nullptr) return std::nullopt;
    return value->read.number;
  }

  std::optional<std::size_t> LineIndex(std::string_view keyword) const {
    const TrenovaValue* value = values_.Of(keyword);
    if (value == nullptr || !value->line) return std::nullopt;
    return static_cast<std::size_t>(*value->line - 1);
  }

  void Out(Severity severity, std::string_view keyword, std::string message) {
    findings_.Add(severity, Code::ValueRange, LineIndex(keyword), keyword, std::move(message));
  }

  void Required(std::string_view keyword) {
    // A line whose value does not read stops the run on its own, and says so.
    if (values_.Of(keyword) != nullptr || unreadable_(keyword)) return;
    const std::string name(keyword);
    std::string message =
        keyword == "RUNMODE"
            ? "RUNMODE is missing: Trenova stops after its banner without any message. Add a "
              "RUNMODE line (1 for annealing with iterative improvement)."
            : name + " is missing: Trenova stops the run. Add a line " + name + " with its value.";
    findings_.Add(Severity::Error, Code::RequiredMissing, std::nullopt, keyword,
                  std::move(message));
  }

  void RunMode() {
    const std::optional<double> mode = Number("RUNMODE");
    if (!mode || (*mode >= 0 && *mode <= 6)) return;
    const std::string shown = NumberText(*mode);
    if (*mode >= 7 && *mode <= 18) {
      Out(Severity::Warning, "RUNMODE",
          "RUNMODE " + shown +
              " is beyond the modes Velmor shows (0 to 6): Trenova 4 runs it, and Velmor's "
              "window shows no algorithm for it. Check that it is the mode you mean.");
      return;
    }
    Out(Severity::Error, "RUNMODE",
        "RUNMODE " + shown + " is no run mode Trenova knows (0 to 18): it runs no algorithm. " +
            "Choose the algorithms on the Run Options page (0 to 6).");
  }

  void Between(std::string_view keyword, double low, double high, std::string_view why) {
    const std::optional<double> value = Number(keyword);
    if (!value || (*value >= low && *value <= high)) return;
    Out(Severity::Error, keyword,
        std::string(keyword) + " " + NumberText(*value) + " is out of range: " + std::string(why) +
            ". Trenova runs with a value it cannot use as meant; choose " + NumberText(low) +
            " to " + NumberText(high) + ".");
  }

  void AtLeast(std::string_view keyword, double low, std::string_view why) {
    const std::optional<double> value = Number(keyword);
    if (!value || *value >= low) return;
    Out(Severity::Error, keyword,
        std::string(keyword) + " " + NumberText(*value) + " is out of range: " + std::string(why) +
            ". Make it " + NumberText(low) + " or more.");
  }

  void Annealing() {
    const std::optional<double> mode = Number("RUNMODE");
    if (!mode || !Anneals(*mode)) return;
    const std::optional<double> iterations = Number("NUMITNS");
    const std::optional<double> steps = Number("NUMTEMP");
    if (iterations && *iterations < 1) {
      Out(Severity::Error, "NUMITNS",
          "NUMITNS " + NumberText(*iterations) + ": RUNMODE " + NumberText(*mode) +
              " anneals, and annealing with no iteration does nothing. Make NUMITNS 1 or more.");
    }
    if (steps && *steps < 1) {
      Out(Severity::Error, "NUMTEMP",
          "NUMTEMP " + NumberText(*steps) +
              ": annealing needs at least one temperature decrease. Make NUMTEMP 1 or more.");
    } else if (steps && iterations && *iterations >= 1 && *steps > *iterations) {
      Out(Severity::Error, "NUMTEMP",
          "NUMTEMP " + NumberText(*steps) + " is more than NUMITNS " + NumberText(*iterations) +
              ": annealing cannot lower its temperature more often than it iterates. Make "
              "NUMTEMP at most NUMITNS.");
    }
    const std::optional<double> start = Number("STARTTEMP");
    const std::optional<double> cooling = Number("COOLFAC");
    const bool adaptive = start && *start < 0;
    if (cooling && !adaptive && !(*cooling > 0 && *cooling < 1)) {
      Out(Severity::Error, "COOLFAC",
          "COOLFAC " + NumberText(*cooling) +
              " is no cooling factor: with a fixed schedule (STARTTEMP not negative) it must "
              "lie strictly between 0 and 1, or the temperature never falls. Make it, for "
              "example, 0.9, or make STARTTEMP negative for adaptive annealing.");
    }
  }

  const TrenovaValues& values_;
  const std::function<bool(std::string_view)>& unreadable_;
  ParameterFindings& findings_;
};

}  // namespace

void CheckValues(const TrenovaValues& values,
                 const std::function<bool(std::string_view)>& unreadable,
                 ParameterFindings& findings) {
  ValueCheck(values, unreadable, findings).Run();
}

}  // namespace velmor::check::detail
