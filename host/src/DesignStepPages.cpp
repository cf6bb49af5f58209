#include "DesignStepPages.h"

#include "FactorDerivation.h"
#include "HostDesign.h"
#include "SeedTable.h"
#include "SeedTablePrinter.h"
#include "WorkFlowPage.h"

#include <mixview/CombinationCalcModule.h>
#include <terracore/Terracore.h>

#include <fixes/Fixes.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

template <std::size_t N> QString TextOf(const fixes::Table<QString, N> &table, std::int32_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < N ? table(i) : u"-"_s;
}

QLabel *ValueLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

QString RangeText(Currency low, Currency high)
{
    if (low == automation::UnsetCurrency)
        return u"-"_s;
    if (high == automation::UnsetCurrency)
        return FigureText(low);
    return FigureText(low) + u"～"_s + FigureText(high);
}

QString SeasonText(const terracore::PlantProperties &p)
{
    const auto period = [](std::int16_t b, std::int16_t e) { return RangeText(Currency(b), Currency(e)); };
    QStringList periods;
    for (const QString &t : {period(p.SeedingSeasonBegin1(), p.SeedingSeasonEnd1()),
                             period(p.SeedingSeasonBegin2(), p.SeedingSeasonEnd2())}) {
        if (t != u"-"_s)
            periods << t;
    }
    return periods.isEmpty() ? u"-"_s : periods.join(u", "_s) + u"月"_s;
}

// The names of a fixed-text table from entry 1 on (entry 0 is None), each
// with its enumeration value.
template <std::size_t N>
QComboBox *Choices(QWidget *parent, const QString &name, const fixes::Table<QString, N> &names)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (int value = 1; value < static_cast<int>(N); ++value)
        combo->addItem(names(value), value);
    return combo;
}

QSpinBox *WholeBox(QWidget *parent, const QString &name, int min, int max, const QString &suffix)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(min, max);
    box->setSuffix(suffix);
    return box;
}

QCheckBox *Check(QWidget *parent, const QString &name, const QString &text)
{
    auto *check = new QCheckBox(text, parent);
    check->setObjectName(name);
    return check;
}

void Select(QComboBox *combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

QStringList PlantCells(const terracore::PlantProperties &p)
{
    return {QString::fromStdU16String(p.PlantName()),
            TextOf(fixes::UsedTypeName, static_cast<std::int32_t>(p.UsedType())),
            TextOf(fixes::PlantClassName, static_cast<std::int32_t>(p.PlantClass()) - 1),
            RangeText(p.GerminatingDepthLow(), p.GerminatingDepthHigh()),
            RangeText(p.GerminatingRateLow(), p.GerminatingRateHigh()),
            FigureText(p.GrainPerGram() > Currency(0) ? p.GrainPerGram() : automation::UnsetCurrency),
            FigureText(Currency(p.Purity())),
            SeasonText(p)};
}

} // namespace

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
    /// Rows of values that the page shows and the user does not edit.
    struct ValueRow
    {
        const char16_t *caption;
        QLabel *Private::*label;
        const char16_t *name;
    };
    void AddValueRows(QFormLayout *form, std::initializer_list<ValueRow> rows);
    /// Makes `signal` of `editor` an edit of the design: `apply` writes the
    /// signal's value into the design shown, and the pages say that the
    /// design changed. Nothing is written while the pages are being filled.
    template <class Editor, class Signal, class Apply> void OnEdit(Editor *editor, Signal signal, Apply apply)
    {
        QObject::connect(editor, signal, q, [this, apply](auto value) {
            if (!host)
                return;
            apply(*host, value);
            Q_EMIT q->DesignChanged();
        });
    }
    void ShowPlants(const terracore::PlantPropertiesList &list);

    DesignStepPages *const q;
    HostDesign *host = nullptr;
    QLabel *workName, *workPlace, *company, *created;
    QComboBox *book;
    QCheckBox *pelora;
    QLabel *pitch, *soil, *kirimori, *direction, *precipitation, *correction;
    QComboBox *target;
    QCheckBox *succession;
    QTableWidget *plants;
    QComboBox *method;
    QSpinBox *thickness;
    WorkFlowPage *flow;
    QLabel *materials;
    QSpinBox *month;
    QDoubleSpinBox *area;
    QLabel *basis;
};

QFormLayout *DesignStepPages::Private::AddPage()
{
    auto *page = new QWidget(q);
    auto *form = new QFormLayout(page);
    form->addRow(new QLabel(u"<b>"_s + fixes::ManageTypeName(q->count()) + u"</b>"_s, page));
    q->addWidget(page);
    return form;
}

void DesignStepPages::Private::AddValueRows(QFormLayout *form, std::initializer_list<ValueRow> rows)
{
    for (const ValueRow &row : rows) {
        QLabel *label = ValueLabel(q, QString::fromUtf16(row.name));
        this->*row.label = label;
        form->addRow(QString::fromUtf16(row.caption), label);
    }
}

