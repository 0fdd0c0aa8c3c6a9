#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

// What the tests expect of the field table, written out apart from the core's own table so
// that they check it rather than restate it.
namespace velmor::test {

// Every field's name and freeform keyword, in declared order.
inline constexpr std::array<std::pair<const char*, const char*>, 37> kDeclaredFields = {{
    {"version", "VERSION"},
    {"blm", "BLM"},
    {"prop", "PROP"},
    {"iterations", "NUMITNS"},
    {"Titns", "NUMTEMP"},
    {"Tinit", "STARTTEMP"},
    {"Tcool", "COOLFAC"},
    {"iseed", "RANDSEED"},
    {"repeats", "NUMREPS"},
    {"verbose", "VERBOSITY"},
    {"misslevel", "MISSLEVEL"},
    {"outbest", "BESTSCORE"},
    {"runopts", "RUNMODE"},
    {"itimptype", "ITIMPTYPE"},
    {"heurotype", "HEURTYPE"},
    {"costthresh", "COSTTHRESH"},
    {"tpf1", "THRESHPEN1"},
    {"tpf2", "THRESHPEN2"},
    {"saverun", "SAVERUN"},
    {"savebest", "SAVEBEST"},
    {"savesummary", "SAVESUMMARY"},
    {"savesen", "SAVESCEN"},
    {"savespecies", "SAVETARGMET"},
    {"savesumsoln", "SAVESUMSOLN"},
    {"savelog", "SAVELOG"},
    {"savesnapsteps", "SAVESNAPSTEPS"},
    {"savesnapchanges", "SAVESNAPCHANGES"},
    {"savesnapfrequency", "SAVESNAPFREQUENCY"},
    {"clumptype", "CLUMPTYPE"},
    {"savename", "SCENNAME"},
    {"indir", "INPUTDIR"},
    {"outdir", "OUTPUTDIR"},
    {"specname", "SPECNAME"},
    {"puname", "PUNAME"},
    {"puvsprname", "PUVSPRNAME"},
    {"boundaryname", "BOUNDNAME"},
    {"blockdefname", "BLOCKDEFNAME"},
}};

// The 29 keywords whose miss a freeform read reports, in lookup order.
inline const std::vector<std::string> kWarningKeywords = {"BLM",
                                                          "PROP",
                                                          "NUMITNS",
                                                          "STARTTEMP",
                                                          "COOLFAC",
                                                          "NUMTEMP",
                                                          "NUMREPS",
                                                          "COSTTHRESH",
                                                          "SAVERUN",
                                                          "SAVEBEST",
                                                          "SAVESUMMARY",
                                                          "SAVESCEN",
                                                          "SAVETARGMET",
                                                          "SAVESUMSOLN",
                                                          "SAVELOG",
                                                          "SAVESNAPSTEPS",
                                                          "SAVESNAPCHANGES",
                                                          "SAVESNAPFREQUENCY",
                                                          "SCENNAME",
                                                          "INPUTDIR",
                                                          "OUTPUTDIR",
                                                          "SPECNAME",
                                                          "PUNAME",
                                                          "PUVSPRNAME",
                                                          "RUNMODE",
                                                          "MISSLEVEL",
                                                          "HEURTYPE",
                                                          "CLUMPTYPE",
                                                          "VERBOSITY"};

}  // namespace velmor::test
