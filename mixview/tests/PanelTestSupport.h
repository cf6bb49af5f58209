#pragma once

// Helpers of the panel tests: finding widgets by object name, reading a
// grid, the initialiser every panel test needs and the check of raised errors.

#include <mixview/MixviewIniter.h>

#include <controls/SpreadGrid.h>

#include <testsupport/AutomationTesting.h>
#include <testsupport/WidgetTesting.h>

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

namespace mixview::testing {

using testsupport::ErrorNumberOf;

/// Creates the library's initialiser once for the test program.
inline void InitOnce()
{
    static MixviewIniter initer;
}

using testsupport::Child;

inline controls::SpreadGrid &Grid(QWidget &panel, const QString &name)
{
    return Child<controls::SpreadGrid>(panel, name);
}

inline QString LabelText(QWidget &panel, const QString &name)
{
    return Child<QLabel>(panel, name).text();
}

} // namespace mixview::testing
