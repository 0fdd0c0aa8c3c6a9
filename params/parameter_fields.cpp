/*
 * Describes each run parameter once, in a compile-time table, and derives from it the orders in
 * which the file styles and the record list the fields. DeclaredFields copies the table's fields
 * into a static array sorted by member address; the other accessors hand out pointers into that
 * array, so a field has one address whichever order it is reached through. FieldsInLookupOrder
 * returns to the table's order by way of FieldByKeyword, and FormattedLines and
 * FreeformWriterOrder filter or sort its result. Each list is built on its first call and then
 * reused, so no set-up call is needed.
 */
#include "params/parameter_fields.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace velmor {

ValueKind KindOf(const FieldInfo& field) {
  // The case numbers are the positions of the alternatives in FieldMember: 0 is IntMember, 1 is
  // RealMember and the rest is StringMember. Reordering the variant would still compile but return
  // wrong kinds.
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

  // Like the other column steps, this returns a changed copy and leaves the row itself alone,
  // which lets the calls chain inside a constant expression.
  constexpr Row Warns() const {
    Row row = *this;
    row.field.warns = true;
    return row;
  }
  // Sets heading and place but not onlyWith, so Under and OnlyWith may be chained in either order.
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
  // Only the pointer is stored, so the text must outlive the table; the rows pass string literals.
  constexpr Row EmptyWrittenAs(const char* text) const {
    Row row = *this;
    row.field.writerDefault = text;
    return row;
  }
};

// The outer braces build the Row, the inner ones its FieldInfo. Columns not given here keep their
// defaults, so a row without Under() sits at General, place 0, which "version" already holds, and
// the static_assert then stops the build.
constexpr Row Int(const char* name, const char* keyword, IntMember member) {
  return {{name, keyword, member, 0}};
}
constexpr Row Real(const char* name, const char* keyword, RealMember member) {
  return {{name, keyword, member, 0}};
}
constexpr Row Name(const char* name, const char* keyword, StringMember member) {
  return {{name, keyword, member, kNameCapacity}};
}
// Differs from Name only in the capacity: 200 characters instead of 30.
constexpr Row Directory(const char* name, const char* keyword, StringMember member) {
  return {{name, keyword, member, kDirectoryCapacity}};
}

