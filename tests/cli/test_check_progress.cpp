/*
 * Tests the progress line of a check against a string stream and a clock that the test moves by
 * hand, so no test has to wait.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/check_progress.h"

namespace velmor::cli {
namespace {

using Clock = CheckProgressLine::Clock;
using std::chrono::milliseconds;

TEST(CheckProgressLine, ShowsOnlyAfterHalfASecondAndClearsItsLine) {
  std::ostringstream terminal;
  Clock::time_point now{};
  // The clock function captures now by reference, so each later change to now is the time the line
  // sees.
  CheckProgressLine line(terminal, milliseconds(500), [&now] { return now; });
  line.Update({"input/puvspr2.dat", 0, 1000000});
  now += milliseconds(300);
  line.Update({"input/puvspr2.dat", 400000, 1000000});
  EXPECT_EQ(terminal.str(), "");

  now += milliseconds(300);
  // 600 ms have passed, beyond the 500 ms delay. 600,000 of 1,000,000 bytes make 60%, and 600,000
  // bytes in 0.6 s make 1 MB/s.
  line.Update({"input/puvspr2.dat", 600000, 1000000});
  const std::string shown = terminal.str();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), '\r');
  EXPECT_NE(shown.find("input/puvspr2.dat"), std::string::npos) << shown;
  EXPECT_NE(shown.find(" 60%"), std::string::npos) << shown;
  EXPECT_NE(shown.find("1 MB/s"), std::string::npos) << shown;
  EXPECT_EQ(shown.find('\n'), std::string::npos);

  terminal.str("");
  line.Clear();
  const std::string cleared = terminal.str();
  // The leading '\r' takes up no column, so one space fewer than the text's length covers it.
  EXPECT_EQ(cleared, "\r" + std::string(shown.size() - 1, ' ') + "\r");
  terminal.str("");
  // Nothing is shown any more, so a second call must write nothing.
  line.Clear();
  EXPECT_EQ(terminal.str(), "");
}

TEST(CheckProgressLine, AQuickCheckShowsNothingAtAll) {
  std::ostringstream terminal;
  Clock::time_point now{};
  CheckProgressLine line(terminal, milliseconds(500), [&now] { return now; });
  line.Update({"pu.dat", 0, 10});
  now += milliseconds(20);
  line.Update({"pu.dat", 10, 10});
  line.Clear();
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace velmor::cli
