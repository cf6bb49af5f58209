/*
 * Turns a seeding-rate table into CSV text and saves it as a file. CsvReportLines builds the lines
 * in memory, with Line and Field doing the quoting, and WriteCsvReport writes them one by one to a
 * QSaveFile, asking the progress callback after each. The target is replaced only at the final
 * CommitToDisk. A failure to open or commit becomes a ReportError, while a stop by the callback
 * returns false.
 */
#include "CsvReport.h"

#include "DurableSave.h"
#include "ReportFacts.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"

#include <QSaveFile>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// A spreadsheet runs a cell starting with one of these as a formula.
bool LooksLikeFormula(const QString &text)
{
    static const QString starts = u"=+-@\t\r"_s;
    if (text.isEmpty() || !starts.contains(text.front()) || text == u"-"_s)
        return false;
    // A number such as -1.5 also starts with a listed character; text that parses as a number
    // stays as it is.
    bool number = false;
    text.toDouble(&number);
    return !number;
}

QString Field(const QString &text)
{
    // The apostrophe is added before the quoting, so that it ends up inside the quotes: =A1,B1
    // becomes "'=A1,B1". A quote within the text is doubled: 5" pot becomes "5"" pot".
    const QString shown = LooksLikeFormula(text) ? u'\'' + text : text;
    if (!shown.contains(u',') && !shown.contains(u'"') && !shown.contains(u'\n') && !shown.contains(u'\r'))
        return shown;
    return u'"' + QString(shown).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString Line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << Field(f);
    return quoted.join(u',');
}

QString FactLine(const ReportFact &fact)
{
    const QString caption = fact.unit.isEmpty() ? fact.caption : fact.caption + u'(' + fact.unit + u')';
    return Line({caption, fact.value});
}

QString OverriddenLetters(const SeedTableRow &row)
{
    QStringList letters;
    for (const Factor f : DerivedFactors) {
        if (row.IsOverridden(f))
            letters << QString(FactorKey(f));
    }
    return letters.join(u' ');
}

} // namespace

QStringList CsvReportLines(const SeedTable &table, const QDate &made)
{
    QStringList lines;
    for (const ReportFact &fact : table.summary)
        lines << FactLine(fact);
    lines << Line({u"作成日"_s, made.toString(Qt::ISODate)});
    lines << Line({u"選定の回答"_s});
    for (const ReportFact &answer : table.answers)
        lines << FactLine(answer);
    lines << QString();
    lines << Line({u"No"_s, u"植物名"_s, u"区分"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s,
                   u"手入力"_s, u"W(g/m2)"_s, u"W(B無)(g/m2)"_s, u"W(g/m3)"_s,
                   u"配合量(g)"_s + table.quantityBasis, u"発注量(kg)"_s});
    int no = 0;
    for (const SeedTableRow &row : table.rows) {
        QStringList fields{QString::number(++no), row.plantName, row.usedTypeName, FigureText(row.A)};
        for (const Factor f : DerivedFactors)
            fields << FigureText(row.Of(f));
        fields << OverriddenLetters(row) << QuantityText(row.wm2) << QuantityText(row.wm2WithoutDepth)
               << QuantityText(row.wm3) << QuantityText(row.mixQuantity) << QuantityText(row.orderKg);
        lines << Line(fields);
    }
    // Seven empty fields cover B to G and the hand-set letters, which have no total, and keep the
    // sums under their own columns. A change of columns has to be made in the header, the plant
    // lines and here alike.
    lines << Line({QString(), u"合計"_s, QString(), FigureText(table.totalA), QString(), QString(), QString(),
                   QString(), QString(), QString(), QString(), QuantityText(table.totalWm2),
                   QuantityText(table.totalWm2WithoutDepth), QuantityText(table.totalWm3),
                   QuantityText(table.totalMixQuantity), QuantityText(table.totalOrderKg)});
    return lines;
}

bool WriteCsvReport(const SeedTable &table, const QString &path, const ReportProgress &progress,
                    const QDate &made)
{
    const QStringList lines = CsvReportLines(table, made);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(u"%1: 書き込めません（%2）"_s.arg(path, file.errorString()).toStdString());
    file.write("\xEF\xBB\xBF");
    const auto total = static_cast<int>(lines.size());
    for (int i = 0; i < total; ++i) {
        // The writes are not checked one by one: QSaveFile remembers a failed write and refuses
        // the commit.
        file.write((lines[i] + u"\r\n"_s).toUtf8());
        // Also asked after the last line, so the report can be stopped right up to the commit.
        if (progress && !progress(i + 1, total)) {
            file.cancelWriting();
            return false;
        }
    }
    if (const QString error = CommitToDisk(file); !error.isEmpty())
        throw ReportError(u"%1: 書き込めません（%2）"_s.arg(path, error).toStdString());
    return true;
}

} // namespace host
