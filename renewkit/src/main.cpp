// The updater: dropped into an installation's directory and started without
// arguments, it brings that installation to version 1.10 and ends.
#include <renewkit/Common.h>
#include <renewkit/MsgForm.h>

#include "MsgFormLayout.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Whether `dir` names the directory that holds the running program. The
/// name of a directory that is no text in the system's encoding comes back
/// from decoding as another name, which may be another installation's.
bool NamesProgramDirectory(const QString &dir)
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    struct stat named
    {
    };
    struct stat actual
    {
    };
    return !error && ::stat(QFile::encodeName(dir).constData(), &named) == 0 &&
           ::stat(program.parent_path().c_str(), &actual) == 0 && named.st_dev == actual.st_dev &&
           named.st_ino == actual.st_ino;
}

/// Holds the installation directory for this run: two updaters started in
/// one installation (a double click, say) would both rename and replace
/// its databases. The lock goes with the process, so a killed run leaves none.
class DirectoryLock
{
public:
    explicit DirectoryLock(const QString &dir)
        : m_fd(::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
    }
    ~DirectoryLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    DirectoryLock(const DirectoryLock &) = delete;
    DirectoryLock &operator=(const DirectoryLock &) = delete;

    /// False when another run holds the directory. A directory that cannot
    /// be opened is left to the steps, which report it as they always have.
    bool Take() const { return m_fd < 0 || ::flock(m_fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

private:
    int m_fd;
};

} // namespace

int main(int argc, char **argv)
{
    // Without a display the window is drawn off screen, and nobody is there
    // to answer its message boxes.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdU16String(std::u16string(renewkit::AppName)));
    const bool unattended = QGuiApplication::platformName() == u"offscreen"_qs;
    const QString dir = QCoreApplication::applicationDirPath();
    if (!NamesProgramDirectory(dir)) {
        renewkit::msgform::ShowMessage(
            nullptr, u"フォルダー名を扱えないため、アップデートできません。\r\n"_qs + dir, unattended);
        return 2;
    }
    const DirectoryLock lock(dir);
    if (!lock.Take()) {
        renewkit::msgform::ShowMessage(
            nullptr,
            u"このフォルダーでは別のアップデートが実行中です。終了してからやり直してください。\r\n"_qs + dir,
            unattended);
        return 2;
    }
    renewkit::MsgForm form(dir);
    form.SetUnattended(unattended);
    // A picture of the window at the end of the run, for people who look at it afterwards.
    form.SetSnapshotPath(qEnvironmentVariable("RENEWKIT_PNG"));
    form.show();
    QApplication::exec();
    switch (form.RunOutcome()) {
    case renewkit::MsgForm::Outcome::Succeeded:
        return 0;
    case renewkit::MsgForm::Outcome::Failed:
        return 1;
    default:
        return 2;
    }
}
