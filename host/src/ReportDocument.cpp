/*
 * Builds the seeding-rate report as one HTML string and lets QTextDocument lay it out, for paper
 * and PDF alike. Small helpers turn the facts, the formula and the rows of a finished SeedTable
 * into fragments, which ReportDocument joins in page order. PrintReport draws that document on a
 * paged device, and WritePdfReport gives it a PDF writer on top of a QSaveFile.
 */
#include "ReportDocument.h"

#include "CsvReport.h"
#include "DurableSave.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"

#include <controls/DesignFont.h>

#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// The text is escaped, so a plant name holding < or & is shown as written and cannot break the
// table's markup.
QString Cell(const QString &text, bool right = false)
{
    return (right ? u"<td align=\"right\">"_s : u"<td>"_s) + text.toHtmlEscaped() + u"</td>"_s;
}

QString Head(const QString &text)
{
    return u"<th>"_s + text.toHtmlEscaped() + u"</th>"_s;
}

QString FactsTable(const std::vector<ReportFact> &facts)
{
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"1\">"_s;
    for (const ReportFact &f : facts)
        html += u"<tr>"_s + Head(f.caption) + Cell(f.unit.isEmpty() ? f.value : f.value + u' ' + f.unit) +
                u"</tr>"_s;
    return html + u"</table>"_s;
}

QString Formula()
{
    return u"<p><b>W = A ÷ (B × C × D × E × F × G)</b></p>"
           u"<p>W 播種量（g/m2）、A 発生期待本数（本/m2）、B 吹付厚の補正率、C 立地条件の補正率、"
           u"D 播種時期の補正率、E 発芽率、F 単位粒数（粒/g）、G 純度。"
           u"W(B無) は B を掛けない播種量、W(g/m3) は W × 100 ÷ 吹付厚（cm）。</p>"_s;
}

// Gives fifteen cells: four leading ones, six factors and five quantities. Their order must match
// the titles in SeedingTable and the cells of TotalsRow, as nothing else ties a figure to its
// column.
QString PlantRow(int no, const SeedTableRow &row)
{
    QString html = u"<tr>"_s + Cell(QString::number(no), true) + Cell(row.plantName) +
                   Cell(row.usedTypeName) + Cell(FigureText(row.A), true);
    for (const Factor f : DerivedFactors)
        html += Cell(FigureText(row.Of(f)) + (row.IsOverridden(f) ? u"*"_s : QString()), true);
    for (const auto value : {row.wm2, row.wm2WithoutDepth, row.wm3, row.mixQuantity, row.orderKg})
        html += Cell(QuantityText(value), true);
    return html + u"</tr>"_s;
}

QString TotalsRow(const SeedTable &t)
{
    QString html = u"<tr>"_s + Cell({}) + Cell(u"合計"_s) + Cell({}) + Cell(FigureText(t.totalA), true);
    // Factors are not summed; the blank cells keep the quantity totals under their columns.
    for (std::size_t i = 0; i < DerivedFactors.size(); ++i)
        html += Cell({});
    for (const auto value :
         {t.totalWm2, t.totalWm2WithoutDepth, t.totalWm3, t.totalMixQuantity, t.totalOrderKg})
        html += Cell(QuantityText(value), true);
    return html + u"</tr>"_s;
}

QString SeedingTable(const SeedTable &t)
{
    QString html = u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>"_s;
    for (const QString &title :
         QStringList{u"No"_s, u"植物名"_s, u"区分"_s, u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s, u"F"_s, u"G"_s,
                     u"W(g/m2)"_s, u"W(B無)(g/m2)"_s, u"W(g/m3)"_s, QString(u"配合量(g)"_s + t.quantityBasis),
                     u"発注量(kg)"_s})
        html += Head(title);
    html += u"</tr>"_s;
    int no = 0;
    for (const SeedTableRow &row : t.rows)
        html += PlantRow(++no, row);
    return html + TotalsRow(t) + u"</table>"_s;
}

} // namespace

std::unique_ptr<QTextDocument> ReportDocument(const SeedTable &table, const QDate &made)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(controls::PGothicFont(9));
    document->setDocumentMargin(0);
    // The date is filled in before any table text is joined on, so a percent sign in a plant name
    // is not taken for a placeholder.
    QString html = u"<h2>播種量計算書</h2><p>作成日 %1</p>"_s.arg(made.toString(u"yyyy年M月d日"_s));
    // The summary and the answers side by side, so that the table of seed
    // quantities begins on the first page.
    html += u"<table cellspacing=\"0\" cellpadding=\"0\"><tr><td valign=\"top\"><h3>設計の概要</h3>"_s +
            FactsTable(table.summary) +
            u"</td><td width=\"24\"></td><td valign=\"top\"><h3>植生工法の選定</h3>"_s +
            FactsTable(table.answers) + u"</td></tr></table>"_s;
    html += u"<h3>播種量</h3>"_s + Formula() + SeedingTable(table);
    html += u"<p>* は手入力の値です。配合量と発注量は 2 けたに丸める前の W から求め、"
            u"発注量は施工面積に対して 10 g 単位に切り上げます。</p>"_s;
    document->setHtml(html);
    return document;
}

QPageLayout ReportPageLayout()
{
    // Margins of 15 mm leave 267 by 180 mm of the 297 by 210 mm sheet.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void PrintReport(const SeedTable &table, const QDate &made, QPagedPaintDevice &device)
{
    // The document has no page size of its own, so print breaks a copy of it into pages for the
    // device. The temporary lives until print returns.
    ReportDocument(table, made)->print(&device);
}

void WritePdfReport(const SeedTable &table, const QString &path, const QDate &made)
{
    const auto fail = [&path](const QString &why) {
        throw ReportError(u"%1: 書き込めません（%2）"_s.arg(path, why).toStdString());
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    {
        // The block ends the writer's life before the commit, since it holds a pointer to the file
        // it writes into.
        QPdfWriter pdf(&file);
        pdf.setTitle(u"播種量計算書"_s);
        pdf.setCreator(u"greenhost"_s);
        pdf.setPageLayout(ReportPageLayout());
        PrintReport(table, made, pdf);
    }
    // An empty string means success. An exception thrown before this point destroys the QSaveFile
    // uncommitted, which discards its temporary file.
    if (const QString error = CommitToDisk(file); !error.isEmpty())
        fail(error);
}

} // namespace host