// Every field, in the order the freeform reader looks its keyword up. The formatted style's
// lines are the Formatted() rows in this same order; the freeform writer puts each field at
// its place under its heading. Declared order is the struct's own (see DeclaredFields).
// A new parameter is a member of TRunParameters and a row here (the formatted style is
// closed: no new row is Formatted()) and the count 37 in the array types; the readers, the
// writers and the companion follow.
constexpr std::array<Row, 37> kTable = {{
    Real("version", "VERSION", &P::version).Under(General, 0).Formatted(),
    Real("blm", "BLM", &P::blm).Warns().Under(General, 1).Formatted(),
    Real("prop", "PROP", &P::prop).Warns().Under(General, 2).Formatted(),
    Int("iterations", "NUMITNS", &P::iterations).Warns().Under(Annealing, 0).Formatted(),
    Real("Tinit", "STARTTEMP", &P::Tinit).Warns().Under(Annealing, 1).Formatted(),
    Real("Tcool", "COOLFAC", &P::Tcool).Warns().Under(Annealing, 2).Formatted(),
    Int("Titns", "NUMTEMP", &P::Titns).Warns().Under(Annealing, 3).Formatted(),
    Int("iseed", "RANDSEED", &P::iseed).Under(General, 3).Formatted(),
    Real("outbest", "BESTSCORE", &P::outbest).Under(General, 4).Formatted(),
    Int("repeats", "NUMREPS", &P::repeats).Warns().Under(General, 5).Formatted(),
    Real("costthresh", "COSTTHRESH", &P::costthresh).Warns().Under(CostThreshold, 0).Formatted(),
    Real("tpf1", "THRESHPEN1", &P::tpf1).Under(CostThreshold, 1).Formatted(),
    Real("tpf2", "THRESHPEN2", &P::tpf2).Under(CostThreshold, 2).Formatted(),
    Int("saverun", "SAVERUN", &P::saverun).Warns().Under(SaveFiles, 1).Formatted(),
    Int("savebest", "SAVEBEST", &P::savebest).Warns().Under(SaveFiles, 2).Formatted(),
    Int("savesummary", "SAVESUMMARY", &P::savesummary).Warns().Under(SaveFiles, 3).Formatted(),
    Int("savesen", "SAVESCEN", &P::savesen).Warns().Under(SaveFiles, 4).Formatted(),
    Int("savespecies", "SAVETARGMET", &P::savespecies).Warns().Under(SaveFiles, 5).Formatted(),
    Int("savesumsoln", "SAVESUMSOLN", &P::savesumsoln).Warns().Under(SaveFiles, 6).Formatted(),
    Int("savelog", "SAVELOG", &P::savelog).Warns().Under(SaveFiles, 7),
    Int("savesnapsteps", "SAVESNAPSTEPS", &P::savesnapsteps).Warns().Under(SaveFiles, 8),
    Int("savesnapchanges", "SAVESNAPCHANGES", &P::savesnapchanges).Warns().Under(SaveFiles, 9),
    Int("savesnapfrequency", "SAVESNAPFREQUENCY", &P::savesnapfrequency)
        .Warns()
        .Under(SaveFiles, 10),
    Name("savename", "SCENNAME", &P::savename).Warns().Under(SaveFiles, 0).Formatted(),
    Directory("indir", "INPUTDIR", &P::indir)
        .Warns()
        .Under(InputFiles, 0)
        .Formatted()
        .EmptyWrittenAs("0"),
    Directory("outdir", "OUTPUTDIR", &P::outdir)
        .Warns()
        .Under(SaveFiles, 11)
        .Formatted()
        .EmptyWrittenAs("0"),
    Name("specname", "SPECNAME", &P::specname)
        .Warns()
        .Under(InputFiles, 1)
        .EmptyWrittenAs("spec.dat"),
    Name("puname", "PUNAME", &P::puname).Warns().Under(InputFiles, 2).EmptyWrittenAs("PU.dat"),
    Name("puvsprname", "PUVSPRNAME", &P::puvsprname)
        .Warns()
        .Under(InputFiles, 3)
        .EmptyWrittenAs("puvspr2.dat"),
    Name("boundaryname", "BOUNDNAME", &P::boundaryname)
        .Under(InputFiles, 4)
        .OnlyWith(FreeformSwitch::Boundary)
        .EmptyWrittenAs("boundary.dat"),
    Name("blockdefname", "BLOCKDEFNAME", &P::blockdefname)
        .Under(InputFiles, 5)
        .OnlyWith(FreeformSwitch::BlockDefinitions)
        .EmptyWrittenAs("gspec.dat"),
    Int("runopts", "RUNMODE", &P::runopts).Warns().Under(ProgramControl, 0).Formatted(),
    Int("itimptype", "ITIMPTYPE", &P::itimptype).Under(ProgramControl, 2),
    Real("misslevel", "MISSLEVEL", &P::misslevel).Warns().Under(ProgramControl, 1).Formatted(),
    Int("heurotype", "HEURTYPE", &P::heurotype).Warns().Under(ProgramControl, 3).Formatted(),
    Int("clumptype", "CLUMPTYPE", &P::clumptype).Warns().Under(ProgramControl, 4),
    Int("verbose", "VERBOSITY", &P::verbose).Warns().Under(ProgramControl, 5).Formatted(),
}};

// The address of the field's member in `record`, to compare with the others'.
const void* AddressIn(const TRunParameters& record, const FieldInfo& field) {
  // The visitor is instantiated for each of the three member pointer types; returning const void*
  // gives them one common type to compare.
  return std::visit([&](auto member) -> const void* { return &(record.*member); }, field.member);
}

