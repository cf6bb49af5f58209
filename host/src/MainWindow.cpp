#include "MainWindow.h"

#include "CommandLine.h"
#include "CsvReport.h"
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "DesignWriter.h"
#include "FactorDerivation.h"
#include "HostDesign.h"
#include "ReferenceFrame.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"
#include "SeedTableView.h"
#include "WaitWindowTask.h"
#include "WorkFlowPage.h"

#include <mixview/Mixview.h>
#include <terracore/Terracore.h>

#include <automation/Error.h>
#include <fixes/Fixes.h>

#include <cstdio>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolBar>

namespace host {

using namespace Qt::StringLiterals;

class MainWindow::Private
{
public:
    HostDesign host = NewHostDesign();
    QString path;
    mixview::MixviewIniter *initer = nullptr;
    QListWidget *steps = nullptr;
    DesignStepPages *pages = nullptr;
    SeedTableView *table = nullptr;
    QLabel *totals = nullptr;
    ReferenceFrame *frame = nullptr;
    bool refreshing = false;
};

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), d(std::make_unique<Private>())
{
    setObjectName(u"GreenHostWindow"_s);
    // One initialiser for the whole window, before any panel is filled.
    d->initer = new mixview::MixviewIniter(this);
    d->initer->hide();
    fixes::InitFixes();

    auto *central = new QWidget(this);
    auto *layout = new QHBoxLayout(central);
    d->steps = new QListWidget(central);
    d->steps->setObjectName(u"DesignStepList"_s);
    for (int i = 0; i < 9; ++i)
        d->steps->addItem(u"%1. %2"_s.arg(i + 1).arg(fixes::ManageTypeName(i)));
    d->steps->setFixedWidth(150);
    layout->addWidget(d->steps);

    auto *right = new QSplitter(Qt::Vertical, central);
    d->pages = new DesignStepPages(right);
    right->addWidget(d->pages);
    auto *tableBox = new QWidget(right);
    auto *tableLayout = new QVBoxLayout(tableBox);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    d->table = new SeedTableView(tableBox);
    tableLayout->addWidget(d->table);
    d->totals = new QLabel(tableBox);
    d->totals->setObjectName(u"SeedTotalsLabel"_s);
    tableLayout->addWidget(d->totals);
    right->addWidget(tableBox);
    d->frame = new ReferenceFrame(right);
    right->addWidget(d->frame);
    layout->addWidget(right, 1);
    setCentralWidget(central);

    auto *file = menuBar()->addMenu(u"ファイル(&F)"_s);
    auto *open = file->addAction(u"開く(&O)…"_s, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, u"設計ファイルを開く"_s, {}, u"設計 (*.json)"_s);
        if (path.isEmpty())
            return;
        try {
            SetDesign(ReadDesignFile(path), path);
        } catch (const DesignError &e) {
            statusBar()->showMessage(QString::fromStdString(e.what()));
        }
    });
    auto *save = file->addAction(u"保存(&S)"_s, this, [this] { Save(); });
    auto *report = file->addAction(u"CSV 出力(&E)…"_s, this, [this] {
        const QString path =
            QFileDialog::getSaveFileName(this, u"播種量の表を CSV に書き出す"_s,
                                         QFileInfo(d->path).completeBaseName() + u".csv"_s, u"CSV (*.csv)"_s);
        if (!path.isEmpty())
            WriteReport(path);
    });
    file->addSeparator();
    file->addAction(u"終了(&X)"_s, this, &QWidget::close);
    auto *tools = addToolBar(u"ファイル"_s);
    tools->addAction(open);
    tools->addAction(save);
    tools->addAction(report);

    connect(d->steps, &QListWidget::currentRowChanged, d->pages, &DesignStepPages::ShowStep);
    connect(d->pages, &DesignStepPages::DesignChanged, this, &MainWindow::Refresh);
    connect(d->table, &SeedTableView::PlantSelected, this, [this](std::int16_t) { Refresh(); });
    connect(d->table, &SeedTableView::EntryRejected, this, [this] {
        statusBar()->showMessage(u"数値を入れてください。"_s);
        Refresh();
    });
    connect(d->table, &SeedTableView::ExpectedCountEdited, this,
            [this](std::int16_t index, const QString &text) {
                d->host.design->CombinationCalcTable()->Item(index)->SetA(
                    ParseFigure(text).value_or(automation::Currency(automation::UnsetValue)));
                Refresh();
            });
    connect(d->table, &SeedTableView::FactorEdited, this,
            [this](std::int16_t index, int factor, const QString &text) {
                d->host.overrides[static_cast<std::size_t>(index - 1)].Of(static_cast<Factor>(factor)) =
                    text.isEmpty() ? std::nullopt : ParseFigure(text);
                Refresh();
            });
    d->steps->setCurrentRow(0);
    resize(1280, 980);
    setWindowTitle(u"greenhost"_s);
}

