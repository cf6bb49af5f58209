/*
 * Reads a design from a JSON file into terracore objects. ReadSampleDesign has the file opened and
 * parsed, then passes the nested objects to the readers for their parts of the design. The readers
 * take their values through a few typed helpers, which decide what an absent key means and throw
 * on a malformed number or an unknown enumeration name. Absent objects read as empty ones, so a
 * short file still gives a design, with its missing values at their fallbacks. Each plant fills
 * three lists, which must stay parallel.
 */
#include "SampleDesign.h"

#include <terracore/Terracore.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>
#include <utility>

namespace host {

namespace {

using automation::Currency;
using namespace Qt::StringLiterals;

// Marked noreturn so that enumOf may end with a call to it without returning a value.
[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

template<class Enum>
using Names = std::initializer_list<std::pair<QLatin1StringView, Enum>>;

// Enumerations are written by member name; an unknown name is an error
// rather than a silent None.
template<class Enum>
Enum enumOf(const QJsonObject &o, QLatin1StringView key, Names<Enum> names)
{
    if (!o.contains(key))
        return Enum::None;
    // A value that is not a string reads as empty text, matches no name and is reported as
    // unknown; only an absent key gives None.
    const QString text = o.value(key).toString();
    for (const auto &[name, value] : names) {
        if (text == name)
            return value;
    }
    fail(u"unknown value \"%1\" for %2"_s.arg(text, key));
}

Currency currencyOf(const QJsonObject &o, QLatin1StringView key, Currency fallback = automation::UnsetValue)
{
    const QJsonValue v = o.value(key);
    // Absence and null differ: a missing key takes the fallback, while an explicit null is not a
    // number and fails.
    if (v.isUndefined())
        return fallback;
    if (!v.isDouble())
        fail(u"%1 must be a number"_s.arg(key));
    return Currency::FromDouble(v.toDouble());
}

template<class Int>
Int intOf(const QJsonObject &o, QLatin1StringView key, Int fallback = automation::UnsetValue)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return fallback;
    const double d = v.toDouble();
    // The round trip through Int rejects fractions: 2.5 becomes 2, which differs from 2.5, while
    // 2.0 passes as 2.
    if (!v.isDouble() || d != static_cast<double>(static_cast<Int>(d)))
        fail(u"%1 must be a whole number in range"_s.arg(key));
    return static_cast<Int>(d);
}

// An absent key and a value that is not a string both give empty text, without an error.
std::u16string textOf(const QJsonObject &o, QLatin1StringView key)
{
    return o.value(key).toString().toStdU16String();
}

// Shared by the three plant readers, so that a plant's type names mean the same in each of its
// lists. At namespace scope the elements stay valid for the whole run; an initializer_list copied
// into a call does not carry them along.
constexpr Names<terracore::SavingType> savingTypes{{"User"_L1, terracore::SavingType::User},
                                                   {"Books"_L1, terracore::SavingType::Books}};
constexpr Names<terracore::UsedType> usedTypes{{"Main"_L1, terracore::UsedType::Main},
                                               {"Supplement"_L1, terracore::UsedType::Supplement},
                                               {"Grass"_L1, terracore::UsedType::Grass}};

void readWork(const QJsonObject &o, terracore::WorkInfo &work)
{
    work.SetWorkName(textOf(o, "workName"_L1));
    work.SetWorkPlace(textOf(o, "workPlace"_L1));
    work.SetCompanyName(textOf(o, "companyName"_L1));
    // Without this object the year and month are both set to the unset value.
    const QJsonObject ym = o.value("createdReport"_L1).toObject();
    work.CreatedReportYM()->SetYear(intOf<std::int16_t>(ym, "year"_L1));
    work.CreatedReportYM()->SetMonth(intOf<std::int16_t>(ym, "month"_L1));
}

void readSite(const QJsonObject &o, terracore::SiteCondition &site)
{
    using terracore::SoilType;
    site.SetSlopePitch(currencyOf(o, "slopePitch"_L1));
    site.SetSlopeHeight(currencyOf(o, "slopeHeight"_L1));
    site.SetSoilHardness(currencyOf(o, "soilHardness"_L1));
    site.SetSoilAcidity(currencyOf(o, "soilAcidity"_L1));
    site.SetCrackInterval(currencyOf(o, "crackInterval"_L1));
    site.SetSoilType(enumOf<SoilType>(o, "soilType"_L1,
        {{"SandySoil"_L1, SoilType::SandySoil}, {"CohesiveSoil"_L1, SoilType::CohesiveSoil},
         {"ConglomeraticSoil"_L1, SoilType::ConglomeraticSoil}, {"SoftRock"_L1, SoilType::SoftRock},
         {"HardRock"_L1, SoilType::HardRock}, {"BrokenRock"_L1, SoilType::BrokenRock}}));
    site.SetKirimoriClass(enumOf<terracore::KirimoriClass>(o, "kirimoriClass"_L1,
        {{"Kirido"_L1, terracore::KirimoriClass::Kirido}, {"Morido"_L1, terracore::KirimoriClass::Morido}}));
    site.SetDirection(enumOf<terracore::Direction>(o, "direction"_L1,
        {{"East"_L1, terracore::Direction::East}, {"West"_L1, terracore::Direction::West},
         {"South"_L1, terracore::Direction::South}, {"North"_L1, terracore::Direction::North}}));
}

void readObservation(const QJsonObject &o, terracore::ObservationInfo &observation)
{
    // The key is spelt as in the setter. A file that spells it otherwise leaves the value unset
    // without an error, since keys nobody asks for go unnoticed.
    observation.SetPrecipitarion(currencyOf(o, "precipitarion"_L1));
    observation.SetWarmthIndex(currencyOf(o, "warmthIndex"_L1));
    observation.SetTemperatureAvg(currencyOf(o, "temperatureAvg"_L1));
    observation.SetCityID(intOf<std::int16_t>(o, "cityID"_L1));
}

void readVegetationWork(const QJsonObject &o, terracore::VegetationWorkInfo &work)
{
    work.SetVegetationWorkID(intOf<std::int16_t>(o, "vegetationWorkID"_L1));
    work.SetMaterialThickness(intOf<std::int16_t>(o, "materialThickness"_L1));
    work.SetMinMaterialThickness(intOf<std::int16_t>(o, "minMaterialThickness"_L1));
    work.SetMaxMaterialThickness(intOf<std::int16_t>(o, "maxMaterialThickness"_L1));
}

// The types, ID, name and class come from the plant itself, the ranges and seed figures from its
// nested properties object.
void readProperties(const QJsonObject &plant, terracore::PlantProperties &p)
{
    const QJsonObject o = plant.value("properties"_L1).toObject();
    p.SetSavingType(enumOf(plant, "savingType"_L1, savingTypes));
    p.SetUsedType(enumOf(plant, "usedType"_L1, usedTypes));
    p.SetPlantID(intOf<std::int32_t>(plant, "plantID"_L1));
    p.SetPlantName(textOf(plant, "plantName"_L1));
    p.SetPlantClass(enumOf<terracore::PlantClass>(plant, "plantClass"_L1,
        {{"ArboreousPlant"_L1, terracore::PlantClass::ArboreousPlant},
         {"NativeGrass"_L1, terracore::PlantClass::NativeGrass},
         {"ExoticGrass"_L1, terracore::PlantClass::ExoticGrass}}));
    p.SetColdGeLow(intOf<std::int32_t>(o, "coldGeLow"_L1));
    p.SetColdGeHigh(intOf<std::int32_t>(o, "coldGeHigh"_L1));
    p.SetWarmGeLow(intOf<std::int32_t>(o, "warmGeLow"_L1));
    p.SetWarmGeHigh(intOf<std::int32_t>(o, "warmGeHigh"_L1));
    p.SetGerminatingDepthLow(currencyOf(o, "germinatingDepthLow"_L1));
    p.SetGerminatingDepthHigh(currencyOf(o, "germinatingDepthHigh"_L1));
    p.SetGerminatingRateLow(currencyOf(o, "germinatingRateLow"_L1));
    p.SetGerminatingRateHigh(currencyOf(o, "germinatingRateHigh"_L1));
    p.SetSeedingSeasonBegin1(intOf<std::int16_t>(o, "seedingSeasonBegin1"_L1));
    p.SetSeedingSeasonEnd1(intOf<std::int16_t>(o, "seedingSeasonEnd1"_L1));
    p.SetSeedingSeasonBegin2(intOf<std::int16_t>(o, "seedingSeasonBegin2"_L1));
    p.SetSeedingSeasonEnd2(intOf<std::int16_t>(o, "seedingSeasonEnd2"_L1));
    // An absent grain count becomes -1, not the unset value that the other numbers here fall back
    // to.
    p.SetGrainPerGram(currencyOf(o, "grainPerGram"_L1, Currency(-1)));
    p.SetPurity(intOf<std::int32_t>(o, "purity"_L1));
}

// Fills the plant's row in the calculation table. The factors sit in an object of their own, where
// an absent letter leaves that factor unset.
void readRow(const QJsonObject &plant, terracore::CombinationElement &row)
{
    const QJsonObject f = plant.value("factors"_L1).toObject();
    // The row takes the ID as 16 bits, the other two readers as 32, so an ID must not exceed
    // 32767. Absent, it is 0 here and the unset value there.
    row.SetPlantID(intOf<std::int16_t>(plant, "plantID"_L1, 0));
    row.SetSavingType(enumOf(plant, "savingType"_L1, savingTypes));
    row.SetUsedType(enumOf(plant, "usedType"_L1, usedTypes));
    row.SetPlantName(textOf(plant, "plantName"_L1));
    row.SetA(currencyOf(f, "A"_L1));
    row.SetB(currencyOf(f, "B"_L1));
    // The depth falls back to 0, whereas A to G fall back to the unset value.
    row.SetGerminatingDepth(currencyOf(f, "germinatingDepth"_L1, Currency(0)));
    row.SetC(currencyOf(f, "C"_L1));
    row.SetD(currencyOf(f, "D"_L1));
    row.SetE(currencyOf(f, "E"_L1));
    row.SetF(currencyOf(f, "F"_L1));
    row.SetG(currencyOf(f, "G"_L1));
}

void readUsedPlant(const QJsonObject &plant, terracore::UsedPlantInfo &used)
{
    used.SetSavingType(enumOf(plant, "savingType"_L1, savingTypes));
    used.SetUsedType(enumOf(plant, "usedType"_L1, usedTypes));
    used.SetPlantName(textOf(plant, "plantName"_L1));
    used.SetPlantID(intOf<std::int32_t>(plant, "plantID"_L1));
}

QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(u"cannot open %1: %2"_s.arg(path, file.errorString()));
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    // fromJson gives a null document on a syntax error; the offset tells where in the file parsing
    // stopped.
    if (json.isNull())
        fail(u"%1 is not valid JSON: %2 at offset %3"_s.arg(path, error.errorString()).arg(error.offset));
    // A file whose top level is an array parses but is refused here.
    if (!json.isObject())
        fail(u"%1 does not hold a design object"_s.arg(path));
    return json.object();
}

} // namespace

