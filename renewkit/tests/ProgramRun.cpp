#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace renewkit::test {
namespace {

constexpr auto RunLimit = std::chrono::seconds(60);

/// The environment of a run: no display, no platform chosen, fixed locale
/// and time zone; the sanitizers' settings pass through.
std::vector<std::string> Environment(const std::filesystem::path &png)
{
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "TZ=Asia/Tokyo",
                                            "HOME=/tmp", "XDG_RUNTIME_DIR=/tmp/renewkit-test-runtime"};
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char *value = std::getenv(name))
            environment.push_back(std::string(name) + "=" + value);
    }
    if (!png.empty())
        environment.push_back("RENEWKIT_PNG=" + png.string());
    return environment;
}

} // namespace

ProgramRun::ProgramRun(const Installation &installation) : m_installation(installation)
{
    const auto copy = installation.Path("renewkit");
    if (!std::filesystem::exists(copy))
        std::filesystem::copy_file(RENEWKIT_PROGRAM, copy);
    std::filesystem::create_directories("/tmp/renewkit-test-runtime");
    std::filesystem::permissions("/tmp/renewkit-test-runtime", std::filesystem::perms::all);
}

ProgramRun::Result ProgramRun::Run()
{
    return RunWatching({});
}

ProgramRun::Result ProgramRun::RunUntilLogged(const std::string &line)
{
    return RunWatching(line);
}

ProgramRun::Result ProgramRun::RunWatching(const std::string &killAfterLine)
{
    const std::string program = m_installation.Path("renewkit").string();
    const std::string errors = m_output.Path("stderr").string();
    std::vector<std::string> environment = Environment(m_png);
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ::dup2(out, 2);
        ::dup2(out, 1);
        constexpr uid_t Nobody = 65534;
        if (m_unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(Nobody) != 0 || ::setuid(Nobody) != 0))
            ::_exit(126);
        if (m_fileSizeLimit != 0) {
            const rlimit limit{m_fileSizeLimit, m_fileSizeLimit};
            // Ignored, so that the write fails instead of ending the program.
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
                ::_exit(126);
        }
        // Started from elsewhere: the program finds its directory by itself.
        if (::chdir("/") != 0)
            ::_exit(126);
        char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
        ::execve(program.c_str(), argv, envp.data());
        ::_exit(127);
    }
    Result result;
    const auto deadline = std::chrono::steady_clock::now() + RunLimit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child)
            break;
        const bool late = std::chrono::steady_clock::now() > deadline;
        bool logged = false;
        if (!killAfterLine.empty() && std::filesystem::exists(m_installation.Path("Update.txt"))) {
            const auto lines = m_installation.LogLines();
            logged = std::find(lines.begin(), lines.end(), killAfterLine) != lines.end();
        }
        if (late || logged) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            result.killed = true;
            if (late)
                ADD_FAILURE() << "the program did not end within the limit";
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!result.killed && WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    result.errorOutput = ReadAll(errors);
    return result;
}

} // namespace renewkit::test