void DesignStepPages::Private::BuildOutlinePage()
{
    AddValueRows(AddPage(), {{u"工事名", &Private::workName, u"WorkNameLabel"},
                             {u"施工場所", &Private::workPlace, u"WorkPlaceLabel"},
                             {u"会社名", &Private::company, u"CompanyNameLabel"},
                             {u"作成年月", &Private::created, u"CreatedReportLabel"}});
}

void DesignStepPages::Private::BuildBookPage()
{
    QFormLayout *f = AddPage();
    f->addRow(u"基準書"_s, book = Choices(q, u"BookTypeCombo"_s, fixes::BookTitle));
    f->addRow(pelora = Check(q, u"IsUsePeloraCheck"_s, u"種苗カタログの植物を使う"_s));
    OnEdit(book, &QComboBox::currentIndexChanged, [this](HostDesign &h, int) {
        h.design->SetBookType(static_cast<terracore::BookType>(book->currentData().toInt()));
    });
    OnEdit(pelora, &QCheckBox::toggled, [](HostDesign &h, bool on) { h.design->SetIsUsePelora(on); });
}

void DesignStepPages::Private::BuildSitePage()
{
    QFormLayout *f = AddPage();
    AddValueRows(f, {{u"のり面勾配", &Private::pitch, u"SiteSlopePitchLabel"},
                     {u"土質", &Private::soil, u"SiteSoilTypeLabel"},
                     {u"切盛区分", &Private::kirimori, u"SiteKirimoriLabel"},
                     {u"のり面方位", &Private::direction, u"SiteDirectionLabel"},
                     {u"降水量", &Private::precipitation, u"SitePrecipitationLabel"},
                     {u"立地条件の補正率 C", &Private::correction, u"SiteCorrectionLabel"}});
    f->addRow(new QLabel(u"勾配・土質などは「植生工法」の質問で答えます。"_s, q));
}

void DesignStepPages::Private::BuildTargetPage()
{
    QFormLayout *f = AddPage();
    f->addRow(u"緑化目標"_s, target = Choices(q, u"TargetTypeCombo"_s, fixes::TargetTypeName));
    f->addRow(succession = Check(q, u"NaturalSuccessionCheck"_s, fixes::AdviceTexts.SuccessionLabel));
    OnEdit(target, &QComboBox::currentIndexChanged, [this](HostDesign &h, int) {
        h.design->SetTargetType(static_cast<terracore::TargetType>(target->currentData().toInt()));
        // The target decides which questions the selection asks.
        flow->SetDesign(h.design);
    });
    OnEdit(succession, &QCheckBox::toggled,
           [](HostDesign &h, bool on) { h.design->SetIsNaturalSuccession(on); });
}

void DesignStepPages::Private::BuildPlantsPage()
{
    QFormLayout *f = AddPage();
    plants = new QTableWidget(q);
    plants->setObjectName(u"PlantList"_s);
    plants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plants->verticalHeader()->setVisible(false);
    plants->setColumnCount(8);
    plants->setHorizontalHeaderLabels({u"植物名"_s, u"区分"_s, u"分類"_s, u"発芽深(cm)"_s, u"発芽率(%)"_s,
                                       u"単位粒数(粒/g)"_s, u"純度(%)"_s, u"播種適期"_s});
    f->addRow(plants);
}

void DesignStepPages::Private::BuildWorkPage()
{
    QFormLayout *f = AddPage();
    f->addRow(u"植生工法"_s, method = Choices(q, u"VegetationWorkCombo"_s, fixes::WorkName));
    f->addRow(u"吹付厚"_s, thickness = WholeBox(q, u"MaterialThicknessSpin"_s, 1, 20, u" cm"_s));
    f->addRow(flow = new WorkFlowPage(q));
    OnEdit(method, &QComboBox::currentIndexChanged, [this](HostDesign &h, int) {
        h.design->VegetationWorkInfo()->SetVegetationWorkID(
            static_cast<std::int16_t>(method->currentData().toInt()));
    });
    OnEdit(thickness, &QSpinBox::valueChanged, [](HostDesign &h, int cm) {
        h.design->VegetationWorkInfo()->SetMaterialThickness(static_cast<std::int16_t>(cm));
    });
    QObject::connect(flow, &WorkFlowPage::AnswerWritten, q, [this] {
        if (host)
            Q_EMIT q->DesignChanged();
    });
}

void DesignStepPages::Private::BuildMaterialsPage()
{
    AddPage()->addRow(materials = ValueLabel(q, u"MaterialsLabel"_s));
}

void DesignStepPages::Private::BuildMonthPage()
{
    AddPage()->addRow(u"施工時期"_s, month = WholeBox(q, u"SeedingMonthSpin"_s, 1, 12, u"月"_s));
    OnEdit(month, &QSpinBox::valueChanged,
           [](HostDesign &h, int m) { h.design->SetSeedingMonth(static_cast<std::int16_t>(m)); });
}

