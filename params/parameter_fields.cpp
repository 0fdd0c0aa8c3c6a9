/*
 * Holds the table that describes the run parameters field by field, and serves it in the orders
 * the readers and writers need. Small constexpr builders start a row and chain properties onto it,
 * and static assertions check the result at compile time. At run time DeclaredFields copies the
 * rows into one static array sorted by member address. FieldByKeyword searches that array, and the
 * lookup, formatted and writer orders are static arrays of pointers into it, so a field has one
 * address whichever order it is reached through. Each array is built on first use and stays
 * unchanged afterwards.
 */
#include "params/parameter_fields.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace velmor {

// Relies on the order of alternatives in FieldMember: index 0 is IntMember, 1 is RealMember, 2 is
// StringMember. Reordering the variant would still compile but give wrong kinds, and a fourth
// alternative would fall into the default and pass for a String.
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
using enum FreeformHeading;

// A row of the table, built column by column so that each column says what it is.
struct Row {
  FieldInfo field;

  // Like the modifiers below, this changes a copy and returns it, so calls chain inside a constant
  // expression. The returned row has to be used, because the row it was called on stays as it was.
  constexpr Row Warns() const {
    Row row = *this;
    row.field.warns = true;
    return row;
  }
  // Sets heading and place separately rather than replacing the whole freeform member, so an
  // OnlyWith earlier in the chain survives. Places must differ under one heading; a gap between
  // them does not disturb the writer's sort.
  constexpr Row Under(FreeformHeading heading, int place) const {
    Row row = *this;
    row.field.freeform.heading = heading;
    row.field.freeform.place = place;
    return row;
  }
  constexpr Row OnlyWith(FreeformSwitch onlyWith) const {
    Row row = *this;
    row.field.freeform.onlyWith = onlyWith;
    return row;
  }
  constexpr Row Formatted() const {
    Row row = *this;
    row.field.formatted = true;
    return row;
  }
  // Stores the pointer, not the characters, so the text must outlive the table, as a string
  // literal does. The same goes for the names, keywords and messages in a row.
  constexpr Row EmptyWrittenAs(const char* text) const {
    Row row = *this;
    row.field.writerDefault = text;
    return row;
  }
  constexpr Row NotReadByTrenova() const {
    Row row = *this;
    row.field.trenovaReads = false;
    return row;
  }
  constexpr Row Required() const {
    Row row = *this;
    row.field.required = true;
    return row;
  }
  constexpr Row Wide() const {
    Row row = *this;
    row.field.wide = true;
    return row;
  }
  // Replaces the whole range, which puts warningOnly back to false. OutOfRangeOnlyWarns therefore
  // has to follow Between or AtLeast in a chain, as it does for blm, whose range ends up as 0 to
  // infinity with a warning only.
  constexpr Row Between(double low, double high, const char* why) const {
    Row row = *this;
    row.field.range = {low, high, why};
    return row;
  }
  constexpr Row AtLeast(double low, const char* why) const {
    return Between(low, std::numeric_limits<double>::infinity(), why);
  }
  constexpr Row OutOfRangeOnlyWarns() const {
    Row row = *this;
    row.field.range.warningOnly = true;
    return row;
  }
  constexpr Row SaveSwitch() const { return Between(0, 3, "a save switch is 0 (off) to 3"); }
  // Independent of the range the run check uses, so the two can differ. For repeats the range
  // starts at 1 but the floor is 0: a value of 0 passes the floor and still lies outside the
  // range, while -1 fails both.
  constexpr Row SaveRefusesBelow(double low, const char* refusal) const {
    Row row = *this;
    row.field.saveFloor = {low, refusal};
    return row;
  }
};

