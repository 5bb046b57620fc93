#include "app/MessageBoxes.h"

#include <gtest/gtest.h>

using namespace quandril;

// Each message is one line on standard error, whatever line breaks it holds.
TEST(MessageBoxes, LoggedAsOneLine) {
    ::testing::internal::CaptureStderr();
    LogMessage(" Aktuelle Schriftgröße: 12\n Standard: 12");
    LogMessage("a\r\nb\rc");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "message:  Aktuelle Schriftgröße: 12\\n Standard: 12\nmessage: a\\nb\\nc\n");
}
