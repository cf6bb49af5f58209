// The work panel library fills its own copy of the fixed texts: a process
// that uses both panel libraries, and never creates the reference panels'
// initialiser, still has empty texts in the reference panels after a work
// panel has filled its copy.

#include <mixview/Mixview.h>
#include <slopepick/Slopepick.h>

#include "MixviewSamples.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;

TEST(OwnFixedTextsTest, TheCrackIntervalPanelFillsOnlyItsLibrarysTexts)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants);
    design->SiteCondition()->SetSoilType(terracore::SoilType::HardRock);

    std::unique_ptr<slopepick::WorkPanel> work(slopepick::CreateWorkPanel(u"Work3Form"));
    work->SetGreenData(design, 1);
    EXPECT_EQ(work->findChild<QRadioButton *>(u"CrackIntervalOptionButton(0)"_s)->text(), u"10cm未満"_s);

    std::unique_ptr<mixview::ReferencePanel> reference(mixview::CreateReferencePanel(u"RefferenceCForm"));
    reference->DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    EXPECT_EQ(reference->findChild<QLabel *>(u"SoilTypeLabel"_s)->text(), QString());
}

} // namespace