MainWindow::~MainWindow() = default;

void MainWindow::SetDesign(HostDesign host, const QString &path)
{
    d->host = std::move(host);
    d->host.overrides.resize(static_cast<std::size_t>(d->host.plantProperties->Count()));
    d->path = path;
    d->pages->SetDesign(d->host);
    setWindowTitle(u"greenhost — "_s + QFileInfo(path).fileName());
    Refresh();
}

void MainWindow::ShowStep(int step)
{
    d->steps->setCurrentRow(std::clamp(step, 0, d->steps->count() - 1));
}

const HostDesign &MainWindow::Design() const
{
    return d->host;
}

void MainWindow::Refresh()
{
    // Filling the table moves its selection, which asks for a refresh.
    if (d->refreshing)
        return;
    d->refreshing = true;
    try {
        ApplyFactors(d->host);
        const SeedTable table = BuildSeedTable(d->host);
        d->table->Show(table);
        d->pages->Refresh(table);
        d->totals->setText(u"合計  W: %1 g/m2   W(B無): %2 g/m2   配合量%3: %4 g   発注量: %5 kg"_s.arg(
            FigureText(table.totalWm2, u"0.00"), FigureText(table.totalWm2WithoutDepth, u"0.00"),
            table.quantityBasis, FigureText(table.totalMixQuantity),
            FigureText(table.totalOrderKg, u"0.00")));
        if (d->host.plantProperties->Count() > 0)
            d->frame->Show(d->table->SelectedPlant(), d->host);
    } catch (const automation::Error &e) {
        statusBar()->showMessage(QString::fromStdU16String(e.Description()));
    }
    d->refreshing = false;
}

bool MainWindow::Save()
{
    if (d->path.isEmpty())
        return false;
    try {
        SaveDesignFile(d->host, d->path);
        statusBar()->showMessage(u"%1 に保存しました。"_s.arg(d->path));
        return true;
    } catch (const DesignError &e) {
        statusBar()->showMessage(QString::fromStdString(e.what()));
        return false;
    }
}

bool MainWindow::WriteReport(const QString &path, const QDBusConnection &bus, int paceMs)
{
    const SeedTable table = BuildSeedTable(d->host);
    try {
        WaitWindowTask task(u"播種量の表を書き出しています…"_s, bus);
        task.Start(static_cast<std::int32_t>(winId()));
        const bool done = WriteReportUnderWaitWindow(table, path, task, paceMs);
        task.Stop();
        statusBar()->showMessage(done ? u"%1 に書き出しました。"_s.arg(path)
                                      : u"書き出しを取り消しました。ファイルは変わっていません。"_s);
        return done;
    } catch (const automation::Error &e) {
        statusBar()->showMessage(u"待機ウィンドウを使えません: "_s +
                                 QString::fromStdU16String(e.Description()));
    } catch (const ReportError &e) {
        statusBar()->showMessage(QString::fromStdString(e.what()));
    }
    return false;
}

int RunMainWindow(const CommandLine &command)
{
    MainWindow window;
    if (!command.designPath.isEmpty()) {
        try {
            HostDesign host = ReadDesignFile(command.designPath);
            if (command.siteArea)
                host.siteArea = command.siteArea;
            window.SetDesign(std::move(host), command.designPath);
        } catch (const DesignError &e) {
            std::fprintf(stderr, "greenhost: %s\n", e.what());
            return 1;
        }
    }
    if (command.step > 0)
        window.ShowStep(command.step - 1);
    window.show();
    return QApplication::exec();
}

} // namespace host
