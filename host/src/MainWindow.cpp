/*
 * Builds the main window around one DocumentController and keeps the step pages, table, totals and
 * reference panels in line with its design. The pages change the design in place and have it
 * recorded afterwards through Record, while entries typed in the table are checked first and
 * applied through TakeEntry. Both ways come back as signals of the document: DesignEdited leads
 * straight to Refresh, and DesignReplaced hands the design to the pages before it. Refresh works
 * everything out anew from the design, and a flag keeps it from running inside itself.
 */
#include "MainWindow.h"
#include "MainWindowPrivate.h"

#include "CommandLine.h"
#include "DesignError.h"
#include "DesignReader.h"
#include "DesignStepPages.h"
#include "DocumentController.h"
#include "FactorDerivation.h"
#include "HostDesign.h"
#include "PlantListEditor.h"
#include "RecentFiles.h"
#include "ReferenceFrame.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"
#include "SeedTableView.h"
#include "StepWidgets.h"
#include "TableEntry.h"
#include "Translations.h"
#include "UserDialogs.h"
#include "WindowPlacement.h"

#include <mixview/Mixview.h>
#include <terracore/Terracore.h>

#include <automation/Error.h>
#include <fixes/Fixes.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QVBoxLayout>

#include <cstdio>

namespace host {

using namespace Qt::StringLiterals;

namespace {

// What the window asks for on a screen large enough; a smaller screen gets
// its free area. Below this the parts scroll.
constexpr QSize PreferredSize(1360, 900);
constexpr QSize SmallestSize(640, 480);

// The area takes Tab to scroll by keys, so a screen reader names it too.
QScrollArea *Scrolling(QWidget *content, const QString &name, const QString &spoken, QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setAccessibleName(spoken);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // The area takes ownership of `content`, which is why callers may pass a widget made without a
    // parent.
    area->setWidget(content);
    return area;
}

} // namespace

MainWindow::Private::Private(MainWindow *window)
    : q(window), settings(u"greenhost"_s, u"greenhost"_s), dialogs(StandardDialogs())
{
}

// Creates the widgets that ConnectParts, Refresh and closeEvent use, so it has to run before them.
QWidget *MainWindow::Private::BuildCentral()
{
    // The step list, the step's page and the table side by side above; the
    // reference panels, fixed in size, below. Both splitters remember where
    // the user left them.
    outer = new QSplitter(Qt::Vertical, q);
    outer->setObjectName(u"OuterSplitter"_s);
    upper = new QSplitter(Qt::Horizontal, outer);
    upper->setObjectName(u"UpperSplitter"_s);
    upper->addWidget(steps = BuildStepList(upper));
    upper->addWidget(Scrolling(pages = new DesignStepPages, u"StepPageScroll"_s, u"手順の入力"_s, upper));
    upper->addWidget(BuildTableBox(upper));
    // Extra width goes to the page and the table, not to the step list. QSplitter weighs each
    // factor by the widget's initial size, so 2 and 3 do not mean an exact 2:3 split.
    upper->setStretchFactor(1, 2);
    upper->setStretchFactor(2, 3);
    outer->addWidget(upper);
    outer->addWidget(Scrolling(frame = new ReferenceFrame, u"ReferencePanelScroll"_s,
                               u"播種量計算式と A～G の説明"_s, outer));
    outer->setStretchFactor(0, 1);
    outer->setStretchFactor(1, 0);
    // The object name is also the settings key, as in "window/OuterSplitter", and closeEvent saves
    // under the same one. The state holds the sizes of the children, so it is restored once they
    // are all added. On a first start the stored value is empty and the default sizes stay.
    for (QSplitter *splitter : {outer, upper}) {
        splitter->setChildrenCollapsible(false);
        splitter->restoreState(settings.value(u"window/"_s + splitter->objectName()).toByteArray());
    }
    return outer;
}

QListWidget *MainWindow::Private::BuildStepList(QWidget *parent)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(u"DesignStepList"_s);
    list->setAccessibleName(u"設計の手順"_s);
    // Row i selects page i in ShowStep, so the names must follow the order of the pages; only the
    // label counts from 1.
    for (int i = 0; i < 9; ++i)
        list->addItem(u"%1. %2"_s.arg(i + 1).arg(fixes::ManageTypeName(i)));
    // The width is measured from the items, so this must come after they are added.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8);
    list->setMaximumWidth(list->minimumWidth() + 60);
    return list;
}

