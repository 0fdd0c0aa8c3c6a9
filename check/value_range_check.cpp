/*
 * Checks the values Trenova took from a parameter file: required keywords, defaults that make a
 * run meaningless, ranges, and settings that must fit each other. CheckValues builds one
 * ValueCheck and calls Run, whose steps add to the shared ParameterFindings one after the other,
 * so their order is the order in which findings are added. The run mode is looked up once in the
 * constructor and decides what the later steps ask about iterations, penalties and the annealing
 * schedule. The range steps stay silent on an absent keyword; absence is reported by Required,
 * Defaults and the penalty file test in RunMode.
 */
#include <cmath>
#include <functional>
#include <string>

#include "check/parameter_file_parts_p.h"
#include "params/algorithm_switches.h"
#include "params/parameter_fields.h"
#include "params/trenova_keywords.h"
#include "params/trenova_run_modes.h"

namespace velmor::check::detail {

namespace {

// Holds references to everything but the run mode, so the constructor's arguments must outlive the
// object. CheckValues keeps to this by using a temporary within one statement.
class ValueCheck {
 public:
  ValueCheck(const TrenovaValues& values, const MeantLines& meant,
             const std::function<bool(std::string_view)>& unreadable, ParameterFindings& findings)
      : values_(values), meant_(meant), unreadable_(unreadable), findings_(findings) {
    // mode_ stays empty when RUNMODE has no value or names a mode that runs no algorithm, so each
    // step that reads it tests it first.
    if (const auto mode = Number("RUNMODE")) mode_ = RunModeOf(*mode);
  }

  void Run() {
    for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
      if (keyword.field && keyword.field->required) Required(keyword.keyword);
    }
    Defaults();
    RunMode();
    SaveLog();
    for (const TrenovaKeyword& keyword : TrenovaKeywords()) {
      // A range without a why has no reason to put in its message and counts as no range.
      if (keyword.field && keyword.field->range.why) InRange(keyword.keyword, keyword.field->range);
    }
    // CM stands in for BLM only where BLM is absent, with BLM's range.
    if (values_.Of(kBoundaryModifierKeyword) == nullptr) {
      // This relies on the keyword table having an entry with a field for
      // kBoundaryModifierKeyword, since the result is used without a test.
      InRange(kBoundaryModifierOtherName,
              FindTrenovaKeyword(kBoundaryModifierKeyword)->field->range);
    }
    Annealing();
  }

 private:
  // Empty only when Trenova holds no value for the keyword. That is a weaker condition than
  // Missing, which also wants that no unreadable line has the keyword.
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

  // Places the finding on the keyword's own line, so it suits keywords that have a value; findings
  // about missing ones call Add directly.
  void Out(Severity severity, std::string_view keyword, std::string message,
           Code code = Code::ValueRange) {
    findings_.Add(severity, code, LineIndex(keyword), keyword, std::move(message));
  }

  // Whether Trenova takes no value for the keyword, where no line that stops the run has it.
  bool Missing(std::string_view keyword) const {
    return values_.Of(keyword) == nullptr && !unreadable_(keyword);
  }

  // " Line N, 'numitns', is no keyword to Trenova." for the line likely meant, if any.
  std::string MeantHint(std::string_view keyword) const {
    for (const MeantLine& meant : meant_) {
      if (meant.keyword->keyword != keyword) continue;
      const std::string where = findings_.WithLines() ? "Line " + std::to_string(meant.line + 1) +
                                                            ", '" + meant.word + "',"
                                                      : "'" + meant.word + "'";
      return " " + where + " is no keyword to Trenova, which knows keywords only as written.";
    }
    return {};
  }

  void Required(std::string_view keyword) {
    // A line whose value does not read stops the run on its own, and says so.
    if (!Missing(keyword)) return;
    const std::string name(keyword);
    std::string message =
        name + " is missing: Trenova stops the run." + MeantHint(keyword) +
        (keyword == "RUNMODE" ? " Add a RUNMODE line (1 for annealing with iterative improvement)."
                              : " Add a line " + name + " with its value.");
    // A missing keyword has no line to point at, hence the nullopt where other findings give a
    // line index.
    findings_.Add(Severity::Error, Code::RequiredMissing, std::nullopt, keyword,
                  std::move(message));
  }

