#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace host {

struct SeedTable;

/// A report that could not be written; the message names the file.
class ReportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The lines of the CSV report of a seeding-rate table: the design summary,
/// the day it was made (`made`), the answers of the selection, an empty line,
/// a header line, one line per plant and the totals. Fields that hold a
/// comma, a quote or a line break are quoted; a field that a spreadsheet
/// would take for a formula (one starting with =, +, -, @, a tab or a
/// carriage return, other than a number or a lone "-") gets a leading "'"
/// so that it is shown as the text it is.
QStringList CsvReportLines(const SeedTable &table, const QDate &made);

/// Called after each line written with the lines done and the lines in
/// all; returning false stops the report.
using ReportProgress = std::function<bool(int done, int total)>;

/// Writes the CSV report to `path`, UTF-8 with a byte order mark and CRLF
/// line ends so that spreadsheet programs open it as Japanese text. The
/// file is written whole beside its place and renamed over it: when the
/// report is stopped or fails, `path` is left as it was. Returns false when
/// `progress` stopped it; throws ReportError when the file cannot be written.
bool WriteCsvReport(const SeedTable &table, const QString &path, const ReportProgress &progress = {},
                    const QDate &made = QDate::currentDate());

} // namespace host
