#pragma once

#include "Installation.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace renewkit::test {

/// The updater program run in an installation directory, as a user runs
/// it: a copy of the executable alone dropped into the directory, started
/// without arguments and without a display.
class ProgramRun
{
public:
    struct Result
    {
        int exitCode = -1; ///< -1 when the program did not end by itself
        bool killed = false;
        std::string errorOutput;
    };

    explicit ProgramRun(const Installation &installation);

    /// Also write the window's PNG at the end of the run.
    void SetSnapshot(const std::filesystem::path &png) { m_png = png; }
    /// Run as an ordinary user ("nobody" when the tests run as root).
    void SetUnprivileged(bool unprivileged) { m_unprivileged = unprivileged; }
    /// No file the program writes can grow past `bytes`: a write beyond
    /// fails with "file too large", as on a full disk (0: no limit).
    void SetFileSizeLimit(std::uint64_t bytes) { m_fileSizeLimit = bytes; }

    /// Runs to the end; a run that takes longer than the limit is killed and fails the test.
    Result Run();
    /// Runs until the log holds `line` (or the program ends), then kills it
    /// at once, as a power cut would stop it.
    Result RunUntilLogged(const std::string &line);

private:
    Result RunWatching(const std::string &killAfterLine);

    const Installation &m_installation;
    std::filesystem::path m_png;
    bool m_unprivileged = false;
    std::uint64_t m_fileSizeLimit = 0;
    TempDir m_output;
};

} // namespace renewkit::test
