/*
 * Checks that SetWaitCursor(false) shows the hourglass and SetWaitCursor(true) brings back the
 * pointer from before. Qt's override cursor is state of the whole application, so the tests share
 * it and their order counts.
 */
#include <renewkit/GuiFuncs.h>

#include <QApplication>
#include <QCursor>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

using renewkit::SetWaitCursor;

namespace {

std::optional<Qt::CursorShape> Override()
{
    if (const QCursor *cursor = QApplication::overrideCursor())
        return cursor->shape();
    return std::nullopt;
}

// Runs first: nothing has been remembered yet.
TEST(GuiFuncs, RestoringWithoutSavingShowsTheDefaultPointer)
{
    QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    SetWaitCursor(true);
    EXPECT_EQ(Override(), std::nullopt);
}

TEST(GuiFuncs, ShowsTheHourglassAndRestoresThePointerBefore)
{
    SetWaitCursor(false);
    EXPECT_EQ(Override(), Qt::WaitCursor);
    SetWaitCursor(true);
    EXPECT_EQ(Override(), std::nullopt);

    QApplication::setOverrideCursor(QCursor(Qt::IBeamCursor));
    SetWaitCursor(false);
    EXPECT_EQ(Override(), Qt::WaitCursor);
    SetWaitCursor(true);
    EXPECT_EQ(Override(), Qt::IBeamCursor);
    // Removes the I-beam set above, so that no override is left for the next test.
    QApplication::restoreOverrideCursor();
}

TEST(GuiFuncs, ProcessesPendingEvents)
{
    for (bool restore : {false, true}) {
        bool ran = false;
        // A zero timer fires only when events are processed, so the flag can turn true only inside
        // the SetWaitCursor call.
        QTimer::singleShot(0, [&ran] { ran = true; });
        SetWaitCursor(restore);
        EXPECT_TRUE(ran) << restore;
    }
}

} // namespace
