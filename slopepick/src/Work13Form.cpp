#include "Work13Form.h"

#include "Document.h"
#include "OptionGroup.h"
#include "PanelLook.h"
#include "choice/SoilOptions.h"
#include "choice/StoredChoice.h"

#include <terracore/GreenData.h>

#include <QGroupBox>
#include <QRadioButton>

#include <array>

using namespace Qt::StringLiterals;

namespace slopepick {

namespace {

constexpr int WeatherOptionCount = 4;
using WeatherOffer = std::array<bool, WeatherOptionCount>;

// Which grades of weathering (新鮮, 亀裂面風化, 弱風化, 強風化) the question
// offers for soil option `soil`. In both variants a soil (options 0 to 2) is
// neither fresh nor weathered along cracks; in variant 1 nothing is fresh, in
// variant 2 crushed rock is not; other variants offer every grade.
WeatherOffer OfferedWeather(std::int16_t subNo, int soil)
{
    const bool isSoil = soil <= 2;
    if (subNo == 1)
        return isSoil ? WeatherOffer{false, false, true, true} : WeatherOffer{false, true, true, true};
    if (subNo == 2) {
        if (isSoil)
            return {false, false, true, true};
        if (soil == 5)
            return {false, true, true, true};
    }
    return {true, true, true, true};
}

std::int32_t StoredWeather(const terracore::GreenData &theGreenData)
{
    return static_cast<std::int32_t>(document::WorkInfoOf(theGreenData).WeatherType());
}

} // namespace

class Work13Form::Private
{
public:
    explicit Private(Work13Form *panel) : weathers(new OptionGroup(panel, u"WeatherOptionButton"_s)) {}

    OptionGroup *weathers;
};

Work13Form::Work13Form(QWidget *parent)
    : SoilChoicePanel(parent,
                      {.caption = u"風化の程度"_s, .widthTwips = 4455, .heightTwips = 1995, .advice = 7}),
      d(std::make_unique<Private>(this))
{
    choice::AddSoilFrameInColumns(this, Soils(), 45, 300, 2640, 1635, {120, 1350, 330, 420, 1215, 300});
    QGroupBox *frame = look::MakeFrame(this, u"WeatherFrame"_s, u"風化の程度"_s, 2745, 300, 1665, 1635);
    const QString grades[WeatherOptionCount] = {u"新鮮"_s, u"亀裂面風化"_s, u"弱風化"_s, u"強風化"_s};
    for (int i = 0; i < WeatherOptionCount; ++i)
        d->weathers->Add(frame, grades[i], 90, 330 + 315 * i, 1530, 300);
}

Work13Form::~Work13Form() = default;

bool Work13Form::IsCorrectValue() const
{
    return d->weathers->SelectedIndex() >= 0;
}

void Work13Form::SoilClicked(int soil)
{
    const WeatherOffer offer = OfferedWeather(SubNo(), soil);
    for (int i = 0; i < WeatherOptionCount; ++i) {
        d->weathers->Option(i)->setEnabled(offer[static_cast<std::size_t>(i)]);
        d->weathers->Deselect(i);
    }
}

void Work13Form::CheckGreenData(const terracore::GreenData &theGreenData, std::int16_t subNo) const
{
    SoilChoicePanel::CheckGreenData(theGreenData, subNo);
    choice::CheckStoredOption(*d->weathers, StoredWeather(theGreenData));
}

void Work13Form::GetGreenDataFields(terracore::GreenData &theGreenData)
{
    // The soil first: its click step clears the weathering, which the stored
    // grade then selects again, also when the soil does not offer it.
    SoilChoicePanel::GetGreenDataFields(theGreenData);
    choice::ShowStoredOption(*d->weathers, StoredWeather(theGreenData));
}

void Work13Form::WriteGreenDataFields(terracore::GreenData &theGreenData)
{
    // Both parts are looked up before anything is written.
    auto &info = document::WorkInfoOf(theGreenData);
    document::SiteOf(theGreenData);
    SoilChoicePanel::WriteGreenDataFields(theGreenData);
    const int weather = d->weathers->SelectedIndex();
    if (weather >= 0)
        info.SetWeatherType(static_cast<terracore::WeatherType>(weather + 1));
}

} // namespace slopepick