QWidget *MainWindow::Private::BuildTableBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table = new SeedTableView(box));
    totals = ValueLabel(box, u"SeedTotalsLabel"_s);
    totals->setWordWrap(true);
    layout->addWidget(totals);
    // Why a figure of the table is "-": what the design lacks, plant by plant.
    missing = ValueLabel(box, u"MissingFactorsLabel"_s);
    missing->setWordWrap(true);
    missing->setStyleSheet(u"color: #8a5a00;"_s);
    missing->hide();
    layout->addWidget(missing);
    return box;
}

void MainWindow::Private::ConnectParts()
{
    connect(steps, &QListWidget::currentRowChanged, pages, &DesignStepPages::ShowStep);
    connect(pages, &DesignStepPages::DesignChanged, q,
            [this](const QString &what, const QString &key) { Record(what, key); });
    connect(&pages->Plants(), &PlantListEditor::DatabaseRequested, q, [this] { AddPlantsFromDatabase(); });
    connect(document, &DocumentController::DesignReplaced, q, [this](bool same) { ShowDesign(same); });
    connect(document, &DocumentController::DesignEdited, q, &MainWindow::Refresh);
    connect(document, &DocumentController::TitleChanged, q, [this] { ShowTitle(); });
    ConnectTable();
}

void MainWindow::Private::ConnectTable()
{
    // The reference panels show the selected plant, so a new selection needs a refresh as well.
    connect(table, &SeedTableView::PlantSelected, q, [this](std::int16_t) { q->Refresh(); });
    connect(table, &SeedTableView::ExpectedCountEdited, q, [this](std::int16_t index, const QString &text) {
        const TableEntry entry = CheckExpectedCount(text);
        TakeEntry(u"A の入力"_s, entry, [&](HostDesign &h) {
            // An entry without a value sets A back to unset, and the writer then leaves it out of
            // the file.
            h.design->CombinationCalcTable()->Item(index)->SetA(
                entry.value.value_or(automation::UnsetCurrency));
        });
    });
    connect(table, &SeedTableView::FactorEdited, q,
            [this](std::int16_t index, int factor, const QString &text) {
                const auto f = static_cast<Factor>(factor);
                const TableEntry entry = CheckFactor(f, text);
                TakeEntry(QString(FactorKey(f)) + u" の入力"_s, entry, [&](HostDesign &h) {
                    // The table counts plants from 1 and the overrides from 0. An entry without a
                    // value empties the override.
                    h.overrides[static_cast<std::size_t>(index - 1)].Of(f) = entry.value;
                });
            });
}

// A refused entry never reaches the design, and the refresh puts the real values back over the
// typed text. An unusual one is applied, and its warning appears only if RunAction reports
// success. Edit gets no merge key, so each table entry is undone on its own.
void MainWindow::Private::TakeEntry(const QString &what, const TableEntry &entry,
                                    const std::function<void(HostDesign &)> &apply)
{
    q->statusBar()->showMessage(entry.message);
    if (entry.verdict == TableEntry::Verdict::Refused) {
        dialogs->ShowError(q, u"この値は使えません"_s, entry.message);
        q->Refresh();
        return;
    }
    if (RunAction(u"表の値を変えられません"_s, [&] { document->Edit(what, apply); }) &&
        entry.verdict == TableEntry::Verdict::Unusual)
        dialogs->ShowWarning(q, u"値を確かめてください"_s, entry.message);
}

// The factors have to be applied before the table is built from the design. Being const does not
// protect the design here, since `document` is only a pointer to it.
SeedTable MainWindow::Private::CurrentTable() const
{
    ApplyFactors(document->Design());
    return BuildSeedTable(document->Design());
}

// The page has already changed the design by now. If Commit refuses the change, it restores the
// last recorded state, which makes the pages show that again, and then throws.
void MainWindow::Private::Record(const QString &what, const QString &mergeKey)
{
    RunAction(u"変更できません"_s, [&] { document->Commit(what, mergeKey); });
}

void MainWindow::Private::ShowDesign(bool sameDocument)
{
    if (sameDocument)
        pages->FollowDesign(document->Design());
    else
        pages->SetDesign(document->Design());
    q->Refresh();
}

void MainWindow::Private::ShowTitle()
{
    // Qt shows its modified mark in place of "[*]", and only while setWindowModified is true.
    q->setWindowTitle(document->DisplayName() + u"[*] — greenhost"_s);
    q->setWindowModified(document->IsModified());
}

