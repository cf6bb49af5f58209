/*
 * Builds the stacked pages of the design steps and keeps them and one HostDesign in agreement.
 * Filling runs from the design to the widgets, with the stored design pointer cleared meanwhile so
 * that the widgets' own signals write nothing back. An edit runs the other way: a handler made by
 * OnEdit writes the value into the design and then emits DesignChanged. Figures that depend on
 * other pages, such as the slope, the soil and the factor C, are shown by Refresh, which needs a
 * design to have been filled in before. The design belongs to the caller, and only its address is
 * kept.
 */
#include "DesignStepPages.h"

#include "FactorDerivation.h"
#include "FixedNames.h"
#include "HostDesign.h"
#include "PlantListEditor.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"
#include "StepWidgets.h"
#include "WorkMethodPage.h"

#include <mixview/CombinationCalcModule.h>
#include <terracore/Terracore.h>

#include <fixes/Fixes.h>

#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

namespace host {

using automation::Currency;
using automation::UnsetValue;
using namespace Qt::StringLiterals;

namespace {

// The order of the cells must match the header labels set in BuildMaterialsPage, which fixes the
// table at five columns.
QStringList MaterialCells(const terracore::MaterialInfo &m)
{
    return {QString::fromStdU16String(m.MaterialName()),
            FixedNameOrDash(fixes::MaterialClassName, static_cast<std::int32_t>(m.Class())),
            FigureText(m.Quantity()), FixedNameOrDash(fixes::UnitName, static_cast<std::int32_t>(m.Unit())),
            QString::fromStdU16String(m.Note())};
}

} // namespace

// Holds the widgets and the design shown. The widgets are owned by their Qt parents, so the plain
// pointers here are never deleted by this class.
class DesignStepPages::Private
{
public:
    explicit Private(DesignStepPages *pages) : q(pages) {}

    // One builder per step, called in the order of the steps.
    void BuildOutlinePage();
    void BuildBookPage();
    void BuildSitePage();
    void BuildTargetPage();
    void BuildPlantsPage();
    void BuildWorkPage();
    void BuildMaterialsPage();
    void BuildMonthPage();
    void BuildCalculationPage();

    /// A new page, headed by the name of its step.
    QFormLayout *AddPage();
    /// Makes `signal` of `editor` an edit of the design named `what`:
    /// `apply` writes the signal's value into the design shown. Nothing is
    /// written while the pages are being filled.
    template <class Editor, class Signal, class Apply>
    void OnEdit(Editor *editor, Signal signal, const QString &what, Apply apply)
    {
        // The object name is copied at this moment, so an editor must have its name before it is
        // passed in. The generic parameter lets one template serve text, number, index and on/off
        // signals.
        QObject::connect(editor, signal, q, [this, apply, what, key = editor->objectName()](auto value) {
            if (!host)
                return;
            // The design is written before the signal goes out, so a listener that reads it finds
            // the new value.
            apply(*host, value);
            Q_EMIT q->DesignChanged(what, key);
        });
    }
    void ShowMaterials(const terracore::MaterialInfoList &list);

