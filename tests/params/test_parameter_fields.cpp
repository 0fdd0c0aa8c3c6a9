/*
 * Checks the table that ties each run parameter's name and keyword to a member pointer and a
 * capacity. The tests compare it with an expected list, write and read a TRunParameters through
 * its member pointers, and look entries up by keyword. KindOf must be consulted before std::get,
 * because asking the variant for the wrong pointer type throws.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "params/parameter_fields.h"
#include "params/run_parameters.h"
#include "tests/support/expected_fields.h"

namespace velmor {
namespace {

// Both tables are walked with one index, so a field added or moved in one needs the same change at
// the same position in the other.
TEST(ParameterFields, ListsTheFieldsInDeclaredOrderWithTheirKeywords) {
  const auto& fields = DeclaredFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_STREQ(fields[i].name, test::kDeclaredFields[i].first) << i;
    EXPECT_STREQ(fields[i].keyword, test::kDeclaredFields[i].second) << i;
  }
}

// Writes a distinct value through every member pointer: a field listed twice, or one
// pointing at the wrong member, shows up as a set that differs from the expected one.
TEST(ParameterFields, MembersReachEveryFieldOnceWithItsKindAndCapacity) {
  TRunParameters set;
  int n = 0;
  std::set<std::string> strings;
  for (const FieldInfo& field : DeclaredFields()) {
    ++n;
    switch (KindOf(field)) {
      case ValueKind::Integer:
        // The number stored is the field's position in the declared order, counted from 1; reals
        // get an extra half.
        set.*std::get<IntMember>(field.member) = n;
        EXPECT_EQ(field.capacity, 0u);
        break;
      case ValueKind::Real:
        set.*std::get<RealMember>(field.member) = n + 0.5;
        EXPECT_EQ(field.capacity, 0u);
        break;
      case ValueKind::String:
        set.*std::get<StringMember>(field.member) = field.name;
        strings.insert(field.name);
        break;
    }
  }
  // These literals are therefore positions: version is the first field, hence 1 + 0.5, and
  // clumptype is the 29th. Inserting a field shifts the values of those after it.
  EXPECT_EQ(set.version, 1.5);
  EXPECT_EQ(set.iterations, 4);
  EXPECT_EQ(set.Titns, 5);
  EXPECT_EQ(set.savesen, 22);
  EXPECT_EQ(set.clumptype, 29);
  EXPECT_EQ(set.savename, "savename");
  EXPECT_EQ(set.blockdefname, "blockdefname");
  EXPECT_EQ(strings.size(), 8u);
  // The same numbering applied to a fresh set must compare equal to the first.
  TRunParameters again;
  n = 0;
  for (const FieldInfo& field : DeclaredFields()) {
    ++n;
    if (KindOf(field) == ValueKind::Integer) again.*std::get<IntMember>(field.member) = n;
    if (KindOf(field) == ValueKind::Real) again.*std::get<RealMember>(field.member) = n + 0.5;
    if (KindOf(field) == ValueKind::String) {
      again.*std::get<StringMember>(field.member) = field.name;
    }
  }
  EXPECT_EQ(set, again);
  // Each field holds its own value: no two members alias.
  std::set<double> numbers = {set.version,   set.blm,     set.prop,       set.Tinit, set.Tcool,
                              set.misslevel, set.outbest, set.costthresh, set.tpf1,  set.tpf2};
  // A std::set drops duplicates, so ten entries mean that ten members hold ten different values.
  EXPECT_EQ(numbers.size(), 10u);
}

TEST(ParameterFields, NamesAndDirectoriesHaveTheirCapacities) {
  for (const FieldInfo& field : DeclaredFields()) {
    if (KindOf(field) != ValueKind::String) continue;
    const std::string name = field.name;
    const bool directory = name == "indir" || name == "outdir";
    // Only the two directory fields get the longer capacity; a new string field is expected to
    // have the name capacity unless it is added to the condition above.
    EXPECT_EQ(field.capacity, directory ? kDirectoryCapacity : kNameCapacity) << name;
  }
  EXPECT_EQ(kNameCapacity, 30u);
  EXPECT_EQ(kDirectoryCapacity, 200u);
}

TEST(ParameterFields, FindsAFieldByItsExactKeyword) {
  const FieldInfo* field = FieldByKeyword("SAVETARGMET");
  ASSERT_NE(field, nullptr);
  EXPECT_STREQ(field->name, "savespecies");
  EXPECT_EQ(std::get<IntMember>(field->member), &TRunParameters::savespecies);
  ASSERT_NE(FieldByKeyword("SCENNAME"), nullptr);
  EXPECT_STREQ(FieldByKeyword("SCENNAME")->name, "savename");
  // Comparing addresses shows that the lookup returns the table's own entry rather than a copy,
  // and that no keyword is repeated, since a repeat would find the same entry twice.
  for (const FieldInfo& f : DeclaredFields()) EXPECT_EQ(FieldByKeyword(f.keyword), &f);
  // The match is case-sensitive and covers the whole keyword: other case, a trailing blank, a mere
  // prefix and empty text each give null.
  EXPECT_EQ(FieldByKeyword("blm"), nullptr);
  EXPECT_EQ(FieldByKeyword("BLM "), nullptr);
  EXPECT_EQ(FieldByKeyword("SAVE"), nullptr);
  EXPECT_EQ(FieldByKeyword(""), nullptr);
}

// The loop follows the table, so a newly declared field is checked without a change here.
TEST(RunParameters, InitialSetIsAllZeroAndEmpty) {
  const TRunParameters set{};
  EXPECT_EQ(set.runopts, 0);
  for (const FieldInfo& field : DeclaredFields()) {
    switch (KindOf(field)) {
      case ValueKind::Integer:
        EXPECT_EQ(set.*std::get<IntMember>(field.member), 0) << field.name;
        break;
      case ValueKind::Real:
        EXPECT_EQ(set.*std::get<RealMember>(field.member), 0.0) << field.name;
        break;
      case ValueKind::String:
        EXPECT_TRUE((set.*std::get<StringMember>(field.member)).empty()) << field.name;
        break;
    }
  }
}

}  // namespace
}  // namespace velmor