// The inner braces fill the first four members of FieldInfo by position: name, keyword, member,
// capacity. Reordering those members would break the four builders here; the later members start
// from their default initialisers. The type of the member pointer selects the variant alternative,
// and so the field's kind.
constexpr Row Int(const char* name, const char* keyword, IntMember member) {
  return {{name, keyword, member, 0}};
}
constexpr Row Real(const char* name, const char* keyword, RealMember member) {
  return {{name, keyword, member, 0}};
}
constexpr Row Name(const char* name, const char* keyword, StringMember member) {
  return {{name, keyword, member, kNameCapacity}};
}
constexpr Row Directory(const char* name, const char* keyword, StringMember member) {
  return {{name, keyword, member, kDirectoryCapacity}};
}

// Every field, in the order the freeform reader looks its keyword up. The formatted style's
// lines are the Formatted() rows in this same order; the freeform writer puts each field at
// its place under its heading. Declared order is the struct's own (see DeclaredFields).
// A new parameter is a member of TRunParameters and a row here (the formatted style is
// closed: no new row is Formatted()); the readers, the writers, the run check's knowledge of
// Trenova, the save checks and the companion follow.
constexpr auto kTable = std::to_array<Row>({
    Real("version", "VERSION", &P::version).Under(General, 0).Formatted(),
    Real("blm", "BLM", &P::blm)
        .Warns()
        .Under(General, 1)
        .Formatted()
        .AtLeast(0,
                 "a negative boundary modifier rewards fragmentation, and Velmor's save "
                 "refuses it")
        .OutOfRangeOnlyWarns()
        .SaveRefusesBelow(0, "Boundary modifier must be greater than or equal to 0"),
    Real("prop", "PROP", &P::prop)
        .Warns()
        .Under(General, 2)
        .Formatted()
        .Between(0, 1, "the starting proportion of planning units is 0 to 1"),
    Int("iterations", "NUMITNS", &P::iterations)
        .Warns()
        .Under(Annealing, 0)
        .Formatted()
        .Wide()
        .SaveRefusesBelow(0, "Number of Iterations must be an integer 0 or greater"),
    Real("Tinit", "STARTTEMP", &P::Tinit).Warns().Under(Annealing, 1).Formatted(),
    Real("Tcool", "COOLFAC", &P::Tcool).Warns().Under(Annealing, 2).Formatted(),
    Int("Titns", "NUMTEMP", &P::Titns).Warns().Under(Annealing, 3).Formatted().Wide(),
    Int("iseed", "RANDSEED", &P::iseed).Under(General, 3).Formatted().Required(),
    Real("outbest", "BESTSCORE", &P::outbest).Under(General, 4).Formatted().NotReadByTrenova(),
    Int("repeats", "NUMREPS", &P::repeats)
        .Warns()
        .Under(General, 5)
        .Formatted()
        .Wide()
        .AtLeast(1, "Trenova makes no run with fewer than 1 repeat")
        .SaveRefusesBelow(0, "repeat runs should be at least 0"),
    Real("costthresh", "COSTTHRESH", &P::costthresh).Warns().Under(CostThreshold, 0).Formatted(),
    Real("tpf1", "THRESHPEN1", &P::tpf1).Under(CostThreshold, 1).Formatted(),
    Real("tpf2", "THRESHPEN2", &P::tpf2).Under(CostThreshold, 2).Formatted(),
    Int("saverun", "SAVERUN", &P::saverun).Warns().Under(SaveFiles, 1).Formatted().SaveSwitch(),
    Int("savebest", "SAVEBEST", &P::savebest).Warns().Under(SaveFiles, 2).Formatted().SaveSwitch(),
    Int("savesummary", "SAVESUMMARY", &P::savesummary)
        .Warns()
        .Under(SaveFiles, 3)
        .Formatted()
        .SaveSwitch(),
    Int("savesen", "SAVESCEN", &P::savesen).Warns().Under(SaveFiles, 4).Formatted().SaveSwitch(),
    Int("savespecies", "SAVETARGMET", &P::savespecies)
        .Warns()
        .Under(SaveFiles, 5)
        .Formatted()
        .SaveSwitch(),
    Int("savesumsoln", "SAVESUMSOLN", &P::savesumsoln)
        .Warns()
        .Under(SaveFiles, 6)
        .Formatted()
        .SaveSwitch(),
    Int("savelog", "SAVELOG", &P::savelog).Warns().Under(SaveFiles, 7).SaveSwitch(),
    Int("savesnapsteps", "SAVESNAPSTEPS", &P::savesnapsteps)
        .Warns()
        .Under(SaveFiles, 8)
        .SaveSwitch(),
    Int("savesnapchanges", "SAVESNAPCHANGES", &P::savesnapchanges)
        .Warns()
        .Under(SaveFiles, 9)
        .SaveSwitch(),
    // A count, not a switch.
    Int("savesnapfrequency", "SAVESNAPFREQUENCY", &P::savesnapfrequency)
        .Warns()
        .Under(SaveFiles, 10),
    Name("savename", "SCENNAME", &P::savename).Warns().Under(SaveFiles, 0).Formatted(),
    Directory("indir", "INPUTDIR", &P::indir)
        .Warns()
        .Under(InputFiles, 0)
        .Formatted()
        .EmptyWrittenAs("0")
        .Required(),
    Directory("outdir", "OUTPUTDIR", &P::outdir)
        .Warns()
        .Under(SaveFiles, 11)
        .Formatted()
        .EmptyWrittenAs("0")
        .Required(),
    Name("specname", "SPECNAME", &P::specname)
        .Warns()
        .Under(InputFiles, 1)
        .EmptyWrittenAs("spec.dat")
        .Required(),
    Name("puname", "PUNAME", &P::puname)
        .Warns()
        .Under(InputFiles, 2)
        .EmptyWrittenAs("PU.dat")
        .Required(),
    Name("puvsprname", "PUVSPRNAME", &P::puvsprname)
        .Warns()
        .Under(InputFiles, 3)
        .EmptyWrittenAs("puvspr2.dat")
        .Required(),
    Name("boundaryname", "BOUNDNAME", &P::boundaryname)
        .Under(InputFiles, 4)
        .OnlyWith(FreeformSwitch::Boundary)
        .EmptyWrittenAs("boundary.dat"),
    Name("blockdefname", "BLOCKDEFNAME", &P::blockdefname)
        .Under(InputFiles, 5)
        .OnlyWith(FreeformSwitch::BlockDefinitions)
        .EmptyWrittenAs("gspec.dat"),
    Int("runopts", "RUNMODE", &P::runopts).Warns().Under(ProgramControl, 0).Formatted().Required(),
    Int("itimptype", "ITIMPTYPE", &P::itimptype)
        .Under(ProgramControl, 2)
        .Between(0, 3, "Trenova's iterative improvement types are 0 to 3"),
    Real("misslevel", "MISSLEVEL", &P::misslevel)
        .Warns()
        .Under(ProgramControl, 1)
        .Formatted()
        .Between(0, 1, "the species missing level is a fraction, 0 to 1"),
    Int("heurotype", "HEURTYPE", &P::heurotype)
        .Warns()
        .Under(ProgramControl, 3)
        .Formatted()
        .Between(-1, 7, "Trenova's heuristics are -1 (none) to 7"),
    Int("clumptype", "CLUMPTYPE", &P::clumptype)
        .Warns()
        .Under(ProgramControl, 4)
        .Between(0, 2, "Trenova's clumping rules are 0 to 2"),
    Int("verbose", "VERBOSITY", &P::verbose)
        .Warns()
        .Under(ProgramControl, 5)
        .Formatted()
        .Between(0, 3, "Trenova's screen output levels are 0 to 3"),
});
// The freeform reader keeps a bit a keyword in one 64-bit word.
static_assert(kTable.size() <= 64, "more fields than the freeform reader's bit sets hold");

