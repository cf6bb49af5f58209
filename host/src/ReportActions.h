#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QPrintPreviewDialog;
class QWidget;

namespace host {

struct SeedTable;

/// The report's actions of the window: print it, look at it before
/// printing, and write it to a PDF file (ReportDocument.h says what it
/// holds). The window puts the actions into its menus and tool bars; each
/// takes the table of the design as it is when the action runs.
class ReportActions : public QObject
{
    Q_OBJECT

public:
    /// `table` gives the seeding-rate table of the design shown (its errors,
    /// an overflow, are reported through Failed); `designPath` the file of
    /// the design, which a report never replaces; `choosePdfFile` asks the
    /// user for the PDF file to write (empty: cancelled). The printer
    /// dialogs open over `window`.
    ReportActions(QWidget *window, std::function<SeedTable()> table, std::function<QString()> designPath,
                  std::function<QString()> choosePdfFile);
    ~ReportActions() override;

    /// 印刷(&P)… (QKeySequence::Print): the printer dialog, then the pages.
    QAction *PrintAction() const;
    /// 印刷プレビュー(&V)…: the pages as they will be printed.
    QAction *PreviewAction() const;
    /// PDF 出力(&D)…: the file asked for, then ExportPdf.
    QAction *PdfAction() const;

    /// Writes the report to the PDF file `path`, as headless --pdf does.
    /// False when it cannot (the reason goes to Failed); `path` is then as
    /// it was.
    bool ExportPdf(const QString &path);
    /// Opens the print preview over the window without waiting for it; it
    /// deletes itself when closed. Null (the reason sent to Failed) when the
    /// table cannot be computed.
    QPrintPreviewDialog *OpenPreview();

Q_SIGNALS:
    /// What was written, for the status bar.
    void Done(const QString &message);
    /// Why an action did nothing: the window shows it.
    void Failed(const QString &message);

private:
    class Private;
    std::unique_ptr<Private> const d;
};

} // namespace host
