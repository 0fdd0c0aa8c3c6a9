/*
 * Finds where two programs, Trenova and Velmor, would take different values from the same
 * parameter file. ScanKeywords goes through the lines once and gathers, for each keyword met, the
 * places where Trenova reads it (hits), the last valid one (winner) and the line that stands for
 * the intended value (home). CheckKeywordLines then takes one such scan and compares its hits with
 * Velmor's value, adding findings as it goes. Hits and home are line indexes, so both steps must
 * be given the same lines.
 */
#include <algorithm>
#include <string>

#include "check/parameter_file_parts_p.h"
#include "check/velmor_value_p.h"
#include "params/freeform_file.h"

namespace velmor::check::detail {

namespace {

using Outcome = TrenovaRead::Outcome;

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// Why a value stops the run.
std::string StopReason(const TrenovaKeyword& keyword, const Hit& hit, std::string_view valueText) {
  if (hit.read.outcome == Outcome::OutOfRange) {
    return "the number in " + Quoted(valueText) + " is beyond the range of " +
           (keyword.kind == ValueKind::Integer ? "an integer" : "a real");
  }
  return Quoted(valueText) + " does not start with " +
         (keyword.kind == ValueKind::Integer ? "an integer" : "a number");
}

// What Trenova reads, with the hint where it stops reading.
std::string TrenovaReading(const TrenovaKeyword& keyword, const Hit& hit,
                           std::string_view valueText) {
  std::string text = Shown(keyword.kind, hit.read);
  if (hit.read.trailing) {
    // The text read is taken to be the start of the value, so its length marks where reading
    // stopped: with "12abc" and "12" read, the rest is "abc". At most 20 characters of it are
    // quoted.
    std::string_view rest = TrimBlanks(valueText.substr(hit.read.text.size()));
    std::string shown(rest.substr(0, 20));
    if (rest.size() > 20) shown += "...";
    text += " (it stops reading before " + Quoted(shown) + ")";
  }
  return text;
}

// Checks one keyword. The constructor settles what Velmor holds for it, and Run then measures each
// hit against that. It keeps references to the scan, the lines and the findings, which must
// outlive it.
class KeywordCheck {
 public:
  KeywordCheck(const KeywordLines& scan, const TRunParameters& params,
               std::span<const std::string> lines, ParameterFindings& findings)
      : scan_(scan),
        keyword_(*scan.keyword),
        name_(keyword_.keyword),
        lines_(lines),
        findings_(findings) {
    if (keyword_.field != nullptr) {
      // Velmor's value is what its reader takes from its line; the set's where there is no
      // such line, or the reader refuses it.
      if (scan.home) {
        VelmorLineReading reading = ReadOnLine(keyword_, lines_[*scan.home]);
        velmor_ = std::move(reading.value);
        homeRefusal_ = std::move(reading.refusal);
      }
      if (!velmor_) velmor_ = ValueInSet(params, keyword_);
    } else if (scan.home) {
      // Outside the set the keyword line stands for what the file means.
      for (const Hit& hit : scan.hits) {
        // Should the line hold several valid hits, the last one stays. With none, velmor_ remains
        // empty and the other hits have nothing to be compared with.
        if (hit.line == *scan.home && hit.read.Valid()) {
          VelmorValue meant;
          meant.number = hit.read.number;
          meant.text = hit.read.text;
          velmor_ = meant;
        }
      }
    }
  }

  void Run() {
    bool homeSeen = false;
    for (std::size_t i = 0; i < scan_.hits.size(); ++i) {
      const Hit& hit = scan_.hits[i];
      if (scan_.home && hit.line == *scan_.home) {
        homeSeen = true;
        CheckHome(hit);
      } else {
        CheckOther(i, hit);
      }
    }
    // This can happen only to keywords with a field, whose home comes from Velmor's own matching.
    // For the others, home is set from a hit, so that hit is met in the loop.
    if (scan_.home && !homeSeen) HomeUnseen(*scan_.home);
  }

 private:
  // Removes the keyword and joins what stood on either side, so text before it stays in the
  // result: "BLM 1.5" gives "1.5", and "old BLM 2" gives "old  2".
  std::string Cut(const Hit& hit) const {
    const std::string& line = lines_[hit.line];
    std::string rest = line.substr(0, hit.position) + line.substr(hit.position + name_.size());
    return std::string(TrimBlanks(rest));
  }

  void Empty(const Hit& hit) {
    findings_.Add(Severity::Warning, Code::ValueEmpty, hit.line, name_,
                  name_ + " has no value here: Trenova ignores the line with a warning. Give " +
                      name_ + " a value or remove the line.");
  }