// The order matters: the parts must exist before they are connected, and the connections before
// row 0 is selected, so that the selection reaches the pages. The document made its first design
// before anything was connected, so no signal announces it and the design and title are shown by
// hand at the end.
MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), d(std::make_unique<Private>(this))
{
    setObjectName(u"GreenHostWindow"_s);
    // One initialiser for the whole window, before any panel is filled.
    d->initer = new mixview::MixviewIniter(this);
    d->initer->hide();
    fixes::InitFixes();
    d->document = new DocumentController(this);
    setCentralWidget(d->BuildCentral());
    d->BuildMenus();
    d->ConnectParts();
    d->steps->setCurrentRow(0);
    setMinimumSize(SmallestSize);
    PlaceWindow(*this, d->settings, PreferredSize);
    d->ShowDesign(false);
    d->ShowTitle();
}

MainWindow::~MainWindow()
{
    // The child widgets are deleted by the base class, after `d` is gone. A signal sent by one of
    // them then would run a lambda that uses the destroyed Private.
    DisconnectChildren(this);
}

void MainWindow::SetDialogs(std::unique_ptr<UserDialogs> dialogs)
{
    d->dialogs = std::move(dialogs);
}

void MainWindow::SetDesign(HostDesign host, const QString &path)
{
    // Reset announces the new design and title itself, so the views are up to date when it
    // returns.
    d->document->Reset(std::move(host), path);
    if (!path.isEmpty())
        d->recent->Add(path);
    statusBar()->clearMessage();
}

const HostDesign &MainWindow::Design() const
{
    return d->document->Design();
}

QString MainWindow::Path() const
{
    return d->document->Path();
}

bool MainWindow::IsModified() const
{
    return d->document->IsModified();
}

void MainWindow::ShowStep(int step)
{
    // `step` counts from 0 and is brought into range: with nine steps, 12 becomes 8 and -1 becomes
    // 0. Going through the list keeps its selection and the page together.
    d->steps->setCurrentRow(std::clamp(step, 0, d->steps->count() - 1));
}

void MainWindow::Refresh()
{
    // Filling the table moves its selection, which asks for a refresh.
    if (d->refreshing)
        return;
    d->refreshing = true;
    const HostDesign &host = d->document->Design();
    d->missing->hide();
    try {
        // This comes before the calculation, so the list of what is lacking is shown even when the
        // calculation fails.
        const QStringList lacking = MissingFactors(host);
        d->missing->setText(lacking.join(u'\n'));
        d->missing->setVisible(!lacking.isEmpty());
        const SeedTable table = d->CurrentTable();
        d->table->Show(table);
        d->pages->Refresh(table);
        // Removes the red that an earlier failed calculation left.
        d->totals->setStyleSheet({});
        // Two lines, so that a narrow table does not break a figure's name:
        // Japanese text may wrap between any two characters.
        d->totals->setText(u"合計  W: %1 g/m2   W(B無): %2 g/m2\n配合量%3: %4 g   発注量: %5 kg"_s.arg(
            QuantityText(table.totalWm2), QuantityText(table.totalWm2WithoutDepth), table.quantityBasis,
            QuantityText(table.totalMixQuantity), QuantityText(table.totalOrderKg)));
        // The selection is read after the table was filled, because filling can move it. Without
        // plants there is none to show, and the panels are left alone.
        if (host.plantProperties->Count() > 0)
            d->frame->Show(d->table->SelectedPlant(), host);
    } catch (const automation::Error &e) {
        d->totals->setStyleSheet(u"color: #b00000;"_s);
        d->totals->setText(u"計算できません: "_s + QString::fromStdU16String(e.Description()));
    }
    d->refreshing = false;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Asking comes first, so a cancelled close stores neither placement nor splitter states.
    if (!d->MayDiscardEdits()) {
        event->ignore();
        return;
    }
    RememberPlacement(*this, d->settings);
    for (const QSplitter *splitter : {d->outer, d->upper})
        d->settings.setValue(u"window/"_s + splitter->objectName(), splitter->saveState());
    event->accept();
}

int RunMainWindow(const CommandLine &command)
{
    LoadQtTranslations();
    MainWindow window;
    if (!command.designPath.isEmpty()) {
        try {
            HostDesign host = ReadDesignFile(command.designPath);
            // Set before SetDesign, the area from the command line is part of the state the
            // history starts from, so it neither marks the design as modified nor can be undone.
            if (command.siteArea)
                host.siteArea = command.siteArea;
            window.SetDesign(std::move(host), command.designPath);
        } catch (const DesignError &e) {
            std::fprintf(stderr, "greenhost: %s\n", e.what());
            return 1;
        }
    }
    // The command line counts steps from 1, so 3 selects row 2; with 0 the window stays at the
    // first step.
    if (command.step > 0)
        window.ShowStep(command.step - 1);
    window.show();
    return QApplication::exec();
}

} // namespace host