// The address of the field's member in `record`, to compare with the others'.
const void* AddressIn(const TRunParameters& record, const FieldInfo& field) {
  // The three alternatives yield pointers to different types, and std::visit needs one result
  // type, hence the explicit const void* return.
  return std::visit([&](auto member) -> const void* { return &(record.*member); }, field.member);
}

// Runs at compile time, comparing each row with the others. A unique heading and place leaves the
// writer's sort no ties to settle, and the formatted count has to match the fixed array in
// FormattedLines.
constexpr bool RowsAgree() {
  std::size_t formatted = 0;
  for (const Row& a : kTable) {
    formatted += a.field.formatted;
    for (const Row& b : kTable) {
      // Rows are told apart by address; without this a row would clash with itself and the check
      // would fail for any table.
      if (&a == &b) continue;
      // No two fields share a place in the freeform layout.
      if (a.field.freeform.heading == b.field.freeform.heading &&
          a.field.freeform.place == b.field.freeform.place) {
        return false;
      }
    }
  }
  return formatted == 26;
}
static_assert(RowsAgree(), "two fields at one freeform place, or not 26 formatted lines");

}  // namespace

// The span and the pointers taken from it stay valid until the program's statics are destroyed,
// because the array is a function-local static. Callers may keep them.
std::span<const FieldInfo> DeclaredFields() {
  // Members of one access level lie in a record in the order they are declared, so their
  // addresses give the declared order without listing it a second time.
  static const std::array<FieldInfo, kTable.size()> fields = [] {
    std::array<FieldInfo, kTable.size()> declared;
    std::transform(kTable.begin(), kTable.end(), declared.begin(), [](auto& r) { return r.field; });
    // Serves only as a layout to measure: its members' addresses are compared and their values are
    // not read.
    const TRunParameters record{};
    // std::less on pointers guarantees a strict total order, which std::sort requires.
    std::sort(declared.begin(), declared.end(), [&](const FieldInfo& a, const FieldInfo& b) {
      return std::less<const void*>()(AddressIn(record, a), AddressIn(record, b));
    });
    return declared;
  }();
  return fields;
}