  // Keywords whose default makes a run that means nothing.
  void Defaults() {
    // Asking Missing and not Number keeps a NUMREPS line that does not read from being reported as
    // absent too.
    if (Missing("NUMREPS")) {
      findings_.Add(Severity::Error, Code::KeywordDefault, std::nullopt, "NUMREPS",
                    "NUMREPS is missing: Trenova makes no run at all and still ends as if it "
                    "succeeded (exit status 0, a best score of 1.79769e+308, result files "
                    "without meaning)." +
                        MeantHint("NUMREPS") + " Add a line NUMREPS with the number of runs.");
    }
    if (mode_ && mode_->annealing && Missing("NUMITNS")) {
      findings_.Add(Severity::Error, Code::KeywordDefault, std::nullopt, "NUMITNS",
                    "NUMITNS is missing: Trenova anneals with 0 iterations, so the annealing "
                    "does nothing and the results are the random starting reserves." +
                        MeantHint("NUMITNS") +
                        " Add a line NUMITNS with the number of iterations.");
    }
  }

  void SaveLog() {
    const std::optional<double> saveLog = Number("SAVELOG");
    // Any value other than 0 counts as on, negative ones included.
    if (!saveLog || *saveLog == 0) return;
    Out(Severity::Warning, "SAVELOG",
        "SAVELOG is on: Trenova writes every message of its log twice, the second time with "
        "wrong counts (\"There are 1 Planning units\"), and is likely to crash without a "
        "message where it would report an input error that names a file. Set SAVELOG 0 unless "
        "you need the log.",
        Code::TrenovaFault);
  }

  void RunMode() {
    const std::optional<double> mode = Number("RUNMODE");
    if (!mode) return;
    const std::string shown = NumberText(*mode);
    if (mode_ && mode_->penaltyFile && Missing("PENALTYNAME")) {
      // The finding names PENALTYNAME but sits on the RUNMODE line, since that line creates the
      // need for the file.
      findings_.Add(Severity::Error, Code::RequiredMissing, LineIndex("RUNMODE"), "PENALTYNAME",
                    "RUNMODE " + shown +
                        " takes the species' penalties from a penalty file, and PENALTYNAME is "
                        "missing: Trenova reads every input, then stops the run (\"no "
                        "PENALTYNAME specified\"). Add a line PENALTYNAME with the file, or "
                        "choose a run mode that works the penalties out itself.");
    }
    if (*mode == 3) {
      Out(Severity::Warning, "RUNMODE",
          "RUNMODE 3 runs the heuristic alone, which was seen never to end even on small "
          "problems. Choose a run mode with annealing (0 or 2 run the heuristic too).",
          Code::TrenovaFault);
    }
    const std::string shownModes = "0 to " + std::to_string(kLastShownRunMode);
    // The two limits split the modes three ways: up to kLastShownRunMode nothing more is said,
    // from there to kLastTrenovaRunMode is a warning, and what is left, negative modes included,
    // falls through to the error.
    if (*mode >= 0 && *mode <= kLastShownRunMode) return;
    if (*mode > kLastShownRunMode && *mode <= kLastTrenovaRunMode) {
      Out(Severity::Warning, "RUNMODE",
          "RUNMODE " + shown + " is beyond the modes Velmor shows (" + shownModes +
              "): Trenova 4 runs it, and Velmor's window shows no algorithm for it. Check that "
              "it is the mode you mean.");
      return;
    }
    Out(Severity::Error, "RUNMODE",
        "RUNMODE " + shown + " is no run mode Trenova knows (0 to " +
            std::to_string(kLastTrenovaRunMode) + "): it runs no algorithm. " +
            "Choose the algorithms on the Run Options page (" + shownModes + ").");
  }