// Runs at compile time over each ordered pair of rows, so a mistake in the table fails the build
// rather than a save.
constexpr bool RowsAgree() {
  std::size_t formatted = 0;
  for (const Row& a : kTable) {
    formatted += a.field.formatted;
    for (const Row& b : kTable) {
      // Compares addresses, not contents, so that a row is not reported as clashing with itself.
      if (&a == &b) continue;
      // No two fields share a place in the freeform layout.
      if (a.field.freeform.heading == b.field.freeform.heading &&
          a.field.freeform.place == b.field.freeform.place) {
        return false;
      }
    }
  }
  // FormattedLines copies these rows into an array of 26: one more would be written past its end,
  // one fewer would leave a null pointer in the last slot. Change both numbers together.
  return formatted == 26;
}
static_assert(RowsAgree(), "two fields at one freeform place, or not 26 formatted lines");

}  // namespace

const std::array<FieldInfo, 37>& DeclaredFields() {
  // Members of one access level lie in a record in the order they are declared, so their
  // addresses give the declared order without listing it a second time.
  static const std::array<FieldInfo, 37> fields = [] {
    std::array<FieldInfo, 37> declared;
    std::transform(kTable.begin(), kTable.end(), declared.begin(), [](auto& r) { return r.field; });
    // Only the addresses of this record's members matter, not their values; it is needed just
    // while sorting.
    const TRunParameters record{};
    // The table and the struct disagree in places: the table has Tinit, Tcool, Titns, while the
    // struct declares Titns first, so the sort moves Titns ahead. std::less is used because it
    // guarantees a total order over pointers, which the built-in < does not.
    std::sort(declared.begin(), declared.end(), [&](const FieldInfo& a, const FieldInfo& b) {
      return std::less<const void*>()(AddressIn(record, a), AddressIn(record, b));
    });
    return declared;
  }();
  return fields;
}

// A linear scan with an exact, case-sensitive match. The pointer refers to the static array, so
// callers may keep it but must not free it.
const FieldInfo* FieldByKeyword(const std::string& keyword) {
  for (const FieldInfo& field : DeclaredFields()) {
    if (keyword == field.keyword) return &field;
  }
  return nullptr;
}

const std::array<const FieldInfo*, 37>& FieldsInLookupOrder() {
  static const std::array<const FieldInfo*, 37> order = [] {
    std::array<const FieldInfo*, 37> fields;
    // Looking each row up again by keyword yields the pointer into DeclaredFields instead of one
    // into kTable. This relies on the keywords being distinct: with a duplicate, both rows would
    // resolve to the field declared first.
    std::transform(kTable.begin(), kTable.end(), fields.begin(),
                   [](const Row& row) { return FieldByKeyword(row.field.keyword); });
    return fields;
  }();
  return order;
}

const std::array<const FieldInfo*, 26>& FormattedLines() {
  static const std::array<const FieldInfo*, 26> lines = [] {
    std::array<const FieldInfo*, 26> formatted{};
    // copy_if keeps the relative order, so the formatted lines follow the lookup order with the
    // other fields left out. The count checked by RowsAgree makes the result fill the array
    // exactly.
    std::copy_if(FieldsInLookupOrder().begin(), FieldsInLookupOrder().end(), formatted.begin(),
                 [](const FieldInfo* field) { return field->formatted; });
    return formatted;
  }();
  return lines;
}

const std::array<const FieldInfo*, 37>& FreeformWriterOrder() {
  static const std::array<const FieldInfo*, 37> order = [] {
    std::array<const FieldInfo*, 37> fields = FieldsInLookupOrder();
    // Headings compare by their order in FreeformHeading, then places within a heading. For
    // example, savename is the 24th row of the table but has place 0 under SaveFiles, so it comes
    // before saverun at place 1. As RowsAgree rules out equal pairs, the result is unambiguous
    // although std::sort is not stable.
    std::sort(fields.begin(), fields.end(), [](const FieldInfo* a, const FieldInfo* b) {
      return std::pair(a->freeform.heading, a->freeform.place) <
             std::pair(b->freeform.heading, b->freeform.place);
    });
    return fields;
  }();
  return order;
}

}  // namespace velmor
