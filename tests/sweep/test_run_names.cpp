/*
 * Checks that SPF and the declared fields other than SCENNAME get non-empty short names, and
 * gathers those names in one set, where a failed insert shows a name used twice.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "params/parameter_fields.h"
#include "sweep/run_names.h"

namespace {

using velmor::sweep::ShortKeyword;

TEST(RunNames, EveryKeywordASweepTakesHasItsOwnShortName) {
  std::set<std::string> seen{std::string(ShortKeyword("SPF"))};
  for (const velmor::FieldInfo& field : velmor::DeclaredFields()) {
    if (std::string(field.keyword) == "SCENNAME") continue;
    const std::string shortName(ShortKeyword(field.keyword));
    EXPECT_FALSE(shortName.empty()) << field.keyword;
    EXPECT_TRUE(seen.insert(shortName).second) << field.keyword << ": " << shortName;
  }
}

}  // namespace
