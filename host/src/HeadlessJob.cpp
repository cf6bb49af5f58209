#include "HeadlessJob.h"

#include "CommandLine.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "PanelRenderer.h"
#include "PictureWriter.h"
#include "ReportDocument.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"
#include "WaitWindowTask.h"
#include "WorkFlow.h"

#include <automation/Error.h>

#include <QDBusConnection>
#include <QDir>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// Every line goes to the terminal with the control characters of names and
// paths escaped.
void Print(std::ostream &to, const QString &text)
{
    to << TerminalText(text).toStdString() << '\n';
}

// On a session bus the report is written under the wait window, as the
// window does it; without one, or when the bus cannot start the server, it
// is written directly.
void WriteReport(const SeedTable &table, const QString &path, std::ostream &out)
{
    if (QDBusConnection::sessionBus().isConnected()) {
        try {
            WaitWindowTask task(CsvReportCaption());
            task.Start(0);
            if (WriteReportUnderWaitWindow(table, path, task, 0))
                Print(out, u"CSV を待機ウィンドウのもとで %1 に書き出しました。"_s.arg(path));
            else
                Print(out, u"CSV の書き出しを取り消しました。"_s);
            return;
        } catch (const automation::Error &) {
            Print(out, u"待機ウィンドウを使えないので、そのまま書き出します。"_s);
        }
    }
    WriteCsvReport(table, path);
    Print(out, u"CSV を %1 に書き出しました。"_s.arg(path));
}

void PrintMissingFactors(const QStringList &missing, std::ostream &out)
{
    if (missing.isEmpty())
        return;
    out << '\n';
    Print(out, u"求められない値があります（表の「-」）:"_s);
    for (const QString &line : missing)
        Print(out, u"  "_s + line);
}

} // namespace

int RunHeadlessJob(const CommandLine &command, std::ostream &out, std::ostream &err)
{
    if (command.designPath.isEmpty()) {
        Print(err, u"greenhost: 画面がないときは設計ファイルを指定してください（greenhost --help）"_s);
        return 2;
    }
    try {
        HostDesign host = ReadDesignFile(command.designPath);
        RequireWorkMethod(host, command.designPath);
        if (command.siteArea)
            host.siteArea = command.siteArea;
        ApplyFactors(host);
        const SeedTable table = BuildSeedTable(host);
        PrintSeedTable(table, out);
        PrintMissingFactors(MissingFactors(host), out);

        const QString dir =
            command.pngDirectory.isEmpty() ? DefaultPngDirectory(command.designPath) : command.pngDirectory;
        PictureWriter pictures(dir);
        RenderReferencePanels(host, pictures);
        RenderWorkPanels(host, pictures);
        const auto written = pictures.Finish().size();
        out << '\n';
        Print(out, u"画像 %1 枚を %2 に書き出しました。"_s.arg(written).arg(QDir(dir).absolutePath()));
        if (!command.csvPath.isEmpty())
            WriteReport(table, command.csvPath, out);
        if (!command.pdfPath.isEmpty()) {
            WritePdfReport(table, command.pdfPath);
            Print(out, u"PDF を %1 に書き出しました。"_s.arg(command.pdfPath));
        }
    } catch (const automation::Error &e) {
        // The calculation's errors name the plant and the figure; the file
        // is named here.
        Print(err,
              u"greenhost: %1: %2"_s.arg(command.designPath, QString::fromStdU16String(e.Description())));
        return 1;
    } catch (const std::exception &e) {
        Print(err, u"greenhost: "_s + QString::fromUtf8(e.what()));
        return 1;
    }
    return 0;
}

} // namespace host
