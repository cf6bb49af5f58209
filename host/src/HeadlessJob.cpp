#include "HeadlessJob.h"

#include "CommandLine.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "PanelRenderer.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"
#include "WorkFlow.h"

#include <automation/Error.h>

#include <QDir>

namespace host {

using namespace Qt::StringLiterals;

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
        if (!command.csvPath.isEmpty()) {
            WriteCsvReport(table, command.csvPath);
            out << u"CSV を %1 に書き出しました。"_s.arg(command.csvPath).toStdString() << '\n';
        }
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
