#include "CsvReport.h"
#include "DesignReader.h"
#include "FactorDerivation.h"
#include "FailingDisk.h"
#include "MainWindow.h"
#include "ReportActions.h"
#include "ReportDocument.h"
#include "SeedTable.h"
#include "TestDesigns.h"
#include "WindowTesting.h"

#include <terracore/Terracore.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace host::tests {
namespace {

using automation::Currency;

// The text of a PDF file as pdftotext lays it out, a line of the page per
// line of text.
QString PdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

SeedTable TableOf(const char *sample)
{
    HostDesign h = ReadDesignFile(SamplePath(sample));
    ApplyFactors(h);
    return BuildSeedTable(h);
}

// The lines of `text` with every run of spaces made one, so that a row of
// the table reads as its cells in order.
QStringList Lines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        lines << line.simplified();
    return lines;
}

void ExpectLine(const QStringList &lines, const QString &line)
{
    EXPECT_TRUE(lines.contains(line)) << line.toStdString() << "\n in:\n" << lines.join(u'\n').toStdString();
}

TEST(PdfReport, HoldsTheHeaderFactsTheFormulaAndTheTable)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    WritePdfReport(TableOf("tree-cut-slope.json"), pdf, QDate(2026, 5, 12));
    const QStringList lines = Lines(PdfText(pdf));
    ExpectLine(lines, QStringLiteral("播種量計算書"));
    ExpectLine(lines, QStringLiteral("作成日 2026年5月12日"));
    // The design summary and the answers of the selection, side by side.
    for (const char *fact :
         {"工事名 県道上田真田線 道路改良工事 切土のり面緑化", "施工場所 長野県上田市真田町",
          "基準書 のり面保護工施工管理技術テキスト", "緑化目標 高木林型", "工法 植生基材吹付工",
          "吹付厚 5 cm", "施工時期 7月", "施工面積 1200 m2", "勾配 1 : 0.8", "岩質 硬岩",
          "亀裂間隔 50 cm 未満", "主構成種 先駆性植物"}) {
        const QString text = QString::fromUtf8(fact);
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.contains(text); }))
            << fact << "\n"
            << lines.join(u'\n').toStdString();
    }
    ExpectLine(lines, QStringLiteral("W = A ÷ (B × C × D × E × F × G)"));
    // ヤシャブシ with A to G, W 1.96, W without B 0.29, per m³ 39.20, the mix
    // 39.19 from the unrounded W and the order 2.36 kg (SeedTableTest works
    // them out); the totals.
    ExpectLine(lines, QStringLiteral(
                          "1 ヤシャブシ 主構成種 20 0.15 0.45 0.7 0.3 1200 0.6 1.96 0.29 39.20 39.19 2.36"));
    ExpectLine(lines,
               QStringLiteral("5 メドハギ 草本類 50 0.15 0.45 1 0.5 600 0.9 2.74 0.41 54.80 54.87 3.30"));
    ExpectLine(lines, QStringLiteral("合計 200 7.83 1.33 156.60 156.57 9.43"));
}

TEST(PdfReport, AFewPlantsFitOnePageWithTheirTotals)
{
    // pdftotext ends every page with a form feed: a second one would mean
    // that the totals or the note went over to a page of their own.
    for (const char *sample : {"tree-cut-slope.json", "grass-fill-slope.json"}) {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        WritePdfReport(TableOf(sample), pdf, QDate(2026, 5, 12));
        EXPECT_EQ(PdfText(pdf).count(u'\f'), 1) << sample;
    }
}