  void InRange(std::string_view keyword, const TrenovaRange& range) {
    const Severity severity = range.warningOnly ? Severity::Warning : Severity::Error;
    // An open upper end cannot be worded as "low to high", so AtLeast takes over with advice that
    // names only the lower bound.
    if (std::isinf(range.high)) {
      AtLeast(keyword, range.low, range.why, severity);
      return;
    }
    const std::optional<double> value = Number(keyword);
    // Both ends belong to the range, so a value equal to low or high passes.
    if (!value || (*value >= range.low && *value <= range.high)) return;
    Out(severity, keyword,
        std::string(keyword) + " " + NumberText(*value) + " is out of range: " + range.why +
            ". Trenova runs with a value it cannot use as meant; choose " + NumberText(range.low) +
            " to " + NumberText(range.high) + ".");
  }

  void AtLeast(std::string_view keyword, double low, std::string_view why,
               Severity severity = Severity::Error) {
    const std::optional<double> value = Number(keyword);
    if (!value || *value >= low) return;
    Out(severity, keyword,
        std::string(keyword) + " " + NumberText(*value) + " is out of range: " + std::string(why) +
            ". Make it " + NumberText(low) + " or more.");
  }

  void Annealing() {
    const std::optional<double> mode = Number("RUNMODE");
    // An absent or unknown run mode is treated like one without annealing: only a negative NUMITNS
    // is reported, and the schedule keywords are left alone.
    if (!mode || !mode_ || !mode_->annealing) {
      // Without annealing Trenova does not use NUMITNS; only Velmor's save refuses a
      // negative one.
      AtLeast("NUMITNS", 0, "Velmor's save refuses a negative number of iterations",
              Severity::Warning);
      return;
    }
    const std::optional<double> iterations = Number("NUMITNS");
    const std::optional<double> steps = Number("NUMTEMP");
    if (iterations && *iterations < 1) {
      Out(Severity::Error, "NUMITNS",
          "NUMITNS " + NumberText(*iterations) + ": RUNMODE " + NumberText(*mode) +
              " anneals, and annealing with no iteration does nothing. Make NUMITNS 1 or more.");
    }
    // NUMTEMP is compared with NUMITNS only when NUMITNS is usable itself. NUMITNS 0 with NUMTEMP
    // 5 gives just the NUMITNS error above, NUMITNS 1000 with NUMTEMP 10000 gives the error below,
    // and equal counts pass.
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
    // -1 and -2 let Trenova work the schedule out; any other negative start is a negative
    // temperature.
    const bool adaptive = start && (*start == -1 || *start == -2);
    // The match with -1 and -2 is exact, so a STARTTEMP of -1.5 is reported here as a negative
    // temperature.
    if (start && *start < 0 && !adaptive) {
      Out(Severity::Error, "STARTTEMP",
          "STARTTEMP " + NumberText(*start) +
              " is a negative temperature: Trenova then accepts every move, and the results are "
              "near random. Make it positive, or -1 (Trenova works out the schedule) or -2 "
              "(adaptive).");
      // With such a start there is no schedule to hold COOLFAC against, so it is not judged.
      return;
    }
    // This also runs when STARTTEMP has no value, since adaptive is false then. Both ends are
    // excluded: COOLFAC 0 and 1 are errors and 0.9 passes, while under STARTTEMP -1 a COOLFAC of 1
    // goes unreported.
    if (cooling && !adaptive && !(*cooling > 0 && *cooling < 1)) {
      Out(Severity::Error, "COOLFAC",
          "COOLFAC " + NumberText(*cooling) +
              " is no cooling factor: with a fixed schedule (STARTTEMP not negative) it must "
              "lie strictly between 0 and 1, or the temperature never falls. Make it, for "
              "example, 0.9, or make STARTTEMP negative for adaptive annealing.");
    }
  }

  const TrenovaValues& values_;
  const MeantLines& meant_;
  const std::function<bool(std::string_view)>& unreadable_;
  ParameterFindings& findings_;
  std::optional<TrenovaRunMode> mode_;
};

}  // namespace

void CheckValues(const TrenovaValues& values, const MeantLines& meant,
                 const std::function<bool(std::string_view)>& unreadable,
                 ParameterFindings& findings) {
  ValueCheck(values, meant, unreadable, findings).Run();
}

}  // namespace velmor::check::detail
