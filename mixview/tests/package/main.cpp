// Places the panels the way a host does and checks what they show.
#include <mixview/Mixview.h>

#include <controls/ControlRegistry.h>

#include <controls/SpreadGrid.h>

#include <terracore/CombinationCalcTable.h>
#include <terracore/GreenData.h>
#include <terracore/PlantProperties.h>
#include <terracore/PlantPropertiesList.h>
#include <terracore/UsedPlantInfoList.h>

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The exit code names the failed step: 1 for a wrong C, 2 for a wrong number of panels or one that
// cannot be created, 3 for a wrong grain text, and 0 if all is well.
int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The platform variable has to be set before this line, because QApplication chooses its
    // platform while it is constructed.
    QApplication app(argc, argv);
    QWidget screen;
    controls::CreateControl(QStringLiteral("Mixview.MixviewIniter"), &screen);
    // The screen is the parent and deletes the panel; it is declared after the application and so
    // is destroyed before it.
    mixview::ReferencePanel *panel = mixview::CreateReferencePanel(u"RefferenceCForm", &screen);

    auto design = std::make_shared<terracore::GreenData>();
    design->SetBookType(terracore::BookType::Green);
    // Raw Currency units are ten-thousandths, so 5000 is a pitch of 0.5.
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(5000));
    design->SiteCondition()->SetSoilType(terracore::SoilType::HardRock);
    design->SiteCondition()->SetDirection(terracore::Direction::South);
    design->ObservationInfo()->SetPrecipitarion(automation::Currency(800));
    // An empty list is enough here, since this panel works from the site values alone.
    panel->DispRefference(1, design, std::make_shared<terracore::PlantPropertiesList>());

    const QString result = panel->findChild<QLabel *>(QStringLiteral("CorrectionCLabel"))->text();
    std::printf("C = %s\n", result.toUtf8().constData());
    // 0.9 × 0.9 × 0.8 × 0.7 = 0.4536, shown with two decimals.
    if (result != QStringLiteral("0.45"))
        return 1;

    // Every panel of the library, for one plant; the registry creates them too.
    design->UsedPlants()->AddNew();
    design->CombinationCalcTable()->AddNew();
    design->VegetationWorkInfo()->SetVegetationWorkID(3);
    auto plants = std::make_shared<terracore::PlantPropertiesList>();
    plants->AddNew()->SetGrainPerGram(450);
    const QStringList names = mixview::ReferencePanelNames();
    if (names.size() != 7)
        return 2;
    for (const QString &name : names) {
        auto *any = qobject_cast<mixview::ReferencePanel *>(
            controls::CreateControl(QStringLiteral("Mixview.") + name, &screen));
        // The cast also gives null for a control that is not a reference panel.
        if (!any)
            return 2;
        any->DispRefference(1, design, plants);
    }
    auto *f = screen.findChild<mixview::ReferencePanel *>(QStringLiteral("RefferenceFForm"));
    // Column 2, row 2 is the value of plant 1; 450.0 has five characters and gets two leading
    // spaces.
    const QString grains = f->findChild<controls::SpreadGrid *>(QStringLiteral("ElementASpread"))->Text(2, 2);
    std::printf("F = [%s]\n", grains.toUtf8().constData());
    return grains == QStringLiteral("  450.0") ? 0 : 3;
}