  // Goes from the gravest case down, and each one returns: no value, a value that stops Trenova, a
  // value Velmor refuses, and last two readings that differ. A home line both programs read alike
  // adds no finding.
  void CheckHome(const Hit& hit) {
    const std::string valueText = Cut(hit);
    if (hit.read.outcome == Outcome::Empty) {
      Empty(hit);
      return;
    }
    const std::optional<std::string>& refusal = homeRefusal_;
    if (!hit.read.Valid()) {
      std::string message = "Trenova stops the run: " + StopReason(keyword_, hit, valueText);
      // After a refusal, velmor_ holds the set's value and not one from this line, so "Velmor
      // reads" would be untrue.
      if (!refusal && velmor_) {
        message += " (Velmor reads " + Shown(keyword_.kind, *velmor_) + ")";
      }
      message += ". " + WriteAdvice();
      findings_.Add(Severity::Error, Code::ValueMisread, hit.line, name_, std::move(message));
      return;
    }
    if (refusal) {
      // Where Trenova reads the value as written, or does not use it, only Velmor is stuck.
      const bool asWritten = !hit.read.trailing;
      // If Velmor refuses "12abc" and Trenova reads 12 from it, the run goes on with a value other
      // than the one written, which is an error. If Trenova takes the whole value, its run is as
      // intended and a warning is enough.
      const Severity severity = asWritten || Unused() ? Severity::Warning : Severity::Error;
      std::string message = "Trenova reads " + name_ + " as " +
                            TrenovaReading(keyword_, hit, valueText) + ", while Velmor refuses " +
                            Quoted(valueText) + " (" + *refusal + ")";
      if (Unused()) {
        message += "; Trenova does not use " + name_ +
                   ", but Velmor cannot load or save the "
                   "file as it is. " +
                   WriteAdvice();
      } else if (asWritten) {
        message +=
            ": Velmor cannot show or save this value, so saving from Velmor would change "
            "it. Keep the file out of Velmor, or choose a value Velmor holds.";
      } else {
        message += ". " + WriteAdvice();
      }
      findings_.Add(severity, Code::ValueMisread, hit.line, name_, std::move(message));
      return;
    }
    // For a keyword outside the set, velmor_ was taken from a hit on this same line, so a single
    // hit agrees with itself and passes.
    if (velmor_ && !SameValue(keyword_.kind, hit.read, *velmor_)) {
      std::string message = "Trenova reads " + name_ + " as " +
                            TrenovaReading(keyword_, hit, valueText) + ", Velmor as " +
                            Shown(keyword_.kind, *velmor_);
      // Only a longer text on Trenova's side is put down to Velmor's limit. With a capacity of 10,
      // for example, a name of 14 characters gets the advice to shorten it, while other
      // differences get the general advice.
      if (keyword_.kind == ValueKind::String && keyword_.field != nullptr &&
          hit.read.text.size() > velmor_->text.size()) {
        message += " (Velmor keeps " + std::to_string(keyword_.field->capacity) +
                   " characters): shorten the value.";
      } else {
        message += ". " + WriteAdvice();
      }
      findings_.Add(Unused() ? Severity::Warning : Severity::Error, Code::ValueMisread, hit.line,
                    name_, std::move(message));
    }
  }

  // Trenova reads VERSION and uses it for nothing.
  bool Unused() const { return name_ == "VERSION"; }

  std::string WriteAdvice() const {
    switch (keyword_.kind) {
      case ValueKind::Integer:
        return "Write a plain integer, with nothing after it.";
      case ValueKind::Real:
        return "Write the number with '.' as its decimal point, with nothing after it.";
      case ValueKind::String:
        break;
    }
    return "Write the value alone after the keyword.";
  }

  // Handles a hit away from the home line. A keyword at the line's start counts as a repeated
  // setting; one further along counts as text that Trenova takes for a setting, and the advice
  // differs to match.
  void CheckOther(std::size_t index, const Hit& hit) {
    const bool keywordFirst = hit.position == 0;
    const Code code = keywordFirst ? Code::KeywordRepeated : Code::KeywordElsewhere;
    const std::string valueText = Cut(hit);
    const std::string fix = keywordFirst
                                ? "Keep one " + name_ + " line."
                                : "Remove the line, or reword it so that it does not hold " +
                                      name_ + " (lower case is safe).";
    if (hit.read.outcome == Outcome::Empty) {
      Empty(hit);
      return;
    }
    if (!hit.read.Valid()) {
      const std::string opening =
          keywordFirst ? name_ + " is set again here and Trenova stops the run: "
                       : "Trenova reads this line as " + name_ + " and stops the run: ";
      std::string message = opening + StopReason(keyword_, hit, valueText) + ". " + fix;
      findings_.Add(Severity::Error, code, hit.line, name_, std::move(message));
      return;
    }
    // The winner is an index into the hits and not a line number, hence the index parameter.
    const bool wins = scan_.winner && *scan_.winner == index;
    const std::string value = Shown(keyword_.kind, hit.read);
    const std::string velmorSide =
        !velmor_ ? std::string()
        : scan_.home
            ? "Velmor reads " + Shown(keyword_.kind, *velmor_) + findings_.LineRef(*scan_.home)
            : "Velmor shows " + Shown(keyword_.kind, *velmor_) + " and reads no " + name_ + " line";
    const std::string found =
        keywordFirst ? name_ + " is set again here (" + value + ")"
                     : "Trenova reads " + name_ + " from this line too (" + value + ")";
    // An error only if this hit decides Trenova's value and that value differs. With "BLM 1" on
    // the home line and "see BLM 2" as the last hit, Trenova ends up with 2 while Velmor has 1. If
    // both said 2, the warning below would do.
    if (wins && velmor_ && !SameValue(keyword_.kind, hit.read, *velmor_)) {
      findings_.Add(Severity::Error, code, hit.line, name_,
                    found + " and, as the last such line, it wins: " + name_ + " becomes " + value +
                        " in Trenova, while " + velmorSide + ". " + fix);
      return;
    }
    std::string message;
    if (!velmor_) {
      message = "Trenova reads " + name_ + " from this line: " + value +
                ". If that is meant, begin the line with " + name_ + "; if not, " + LowerFirst(fix);
    } else if (SameValue(keyword_.kind, hit.read, *velmor_)) {
      message = found + "; it agrees with Velmor's value. " + fix;
    } else {
      // This hit is valid, differs and does not win. Since the winner is the last valid hit, it
      // must come after this one.
      message = found + ", but a later line wins in Trenova. " + fix;
    }
    findings_.Add(Severity::Warning, code, hit.line, name_, std::move(message));
  }