    DesignStepPages *const q;
    // Null until the first Fill and again during each Fill; OnEdit and Refresh both test it and do
    // nothing while it is null.
    HostDesign *host = nullptr;
    // The widget pointers hold nothing until their builder has run. The constructor therefore runs
    // all nine builders before anything else can use them.
    QLineEdit *workName, *workPlace, *company;
    QSpinBox *year, *yearMonth;
    QComboBox *book;
    QCheckBox *pelora;
    QLabel *pitch, *soil, *correction;
    QComboBox *kirimori, *direction;
    QDoubleSpinBox *precipitation;
    QComboBox *target;
    QCheckBox *succession;
    PlantListEditor *plants;
    WorkMethodPage *work;
    QTableWidget *materials;
    QLabel *materialsNote;
    QSpinBox *month;
    QDoubleSpinBox *area;
    QLabel *basis;
};

QFormLayout *DesignStepPages::Private::AddPage()
{
    auto *page = new QWidget(q);
    auto *form = new QFormLayout(page);
    // count() is taken before the page is added, so the first page asks for name 0 and the ninth
    // for name 8. The headings thus depend on the order in which the builders run.
    form->addRow(new QLabel(u"<b>"_s + fixes::ManageTypeName(q->count()) + u"</b>"_s, page));
    q->addWidget(page);
    return form;
}

void DesignStepPages::Private::BuildOutlinePage()
{
    QFormLayout *f = AddPage();
    // The boxes are created with the stack as parent, and the form layout then moves them to its
    // page. The & in the label sets a shortcut, which reaches the box because addRow makes the box
    // the label's buddy.
    f->addRow(u"工事名(&N)"_s, workName = TextBox(q, u"WorkNameEdit"_s));
    f->addRow(u"施工場所(&P)"_s, workPlace = TextBox(q, u"WorkPlaceEdit"_s));
    f->addRow(u"会社名(&C)"_s, company = TextBox(q, u"CompanyNameEdit"_s));
    auto *created = new QHBoxLayout;
    created->addWidget(year = WholeBox(q, u"CreatedYearSpin"_s, {1900, 2999}, u"年"_s));
    created->addWidget(yearMonth = WholeBox(q, u"CreatedMonthSpin"_s, {1, 12}, u"月"_s));
    created->addStretch();
    // One label for the two boxes, so each box says which half it holds.
    year->setAccessibleName(u"作成年"_s);
    yearMonth->setAccessibleName(u"作成月"_s);
    f->addRow(u"作成年月"_s, created);
    using W = terracore::WorkInfo;
    // Makes an edit handler out of a WorkInfo setter, so that the three text boxes share one
    // conversion to UTF-16.
    const auto text = [](void (W::*set)(std::u16string)) {
        return [set](HostDesign &h, const QString &t) {
            (h.design->WorkInfo().get()->*set)(t.toStdU16String());
        };
    };
    // textEdited fires only for the user's typing, not for setText. The number, choice and check
    // box signals used elsewhere also fire when code changes the value, which is why Fill has to
    // clear the design pointer.
    OnEdit(workName, &QLineEdit::textEdited, u"工事名"_s, text(&W::SetWorkName));
    OnEdit(workPlace, &QLineEdit::textEdited, u"施工場所"_s, text(&W::SetWorkPlace));
    OnEdit(company, &QLineEdit::textEdited, u"会社名"_s, text(&W::SetCompanyName));
    OnEdit(year, &QSpinBox::valueChanged, u"作成年"_s, [this](HostDesign &h, int y) {
        // The date object may be absent, in which case there is nothing to write to; Fill makes
        // the same test before showing it.
        if (const auto ym = h.design->WorkInfo()->CreatedReportYM())
            ym->SetYear(WholeOf(year, y));
    });
    OnEdit(yearMonth, &QSpinBox::valueChanged, u"作成月"_s, [this](HostDesign &h, int m) {
        if (const auto ym = h.design->WorkInfo()->CreatedReportYM())
            ym->SetMonth(WholeOf(yearMonth, m));
    });
}

void DesignStepPages::Private::BuildBookPage()
{
    QFormLayout *f = AddPage();
    f->addRow(u"基準書(&B)"_s, book = Choices(q, u"BookTypeCombo"_s, fixes::BookTitle));
    f->addRow(pelora = Check(q, u"IsUsePeloraCheck"_s, u"種苗カタログの植物を使う(&U)"_s));
    // The index passed by the signal is ignored. The enumeration value is taken from the item's
    // data, so it does not depend on the order of the items in the box.
    OnEdit(book, &QComboBox::currentIndexChanged, u"基準書"_s, [this](HostDesign &h, int) {
        h.design->SetBookType(static_cast<terracore::BookType>(book->currentData().toInt()));
    });
    OnEdit(pelora, &QCheckBox::toggled, u"種苗カタログ"_s,
           [](HostDesign &h, bool on) { h.design->SetIsUsePelora(on); });
}

void DesignStepPages::Private::BuildSitePage()
{
    QFormLayout *f = AddPage();
    // Pitch and soil are labels here, not editors: Refresh sets them, so they follow the answers
    // given on the work page.
    f->addRow(u"のり面勾配"_s, pitch = ValueLabel(q, u"SiteSlopePitchLabel"_s));
    f->addRow(u"土質"_s, soil = ValueLabel(q, u"SiteSoilTypeLabel"_s));
    f->addRow(u"切盛区分(&K)"_s, kirimori = Choices(q, u"KirimoriClassCombo"_s, fixes::KirimoriClassName));
    f->addRow(u"のり面方位(&D)"_s, direction = Choices(q, u"DirectionCombo"_s, fixes::DirectionName));
    f->addRow(u"降水量(&R)"_s,
              precipitation = DecimalBox(q, u"PrecipitationSpin"_s,
                                         RangeOf(ObservationFields(), "precipitarion"_L1), 1, u" mm"_s));
    f->addRow(u"立地条件の補正率 C"_s, correction = ValueLabel(q, u"SiteCorrectionLabel"_s));
    f->addRow(new QLabel(u"勾配と土質は「植生工法」の質問で答えます。"_s, q));
    // The handler reaches the work page through this when an edit happens. That page is built
    // later than this one, so copying the work pointer now would capture one that is not set yet.
    OnEdit(kirimori, &QComboBox::currentIndexChanged, u"切盛区分"_s, [this](HostDesign &h, int) {
        h.design->SiteCondition()->SetKirimoriClass(
            static_cast<terracore::KirimoriClass>(kirimori->currentData().toInt()));
        // Cut or fill decides which questions the selection asks.
        work->FollowDesign(h);
    });
    // The direction is written without calling FollowDesign, unlike the cut or fill class above.
    OnEdit(direction, &QComboBox::currentIndexChanged, u"のり面方位"_s, [this](HostDesign &h, int) {
        h.design->SiteCondition()->SetDirection(
            static_cast<terracore::Direction>(direction->currentData().toInt()));
    });
    OnEdit(precipitation, &QDoubleSpinBox::valueChanged, u"降水量"_s, [this](HostDesign &h, double mm) {
        h.design->ObservationInfo()->SetPrecipitarion(DecimalOf(precipitation, mm));
    });
}

void DesignStepPages::Private::BuildTargetPage()
{
    QFormLayout *f = AddPage();
    f->addRow(u"緑化目標(&T)"_s, target = Choices(q, u"TargetTypeCombo"_s, fixes::TargetTypeName));
    f->addRow(succession = Check(q, u"NaturalSuccessionCheck"_s, fixes::AdviceTexts.SuccessionLabel));
    // The new target is stored first, because FollowDesign is handed the design and has to find
    // the new value in it.
    OnEdit(target, &QComboBox::currentIndexChanged, u"緑化目標"_s, [this](HostDesign &h, int) {
        h.design->SetTargetType(static_cast<terracore::TargetType>(target->currentData().toInt()));
        // The target decides which questions the selection asks.
        work->FollowDesign(h);
    });
    OnEdit(succession, &QCheckBox::toggled, u"自然遷移"_s, [this](HostDesign &h, bool on) {
        h.design->SetIsNaturalSuccession(on);
        work->FollowDesign(h);
    });
}

void DesignStepPages::Private::BuildPlantsPage()
{
    AddPage()->addRow(plants = new PlantListEditor(q));
    // The editor changes the design itself, and its signal is passed on as it is. It does not go
    // through OnEdit, so the cleared design pointer does not hold it back during Fill.
    QObject::connect(plants, &PlantListEditor::DesignChanged, q, &DesignStepPages::DesignChanged);
}

void DesignStepPages::Private::BuildWorkPage()
{
    AddPage()->addRow(work = new WorkMethodPage(q));
    // Passed on directly, like the signal of the plant list.
    QObject::connect(work, &WorkMethodPage::DesignChanged, q, &DesignStepPages::DesignChanged);
}

void DesignStepPages::Private::BuildMaterialsPage()
{
    QFormLayout *f = AddPage();
    materials = new QTableWidget(q);
    materials->setObjectName(u"MaterialList"_s);
    // The materials can only be looked at here; no handler is connected that would write a changed
    // cell back.
    materials->setEditTriggers(QAbstractItemView::NoEditTriggers);
    materials->verticalHeader()->setVisible(false);
    materials->setColumnCount(5);
    materials->setHorizontalHeaderLabels({u"資材名"_s, u"区分"_s, u"数量"_s, u"単位"_s, u"備考"_s});
    // The note has a row of its own above the table, so it can still say that there are no
    // materials when the table is hidden.
    f->addRow(materialsNote = ValueLabel(q, u"MaterialsLabel"_s));
    f->addRow(materials);
}

void DesignStepPages::Private::BuildMonthPage()
{
    // The limits come from the table of design fields, so no second copy of the range has to be
    // kept on this page.
    AddPage()->addRow(
        u"施工時期(&M)"_s,
        month = WholeBox(q, u"SeedingMonthSpin"_s, RangeOf(DesignFields(), "seedingMonth"_L1), u"月"_s));
    OnEdit(month, &QSpinBox::valueChanged, u"施工時期"_s,
           [this](HostDesign &h, int m) { h.design->SetSeedingMonth(WholeOf(month, m)); });
}

void DesignStepPages::Private::BuildCalculationPage()
{
    QFormLayout *f = AddPage();
    area = new QDoubleSpinBox(q);
    area->setObjectName(u"SiteAreaSpin"_s);
    // The box starts at 0, below what a design file accepts, because 0 stands for an area that is
    // not given. A spin box shows its special text at the minimum, so 0 appears as "-".
    area->setRange(0, RangeOf(DesignFields(), "siteArea"_L1).max);
    area->setDecimals(1);
    area->setSuffix(u" m2"_s);
    area->setSpecialValueText(u"-"_s);
    f->addRow(u"施工面積(&A)"_s, area);
    f->addRow(u"配合量の単位"_s, basis = ValueLabel(q, u"QuantityBasisLabel"_s));
    f->addRow(new QLabel(u"補正率 B～G は表で書き換えられます（* は手入力）。"_s, q));
    OnEdit(area, &QDoubleSpinBox::valueChanged, u"施工面積"_s, [](HostDesign &h, double m2) {
        // 250.5 is stored as an area, while going back to 0 empties the optional again. A stored
        // zero would be below the range that the reader accepts.
        h.siteArea = m2 > 0 ? std::optional(Currency::FromDouble(m2)) : std::nullopt;
    });
}

void DesignStepPages::Private::ShowMaterials(const terracore::MaterialInfoList &list)
{
    materials->setRowCount(list.Count());
    // The terracore list counts from 1 and the table from 0, so Item(1) goes to row 0.
    for (std::int16_t i = 1; i <= list.Count(); ++i) {
        const QStringList cells = MaterialCells(*list.Item(i));
        for (int c = 0; c < cells.size(); ++c)
            materials->setItem(i - 1, c, new QTableWidgetItem(cells[c]));
    }
    materials->setVisible(list.Count() > 0);
    materialsNote->setText(list.Count() > 0 ? u"この設計の緑化資材（%1 件）"_s.arg(list.Count())
                                            : u"この設計には緑化資材がありません。"_s);
}

DesignStepPages::DesignStepPages(QWidget *parent) : QStackedWidget(parent), d(std::make_unique<Private>(this))
{
    setObjectName(u"DesignStepPages"_s);
    // Runs ahead of the builders, because they already use the fixed names for headings and
    // choices.
    fixes::InitFixes();
    // The order of this list is the order of the steps: it sets each page's index, which ShowStep
    // uses, and each page's heading. A new step has to go in at its place.
    for (const auto build :
         {&Private::BuildOutlinePage, &Private::BuildBookPage, &Private::BuildSitePage,
          &Private::BuildTargetPage, &Private::BuildPlantsPage, &Private::BuildWorkPage,
          &Private::BuildMaterialsPage, &Private::BuildMonthPage, &Private::BuildCalculationPage})
        (d.get()->*build)();
}

DesignStepPages::~DesignStepPages()
{
    // The private part is destroyed before the QWidget base deletes the child widgets. A signal
    // from a child during that time would otherwise run a handler whose Private no longer exists.
    DisconnectChildren(this);
}

void DesignStepPages::ShowStep(int step)
{
    // Steps count from 0 here, while --step on the command line counts from 1. A number outside
    // the pages is brought to the nearest end: -1 shows page 0 and 12 shows page 8.
    setCurrentIndex(std::clamp(step, 0, count() - 1));
}

PlantListEditor &DesignStepPages::Plants() const
{
    return *d->plants;
}

// Differs from FollowDesign below only in the call made on the work page. In both, that call comes
// after Fill, when edits are accepted again.
void DesignStepPages::SetDesign(HostDesign &host)
{
    Fill(host);
    d->work->SetDesign(host);
}

void DesignStepPages::FollowDesign(HostDesign &host)
{
    Fill(host);
    d->work->FollowDesign(host);
}

void DesignStepPages::Fill(HostDesign &host)
{
    d->host = nullptr; // no edits while the pages are filled
    const auto &design = *host.design;
    const auto &work = *design.WorkInfo();
    d->workName->setText(QString::fromStdU16String(work.WorkName()));
    d->workPlace->setText(QString::fromStdU16String(work.WorkPlace()));
    d->company->setText(QString::fromStdU16String(work.CompanyName()));
    const auto ym = work.CreatedReportYM();
    // Without a date object both boxes are given UnsetValue, so they do not keep the date of the
    // design shown before.
    ShowWhole(d->year, ym ? ym->Year() : UnsetValue);
    ShowWhole(d->yearMonth, ym ? ym->Month() : UnsetValue);
    Select(d->book, static_cast<int>(design.BookType()));
    d->pelora->setChecked(design.IsUsePelora());
    Select(d->kirimori, static_cast<int>(design.SiteCondition()->KirimoriClass()));
    Select(d->direction, static_cast<int>(design.SiteCondition()->Direction()));
    ShowDecimal(d->precipitation, design.ObservationInfo()->Precipitarion());
    Select(d->target, static_cast<int>(design.TargetType()));
    d->succession->setChecked(design.IsNaturalSuccession());
    ShowWhole(d->month, design.SeedingMonth());
    // The reverse of the area's edit handler: an empty area becomes 0, which the box shows as "-".
    d->area->setValue(host.siteArea ? host.siteArea->ToDouble() : 0);
    d->ShowMaterials(*design.Materials());
    d->plants->SetDesign(host);
    // Edits are accepted again from here on. The address is kept, so the design must stay alive
    // and in place until another one is filled in or the pages are gone.
    d->host = &host;
}

void DesignStepPages::Refresh(const SeedTable &table)
{
    // A table may arrive before there is a design; the labels then stay as they are.
    if (!d->host)
        return;
    const auto &design = *d->host->design;
    const auto &site = *design.SiteCondition();
    const Currency pitch = site.SlopePitch();
    QString pitchText = u"-"_s;
    // A pitch of zero or below keeps the dash, and SlopeAngle is not called for it. A pitch of 1.2
    // is shown as 1:1.2 with the angle to one decimal in brackets.
    if (pitch > Currency(0))
        pitchText = u"1:%1（%2°）"_s.arg(
            FigureText(pitch), FigureText(mixview::CombinationCalcModule::SlopeAngle(pitch), u"0.0"));
    d->pitch->setText(pitchText);
    d->soil->setText(FixedNameOrDash(fixes::SoilTypeName, static_cast<std::int32_t>(site.SoilType())));
    d->correction->setText(FigureText(SiteCorrection(design), u"0.00"));
    // The basis is the only thing taken from the table; the other labels are worked out from the
    // design itself.
    d->basis->setText(table.quantityBasis.isEmpty() ? u"-"_s : table.quantityBasis);
    d->work->Refresh();
}

} // namespace host
