// Draws every choice panel with a sample document to PNG files, so that a
// person can look at them:  RenderChoicePanels <output directory>

#include <slopepick/WorkPanel.h>

#include <terracore/GreenData.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;

// Builds one sample document, shows it in the panels Work9Form to Work20Form in turn and saves a
// picture of each, plus a copy three times as large. The document is shared by all rounds, so a
// change made for one panel also holds for the later ones.
int main(int argc, char **argv)
{
    // Must come before QApplication, which picks the platform when it is constructed. The final 0
    // keeps a value that the caller has already set.
    if (!std::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Read after QApplication has taken its own options out of argv.
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s);
    QDir().mkpath(dir.path());
    auto doc = std::make_shared<terracore::GreenData>();
    doc->SetTargetType(terracore::TargetType::Shrub);
    doc->SiteCondition()->SetKirimoriClass(terracore::KirimoriClass::Morido);
    doc->SiteCondition()->SetSoilType(terracore::SoilType::SoftRock);
    doc->VegetationWorkInfo()->SetWeatherType(terracore::WeatherType::Soft);
    doc->VegetationWorkInfo()->SetErosionResistance(terracore::ErosionResistance::Easy);
    doc->VegetationWorkInfo()->SetCanSoilTamping(terracore::YesNo::yes);
    doc->VegetationWorkInfo()->SetHasSoilImproving(terracore::YesNo::No);
    doc->VegetationWorkInfo()->SetIsLowSlope(terracore::YesNo::yes);
    doc->VegetationWorkInfo()->SetIsPionnerPlant(true);
    doc->SetIsNaturalSuccession(true);
    bool ok = true;
    for (int n = 9; n <= 20; ++n) {
        const QString name = u"Work%1Form"_s.arg(n);
        std::unique_ptr<slopepick::WorkPanel> panel(slopepick::CreateWorkPanel(name));
        // Soft rock lights no box on the fill panel, so crushed rock replaces it from here on.
        if (n == 15)
            doc->SiteCondition()->SetSoilType(terracore::SoilType::BrokenRock);
        panel->SetGreenData(doc, 1);
        const QString path = dir.filePath(name + u".png"_s);
        const QPixmap picture = panel->grab();
        // A failed save does not stop the loop, but it turns the exit code to 1.
        ok &= picture.save(path);
        picture.scaled(picture.size() * 3).save(dir.filePath(name + u"-x3.png"_s));
        QTextStream(stdout) << path << Qt::endl;
    }
    return ok ? 0 : 1;
}