TEST(PdfReport, AFailedFlushLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    WriteAll(pdf, "old report");
    {
        const FailingDisk disk;
        EXPECT_THROW(WritePdfReport(TableOf("tree-cut-slope.json"), pdf), ReportError);
    }
    EXPECT_EQ(ReadAll(pdf), QByteArray("old report"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")});
}

class ReportWindowTest : public WindowTest
{
protected:
    void SetUp() override
    {
        design = OpenCopy("tree-cut-slope.json");
        csv = dir.filePath(QStringLiteral("report.csv"));
    }

    ReportActions *Actions() const { return window->findChild<ReportActions *>(); }
    QString Status() const { return window->statusBar()->currentMessage(); }

    QString design;
    QString csv;
};

// Without a session bus there is no wait window: the report is written with
// a progress dialog.
TEST_F(ReportWindowTest, TheReportIsWrittenWithoutABus)
{
    EXPECT_TRUE(window->WriteReport(csv, QDBusConnection(QString()), 0)) << Status().toStdString();
    EXPECT_TRUE(QString::fromUtf8(ReadAll(csv)).contains(QStringLiteral("\r\n,合計,,200,")));
    EXPECT_EQ(Status(), csv + QStringLiteral(" に書き出しました。"));
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST_F(ReportWindowTest, CancelInTheProgressDialogLeavesTheOldFile)
{
    WriteAll(csv, "old report");
    QTimer::singleShot(200, [] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(w))
                progress->cancel();
        }
    });
    EXPECT_FALSE(window->WriteReport(csv, QDBusConnection(QString()), 50));
    EXPECT_EQ(ReadAll(csv), QByteArray("old report"));
    EXPECT_EQ(Status(), QStringLiteral("書き出しを取り消しました。ファイルは変わっていません。"));
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST_F(ReportWindowTest, TheDesignFileIsNeverTheReport)
{
    const QByteArray before = ReadAll(design);
    EXPECT_FALSE(window->WriteReport(design, QDBusConnection(QString()), 0));
    EXPECT_FALSE(Actions()->ExportPdf(design));
    EXPECT_EQ(ReadAll(design), before);
    EXPECT_EQ(
        script.errors,
        (QStringList{
            design + QStringLiteral(" は設計ファイルです。CSV はほかのファイルに書き出してください。"),
            design + QStringLiteral(" は設計ファイルです。PDF はほかのファイルに書き出してください。")}));
}

// Factors of 0.0001 make W overflow: the window says so in a dialog and
// stays with the user's edits.
TEST_F(ReportWindowTest, AnOverflowingTableIsReportedAndTheWindowStays)
{
    HostDesign h = ReadDesignFile(design);
    for (const Factor f : DerivedFactors)
        h.overrides[0].Of(f) = Currency::FromRaw(1);
    window->SetDesign(std::move(h), design);
    const QString overflow = QStringLiteral("植物 1「ヤシャブシ」の W(g/m2): オーバーフローしました。");
    EXPECT_FALSE(window->WriteReport(csv, QDBusConnection(QString()), 0));
    EXPECT_EQ(Status(), overflow);
    EXPECT_FALSE(Actions()->ExportPdf(dir.filePath(QStringLiteral("r.pdf"))));
    EXPECT_EQ(Status(), QStringLiteral("播種量を計算できません: ") + overflow);
    EXPECT_EQ(script.asked, (QStringList{QStringLiteral("error: CSV に書き出せません"),
                                         QStringLiteral("error: 播種量計算書を出力できません")}));
    EXPECT_EQ(script.errors, (QStringList{overflow, QStringLiteral("播種量を計算できません: ") + overflow}));
    EXPECT_FALSE(QFileInfo::exists(csv));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("r.pdf"))));
    EXPECT_EQ(window->Design().overrides[0].Of(Factor::G), Currency::FromRaw(1));
}

TEST_F(ReportWindowTest, ThePdfActionWritesWhatTheHeadlessJobWrites)
{
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(Actions()->ExportPdf(pdf)) << Status().toStdString();
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("長野県上田市真田町")));
    EXPECT_EQ(Status(), pdf + QStringLiteral(" に書き出しました。"));
    EXPECT_EQ(Actions()->PrintAction()->shortcut(), QKeySequence(QKeySequence::Print));
}

// The menu's row asks for the file the way every file question of the window
// is asked, then writes it.
TEST_F(ReportWindowTest, ThePdfRowOfTheMenuAsksForTheFile)
{
    const QString pdf = dir.filePath(QStringLiteral("chosen.pdf"));
    script.fileNames = {pdf};
    auto *row = window->findChild<QAction *>(QStringLiteral("PdfExportAction"));
    ASSERT_NE(row, nullptr);
    row->trigger();
    EXPECT_EQ(script.asked, QStringList{QStringLiteral("save: 播種量計算書を PDF に書き出す")});
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("播種量計算書")));
}

TEST_F(ReportWindowTest, ThePreviewShowsThePages)
{
    QPrintPreviewDialog *preview = Actions()->OpenPreview();
    ASSERT_NE(preview, nullptr);
    auto *pages = preview->findChild<QPrintPreviewWidget *>();
    ASSERT_NE(pages, nullptr);
    pages->updatePreview();
    EXPECT_GE(pages->pageCount(), 1);
    preview->close();
}

} // namespace
} // namespace host::tests
