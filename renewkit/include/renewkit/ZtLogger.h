#pragma once

#include <cstdint>
#include <string>

namespace renewkit {

/// The run log: a code page 932 text file that every entry appends one line
/// to (CR LF line ends, "[Error] " before error entries).
class ZtLogger
{
public:
    /// Message type of an error entry; every other value is an ordinary entry.
    static constexpr std::int32_t ErrorMsgType = 2;

    ZtLogger() = default;
    /// Closes the log file if it is still open; errors are ignored.
    ~ZtLogger();
    ZtLogger(const ZtLogger &) = delete;
    ZtLogger &operator=(const ZtLogger &) = delete;

    /// The log file's full path; empty until StartLogging.
    const std::u16string &LogPath() const noexcept { return m_logPath; }
    /// Appends `logBuffer` and CR LF, after "[Error] " when `ALogMsgType` is 2.
    /// Error 0x80040201 before StartLogging; the file's errors when it
    /// cannot be opened or written.
    void LogEvent(const std::u16string &logBuffer, std::int32_t ALogMsgType);
    /// Stores the path and the mode; when `IsCloseEachTime` is false the file
    /// is opened now and stays open until CloseLogFile.
    void StartLogging(const std::u16string &LogPath, bool IsCloseEachTime);
    /// Closes the file that StartLogging opened; nothing when closing each time.
    void CloseLogFile();

private:
    void OpenLog();
    void CloseLog();
    void WriteLogLine(const std::u16string &text);

    std::u16string m_logPath;
    bool m_isCloseEachTime = false;
    std::int16_t m_fileNumber = 0; ///< 0 while no file is open
};

} // namespace renewkit
