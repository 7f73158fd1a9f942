// What the path geometry reports reaches the log of the preparation at the
// levels the log admits, and nothing is written without a log.
#include <gtest/gtest.h>

#include "flex/path_curve_status.h"
#include "ldraw/lines/parse_log_capture.h"

namespace {

using PathStatusLog = vornik::test::ParseTest;

TEST_F(PathStatusLog, MessagesReachTheLogAtTheLevelsItAdmits)
{
    TPathStatus status;
    status.add(logLevelInfo, pscCurveLength, "Approx path length: 100 (40 mm).");
    status.fail(logLevelWarning, pscZeroLength, "no length");
    EXPECT_FALSE(status.ok());
    EXPECT_TRUE(status.has(pscZeroLength));
    EXPECT_FALSE(status.has(pscNoSkins));
    EXPECT_EQ(status.textOf(pscNoSkins), "");

    logger->setLevel(logLevelWarning);
    status.writeTo(&log);
    EXPECT_EQ(vornik::test::messages(log), std::vector<std::string>({"1:no length"}));

    log.entries.clear();
    logger->setLevel(logLevelInfo);
    status.writeTo(&log);
    EXPECT_EQ(vornik::test::messages(log),
              std::vector<std::string>({"3:Approx path length: 100 (40 mm).", "1:no length"}));

    // Without a log nothing is written, not even to the root.
    status.writeTo(nullptr);
    for (const vornik::test::TLogEntry& entry : rootLog->entries) {
        EXPECT_EQ(entry.text.find("no length"), std::string::npos) << entry.text;
    }
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST(PathStatus, AppendingTakesOverMessagesAndFailure)
{
    TPathStatus a;
    a.add(logLevelInfo, pscNativeLength, "native");
    TPathStatus b;
    b.fail(logLevelWarning, pscTooFewPoints, "too few");
    a.append(b);
    EXPECT_FALSE(a.ok());
    ASSERT_EQ(a.messages.size(), 2u);
    EXPECT_EQ(a.messages[1].text, "too few");
}

}  // namespace
