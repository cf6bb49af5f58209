/*
 * Edits a design's work method, spray thickness and pioneer-plant flag, and embeds the question
 * flow below them. User changes pass through one lambda that writes to the design and then emits
 * DesignChanged. Fill carries values the other way, with the host pointer null so that signals
 * from the widgets are ignored meanwhile. SetDesign restarts the flow and FollowDesign keeps its
 * place; both call Fill first.
 */
#include "WorkMethodPage.h"

#include "FactorDerivation.h"
#include "HostDesign.h"
#include "StepWidgets.h"
#include "WorkFlowPage.h"

#include <terracore/Terracore.h>

#include <fixes/Fixes.h>

#include <QFormLayout>

namespace host {

using automation::UnsetValue;
using terracore::VegetationWorkID;
using namespace Qt::StringLiterals;

std::optional<ThicknessRange> MethodThickness(const terracore::GreenData &design)
{
    const auto &work = *design.VegetationWorkInfo();
    if (!UsesThickness(work.VegetationWorkID()))
        return std::nullopt;
    // The design's own limits count only as a usable pair: 4 and 8 give 4 to 8, but 0 and 8, or 8
    // and 4, fall through to the fixed ranges below.
    if (work.MinMaterialThickness() > 0 && work.MaxMaterialThickness() >= work.MinMaterialThickness())
        return ThicknessRange{work.MinMaterialThickness(), work.MaxMaterialThickness()};
    if (work.VegetationWorkID() == static_cast<std::int16_t>(VegetationWorkID::Kyakudofukitukekou))
        return ThicknessRange{1, 3};
    return ThicknessRange{3, 10};
}

class WorkMethodPage::Private
{
public:
    // Not owned: the HostDesign must stay alive while the page can use it. Null, before the first
    // Fill and during each one, means that changes in the widgets are not edits.
    HostDesign *host = nullptr;
    QComboBox *method = nullptr;
    QSpinBox *thickness = nullptr;
    QLabel *thicknessFlag = nullptr;
    QCheckBox *pioneer = nullptr;
    WorkFlowPage *flow = nullptr;
};

WorkMethodPage::WorkMethodPage(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    fixes::InitFixes();
    auto *form = new QFormLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(u"植生工法(&W)"_s, d->method = Choices(this, u"VegetationWorkCombo"_s, fixes::WorkName));
    auto *thicknessRow = new QHBoxLayout;
    d->thickness = WholeBox(this, u"MaterialThicknessSpin"_s,
                            RangeOf(VegetationWorkFields(), "materialThickness"_L1), u" cm"_s);
    thicknessRow->addWidget(d->thickness);
    thicknessRow->addWidget(d->thicknessFlag = ValueLabel(this, u"MaterialThicknessFlag"_s), 1);
    auto *thicknessLabel = new QLabel(u"吹付厚(&H)"_s, this);
    thicknessLabel->setBuddy(d->thickness);
    form->addRow(thicknessLabel, thicknessRow);
    form->addRow(d->pioneer = Check(this, u"PioneerPlantCheck"_s, u"先駆性植物を主構成種にする(&P)"_s));
    form->addRow(d->flow = new WorkFlowPage(this));

    // Writes first and signals second, so receivers already see the new value. The key passed
    // along is the object name of the widget that changed.
    const auto edit = [this](const QString &what, const QString &key, auto apply) {
        if (!d->host)
            return;
        apply(*d->host->design->VegetationWorkInfo());
        Q_EMIT DesignChanged(what, key);
    };
    connect(d->method, &QComboBox::currentIndexChanged, this, [this, edit](int) {
        edit(u"植生工法"_s, d->method->objectName(), [this](terracore::VegetationWorkInfo &w) {
            w.SetVegetationWorkID(static_cast<std::int16_t>(d->method->currentData().toInt()));
        });
    });
    connect(d->thickness, &QSpinBox::valueChanged, this, [this, edit](int cm) {
        edit(u"吹付厚"_s, d->thickness->objectName(), [this, cm](terracore::VegetationWorkInfo &w) {
            w.SetMaterialThickness(WholeOf(d->thickness, cm));
        });
    });
    connect(d->pioneer, &QCheckBox::toggled, this, [this, edit](bool on) {
        edit(u"先駆性植物"_s, d->pioneer->objectName(),
             [on](terracore::VegetationWorkInfo &w) { w.SetIsPionnerPlant(on); });
        // The flow works on the same design, so it is rebuilt after the flag changes. During Fill
        // this is skipped, as SetDesign or FollowDesign updates the flow right afterwards.
        if (d->host)
            d->flow->FollowDesign(d->host->design);
    });
    // The panel has already written the answer, so there is nothing to apply, and the merge key is
    // empty.
    connect(d->flow, &WorkFlowPage::AnswerWritten, this, [this](int, const QString &caption) {
        if (d->host)
            Q_EMIT DesignChanged(u"回答: "_s + caption, {});
    });
}

WorkMethodPage::~WorkMethodPage()
{
    DisconnectChildren(this);
}

void WorkMethodPage::SetDesign(HostDesign &host)
{
    Fill(host);
    d->flow->SetDesign(host.design);
}

void WorkMethodPage::FollowDesign(HostDesign &host)
{
    Fill(host);
    d->flow->FollowDesign(host.design);
}

void WorkMethodPage::Fill(HostDesign &host)
{
    // Without this, setting the check box from off to on would emit toggled and report an edit
    // that the user never made.
    d->host = nullptr;
    const auto &work = *host.design->VegetationWorkInfo();
    Select(d->method, work.VegetationWorkID());
    ShowWhole(d->thickness, work.MaterialThickness());
    d->pioneer->setChecked(work.IsPionnerPlant());
    // Has to come before Refresh, which returns at once without a host.
    d->host = &host;
    Refresh();
}

void WorkMethodPage::Refresh()
{
    if (!d->host)
        return;
    const auto &design = *d->host->design;
    const std::optional<ThicknessRange> range = MethodThickness(design);
    d->thickness->setEnabled(range.has_value());
    const int cm = design.VegetationWorkInfo()->MaterialThickness();
    // Both ends belong to the range: for 3 to 10, the values 3 and 10 pass while 2 and 11 are
    // flagged. An unset thickness, or a method without a range, is never flagged.
    const bool outside = range && cm != UnsetValue && (cm < range->low || cm > range->high);
    d->thickness->setToolTip(range ? u"この工法の吹付厚は %1～%2 cm です。"_s.arg(range->low).arg(range->high)
                                   : u"この工法は基材を吹き付けません。"_s);
    // `range` is read only when `outside` is true, and that implies it holds a value.
    d->thicknessFlag->setText(
        outside ? u"⚠ この工法の範囲（%1～%2 cm）の外です"_s.arg(range->low).arg(range->high) : QString());
    d->thicknessFlag->setStyleSheet(outside ? u"color: #b00000;"_s : QString());
    // The same state as a plain boolean, readable without looking at the label's text.
    d->thickness->setProperty("outsideRange", outside);
}

} // namespace host
