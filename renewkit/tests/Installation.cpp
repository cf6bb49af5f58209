/*
 * Sets up an installation in a temporary directory and reads the updater's results back in a form
 * that is easy to compare. Build fills the directory; after a run, LogLines decodes the log and
 * splits it into lines, and Rows queries a database file. A database that cannot be opened, a
 * query that does not compile or text that cannot be decoded throws, so the test stops there.
 */
#include "Installation.h"

#include <sqlite3.h>

#include <iconv.h>

#include <stdexcept>

namespace renewkit::test {

Installation::Installation(const std::filesystem::path &subdir)
    : m_path(subdir.empty() ? m_root.Path() : m_root.Path() / subdir)
{
    if (!subdir.empty())
        std::filesystem::create_directories(m_path);
    // Others may enter (tests that run the updater as an ordinary user).
    for (std::filesystem::path dir = m_path; dir != m_root.Path().parent_path(); dir = dir.parent_path()) {
        // For the subdir "a/b" this covers a/b, a and the root itself. Others may pass through the
        // directories but not list them.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all |
                                              std::filesystem::perms::group_exec |
                                              std::filesystem::perms::others_exec);
    }
}

void Installation::Build(const sample::Sources &sources)
{
    sample::BuildInstallation(m_path, sources);
}

std::vector<std::string> Installation::LogLines() const
{
    const std::string text = Utf8FromCp932(ReadAll(Path("Update.txt")));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The text "A\r\n\r\nB" gives "A", "" and "B<no CR LF>"; the mark makes an unfinished last
    // line stand out in a comparison.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    if (start != text.size())
        lines.push_back(text.substr(start) + "<no CR LF>");
    return lines;
}

std::vector<std::string> Rows(const std::filesystem::path &file, const std::string &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, so it has to be closed
        // here too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt *statement = nullptr;
    std::vector<std::string> rows;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        // The message belongs to the connection and must be copied before the close.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(file.string() + ": " + message);
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            // A row of 1, NULL and x becomes "1|NULL|x". A NULL has no text, and a string must not
            // be built from its null pointer.
            row += (i ? "|" : "") +
                   std::string(sqlite3_column_type(statement, i) == SQLITE_NULL ? "NULL" : text);
        }
        rows.push_back(row);
    }
    // The statement goes first, because sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

std::string Utf8FromCp932(const std::string &cp932)
{
    iconv_t cd = ::iconv_open("UTF-8", "CP932");
    // One byte of half-width katakana becomes three bytes in UTF-8, hence the factor 3.
    std::string out(cp932.size() * 3 + 4, '\0');
    char *in = const_cast<char *>(cp932.data());
    std::size_t left = cp932.size();
    char *dst = out.data();
    std::size_t room = out.size();
    const bool failed = ::iconv(cd, &in, &left, &dst, &room) == static_cast<std::size_t>(-1);
    ::iconv_close(cd);
    if (failed)
        throw std::runtime_error("the log is not code page 932 text");
    // What is left of the room was not written: "ABC" gets a buffer of 13 bytes, leaves 10 and is
    // cut to 3.
    out.resize(out.size() - room);
    return out;
}

} // namespace renewkit::test
