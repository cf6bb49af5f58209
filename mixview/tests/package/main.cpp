// Places the C panel the way a host does and checks what it shows.
#include <mixview/Mixview.h>

#include <controls/ControlRegistry.h>

#include <terracore/GreenData.h>
#include <terracore/PlantPropertiesList.h>

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QWidget screen;
    controls::CreateControl(QStringLiteral("Mixview.MixviewIniter"), &screen);
    auto *panel = qobject_cast<mixview::RefferenceCForm *>(
        controls::CreateControl(QStringLiteral("Mixview.RefferenceCForm"), &screen));
    if (!panel)
        return 1;

    auto design = std::make_shared<terracore::GreenData>();
    design->SetBookType(terracore::BookType::Green);
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(5000));
    design->SiteCondition()->SetSoilType(terracore::SoilType::HardRock);
    design->SiteCondition()->SetDirection(terracore::Direction::South);
    design->ObservationInfo()->SetPrecipitarion(automation::Currency(800));
    panel->DispRefference(1, design, std::make_shared<terracore::PlantPropertiesList>());

    const QString result = panel->findChild<QLabel *>(QStringLiteral("CorrectionCLabel"))->text();
    std::printf("C = %s\n", result.toUtf8().constData());
    return result == QStringLiteral("0.45") ? 0 : 1;
}
