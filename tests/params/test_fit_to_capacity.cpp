#include <gtest/gtest.h>

#include <string>

#include "params/run_parameters.h"
#include "params/value_text.h"

namespace velmor {
namespace {

TEST(FitToCapacity, CutsAsciiToItsCapacity) {
  const std::string name35 = "abcdefghijklmnopqrstuvwxyz012345678";
  EXPECT_EQ(FitToCapacity(name35, kNameCapacity), name35.substr(0, 30));
  const std::string dir200(200, 'd');
  EXPECT_EQ(FitToCapacity(dir200, kDirectoryCapacity), dir200);
  EXPECT_EQ(FitToCapacity(dir200 + "x", kDirectoryCapacity), dir200);
  EXPECT_EQ(FitToCapacity("", kNameCapacity), "");
  EXPECT_EQ(FitToCapacity(" In ner  Case ", kNameCapacity), " In ner  Case ");
}

struct Utf8Case {
  std::string text;
  std::size_t capacity;
  std::string kept;
};

class FitToCapacityUtf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(FitToCapacityUtf8Test, CountsCharactersAndNeverSplitsASequence) {
  EXPECT_EQ(FitToCapacity(GetParam().text, GetParam().capacity), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FitToCapacityUtf8Test,
    testing::Values(
        // Two-, three- and four-byte characters each count once.
        Utf8Case{"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
        Utf8Case{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC", 2, "\xE2\x82\xAC\xE2\x82\xAC"},
        Utf8Case{"a\xF0\x9F\x8C\xB3"
                 "b",
                 2, "a\xF0\x9F\x8C\xB3"},
        Utf8Case{std::string(29, 'a') + "\xC3\xB6"
                                        "b",
                 30, std::string(29, 'a') + "\xC3\xB6"},
        // Latin-1 bytes are no UTF-8 sequence: each is a character of its own.
        Utf8Case{"\xE9t\xE9", 2, "\xE9t"}, Utf8Case{"\xE9\xE8\xE7\xE0", 3, "\xE9\xE8\xE7"},
        // A truncated sequence, a lone continuation byte, an overlong form and a surrogate
        // count byte by byte.
        Utf8Case{"\xE2\x82", 1, "\xE2"},
        Utf8Case{"\x80\x80"
                 "a",
                 2, "\x80\x80"},
        Utf8Case{"\xC0\xAF", 1, "\xC0"}, Utf8Case{"\xED\xA0\x80", 1, "\xED"},
        Utf8Case{"\xF4\x90\x80\x80", 2, "\xF4\x90"}, Utf8Case{"abc", 0, ""}));

}  // namespace
}  // namespace velmor
