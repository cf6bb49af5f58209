#include <renewkit/Common.h>
#include <renewkit/ProjectError.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <limits>
#include <memory>
#include <thread>

using namespace renewkit;
using testsupport::RaisedBy;

namespace {

TEST(ProjectError, RaisesTheProjectNumberWithTheMessage)
{
    const automation::Error error = RaisedBy([] { RaiseProjectError(u"データネームが一致しません。"); });
    EXPECT_EQ(error.Number(), static_cast<std::int32_t>(0x8004FDE9u));
    EXPECT_EQ(error.Description(), u"データネームが一致しません。");
    EXPECT_EQ(error.Source(), u"Renewkit");
}

TEST(ProjectError, CarriesTheSourceAndHelpGiven)
{
    try {
        RaiseProjectError(u"message", u"CombiRefferenceListSerz", u"renewkit.hlp", 42);
        FAIL() << "nothing raised";
    } catch (const ProjectErrorException &error) {
        EXPECT_EQ(error.Number(), automation::errors::ProjectError);
        EXPECT_EQ(error.Source(), u"CombiRefferenceListSerz");
        EXPECT_EQ(error.HelpFile(), u"renewkit.hlp");
        EXPECT_EQ(error.HelpContext(), 42);
    }
}

// Sleep is sleep_for on the monotonic clock, which never wakes early: the
// lower bound holds on any machine, however loaded.
TEST(Pause, LastsAtLeastTheTimeGiven)
{
    for (const std::int32_t milliseconds : {1, 25}) {
        const auto start = std::chrono::steady_clock::now();
        Sleep(milliseconds);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(milliseconds))
            << milliseconds << " ms";
    }
}

// A negative time taken as its size, or as an unsigned count, would pause for
// minutes or weeks; the pause runs on a thread of its own, left behind if it
// hangs, so that such a fault fails the test instead of stopping the suite.
TEST(Pause, DoesNotPauseForNoTimeOrNegativeTimes)
{
    for (const std::int32_t milliseconds : {0, -5, -60000, std::numeric_limits<std::int32_t>::min()}) {
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> returned = done->get_future();
        std::thread([milliseconds, done] {
            Sleep(milliseconds);
            done->set_value();
        }).detach();
        EXPECT_EQ(returned.wait_for(std::chrono::seconds(30)), std::future_status::ready)
            << milliseconds << " ms";
    }
}

} // namespace