void DesignStepPages::Private::BuildCalculationPage()
{
    QFormLayout *f = AddPage();
    area = new QDoubleSpinBox(q);
    area->setObjectName(u"SiteAreaSpin"_s);
    area->setRange(0, 1e7);
    area->setDecimals(1);
    area->setSuffix(u" m2"_s);
    area->setSpecialValueText(u"-"_s);
    f->addRow(u"施工面積"_s, area);
    f->addRow(u"配合量の単位"_s, basis = ValueLabel(q, u"QuantityBasisLabel"_s));
    f->addRow(new QLabel(u"補正率 B～G は表で書き換えられます（* は手入力）。"_s, q));
    OnEdit(area, &QDoubleSpinBox::valueChanged, [](HostDesign &h, double m2) {
        h.siteArea = m2 > 0 ? std::optional(Currency::FromDouble(m2)) : std::nullopt;
    });
}

void DesignStepPages::Private::ShowPlants(const terracore::PlantPropertiesList &list)
{
    plants->setRowCount(list.Count());
    for (std::int16_t i = 1; i <= list.Count(); ++i) {
        const QStringList cells = PlantCells(*list.Item(i));
        for (int c = 0; c < cells.size(); ++c)
            plants->setItem(i - 1, c, new QTableWidgetItem(cells[c]));
    }
    plants->resizeColumnsToContents();
}

DesignStepPages::DesignStepPages(QWidget *parent) : QStackedWidget(parent), d(std::make_unique<Private>(this))
{
    setObjectName(u"DesignStepPages"_s);
    fixes::InitFixes();
    for (const auto build :
         {&Private::BuildOutlinePage, &Private::BuildBookPage, &Private::BuildSitePage,
          &Private::BuildTargetPage, &Private::BuildPlantsPage, &Private::BuildWorkPage,
          &Private::BuildMaterialsPage, &Private::BuildMonthPage, &Private::BuildCalculationPage})
        (d.get()->*build)();
}

DesignStepPages::~DesignStepPages() = default;

void DesignStepPages::ShowStep(int step)
{
    setCurrentIndex(std::clamp(step, 0, count() - 1));
}

void DesignStepPages::SetDesign(HostDesign &host)
{
    d->host = nullptr; // no edits while the pages are filled
    const auto &design = *host.design;
    const auto &work = *design.WorkInfo();
    d->workName->setText(QString::fromStdU16String(work.WorkName()));
    d->workPlace->setText(QString::fromStdU16String(work.WorkPlace()));
    d->company->setText(QString::fromStdU16String(work.CompanyName()));
    const auto ym = work.CreatedReportYM();
    d->created->setText(ym && ym->Year() > 0 ? u"%1年%2月"_s.arg(ym->Year()).arg(ym->Month()) : u"-"_s);
    Select(d->book, static_cast<int>(design.BookType()));
    d->pelora->setChecked(design.IsUsePelora());
    Select(d->target, static_cast<int>(design.TargetType()));
    d->succession->setChecked(design.IsNaturalSuccession());
    const auto &veg = *design.VegetationWorkInfo();
    Select(d->method, veg.VegetationWorkID());
    if (veg.MaterialThickness() > 0)
        d->thickness->setValue(veg.MaterialThickness());
    if (design.SeedingMonth() >= 1 && design.SeedingMonth() <= 12)
        d->month->setValue(design.SeedingMonth());
    d->area->setValue(host.siteArea ? host.siteArea->ToDouble() : 0);
    d->materials->setText(u"登録された資材: %1 件"_s.arg(design.Materials()->Count()));
    d->ShowPlants(*host.plantProperties);
    d->host = &host;
    d->flow->SetDesign(host.design);
}

void DesignStepPages::Refresh(const SeedTable &table)
{
    if (!d->host)
        return;
    const auto &design = *d->host->design;
    const auto &site = *design.SiteCondition();
    const Currency pitch = site.SlopePitch();
    QString pitchText = u"-"_s;
    if (pitch > Currency(0))
        pitchText = u"1:%1（%2°）"_s.arg(
            FigureText(pitch), FigureText(mixview::CombinationCalcModule::SlopeAngle(pitch), u"0.0"));
    d->pitch->setText(pitchText);
    d->soil->setText(TextOf(fixes::SoilTypeName, static_cast<std::int32_t>(site.SoilType())));
    d->kirimori->setText(TextOf(fixes::KirimoriClassName, static_cast<std::int32_t>(site.KirimoriClass())));
    d->direction->setText(TextOf(fixes::DirectionName, static_cast<std::int32_t>(site.Direction())));
    d->precipitation->setText(FigureText(design.ObservationInfo()->Precipitarion()) + u" mm"_s);
    d->correction->setText(FigureText(SiteCorrection(design), u"0.00"));
    d->basis->setText(table.quantityBasis.isEmpty() ? u"-"_s : table.quantityBasis);
    d->thickness->setEnabled(UsesThickness(design.VegetationWorkInfo()->VegetationWorkID()));
}

} // namespace host
