/*
 * Writes the CSV report while a wait window is shown by a server in another process, reached over
 * a private D-Bus session. WaitWindowTask holds the window, WriteReportUnderWaitWindow writes and
 * watches for cancel, and the result is judged by the files in a temporary folder. The last test
 * has no server on its bus and goes through MainWindow.
 */
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "MainWindow.h"
#include "SeedTable.h"
#include "TestDesigns.h"
#include "WaitWindowTask.h"

#include <hourpane/GreenWaitWindow.h>

#include <PrivateSession.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

// The report runs under the wait window of a server on a private bus; the
// server's test hooks press its cancel button as a user would.
class WaitWindowReport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session = std::make_unique<hourpane::testbus::PrivateSession>(
            hourpane::testbus::PrivateSession::Options{.withX = false});
        // A fatal failure here skips the test itself, but TearDown still runs.
        ASSERT_TRUE(session->IsValid()) << session->Error().toStdString();
        // One connection name per test: a name stays tied to its bus.
        name = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        bus = session->Connect(name);
        HostDesign h = ReadDesignFile(SamplePath("tree-cut-slope.json"));
        ApplyFactors(h);
        table = BuildSeedTable(h);
        path = dir.filePath(QStringLiteral("report.csv"));
    }

    void TearDown() override
    {
        // The order matters. Qt keeps a connection open as long as a QDBusConnection refers to it,
        // so the member lets go first, then the name is closed, and the bus ends last.
        bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(name);
        session.reset();
    }

    // Presses cancel without waiting for the answer: the server calls this
    // process back before it answers.
    void PressCancelSoon(const hourpane::GreenWaitWindow &window, int ms)
    {
        // The server name and the object path are copied into the lambda, because it runs later
        // from the event loop and should not depend on the window reference.
        QTimer::singleShot(ms, [this, server = window.ServerName(), object = window.ObjectPath()] {
            auto call = QDBusMessage::createMethodCall(server, QStringLiteral("/Hourpane/Testing"),
                                                       QStringLiteral("Hourpane.Testing"),
                                                       QStringLiteral("PressCancelButton"));
            // Wrapped as a QDBusObjectPath so that D-Bus sends an object path; a plain QString
            // would go out as a string and not match such a parameter.
            call << QVariant::fromValue(QDBusObjectPath(object));
            bus.asyncCall(call);
        });
    }

    std::unique_ptr<hourpane::testbus::PrivateSession> session;
    QString name;
    // QDBusConnection has no default constructor; the empty name gives an unconnected one until
    // SetUp.
    QDBusConnection bus{QString()};
    SeedTable table;
    QTemporaryDir dir;
    QString path;
};

TEST_F(WaitWindowReport, CancelLeavesTheOldFileAndNoOther)
{
    WriteAll(path, "previous report");
    WaitWindowTask task(QStringLiteral("播種量の表を書き出しています…"), bus);
    EXPECT_EQ(task.Window().LabelCaption(), QStringLiteral("播種量の表を書き出しています…"));
    EXPECT_TRUE(task.Window().ButtonVisible());
    task.Start(0);
    // Queued before the write starts, since the next call returns only when the report is finished
    // or cancelled. The press arrives while events are handled during the write.
    PressCancelSoon(task.Window(), 300);
    EXPECT_FALSE(WriteReportUnderWaitWindow(table, path, task, 100));
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_TRUE(task.Window().IsCencelButtonClicked());
    task.Stop();
    EXPECT_EQ(ReadAll(path), QByteArray("previous report"));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would be
    // found.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.csv")});
}

TEST_F(WaitWindowReport, UncancelledReportIsWritten)
{
    WaitWindowTask task(QStringLiteral("書き出し中"), bus);
    task.Start(0);
    EXPECT_TRUE(WriteReportUnderWaitWindow(table, path, task, 0));
    EXPECT_FALSE(task.IsCancelled());
    task.Stop();
    const QString text = QString::fromUtf8(ReadAll(path));
    // The closing line break is part of the search, so the totals line must have been written to
    // its end.
    EXPECT_TRUE(text.contains(QStringLiteral(",合計,,200,,,,,,,,7.83,1.33,156.60,156.57,9.43\r\n")))
        << text.toStdString();
}

// A bus without the server installed (a build tree run as it is): the
// window writes the report with its progress dialog instead.
TEST(ReportWithoutTheServer, IsWrittenWithAProgressDialog)
{
    hourpane::testbus::PrivateSession session({.withX = false, .startsServer = false});
    ASSERT_TRUE(session.IsValid()) << session.Error().toStdString();
    // The name is kept outside the block because it is needed once more after the window and the
    // connection object are gone.
    const QString name = QStringLiteral("no-server");
    {
        const QDBusConnection bus = session.Connect(name);
        QTemporaryDir dir;
        const QString design = dir.filePath(QStringLiteral("design.json"));
        // The window works on a copy, so the sample that other tests read stays untouched.
        ASSERT_TRUE(QFile::copy(SamplePath("tree-cut-slope.json"), design));
        MainWindow window;
        window.SetDesign(ReadDesignFile(design), design);
        const QString csv = dir.filePath(QStringLiteral("report.csv"));
        EXPECT_TRUE(window.WriteReport(csv, bus, 0));
        // Starting with the line break makes sure that the totals begin a line of their own.
        EXPECT_TRUE(QString::fromUtf8(ReadAll(csv)).contains(QStringLiteral("\r\n,合計,,200,")));
    }
    QDBusConnection::disconnectFromBus(name);
}

} // namespace
} // namespace host::tests
