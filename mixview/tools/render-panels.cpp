// Renders the reference panels to PNG files, so that a person can look at
// what they show:  render-panels <output directory>

#include <mixview/Mixview.h>

#include "MixviewSamples.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace Qt::StringLiterals;
using terracore::BookType;
using terracore::TargetType;

namespace {

using PlantList = std::shared_ptr<terracore::PlantPropertiesList>;

// Panel `name` showing plant `index` of the design, as <name>-<variant>.png.
bool Render(const QDir &dir, const QString &name, const QString &variant, std::int16_t index,
            const std::shared_ptr<terracore::GreenData> &design, const PlantList &plants)
{
    // Created without a parent, so each picture gets a panel of its own that is deleted on return.
    const std::unique_ptr<mixview::ReferencePanel> panel(mixview::CreateReferencePanel(name));
    panel->DispRefference(index, design, plants);
    // The panel is never shown, so the style is applied explicitly before the picture is taken.
    panel->ensurePolished();
    // The pair of name and variant must be unique within a run; a repeated pair would overwrite
    // the earlier picture. The suffix also tells Qt which image format to write.
    const QString path = dir.filePath(name + u'-' + variant + u".png"_s);
    const bool ok = panel->grab().save(path);
    QTextStream(stdout) << (ok ? u"wrote "_s : u"FAILED "_s) << path << Qt::endl;
    // False means only that the file could not be saved. An error raised while the panel is filled
    // is not caught here.
    return ok;
}

// Shows plant 2 of the sample design, with the switches for natural succession and the catalogue
// set after the design is made.
bool RenderA(const QDir &dir, const QString &variant, BookType book, TargetType target, bool natural,
             bool pelora)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, book, target);
    design->SetIsNaturalSuccession(natural);
    design->SetIsUsePelora(pelora);
    return Render(dir, u"RefferenceAForm"_s, variant, 2, design, mixview::sample::MakePropertiesList(plants));
}

// Uses 40 plants, far more than the sample, to show how the panel looks with a long list.
bool RenderManyA(const QDir &dir)
{
    const auto plants = mixview::sample::ManyPlants(40);
    return Render(dir, u"RefferenceAForm"_s, u"40-plants"_s, 3,
                  mixview::sample::MakeDesign(plants, BookType::Gray, TargetType::Shrub),
                  mixview::sample::MakePropertiesList(plants));
}

// The pitch is given in raw Currency units of 1/10000, so 10000 is 1.0 and 5000 is 0.5. The
// precipitation is in whole millimetres.
bool RenderC(const QDir &dir, const QString &variant, std::int64_t pitchRaw, terracore::SoilType soil,
             terracore::Direction direction, int precipitation)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, BookType::Green, TargetType::Shrub);
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(pitchRaw));
    design->SiteCondition()->SetSoilType(soil);
    design->SiteCondition()->SetDirection(direction);
    design->ObservationInfo()->SetPrecipitarion(automation::Currency(precipitation));
    return Render(dir, u"RefferenceCForm"_s, variant, 1, design, mixview::sample::MakePropertiesList(plants));
}

// A panel for the first plant of the sample design, as a host shows them side by side.
bool RenderSample(const QDir &dir, const QString &name, const QString &variant, BookType book,
                  bool pelora = false)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, book, TargetType::Shrub);
    design->SetIsUsePelora(pelora);
    return Render(dir, name, variant, 1, design, mixview::sample::MakePropertiesList(plants));
}

// For a widget that is not a reference panel and so has nothing to be filled with; Render covers
// the panels.
bool Save(QWidget &widget, const QDir &dir, const QString &name)
{
    widget.ensurePolished();
    const QString path = dir.filePath(name + u".png"_s);
    const bool ok = widget.grab().save(path);
    QTextStream(stdout) << (ok ? u"wrote "_s : u"FAILED "_s) << path << Qt::endl;
    return ok;
}

} // namespace

// Returns 0 only if all pictures were saved, and 1 if one failed or the directory could not be
// made.
int main(int argc, char **argv)
{
    // Pictures need no screen: without a display, draw offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Must follow the choice of platform above. That call does not overwrite, so a platform the
    // user has set stays in force.
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s);
    // mkpath also creates missing parent directories.
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create the output directory\n");
        return 1;
    }
    mixview::MixviewIniter initer;
    bool ok = true;
    // The results are joined with &= and not &&, so a failed picture does not keep the later ones
    // from being drawn.
    ok &= RenderA(dir, u"woody-green"_s, BookType::Green, TargetType::Tree, false, false);
    ok &= RenderA(dir, u"woody-brown-pelora"_s, BookType::Brown, TargetType::Shrub, false, true);
    ok &= RenderA(dir, u"grass-brown-succession"_s, BookType::Brown, TargetType::Tree, true, false);
    ok &= RenderA(dir, u"grass-green"_s, BookType::Green, TargetType::Grass, false, false);
    ok &= RenderManyA(dir);
    ok &=
        RenderC(dir, u"mild"_s, 10000, terracore::SoilType::CohesiveSoil, terracore::Direction::North, 1500);
    // Steep hard rock facing south with little rain takes the reduced value of all four factors,
    // the opposite of the mild site above.
    ok &= RenderC(dir, u"harsh"_s, 5000, terracore::SoilType::HardRock, terracore::Direction::South, 800);
    // Goes by the library's own list of names, so a panel added there gets a sample picture
    // without a change here.
    for (const QString &name : mixview::ReferencePanelNames())
        ok &= RenderSample(dir, name, u"sample"_s, BookType::Brown);
    // A design nobody has filled in yet: no site values.
    ok &= Render(dir, u"RefferenceCForm"_s, u"new-design"_s, 1, std::make_shared<terracore::GreenData>(),
                 mixview::sample::MakePropertiesList({}));
    // Two more looks at one panel, with another book and with the catalogue switched on; their
    // variants keep them apart from the sample picture.
    ok &= RenderSample(dir, u"RefferenceBForm"_s, u"gray"_s, BookType::Gray);
    ok &= RenderSample(dir, u"RefferenceBForm"_s, u"pelora"_s, BookType::Green, true);
    mixview::FormulaW formula;
    ok &= Save(formula, dir, u"FormulaW"_s);
    return ok ? 0 : 1;
}
