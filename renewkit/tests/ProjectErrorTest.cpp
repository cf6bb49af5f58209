#include <renewkit/Common.h>
#include <renewkit/ProjectError.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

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

TEST(Pause, ReturnsForNoTimeAndNegativeTimes)
{
    Sleep(0);
    Sleep(-5);
    Sleep(1);
    SUCCEED();
}

} // namespace
