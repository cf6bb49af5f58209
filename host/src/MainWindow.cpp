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
#include <functional>

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace host {

using namespace Qt::StringLiterals;

class MainWindow::Private
{
public:
    explicit Private(MainWindow *window) : q(window) {}

    // The parts of the window, each built once by the constructor.
    QWidget *BuildCentral();
    QListWidget *BuildStepList(QWidget *parent);
    QWidget *BuildTableBox(QWidget *parent);
    void BuildFileMenu();
    void ConnectParts();

    void OpenFromDialog();
    void ReportFromDialog();
    /// Every edit made in the table: `apply` changes the design, then the
    /// figures and the panels follow.
    void EditDesign(const std::function<void(HostDesign &)> &apply);

    MainWindow *const q;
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

QWidget *MainWindow::Private::BuildCentral()
{
    auto *central = new QWidget(q);
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(steps = BuildStepList(central));
    auto *right = new QSplitter(Qt::Vertical, central);
    right->addWidget(pages = new DesignStepPages(right));
    right->addWidget(BuildTableBox(right));
    right->addWidget(frame = new ReferenceFrame(right));
    layout->addWidget(right, 1);
    return central;
}

QListWidget *MainWindow::Private::BuildStepList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(u"DesignStepList"_s);
    for (int i = 0; i < 9; ++i)
        list->addItem(u"%1. %2"_s.arg(i + 1).arg(fixes::ManageTypeName(i)));
    list->setFixedWidth(150);
    return list;
}

QWidget *MainWindow::Private::BuildTableBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table = new SeedTableView(box));
    totals = new QLabel(box);
    totals->setObjectName(u"SeedTotalsLabel"_s);
    layout->addWidget(totals);
    return box;
}

void MainWindow::Private::BuildFileMenu()
{
    QMenu *file = q->menuBar()->addMenu(u"ファイル(&F)"_s);
    QAction *open = file->addAction(u"開く(&O)…"_s, q, [this] { OpenFromDialog(); });
    QAction *save = file->addAction(u"保存(&S)"_s, q, [this] { q->Save(); });
    QAction *report = file->addAction(u"CSV 出力(&E)…"_s, q, [this] { ReportFromDialog(); });
    file->addSeparator();
    file->addAction(u"終了(&X)"_s, q, &QWidget::close);
    q->addToolBar(u"ファイル"_s)->addActions({open, save, report});
}

void MainWindow::Private::ConnectParts()
{
    connect(steps, &QListWidget::currentRowChanged, pages, &DesignStepPages::ShowStep);
    connect(pages, &DesignStepPages::DesignChanged, q, &MainWindow::Refresh);
    connect(table, &SeedTableView::PlantSelected, q, [this](std::int16_t) { q->Refresh(); });
    connect(table, &SeedTableView::EntryRejected, q, [this] {
        q->statusBar()->showMessage(u"数値を入れてください。"_s);
        q->Refresh();
    });
    connect(table, &SeedTableView::ExpectedCountEdited, q, [this](std::int16_t index, const QString &text) {
        EditDesign([&](HostDesign &h) {
            h.design->CombinationCalcTable()->Item(index)->SetA(
                ParseFigure(text).value_or(automation::UnsetCurrency));
        });
    });
    connect(table, &SeedTableView::FactorEdited, q,
            [this](std::int16_t index, int factor, const QString &text) {
                EditDesign([&](HostDesign &h) {
                    h.overrides[static_cast<std::size_t>(index - 1)].Of(static_cast<Factor>(factor)) =
                        text.isEmpty() ? std::nullopt : ParseFigure(text);
                });
            });
}

void MainWindow::Private::OpenFromDialog()
{
    const QString chosen = QFileDialog::getOpenFileName(q, u"設計ファイルを開く"_s, {}, u"設計 (*.json)"_s);
    if (chosen.isEmpty())
        return;
    try {
        q->SetDesign(ReadDesignFile(chosen), chosen);
    } catch (const DesignError &e) {
        q->statusBar()->showMessage(QString::fromStdString(e.what()));
    }
}

void MainWindow::Private::ReportFromDialog()
{
    const QString chosen =
        QFileDialog::getSaveFileName(q, u"播種量の表を CSV に書き出す"_s,
                                     QFileInfo(path).completeBaseName() + u".csv"_s, u"CSV (*.csv)"_s);
    if (!chosen.isEmpty())
        q->WriteReport(chosen);
}

void MainWindow::Private::EditDesign(const std::function<void(HostDesign &)> &apply)
{
    apply(host);
    q->Refresh();
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), d(std::make_unique<Private>(this))
{
    setObjectName(u"GreenHostWindow"_s);
    // One initialiser for the whole window, before any panel is filled.
    d->initer = new mixview::MixviewIniter(this);
    d->initer->hide();
    fixes::InitFixes();
    setCentralWidget(d->BuildCentral());
    d->BuildFileMenu();
    d->ConnectParts();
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
