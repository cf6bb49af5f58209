// A host window with a work panel and a reference panel: the user's slope
// pitch goes into the design through the work panel, and the C panel shows
// the site-condition correction that follows from it.
#include <mixview/Mixview.h>
#ifdef WITH_WORK_PANELS
#include <slopepick/Slopepick.h>
#endif

#include <controls/ControlRegistry.h>
#include <terracore/Terracore.h>

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int Fail(const char *what)
{
    std::fprintf(stderr, "greening-host-example: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);

    // The design the host keeps: a hard-rock cut slope facing south, 890 mm.
    auto design = std::make_shared<terracore::GreenData>();
    design->SetBookType(terracore::BookType::Green);
    design->SiteCondition()->SetSlopePitch(automation::Currency(1));
    design->SiteCondition()->SetSoilType(terracore::SoilType::HardRock);
    design->SiteCondition()->SetDirection(terracore::Direction::South);
    design->ObservationInfo()->SetPrecipitarion(automation::Currency(890));
    auto plants = std::make_shared<terracore::PlantPropertiesList>();
    plants->AddNew()->SetPlantName(u"ヤシャブシ");
    design->CombinationCalcTable()->AddNew()->SetPlantName(u"ヤシャブシ");
    design->UsedPlants()->AddNew()->SetPlantName(u"ヤシャブシ");

#ifdef WITH_WORK_PANELS
    // The question of the slope pitch: show the design's value, let the user
    // answer, confirm and write the answer back.
    slopepick::WorkPanel *question = slopepick::CreateWorkPanel(u"Work1Form", &window);
    layout->addWidget(question);
    question->SetGreenData(design);
    if (question->Caption() != QStringLiteral("勾配"))
        return Fail("Work1Form has another caption");
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(8000)); // the user's 1:0.8
    question->SetGreenData(design);
    if (!question->IsCorrectValue())
        return Fail("Work1Form refuses 1:0.8");
    question->SetGreenDataFields();
#else
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(8000));
#endif

    // One initialiser before any reference panel is filled.
    controls::CreateControl(u"Mixview.MixviewIniter", &window)->hide();
    mixview::ReferencePanel *panel = mixview::CreateReferencePanel(u"RefferenceCForm", &window);
    layout->addWidget(panel);
    panel->DispRefference(1, design, plants);
    // 1:0.8 is 51.3°: 0.9 × 0.9 × 0.8 × 0.7 = 0.4536, shown as 0.45.
    const auto *c = panel->findChild<QLabel *>(QStringLiteral("CorrectionCLabel"));
    if (!c || c->text() != QStringLiteral("0.45"))
        return Fail("the C panel does not show 0.45");
    std::puts("greening-host-example: C = 0.45");
    return 0;
}
