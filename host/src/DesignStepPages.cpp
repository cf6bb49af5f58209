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
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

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
    if (low == Currency(automation::UnsetValue))
        return u"-"_s;
    if (high == Currency(automation::UnsetValue))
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

} // namespace

class DesignStepPages::Private
{
public:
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

DesignStepPages::DesignStepPages(QWidget *parent) : QStackedWidget(parent), d(std::make_unique<Private>())
{
    setObjectName(u"DesignStepPages"_s);
    fixes::InitFixes();
    const auto page = [this](const QString &title) {
        auto *w = new QWidget(this);
        auto *form = new QFormLayout(w);
        auto *heading = new QLabel(u"<b>"_s + title + u"</b>"_s, w);
        form->addRow(heading);
        addWidget(w);
        return form;
    };

    QFormLayout *f = page(fixes::ManageTypeName(0));
    f->addRow(u"工事名"_s, d->workName = ValueLabel(this, u"WorkNameLabel"_s));
    f->addRow(u"施工場所"_s, d->workPlace = ValueLabel(this, u"WorkPlaceLabel"_s));
    f->addRow(u"会社名"_s, d->company = ValueLabel(this, u"CompanyNameLabel"_s));
    f->addRow(u"作成年月"_s, d->created = ValueLabel(this, u"CreatedReportLabel"_s));

    f = page(fixes::ManageTypeName(1));
    d->book = new QComboBox(this);
    d->book->setObjectName(u"BookTypeCombo"_s);
    for (int b = 1; b <= 4; ++b)
        d->book->addItem(fixes::BookTitle(b), b);
    f->addRow(u"基準書"_s, d->book);
    d->pelora = new QCheckBox(u"種苗カタログの植物を使う"_s, this);
    d->pelora->setObjectName(u"IsUsePeloraCheck"_s);
    f->addRow(d->pelora);

    f = page(fixes::ManageTypeName(2));
    f->addRow(u"のり面勾配"_s, d->pitch = ValueLabel(this, u"SiteSlopePitchLabel"_s));
    f->addRow(u"土質"_s, d->soil = ValueLabel(this, u"SiteSoilTypeLabel"_s));
    f->addRow(u"切盛区分"_s, d->kirimori = ValueLabel(this, u"SiteKirimoriLabel"_s));
    f->addRow(u"のり面方位"_s, d->direction = ValueLabel(this, u"SiteDirectionLabel"_s));
    f->addRow(u"降水量"_s, d->precipitation = ValueLabel(this, u"SitePrecipitationLabel"_s));
    f->addRow(u"立地条件の補正率 C"_s, d->correction = ValueLabel(this, u"SiteCorrectionLabel"_s));
    f->addRow(new QLabel(u"勾配・土質などは「植生工法」の質問で答えます。"_s, this));

    f = page(fixes::ManageTypeName(3));
    d->target = new QComboBox(this);
    d->target->setObjectName(u"TargetTypeCombo"_s);
    for (int t = 1; t <= 3; ++t)
        d->target->addItem(fixes::TargetTypeName(t), t);
    f->addRow(u"緑化目標"_s, d->target);
    d->succession = new QCheckBox(fixes::AdviceTexts.SuccessionLabel, this);
    d->succession->setObjectName(u"NaturalSuccessionCheck"_s);
    f->addRow(d->succession);

    f = page(fixes::ManageTypeName(4));
    d->plants = new QTableWidget(this);
    d->plants->setObjectName(u"PlantList"_s);
    d->plants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->plants->verticalHeader()->setVisible(false);
    d->plants->setColumnCount(8);
    d->plants->setHorizontalHeaderLabels({u"植物名"_s, u"区分"_s, u"分類"_s, u"発芽深(cm)"_s, u"発芽率(%)"_s,
                                          u"単位粒数(粒/g)"_s, u"純度(%)"_s, u"播種適期"_s});
    f->addRow(d->plants);

    f = page(fixes::ManageTypeName(5));
    d->method = new QComboBox(this);
    d->method->setObjectName(u"VegetationWorkCombo"_s);
    for (int m = 1; m <= 9; ++m)
        d->method->addItem(fixes::WorkName(m), m);
    f->addRow(u"植生工法"_s, d->method);
    d->thickness = new QSpinBox(this);
    d->thickness->setObjectName(u"MaterialThicknessSpin"_s);
    d->thickness->setRange(1, 20);
    d->thickness->setSuffix(u" cm"_s);
    f->addRow(u"吹付厚"_s, d->thickness);
    d->flow = new WorkFlowPage(this);
    f->addRow(d->flow);

    f = page(fixes::ManageTypeName(6));
    f->addRow(d->materials = ValueLabel(this, u"MaterialsLabel"_s));

    f = page(fixes::ManageTypeName(7));
    d->month = new QSpinBox(this);
    d->month->setObjectName(u"SeedingMonthSpin"_s);
    d->month->setRange(1, 12);
    d->month->setSuffix(u"月"_s);
    f->addRow(u"施工時期"_s, d->month);

    f = page(fixes::ManageTypeName(8));
    d->area = new QDoubleSpinBox(this);
    d->area->setObjectName(u"SiteAreaSpin"_s);
    d->area->setRange(0, 1e7);
    d->area->setDecimals(1);
    d->area->setSuffix(u" m2"_s);
    d->area->setSpecialValueText(u"-"_s);
    f->addRow(u"施工面積"_s, d->area);
    f->addRow(u"配合量の単位"_s, d->basis = ValueLabel(this, u"QuantityBasisLabel"_s));
    f->addRow(new QLabel(u"補正率 B～G は表で書き換えられます（* は手入力）。"_s, this));

    const auto changed = [this] {
        if (d->host)
            Q_EMIT DesignChanged();
    };
    connect(d->book, &QComboBox::currentIndexChanged, this, [this, changed] {
        if (!d->host)
            return;
        d->host->design->SetBookType(static_cast<terracore::BookType>(d->book->currentData().toInt()));
        changed();
    });
    connect(d->pelora, &QCheckBox::toggled, this, [this, changed](bool on) {
        if (!d->host)
            return;
        d->host->design->SetIsUsePelora(on);
        changed();
    });
    connect(d->target, &QComboBox::currentIndexChanged, this, [this, changed] {
        if (!d->host)
            return;
        d->host->design->SetTargetType(static_cast<terracore::TargetType>(d->target->currentData().toInt()));
        d->flow->SetDesign(d->host->design);
        changed();
    });
    connect(d->succession, &QCheckBox::toggled, this, [this, changed](bool on) {
        if (!d->host)
            return;
        d->host->design->SetIsNaturalSuccession(on);
        changed();
    });
    connect(d->method, &QComboBox::currentIndexChanged, this, [this, changed] {
        if (!d->host)
            return;
        d->host->design->VegetationWorkInfo()->SetVegetationWorkID(
            static_cast<std::int16_t>(d->method->currentData().toInt()));
        changed();
    });
    connect(d->thickness, &QSpinBox::valueChanged, this, [this, changed](int cm) {
        if (!d->host)
            return;
        d->host->design->VegetationWorkInfo()->SetMaterialThickness(static_cast<std::int16_t>(cm));
        changed();
    });
    connect(d->month, &QSpinBox::valueChanged, this, [this, changed](int m) {
        if (!d->host)
            return;
        d->host->design->SetSeedingMonth(static_cast<std::int16_t>(m));
        changed();
    });
    connect(d->area, &QDoubleSpinBox::valueChanged, this, [this, changed](double m2) {
        if (!d->host)
            return;
        d->host->siteArea = m2 > 0 ? std::optional(Currency::FromDouble(m2)) : std::nullopt;
        changed();
    });
    connect(d->flow, &WorkFlowPage::DesignChanged, this, changed);
}

DesignStepPages::~DesignStepPages() = default;

WorkFlowPage *DesignStepPages::WorkFlow() const
{
    return d->flow;
}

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
    d->book->setCurrentIndex(d->book->findData(static_cast<int>(design.BookType())));
    d->pelora->setChecked(design.IsUsePelora());
    d->target->setCurrentIndex(d->target->findData(static_cast<int>(design.TargetType())));
    d->succession->setChecked(design.IsNaturalSuccession());
    const auto &veg = *design.VegetationWorkInfo();
    d->method->setCurrentIndex(d->method->findData(static_cast<int>(veg.VegetationWorkID())));
    if (veg.MaterialThickness() > 0)
        d->thickness->setValue(veg.MaterialThickness());
    if (design.SeedingMonth() >= 1 && design.SeedingMonth() <= 12)
        d->month->setValue(design.SeedingMonth());
    d->area->setValue(host.siteArea ? host.siteArea->ToDouble() : 0);
    d->materials->setText(u"登録された資材: %1 件"_s.arg(design.Materials()->Count()));

    const auto &list = *host.plantProperties;
    d->plants->setRowCount(list.Count());
    for (std::int16_t i = 1; i <= list.Count(); ++i) {
        const auto p = list.Item(i);
        const QStringList cells{QString::fromStdU16String(p->PlantName()),
                                TextOf(fixes::UsedTypeName, static_cast<std::int32_t>(p->UsedType())),
                                TextOf(fixes::PlantClassName, static_cast<std::int32_t>(p->PlantClass()) - 1),
                                RangeText(p->GerminatingDepthLow(), p->GerminatingDepthHigh()),
                                RangeText(p->GerminatingRateLow(), p->GerminatingRateHigh()),
                                FigureText(p->GrainPerGram() > Currency(0)
                                               ? p->GrainPerGram()
                                               : Currency(automation::UnsetValue)),
                                FigureText(Currency(p->Purity())),
                                SeasonText(*p)};
        for (int c = 0; c < cells.size(); ++c)
            d->plants->setItem(i - 1, c, new QTableWidgetItem(cells[c]));
    }
    d->plants->resizeColumnsToContents();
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
