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

using namespace Qt::StringLiterals;
using terracore::BookType;
using terracore::TargetType;

namespace {

bool Save(QWidget &widget, const QDir &dir, const QString &name)
{
    widget.ensurePolished();
    const QString path = dir.filePath(name + u".png"_s);
    const bool ok = widget.grab().save(path);
    QTextStream(stdout) << (ok ? u"wrote "_s : u"FAILED "_s) << path << Qt::endl;
    return ok;
}

bool RenderA(const QDir &dir, const QString &name, BookType book, TargetType target, bool natural,
             bool pelora)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, book, target);
    design->SetIsNaturalSuccession(natural);
    design->SetIsUsePelora(pelora);
    mixview::RefferenceAForm panel;
    panel.DispRefference(2, design, mixview::sample::MakePropertiesList(plants));
    return Save(panel, dir, name);
}

bool RenderManyA(const QDir &dir)
{
    const auto plants = mixview::sample::ManyPlants(40);
    mixview::RefferenceAForm panel;
    panel.DispRefference(3, mixview::sample::MakeDesign(plants, BookType::Gray, TargetType::Shrub),
                         mixview::sample::MakePropertiesList(plants));
    return Save(panel, dir, u"RefferenceAForm-40-plants"_s);
}

bool RenderC(const QDir &dir, const QString &name, std::int64_t pitchRaw, terracore::SoilType soil,
             terracore::Direction direction, int precipitation)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, BookType::Green, TargetType::Shrub);
    design->SiteCondition()->SetSlopePitch(automation::Currency::FromRaw(pitchRaw));
    design->SiteCondition()->SetSoilType(soil);
    design->SiteCondition()->SetDirection(direction);
    design->ObservationInfo()->SetPrecipitarion(automation::Currency(precipitation));
    mixview::RefferenceCForm panel;
    panel.DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    return Save(panel, dir, name);
}

// Every panel for the same plant of the sample design, as a host shows them side by side.
template <class Panel>
bool RenderSample(const QDir &dir, const QString &name, BookType book, bool pelora = false)
{
    const auto plants = mixview::sample::SamplePlants();
    auto design = mixview::sample::MakeDesign(plants, book, TargetType::Shrub);
    design->SetIsUsePelora(pelora);
    Panel panel;
    panel.DispRefference(1, design, mixview::sample::MakePropertiesList(plants));
    return Save(panel, dir, name);
}

// A design nobody has filled in yet: no site values.
bool RenderNewDesignC(const QDir &dir)
{
    mixview::RefferenceCForm panel;
    panel.DispRefference(1, std::make_shared<terracore::GreenData>(),
                         mixview::sample::MakePropertiesList({}));
    return Save(panel, dir, u"RefferenceCForm-new-design"_s);
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures need no screen: without a display, draw offscreen.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s);
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create the output directory\n");
        return 1;
    }
    mixview::MixviewIniter initer;
    bool ok = true;
    ok &= RenderA(dir, u"RefferenceAForm-woody-green"_s, BookType::Green, TargetType::Tree, false, false);
    ok &= RenderA(dir, u"RefferenceAForm-woody-brown-pelora"_s, BookType::Brown, TargetType::Shrub, false,
                  true);
    ok &= RenderA(dir, u"RefferenceAForm-grass-brown-succession"_s, BookType::Brown, TargetType::Tree, true,
                  false);
    ok &= RenderA(dir, u"RefferenceAForm-grass-green"_s, BookType::Green, TargetType::Grass, false, false);
    ok &= RenderManyA(dir);
    ok &= RenderC(dir, u"RefferenceCForm-mild"_s, 10000, terracore::SoilType::CohesiveSoil,
                  terracore::Direction::North, 1500);
    ok &= RenderC(dir, u"RefferenceCForm-harsh"_s, 5000, terracore::SoilType::HardRock,
                  terracore::Direction::South, 800);
    ok &= RenderSample<mixview::RefferenceAForm>(dir, u"RefferenceAForm-sample"_s, BookType::Brown);
    ok &= RenderSample<mixview::RefferenceBForm>(dir, u"RefferenceBForm-sample"_s, BookType::Brown);
    ok &= RenderSample<mixview::RefferenceCForm>(dir, u"RefferenceCForm-sample"_s, BookType::Brown);
    ok &= RenderSample<mixview::RefferenceDForm>(dir, u"RefferenceDForm-sample"_s, BookType::Brown);
    ok &= RenderSample<mixview::RefferenceEForm>(dir, u"RefferenceEForm-sample"_s, BookType::Brown);
    ok &= RenderSample<mixview::RefferenceFForm>(dir, u"RefferenceFForm-sample"_s, BookType::Brown);
    ok &= RenderSample<mixview::RefferenceGForm>(dir, u"RefferenceGForm-sample"_s, BookType::Brown);
    ok &= RenderNewDesignC(dir);
    ok &= RenderSample<mixview::RefferenceBForm>(dir, u"RefferenceBForm-gray"_s, BookType::Gray);
    ok &= RenderSample<mixview::RefferenceBForm>(dir, u"RefferenceBForm-pelora"_s, BookType::Green, true);
    mixview::FormulaW formula;
    ok &= Save(formula, dir, u"FormulaW"_s);
    return ok ? 0 : 1;
}
