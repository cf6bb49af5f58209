#include "HeadlessJob.h"

#include "CommandLine.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "PanelRenderer.h"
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

// On a session bus the report is written under the wait window, as the
// window does it; without one, or when the bus cannot start the server, it
// is written directly.
void WriteReport(const SeedTable &table, const QString &path, std::ostream &out)
{
    if (QDBusConnection::sessionBus().isConnected()) {
        try {
            WaitWindowTask task(u"播種量の表を書き出しています…"_s);
            task.Start(0);
            if (WriteReportUnderWaitWindow(table, path, task, 0))
                out << u"CSV を待機ウィンドウのもとで %1 に書き出しました。"_s.arg(path).toStdString()
                    << '\n';
            else
                out << u"CSV の書き出しを取り消しました。"_s.toStdString() << '\n';
            return;
        } catch (const automation::Error &) {
            out << u"待機ウィンドウを使えないので、そのまま書き出します。"_s.toStdString() << '\n';
        }
    }
    WriteCsvReport(table, path);
    out << u"CSV を %1 に書き出しました。"_s.arg(path).toStdString() << '\n';
}

} // namespace

int RunHeadlessJob(const CommandLine &command, std::ostream &out, std::ostream &err)
{
    if (command.designPath.isEmpty()) {
        err << "greenhost: "
            << u"画面がないときは設計ファイルを指定してください（greenhost --help）"_s.toStdString() << '\n';
        return 2;
    }
    try {
        HostDesign host = ReadDesignFile(command.designPath);
        if (command.siteArea)
            host.siteArea = command.siteArea;
        ApplyFactors(host);
        const SeedTable table = BuildSeedTable(host);
        PrintSeedTable(table, out);

        const QString dir =
            command.pngDirectory.isEmpty() ? DefaultPngDirectory(command.designPath) : command.pngDirectory;
        QStringList pictures = RenderReferencePanels(host, dir);
        pictures << RenderWorkPanels(host, dir);
        out << '\n'
            << u"画像 %1 枚を %2 に書き出しました。"_s.arg(pictures.size())
                   .arg(QDir(dir).absolutePath())
                   .toStdString()
            << '\n';
        if (!command.csvPath.isEmpty())
            WriteReport(table, command.csvPath, out);
    } catch (const automation::Error &e) {
        err << "greenhost: " << e.what() << '\n';
        return 1;
    } catch (const std::exception &e) {
        err << "greenhost: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

} // namespace host