SampleDesign ReadSampleDesign(const QString &path)
{
    const QJsonObject root = readJson(path);
    SampleDesign sample{std::make_shared<terracore::GreenData>(), std::make_shared<terracore::PlantPropertiesList>()};
    auto &design = *sample.design;
    readWork(root.value("work"_L1).toObject(), *design.WorkInfo());
    design.SetBookType(enumOf<terracore::BookType>(root, "bookType"_L1,
        {{"Brown"_L1, terracore::BookType::Brown}, {"Gray"_L1, terracore::BookType::Gray},
         {"Green"_L1, terracore::BookType::Green}, {"Pelora"_L1, terracore::BookType::Pelora}}));
    design.SetTargetType(enumOf<terracore::TargetType>(root, "targetType"_L1,
        {{"Tree"_L1, terracore::TargetType::Tree}, {"Shrub"_L1, terracore::TargetType::Shrub},
         {"Grass"_L1, terracore::TargetType::Grass}}));
    design.SetIsUsePelora(root.value("isUsePelora"_L1).toBool());
    design.SetSeedingMonth(intOf<std::int16_t>(root, "seedingMonth"_L1));
    readSite(root.value("site"_L1).toObject(), *design.SiteCondition());
    readObservation(root.value("observation"_L1).toObject(), *design.ObservationInfo());
    readVegetationWork(root.value("vegetationWork"_L1).toObject(), *design.VegetationWorkInfo());
    // One pass adds one entry to each of the three lists, so entry n describes the same plant in
    // all of them. An absent plants array gives empty lists.
    for (const QJsonValue &value : root.value("plants"_L1).toArray()) {
        const QJsonObject plant = value.toObject();
        readProperties(plant, *sample.plantProperties->AddNew());
        readRow(plant, *design.CombinationCalcTable()->AddNew());
        readUsedPlant(plant, *design.UsedPlants()->AddNew());
    }
    return sample;
}

} // namespace host
