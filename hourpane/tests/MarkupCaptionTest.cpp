// A caption is the caller's text. Whatever it looks like, the server shows
// its characters as written, opens no file the text names (a FIFO that
// nobody writes would hold the server in open() for good, /dev/zero would
// run it out of memory), and goes on serving its other clients.

#include "ServerFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace hourpane::tests {
namespace {

/// A folder with a FIFO that nobody writes and a picture, watched for any
/// process opening what is in it.
class BaitFiles
{
public:
    BaitFiles()
    {
        m_fifo = m_dir.filePath(u"fifo"_s);
        m_picture = m_dir.filePath(u"picture.png"_s);
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        m_ready = picture.save(m_picture) && ::mkfifo(QFile::encodeName(m_fifo).constData(), 0600) == 0;
        m_watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        m_ready = m_ready && m_watch >= 0 &&
                  ::inotify_add_watch(m_watch, QFile::encodeName(m_dir.path()).constData(), IN_OPEN) >= 0;
    }
    ~BaitFiles()
    {
        if (m_watch >= 0)
            ::close(m_watch);
    }
    BaitFiles(const BaitFiles &) = delete;
    BaitFiles &operator=(const BaitFiles &) = delete;

    bool Ready() const { return m_ready; }
    QString Fifo() const { return m_fifo; }
    QString Picture() const { return m_picture; }

    /// The names opened in the folder since it was made.
    QStringList Opened() const
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (char *p = buffer; p < buffer + n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(p);
                names << QString::fromUtf8(event->len > 0 ? event->name : "");
                p += sizeof(inotify_event) + event->len;
            }
        }
        return names;
    }

    /// Whether a process has the FIFO open for reading, or waits in open()
    /// to read it: only then may a writer open it without blocking.
    bool FifoHasReader() const
    {
        const int fd = ::open(QFile::encodeName(m_fifo).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return fd >= 0 || errno != ENXIO;
    }

private:
    QTemporaryDir m_dir;
    QString m_fifo;
    QString m_picture;
    int m_watch = -1;
    bool m_ready = false;
};

/// The files that the process pid holds open, of those named.
QStringList OpenAmong(quint32 pid, const QStringList &files)
{
    QStringList open;
    const QDir fds(u"/proc/%1/fd"_s.arg(pid));
    for (const QString &fd : fds.entryList(QDir::NoDotAndDotDot | QDir::System | QDir::Files))
        if (const QString target = QFile::symLinkTarget(fds.filePath(fd)); files.contains(target))
            open << target;
    return open;
}

struct MarkupRow
{
    const char *name;
    const char16_t *caption; // FIFO and PICTURE stand for the bait files
};

class MarkupFixture : public ServerFixture
{
protected:
    /// Another host meanwhile: it creates a window, sets its caption and
    /// reads it back, each call answered as a serving server answers.
    void AnotherHostIsServed()
    {
        QDBusConnection other = m_session->Connect(u"other"_s);
        {
            GreenWaitWindow window(other);
            window.SetLabelCaption(u"帳票を作成中です・・・"_s);
            window.StartAnime(0);
            EXPECT_TRUE(Paint(window));
            EXPECT_EQ(window.LabelCaption(), u"帳票を作成中です・・・"_s);
        }
        QDBusConnection::disconnectFromBus(u"other"_s);
    }

    /// Nothing of the bait files was opened, is open, or is waited for.
    static void NothingWasOpened(const BaitFiles &files, quint32 server)
    {
        EXPECT_EQ(files.Opened(), QStringList{});
        EXPECT_FALSE(files.FifoHasReader());
        EXPECT_EQ(OpenAmong(server, {files.Fifo(), files.Picture(), u"/dev/zero"_s}), QStringList{});
    }
};

class MarkupCaptionTest : public MarkupFixture, public ::testing::WithParamInterface<MarkupRow>
{
protected:
    QString Caption(const BaitFiles &files) const
    {
        return QString::fromUtf16(GetParam().caption)
            .replace(u"FIFO"_s, files.Fifo())
            .replace(u"PICTURE"_s, files.Picture());
    }
};

TEST_P(MarkupCaptionTest, IsShownAsWrittenAndOpensNothing)
{
    BaitFiles files;
    ASSERT_TRUE(files.Ready());
    const QString caption = Caption(files);
    auto window = Create();
    window->SetLabelCaption(caption);
    window->StartAnime(0);
    const quint32 server = m_session->ServerPid();
    EXPECT_TRUE(Paint(*window));
    AnotherHostIsServed();

    const QVariantMap state = State(*window);
    EXPECT_EQ(state.value(u"DoingText"_s).toString(), caption);
    EXPECT_EQ(state.value(u"DoingAccessibleName"_s).toString(), caption);
    EXPECT_EQ(window->LabelCaption(), caption);
    NothingWasOpened(files, server);
    EXPECT_EQ(m_session->ServerPid(), server);
}

// A client nobody here wrote sets every caption in turn on one window and
// has it painted after each.
using PythonMarkupCaptionTest = MarkupFixture;

TEST_F(PythonMarkupCaptionTest, IsShownAsWrittenAndOpensNothing)
{
    BaitFiles files;
    ASSERT_TRUE(files.Ready());
    auto sentinel = Create(); // the server's pid stays the same while the script runs
    const quint32 server = m_session->ServerPid();
    const QStringList captions{u"<b>x</b>"_s, u"<img src=\"/dev/zero\">"_s,
                               u"<img src=\"%1\">"_s.arg(files.Fifo()),
                               u"<img src=\"%1\">"_s.arg(files.Picture())};
    QStringList expected;
    for (const QString &caption : captions)
        expected << u"LabelCaption "_s + caption;
    EXPECT_EQ(RunScript(u"python_dbus_misuse.py"_s, QStringList{u"captions"_s} + captions), expected);
    AnotherHostIsServed();
    NothingWasOpened(files, server);
    EXPECT_EQ(m_session->ServerPid(), server);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MarkupCaptionTest,
    ::testing::Values(MarkupRow{"Bold", u"<b>x</b>"}, MarkupRow{"DevZero", u"<img src=\"/dev/zero\">"},
                      MarkupRow{"Fifo", u"<img src=\"FIFO\">"},
                      MarkupRow{"Picture", u"<img src=\"PICTURE\">"},
                      MarkupRow{"StyledBackground", u"<p style=\"background-image: url(FIFO)\">x</p>"},
                      MarkupRow{"Link", u"<a href=\"file:///dev/zero\">リンク</a>"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace hourpane::tests
