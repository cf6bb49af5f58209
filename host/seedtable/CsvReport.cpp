#include "CsvReport.h"

#include "SeedTable.h"
#include "SeedTablePrinter.h"

#include <QSaveFile>

namespace host {

using namespace Qt::StringLiterals;

namespace {

QString Field(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    return u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
}

QString Line(const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << Field(f);
    return quoted.join(u',');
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

QStringList CsvReportLines(const SeedTable &table)
{
    QStringList lines;
    lines << Line({u"工事名"_s, table.workName}) << Line({u"工法"_s, table.workMethodName})
          << Line({u"吹付厚(cm)"_s, FigureText(table.thickness)})
          << Line({u"施工面積(m2)"_s, FigureText(table.siteArea)});
    lines << Line({u"No"_s, u"植物名"_s, u"区分"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s,
                   u"手入力"_s, u"W(g/m2)"_s, u"W(B無)(g/m2)"_s, u"W(g/m3)"_s,
                   u"配合量(g)"_s + table.quantityBasis, u"発注量(kg)"_s});
    int no = 0;
    for (const SeedTableRow &row : table.rows) {
        QStringList fields{QString::number(++no), row.plantName, row.usedTypeName, FigureText(row.A)};
        for (const Factor f : DerivedFactors)
            fields << FigureText(row.Of(f));
        fields << OverriddenLetters(row) << FigureText(row.wm2, u"0.00")
               << FigureText(row.wm2WithoutDepth, u"0.00") << FigureText(row.wm3)
               << FigureText(row.mixQuantity) << FigureText(row.orderKg, u"0.00");
        lines << Line(fields);
    }
    lines << Line({QString(), u"合計"_s, QString(), FigureText(table.totalA), QString(), QString(), QString(),
                   QString(), QString(), QString(), QString(), FigureText(table.totalWm2, u"0.00"),
                   FigureText(table.totalWm2WithoutDepth, u"0.00"), FigureText(table.totalWm3),
                   FigureText(table.totalMixQuantity), FigureText(table.totalOrderKg, u"0.00")});
    return lines;
}

bool WriteCsvReport(const SeedTable &table, const QString &path, const ReportProgress &progress)
{
    const QStringList lines = CsvReportLines(table);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ReportError(u"%1: 書き込めません（%2）"_s.arg(path, file.errorString()).toStdString());
    file.write("\xEF\xBB\xBF");
    const auto total = static_cast<int>(lines.size());
    for (int i = 0; i < total; ++i) {
        file.write((lines[i] + u"\r\n"_s).toUtf8());
        if (progress && !progress(i + 1, total)) {
            file.cancelWriting();
            return false;
        }
    }
    if (!file.flush() || !file.commit())
        throw ReportError(u"%1: 書き込めません（%2）"_s.arg(path, file.errorString()).toStdString());
    return true;
}

} // namespace host
