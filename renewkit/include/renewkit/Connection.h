#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;

namespace renewkit {

/// A connection to one database file of the installation (an SQLite file,
/// whatever its name): opened by a connection string that names the file,
/// it executes statement texts and carries the rowsets opened on it.
/// Every failure of the engine is raised as a database error (0x80004005)
/// with the engine's message as its description.
class Connection
{
public:
    static constexpr std::int32_t StateClosed = 0;
    static constexpr std::int32_t StateOpen = 1;
    /// Cursor locations; both behave alike here.
    static constexpr std::int32_t UseServer = 2;
    static constexpr std::int32_t UseClient = 3;
    /// Access modes: a connection opened for reading never writes its file.
    static constexpr std::int32_t ModeUnknown = 0;
    static constexpr std::int32_t ModeRead = 1;

    Connection() = default;
    /// Closes the connection if it is still open; errors are ignored.
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    std::int32_t State() const noexcept { return m_db ? StateOpen : StateClosed; }
    std::int32_t CursorLocation() const noexcept { return m_cursorLocation; }
    void SetCursorLocation(std::int32_t value) noexcept { m_cursorLocation = value; }
    std::int32_t Mode() const noexcept { return m_mode; }
    /// Takes effect at the next Open.
    void SetMode(std::int32_t value) noexcept { m_mode = value; }
    /// "…;Data Source=<path>;…": the file is the value of "Data Source",
    /// in quotes when it holds ";" or quotes (see OpenDatabase).
    const std::u16string &ConnectionString() const noexcept { return m_connectionString; }
    void SetConnectionString(std::u16string value) { m_connectionString = std::move(value); }

    /// Opens the file named by the connection string, for reading only in
    /// ModeRead, else for reading and writing. The file must exist and be a
    /// database: a missing file is not created, and a file that is no
    /// database fails here rather than at the first statement. User
    /// name, password and options are accepted and not used.
    void Open(std::u16string_view userID = {}, std::u16string_view password = {}, std::int32_t options = -1);
    /// Runs a statement text. The form "Delete * From T" runs as
    /// "DELETE FROM T". `options` is accepted and not used.
    void Execute(std::u16string_view commandText, std::int32_t options = -1);
    /// Closes the connection; a transaction still open is committed first,
    /// so what was written is kept.
    void Close();

    /// Groups the writes that follow into one transaction (one write to
    /// disk instead of one a row) until CommitTrans.
    void BeginTrans();
    void CommitTrans();
    bool InTransaction() const noexcept;

    sqlite3 *Handle() const noexcept { return m_db; }

private:
    sqlite3 *m_db = nullptr;
    std::int32_t m_cursorLocation = UseServer;
    std::int32_t m_mode = ModeUnknown;
    std::u16string m_connectionString;
};

} // namespace renewkit
