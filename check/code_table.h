#pragma once

// The check's codes, one row each, in the order of the report: the enumerator, the code's
// name, its default severity, what it finds and the severities it takes. The enum, the names
// and the README's table of codes follow from these rows (a test holds the README to them).
// The texts are the README's, in its Markdown.
#define VELMOR_CHECK_CODES(ROW)                                                                    \
  ROW(KeywordElsewhere, "keyword-elsewhere", Error,                                                \
      "a line that is no keyword line to Velmor but one to Trenova (a note that mentions `BLM`, "  \
      "`  BLM 10`, `out_BLM_10`)",                                                                 \
      "error where it stops the run or its value wins, warning where a later line wins or the "    \
      "value agrees")                                                                              \
  ROW(KeywordRepeated, "keyword-repeated", Error,                                                  \
      "a keyword given again; Trenova takes the last line that reads",                             \
      "error where the last differs from Velmor's, else warning")                                  \
  ROW(KeywordUnknown, "keyword-unknown", Warning,                                                  \
      "a keyword in lower case or misspelt, which Trenova ignores without a word", "warning")      \
  ROW(KeywordDefault, "keyword-default", Error,                                                    \
      "NUMREPS missing (no run at all, exit 0), NUMITNS missing while the run mode anneals (no "   \
      "annealing), naming the line likely meant",                                                  \
      "error")                                                                                     \
  ROW(ValueMisread, "value-misread", Error,                                                        \
      "a value Trenova reads otherwise than Velmor (`NUMITNS 1e4` reads 1, `PROP 0,5` reads 0) "   \
      "or cannot read",                                                                            \
      "error; warning where Trenova reads it as written and only Velmor cannot (`NUMITNS "         \
      "3000000000`, `VERSION 4.0.6`)")                                                             \
  ROW(ValueEmpty, "value-empty", Warning, "a keyword without a value, which Trenova ignores",      \
      "warning")                                                                                   \
  ROW(RequiredMissing, "required-missing", Error,                                                  \
      "RANDSEED, INPUTDIR, OUTPUTDIR, PUNAME, SPECNAME, PUVSPRNAME or RUNMODE missing, or "        \
      "PENALTYNAME where the run mode reads penalties from a file",                                \
      "error")                                                                                     \
  ROW(ValueRange, "value-range", Error,                                                            \
      "a value Trenova cannot use as meant: NUMTEMP above NUMITNS, COOLFAC 0, a negative "         \
      "STARTTEMP other than -1 and -2, a RUNMODE Trenova does not know",                           \
      "error; warning where only Velmor's save objects (a negative BLM, a negative NUMITNS "       \
      "without annealing) or for RUNMODE 7 to 18, which the window cannot show")                   \
  ROW(FormattedStyle, "formatted-style", Error,                                                    \
      "a file in the formatted style, which Trenova 4 cannot read", "error")                       \
  ROW(LineEnds, "line-ends", Error,                                                                \
      "a parameter or input file whose lines end in CR alone (one line to Trenova), a line of a "  \
      "CR LF input file that holds only a CR, the last record of a CR LF input file without a "    \
      "line end (its last value reads as empty)",                                                  \
      "error")                                                                                     \
  ROW(TrenovaFault, "trenova-fault", Error,                                                        \
      "Trenova 4's own faults on valid-looking input: `target2` or `sepnum` above 0 (a crash), "   \
      "SAVELOG on (its log miscounts; with an input error that names a file, a likely crash: "     \
      "then an error), a trace file under a doubled OUTPUTDIR, no planning units, `nan` or `inf` " \
      "(nan scores), subnormal amounts, RUNMODE 3 (seen never to end), probability targets, "      \
      "records of amount 0 for a feature with `targetocc` (they count as occurrences)",            \
      "error; warning for SAVELOG alone, RUNMODE 3, probability targets and occurrences of "       \
      "amount 0")                                                                                  \
  ROW(DirMissing, "dir-missing", Error,                                                            \
      "INPUTDIR, OUTPUTDIR or SCENNAME's folder missing (with SAVELOG on, a missing OUTPUTDIR "    \
      "stops the run at once, at its log)",                                                        \
      "error")                                                                                     \
  ROW(DirNotWritable, "dir-not-writable", Error, "OUTPUTDIR where a file cannot be made", "error") \
  ROW(FileMissing, "file-missing", Error,                                                          \
      "an input file that is not there or cannot be read (the species-order and penalty files "    \
      "included)",                                                                                 \
      "error; warning for a boundary file (the run goes on without boundaries)")                   \
  ROW(Header, "header", Error,                                                                     \
      "a header Trenova cannot read: a name twice, a required column missing, an empty name "      \
      "before other names (every value moves one column left; empty names at the end, from a "     \
      "delimiter that ends every line, do no harm), a UTF-8 byte-order mark at the file's start "  \
      "(part of the first name), a block definition file without spf where the species file has "  \
      "none either",                                                                               \
      "error; warning for a name Trenova does not know (a byte-order mark before one too), a "     \
      "prob column that LF line ends hide, a positional file whose names tell another order")      \
  ROW(Record, "record", Error,                                                                     \
      "a record that does not read, is short, holds more values than the header has names "        \
      "(values shift), a line of delimiters only (a spreadsheet's padding), a first line of "      \
      "numbers in the planning unit versus species file (lost as the header), an empty line in a " \
      "block definition file",                                                                     \
      "error; warning for a status above 3 (locks the unit out) and a unit paired with itself "    \
      "with ASYMMETRICCONNECTIVITY on")                                                            \
  ROW(IdDuplicate, "id-duplicate", Error,                                                          \
      "a planning unit or species id given twice, a species–unit pair given twice anywhere in "  \
      "the file (both lines named), a boundary pair given twice (in the other order only with "    \
      "another length or with ASYMMETRICCONNECTIVITY on: an adjacency table's pairs in both "      \
      "orders with the same length are folded as meant)",                                          \
      "error; warning for a boundary pair repeated in the same order with the same length in "     \
      "symmetric mode")                                                                            \
  ROW(IdUnknown, "id-unknown", Error,                                                              \
      "an id that the planning unit or species file lacks: in the planning unit versus species "   \
      "file (wrong results or a crash), the species-order file (a crash), a boundary (the run "    \
      "stops), the penalty file (it overwrites the first species' penalty)",                       \
      "error")                                                                                     \
  ROW(SpeciesOrder, "species-order", Error,                                                        \
      "a species whose pairs or amounts in the MATRIXSPORDERNAME file differ from the planning "   \
      "unit versus species file (its penalty changes)",                                            \
      "error")                                                                                     \
  ROW(RunEndless, "run-endless", Error,                                                            \
      "every planning unit locked (status 2 or 3) while the run mode anneals: the run never ends", \
      "error")                                                                                     \
  ROW(TargetNone, "target-none", Error,                                                            \
      "a species file with none of target, prop and targetocc, and no block definition file "      \
      "that gives them: every target is 0, and every run selects nothing",                         \
      "error")                                                                                     \
  ROW(TargetUnreachable, "target-unreachable", Warning,                                            \
      "a feature that can never meet its target: no record, a target above what the units not "    \
      "locked out hold, a `prop` above 1; one line a feature",                                     \
      "warning")