// Compares the characters exactly, case included, so "blm" does not find "BLM". The first match in
// declared order wins, so keywords must differ between rows. An unknown or empty keyword gives
// nullptr.
const FieldInfo* FieldByKeyword(const std::string& keyword) {
  for (const FieldInfo& field : DeclaredFields()) {
    if (keyword == field.keyword) return &field;
  }
  return nullptr;
}

// Keeps the order of kTable but points at the entries of DeclaredFields, found again by keyword.
// ReadFreeform pairs position i here with the i-th value part of an in-memory file, so moving a
// row moves both what is looked up and what it is paired with.
std::span<const FieldInfo* const> FieldsInLookupOrder() {
  static const std::array<const FieldInfo*, kTable.size()> order = [] {
    std::array<const FieldInfo*, kTable.size()> fields;
    std::transform(kTable.begin(), kTable.end(), fields.begin(),
                   [](const Row& row) { return FieldByKeyword(row.field.keyword); });
    return fields;
  }();
  return order;
}

const std::array<const FieldInfo*, 26>& FormattedLines() {
  static const std::array<const FieldInfo*, 26> lines = [] {
    // std::copy_if does not check the room in its destination: a 27th formatted row would be
    // written past the end, and a missing one would leave a null pointer. The count in RowsAgree
    // rules out both.
    std::array<const FieldInfo*, 26> formatted{};
    std::copy_if(FieldsInLookupOrder().begin(), FieldsInLookupOrder().end(), formatted.begin(),
                 [](const FieldInfo* field) { return field->formatted; });
    return formatted;
  }();
  return lines;
}

// Sorts by heading first, in the order FreeformHeading declares them, then by place. So savename,
// at place 0 under SaveFiles, comes before saverun at place 1, though the table lists it later.
std::span<const FieldInfo* const> FreeformWriterOrder() {
  static const std::array<const FieldInfo*, kTable.size()> order = [] {
    std::array<const FieldInfo*, kTable.size()> fields;
    std::copy(FieldsInLookupOrder().begin(), FieldsInLookupOrder().end(), fields.begin());
    std::sort(fields.begin(), fields.end(), [](const FieldInfo* a, const FieldInfo* b) {
      return std::pair(a->freeform.heading, a->freeform.place) <
             std::pair(b->freeform.heading, b->freeform.place);
    });
    return fields;
  }();
  return order;
}

}  // namespace velmor
