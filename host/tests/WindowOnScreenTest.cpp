// The window on the screen of a 1366 × 768 laptop, drawn by a private Xvfb:
// its frame lies within the screen, and every design step and every
// reference panel can be brought into view. A picture of the window is
// left beside the test.
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "MainWindow.h"
#include "ReferenceFrame.h"
#include "TestDesigns.h"

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace host::tests {
namespace {

class WindowOnScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        path = dir.filePath(QStringLiteral("tree-cut-slope.json"));
        ASSERT_TRUE(QFile::copy(SamplePath("tree-cut-slope.json"), path));
        window = std::make_unique<MainWindow>();
        window->SetDesign(ReadDesignFile(path), path);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Whether `widget` shows at least part of itself on the screen.
    static bool InSight(QWidget *widget)
    {
        QCoreApplication::processEvents();
        return widget->isVisible() && !widget->visibleRegion().isEmpty();
    }

    QTemporaryDir settings;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowOnScreenTest, TheWholeWindowIsOnTheScreen)
{
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_EQ(window->screen()->geometry().size(), QSize(1366, 768));
    EXPECT_TRUE(screen.contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
    // It could shrink to a 1024 × 700 screen.
    EXPECT_LE(window->minimumSizeHint().width(), 1024);
    EXPECT_LE(window->minimumSizeHint().height(), 700 - 40);
}

TEST_F(WindowOnScreenTest, EveryStepCanBeReached)
{
    auto *steps = window->findChild<QListWidget *>(QStringLiteral("DesignStepList"));
    auto *pages = window->findChild<DesignStepPages *>(QStringLiteral("DesignStepPages"));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("StepPageScroll"));
    ASSERT_TRUE(steps && pages && scroll);
    for (int step = 0; step < steps->count(); ++step) {
        EXPECT_TRUE(steps->viewport()->rect().contains(steps->visualItemRect(steps->item(step)))) << step;
        steps->setCurrentRow(step);
        EXPECT_EQ(pages->currentIndex(), step);
        EXPECT_TRUE(InSight(pages->currentWidget())) << step;
    }
}

TEST_F(WindowOnScreenTest, EveryReferencePanelCanBeReachedWhole)
{
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("ReferencePanelTabs"));
    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("ReferencePanelScroll"));
    ASSERT_TRUE(tabs && scroll);
    ASSERT_EQ(tabs->count(), 7);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QWidget *panel = tabs->currentWidget();
        EXPECT_TRUE(InSight(panel)) << i;
        // Scrolling brings the whole of the fixed-size panel into view.
        scroll->ensureWidgetVisible(panel, 0, 0);
        QCoreApplication::processEvents();
        for (const QPoint corner : {QPoint(0, 0), QPoint(panel->width() - 1, panel->height() - 1)})
            EXPECT_TRUE(scroll->viewport()->rect().contains(panel->mapTo(scroll->viewport(), corner))) << i;
    }
}

TEST_F(WindowOnScreenTest, LeavesAPictureOfTheWindow)
{
    window->ShowStep(5);
    QTest::qWait(100);
    const QPixmap picture = window->screen()->grabWindow(0);
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QStringLiteral(SCREENSHOT_PATH)));
}

// An X server of its own at the size of the screen under test.
class PrivateX
{
public:
    bool Start()
    {
        m_xvfb.setStandardErrorFile(QProcess::nullDevice());
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"),
                      QStringLiteral("tcp")});
        if (!m_xvfb.waitForStarted(10000))
            return false;
        QByteArray number;
        while (!number.contains('\n') && m_xvfb.waitForReadyRead(10000))
            number += m_xvfb.readAllStandardOutput();
        if (number.trimmed().isEmpty())
            return false;
        ::setenv("DISPLAY", QByteArray(":").append(number.trimmed()).constData(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return true;
    }
    ~PrivateX()
    {
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }

private:
    QProcess m_xvfb;
};

} // namespace
} // namespace host::tests

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no screen.
    if (::testing::GTEST_FLAG(list_tests)) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        QApplication app(argc, argv);
        return RUN_ALL_TESTS();
    }
    // With a display and no session bus, D-Bus would start a bus of its own
    // for the X session (autolaunch) and leave it running: the window needs
    // none, so it is given an address where there is none.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    host::tests::PrivateX x;
    {
        QCoreApplication probe(argc, argv); // QProcess wants an application
        if (!x.Start()) {
            std::fprintf(stderr, "Xvfb did not start\n");
            return 1;
        }
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
