#include <renewkit/ZtLogger.h>

#include <renewkit/Common.h>
#include <renewkit/Cp932.h>
#include <renewkit/FileTable.h>

#include <automation/Error.h>

namespace renewkit {

ZtLogger::~ZtLogger()
{
    FileTable::Instance().CloseQuietly(m_fileNumber);
}

void ZtLogger::LogEvent(const std::u16string &logBuffer, std::int32_t ALogMsgType)
{
    if (m_logPath.empty())
        automation::Raise(automation::errors::LogNotStarted, std::u16string(AppName),
                          u"最初にStartLoggingメソッドを実行して下さい。");
    if (ALogMsgType == ErrorMsgType)
        WriteLogLine(u"[Error] " + logBuffer);
    else
        WriteLogLine(logBuffer);
}

void ZtLogger::StartLogging(const std::u16string &LogPath, bool IsCloseEachTime)
{
    CloseLog(); // a logger started a second time lets go of its earlier file
    m_logPath = LogPath;
    m_isCloseEachTime = IsCloseEachTime;
    if (!m_isCloseEachTime)
        OpenLog();
}

void ZtLogger::CloseLogFile()
{
    if (!m_isCloseEachTime)
        CloseLog();
}

void ZtLogger::OpenLog()
{
    FileTable &table = FileTable::Instance();
    const std::int16_t number = table.FreeFile();
    table.Open(number, m_logPath, FileMode::Append);
    m_fileNumber = number;
}

void ZtLogger::CloseLog()
{
    const std::int16_t number = m_fileNumber;
    m_fileNumber = 0;
    if (number != 0)
        FileTable::Instance().Close(number);
}

void ZtLogger::WriteLogLine(const std::u16string &text)
{
    // The log is for people: a character the code page lacks becomes "?"
    // rather than stopping the run (a folder such as /home/josé/).
    const std::string line = ToCp932Replacing(text) + "\r\n";
    if (m_isCloseEachTime)
        OpenLog();
    BinaryFile *file = nullptr;
    std::uint64_t entryStart = 0;
    try {
        BinaryFile &open = FileTable::Instance().Get(m_fileNumber);
        entryStart = open.Size();
        file = &open; // cut back only to a length that was measured
        file->Write(line.data(), line.size());
        file->Flush(); // each entry is on disk, or its failure is reported, when LogEvent returns
    } catch (...) {
        // A full disk can take half an entry: the log ends with its last whole line.
        if (file)
            file->CutBack(entryStart);
        if (m_isCloseEachTime) {
            FileTable::Instance().CloseQuietly(m_fileNumber);
            m_fileNumber = 0;
        }
        throw;
    }
    if (m_isCloseEachTime)
        CloseLog();
}

} // namespace renewkit
