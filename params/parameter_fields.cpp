#include "params/parameter_fields.h"

#include <cstring>

namespace velmor {

ValueKind KindOf(const FieldInfo& field) {
  switch (field.member.index()) {
    case 0:
      return ValueKind::Integer;
    case 1:
      return ValueKind::Real;
    default:
      return ValueKind::String;
  }
}

namespace {

using P = TRunParameters;

constexpr FieldInfo Int(const char* name, const char* keyword, IntMember member) {
  return {name, keyword, member, 0};
}
constexpr FieldInfo Real(const char* name, const char* keyword, RealMember member) {
  return {name, keyword, member, 0};
}
constexpr FieldInfo Text(const char* name, const char* keyword, StringMember member,
                         std::size_t capacity) {
  return {name, keyword, member, capacity};
}

const std::array<FieldInfo, 37> kFields = {{
    Real("version", "VERSION", &P::version),
    Real("blm", "BLM", &P::blm),
    Real("prop", "PROP", &P::prop),
    Int("iterations", "NUMITNS", &P::iterations),
    Int("Titns", "NUMTEMP", &P::Titns),
    Real("Tinit", "STARTTEMP", &P::Tinit),
    Real("Tcool", "COOLFAC", &P::Tcool),
    Int("iseed", "RANDSEED", &P::iseed),
    Int("repeats", "NUMREPS", &P::repeats),
    Int("verbose", "VERBOSITY", &P::verbose),
    Real("misslevel", "MISSLEVEL", &P::misslevel),
    Real("outbest", "BESTSCORE", &P::outbest),
    Int("runopts", "RUNMODE", &P::runopts),
    Int("itimptype", "ITIMPTYPE", &P::itimptype),
    Int("heurotype", "HEURTYPE", &P::heurotype),
    Real("costthresh", "COSTTHRESH", &P::costthresh),
    Real("tpf1", "THRESHPEN1", &P::tpf1),
    Real("tpf2", "THRESHPEN2", &P::tpf2),
    Int("saverun", "SAVERUN", &P::saverun),
    Int("savebest", "SAVEBEST", &P::savebest),
    Int("savesummary", "SAVESUMMARY", &P::savesummary),
    Int("savesen", "SAVESCEN", &P::savesen),
    Int("savespecies", "SAVETARGMET", &P::savespecies),
    Int("savesumsoln", "SAVESUMSOLN", &P::savesumsoln),
    Int("savelog", "SAVELOG", &P::savelog),
    Int("savesnapsteps", "SAVESNAPSTEPS", &P::savesnapsteps),
    Int("savesnapchanges", "SAVESNAPCHANGES", &P::savesnapchanges),
    Int("savesnapfrequency", "SAVESNAPFREQUENCY", &P::savesnapfrequency),
    Int("clumptype", "CLUMPTYPE", &P::clumptype),
    Text("savename", "SCENNAME", &P::savename, kNameCapacity),
    Text("indir", "INPUTDIR", &P::indir, kDirectoryCapacity),
    Text("outdir", "OUTPUTDIR", &P::outdir, kDirectoryCapacity),
    Text("specname", "SPECNAME", &P::specname, kNameCapacity),
    Text("puname", "PUNAME", &P::puname, kNameCapacity),
    Text("puvsprname", "PUVSPRNAME", &P::puvsprname, kNameCapacity),
    Text("boundaryname", "BOUNDNAME", &P::boundaryname, kNameCapacity),
    Text("blockdefname", "BLOCKDEFNAME", &P::blockdefname, kNameCapacity),
}};

}  // namespace

const std::array<FieldInfo, 37>& DeclaredFields() {
  return kFields;
}

const FieldInfo* FieldByKeyword(const std::string& keyword) {
  for (const FieldInfo& field : kFields) {
    if (keyword == field.keyword) return &field;
  }
  return nullptr;
}

}  // namespace velmor
