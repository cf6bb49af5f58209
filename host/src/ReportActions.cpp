/*
 * Offers printing, a preview and PDF export of the seeding-rate report. Each path first asks for
 * the current table through Private::Table, which turns a calculation error into the Failed signal
 * and an empty result, so the callers just stop. Printing and the preview share one printer setup
 * and PrintReport, while the PDF goes through WritePdfReport.
 */
#include "ReportActions.h"

#include "CsvReport.h"
#include "DurableSave.h"
#include "ReportDocument.h"
#include "SeedTable.h"

#include <automation/Error.h>

#include <QAction>
#include <QDate>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include <optional>

namespace host {

using namespace Qt::StringLiterals;

class ReportActions::Private
{
public:
    Private(ReportActions *actions, QWidget *w, std::function<SeedTable()> t, std::function<QString()> p,
            std::function<QString()> choose)
        : q(actions), window(w), table(std::move(t)), designPath(std::move(p)),
          choosePdfFile(std::move(choose))
    {
    }

    // The table now; nothing (the reason told) when it cannot be computed.
    std::optional<SeedTable> Table()
    {
        try {
            // Only automation::Error is handled here; any other exception passes on to the caller.
            return table();
        } catch (const automation::Error &e) {
            Q_EMIT q->Failed(u"播種量を計算できません: "_s + QString::fromStdU16String(e.Description()));
            return std::nullopt;
        }
    }

    // A printer of the report's pages, laid out as the PDF.
    static std::unique_ptr<QPrinter> Printer()
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(ReportPageLayout());
        printer->setDocName(u"播種量計算書"_s);
        return printer;
    }

    void Print();
    void ChoosePdf();
    QAction *Action(const QString &text, const QString &name, const std::function<void()> &run);

    ReportActions *const q;
    QWidget *const window;
    // Called anew for each run, so a report shows the design as it is at that moment.
    std::function<SeedTable()> table;
    std::function<QString()> designPath;
    std::function<QString()> choosePdfFile;
    QAction *print = nullptr;
    QAction *preview = nullptr;
    QAction *pdf = nullptr;
};

QAction *ReportActions::Private::Action(const QString &text, const QString &name,
                                        const std::function<void()> &run)
{
    auto *action = new QAction(text, q);
    action->setObjectName(name);
    // With `q` as context the connection ends when the ReportActions object is destroyed.
    QObject::connect(action, &QAction::triggered, q, run);
    return action;
}

void ReportActions::Private::Print()
{
    // Computed before the dialog opens, so the user does not choose a printer for a report that
    // cannot be made.
    const auto t = Table();
    if (!t)
        return;
    auto printer = Printer();
    QPrintDialog dialog(printer.get(), window);
    // Cancelling is not a failure: neither Done nor Failed is sent.
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintReport(*t, QDate::currentDate(), *printer);
    Q_EMIT q->Done(u"播種量計算書を印刷しました。"_s);
}

void ReportActions::Private::ChoosePdf()
{
    const QString chosen = choosePdfFile();
    if (!chosen.isEmpty())
        q->ExportPdf(chosen);
}

ReportActions::ReportActions(QWidget *window, std::function<SeedTable()> table,
                             std::function<QString()> designPath, std::function<QString()> choosePdfFile)
    : QObject(window), d(std::make_unique<Private>(this, window, std::move(table), std::move(designPath),
                                                   std::move(choosePdfFile)))
{
    d->print = d->Action(u"印刷(&P)…"_s, u"PrintAction"_s, [this] { d->Print(); });
    d->print->setShortcut(QKeySequence::Print);
    d->preview = d->Action(u"印刷プレビュー(&V)…"_s, u"PrintPreviewAction"_s, [this] { OpenPreview(); });
    d->pdf = d->Action(u"PDF 出力(&D)…"_s, u"PdfExportAction"_s, [this] { d->ChoosePdf(); });
}

ReportActions::~ReportActions() = default;

QAction *ReportActions::PrintAction() const
{
    return d->print;
}

QAction *ReportActions::PreviewAction() const
{
    return d->preview;
}

QAction *ReportActions::PdfAction() const
{
    return d->pdf;
}

bool ReportActions::ExportPdf(const QString &path)
{
    // Tested before anything is computed or written. A design without a file has an empty path and
    // nothing to compare with.
    if (!d->designPath().isEmpty() && IsSameFile(path, d->designPath())) {
        Q_EMIT Failed(u"%1 は設計ファイルです。PDF はほかのファイルに書き出してください。"_s.arg(path));
        return false;
    }
    const auto t = d->Table();
    if (!t)
        return false;
    try {
        WritePdfReport(*t, path);
    } catch (const ReportError &e) {
        Q_EMIT Failed(QString::fromStdString(e.what()));
        return false;
    }
    Q_EMIT Done(u"%1 に書き出しました。"_s.arg(path));
    return true;
}

QPrintPreviewDialog *ReportActions::OpenPreview()
{
    const auto t = d->Table();
    if (!t)
        return nullptr;
    // The dialog does not own a printer passed to it. Shared ownership lets the slot below keep
    // the printer after this function returns.
    std::shared_ptr<QPrinter> printer = Private::Printer();
    auto *preview = new QPrintPreviewDialog(printer.get(), d->window);
    preview->setObjectName(u"ReportPreviewDialog"_s);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    // paintRequested can come several times, for instance after a change of page setup. Table and
    // date are captured once, so each repaint shows the same report even if the design has changed
    // meanwhile.
    const QDate made = QDate::currentDate();
    // The printer lives as long as the dialog that draws on it.
    connect(preview, &QPrintPreviewDialog::paintRequested, preview,
            [table = *t, made, printer](QPrinter *p) { PrintReport(table, made, *p); });
    // open returns at once, which is why the slot holds copies and not references to locals.
    preview->open();
    return preview;
}

} // namespace host