  void HomeUnseen(std::size_t line) {
    const std::optional<std::string>& refusal = homeRefusal_;
    findings_.Add(Severity::Error, Code::ValueMisread, line, name_,
                  "Velmor reads " + name_ + " from this line" +
                      (refusal ? " (and refuses its value: " + *refusal + ")" : "") +
                      ", but Trenova does not find " + name_ +
                      " in it (a letter touches the keyword, or the line holds only its "
                      "beginning). Write " +
                      name_ + ", a blank and the value.");
  }

  // Lets advice written as a sentence follow "if not, ": "Remove the line" becomes "remove the
  // line". Only A to Z are changed.
  static std::string LowerFirst(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') {
      text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
  }

  const KeywordLines& scan_;
  // Must stay declared before name_, because members are initialised in the order of declaration
  // and name_ is copied from it.
  const TrenovaKeyword& keyword_;
  const std::string name_;
  std::span<const std::string> lines_;
  ParameterFindings& findings_;
  std::optional<VelmorValue> velmor_;
  std::optional<std::string> homeRefusal_;  // Velmor's refusal of the home line's value
};

}  // namespace

// Only the first velmorCount lines can become home for a keyword with a field, while hits are
// gathered from all lines. The result is in the order of the keyword table.
std::vector<KeywordLines> ScanKeywords(std::span<const std::string> lines,
                                       std::size_t velmorCount) {
  const std::span<const TrenovaKeyword> keywords = TrenovaKeywords();
  // A file names few of the keywords: only theirs are held, each at its place in `scans`.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> place(keywords.size(), kNone);
  std::vector<KeywordLines> scans;
  // Finds or creates a keyword's entry. The reference lasts only until the next entry is added, as
  // the vector may then move its contents, so callers use it at once.
  const auto scanOf = [&](std::size_t k) -> KeywordLines& {
    if (place[k] == kNone) {
      place[k] = scans.size();
      scans.emplace_back().keyword = &keywords[k];
    }
    return scans[place[k]];
  };
  std::vector<LineKeyword> found;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Velmor's reader matches a keyword at the line's start.
    if (i < velmorCount && !line.empty()) {
      for (const std::size_t k : TrenovaKeywordsStartingWith(line[0])) {
        // The first matching line stays home, and later ones are passed over. The entry is made
        // only after a match, so keywords that merely share the first letter add nothing.
        if (keywords[k].field == nullptr || (place[k] != kNone && scans[place[k]].home)) continue;
        if (compstr(line, keywords[k].keyword)) scanOf(k).home = i;
      }
    }
    ScanLineForKeywords(line, found);
    for (const LineKeyword& occurrence : found) {
      KeywordLines& scan = scanOf(occurrence.keywordIndex);
      Hit hit;
      hit.line = i;
      hit.position = occurrence.occurrence.position;
      hit.read = ReadValue(*scan.keyword, occurrence.occurrence.value);
      // Outside the set, home is the first line that begins with the keyword, even if its value
      // turns out empty or invalid.
      if (scan.keyword->field == nullptr && !scan.home && hit.position == 0) scan.home = i;
      // Taken before the push, so the size is the index this hit is about to get. Valid, empty,
      // valid gives winner 2; an empty or invalid hit never replaces an earlier winner.
      if (hit.read.Valid()) scan.winner = scan.hits.size();
      scan.hits.push_back(std::move(hit));
    }
  }
  // The pointers all lead into one keyword table, so comparing them gives table order. The indexes
  // in `place` no longer fit after this, so scanOf must not be called again.
  std::sort(scans.begin(), scans.end(),
            [](const KeywordLines& a, const KeywordLines& b) { return a.keyword < b.keyword; });
  return scans;
}

void CheckKeywordLines(const KeywordLines& scan, const TRunParameters& params,
                       std::span<const std::string> lines, ParameterFindings& findings) {
  // A keyword on no line has nothing to check.
  if (scan.hits.empty() && !scan.home) return;
  KeywordCheck(scan, params, lines, findings).Run();
}

}  // namespace velmor::check::detail
