#pragma once

// Helpers of the work panel tests: creating a panel as a host does, finding
// its controls by name, and clicking its "Point" button with the modal advice
// window read and closed by the test.

#include <slopepick/WorkPanel.h>

#include "AdviceTesting.h"

#include <controls/FlatButton.h>

#include <terracore/GreenData.h>

#include <testsupport/AutomationTesting.h>
#include <testsupport/WidgetTesting.h>

#include <QApplication>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace slopepick::testing {

using namespace Qt::StringLiterals;

using testsupport::ErrorNumberOf;

/// A panel created through the registry, as a host creates it.
inline std::unique_ptr<WorkPanel> MakePanel(const QString &name)
{
    return std::unique_ptr<WorkPanel>(CreateWorkPanel(name));
}

/// A new design document.
inline std::shared_ptr<terracore::GreenData> NewDocument()
{
    return std::make_shared<terracore::GreenData>();
}

using advicewindow::testing::OpenedAdvice;
using testsupport::Child;

/// Clicks the panel's "Point" button and reads the advice window it opens.
inline OpenedAdvice ClickPoint(WorkPanel &panel)
{
    return advicewindow::testing::ClickAndReadAdvice(Child<controls::FlatButton>(panel, u"PointButton"_s));
}

} // namespace slopepick::testing
