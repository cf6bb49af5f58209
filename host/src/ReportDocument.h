#pragma once

#include <QDate>
#include <QPageLayout>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace host {

struct SeedTable;

/// The report an engineer hands in, as it is printed and written to PDF:
/// the design summary and the day it was made, the answers of the selection
/// of the work method, the formula with the meaning of its factors, and the
/// seeding-rate table with A to G, the seed per m² and per m³, the mix per
/// quantity basis, the order and the totals.
std::unique_ptr<QTextDocument> ReportDocument(const SeedTable &table, const QDate &made);

/// The pages of the report, printed or written to PDF: A4 landscape.
QPageLayout ReportPageLayout();

/// Lays the report out on the pages of `device` (a printer, a PDF writer) in
/// its page layout, which the PDF and the printers of ReportActions take
/// from ReportPageLayout.
void PrintReport(const SeedTable &table, const QDate &made, QPagedPaintDevice &device);

/// Writes the report as a PDF file, whole beside `path` and renamed over it
/// once it is on the disk: a failure leaves `path` as it was. Throws
/// ReportError naming the file. Needs a QGuiApplication (the fonts).
void WritePdfReport(const SeedTable &table, const QString &path, const QDate &made = QDate::currentDate());

} // namespace host
