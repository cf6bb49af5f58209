/*
 * Reads a design from JSON into a new HostDesign, checking keys and values on the way. The bytes
 * are parsed first, and a syntax error is reported with its line and column; the resulting tree is
 * then wrapped in JsonFields objects, each given the keys it may hold. One helper per section
 * copies the values into the terracore objects that the new design already owns. Each plant adds
 * one entry to several lists, which therefore stay in the order of the file. The design is
 * returned only after the last plant, so a read that throws hands the caller nothing half filled.
 */
#include "DesignReader.h"

#include "JsonFields.h"

#include <terracore/Terracore.h>

#include <QFile>
#include <QJsonDocument>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

// Percentages (germination rate, purity) and months are checked against
// their range, so that a fraction written for a percentage or a month 13
// is caught when the file is read, not in the seed quantities.
constexpr double MaxPercent = 100;

// The switch has no default label: NoError and a code that is not listed both reach the general
// text after it.
QString SyntaxReason(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return u"「,」か「}」が必要です"_s;
    case QJsonParseError::MissingNameSeparator:
        return u"キーの後に「:」がありません"_s;
    case QJsonParseError::UnterminatedArray:
        return u"「,」か「]」が必要です"_s;
    case QJsonParseError::MissingValueSeparator:
        return u"値の間に「,」がありません"_s;
    case QJsonParseError::IllegalValue:
        return u"値として読めません"_s;
    case QJsonParseError::TerminationByNumber:
        return u"数値の途中でファイルが終わっています"_s;
    case QJsonParseError::IllegalNumber:
        return u"数値として読めません"_s;
    case QJsonParseError::IllegalEscapeSequence:
        return u"エスケープ文字が正しくありません"_s;
    case QJsonParseError::IllegalUTF8String:
        return u"UTF-8 として読めない文字があります"_s;
    case QJsonParseError::UnterminatedString:
        return u"文字列が「\"」で閉じていません"_s;
    case QJsonParseError::MissingObject:
        return u"オブジェクトが必要です"_s;
    case QJsonParseError::DeepNesting:
        return u"入れ子が深すぎます"_s;
    case QJsonParseError::DocumentTooLarge:
        return u"ファイルが大きすぎます"_s;
    case QJsonParseError::GarbageAtEnd:
        return u"値の後に余分な文字があります"_s;
    case QJsonParseError::NoError:
        break;
    }
    return u"読めません"_s;
}

// Line and column (both from 1, the column counted in characters) of a
// byte offset of the file.
std::pair<int, int> LineAndColumn(const QByteArray &json, qsizetype offset)
{
    int line = 1;
    qsizetype lineStart = 0;
    // The clamp keeps the loop and the slice below inside the data, whatever offset the parser
    // reports.
    offset = std::clamp<qsizetype>(offset, 0, json.size());
    for (qsizetype i = 0; i < offset; ++i) {
        if (json[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    // Decoding the part of the line before the offset makes a Japanese character of three UTF-8
    // bytes count as one column, not three.
    const int column =
        static_cast<int>(QString::fromUtf8(json.mid(lineStart, offset - lineStart)).size()) + 1;
    return {line, column};
}

std::int16_t Month(const JsonFields &o, QLatin1StringView key)
{
    // A month given in the file lies between 1 and 12, so narrowing it to 16 bits loses nothing.
    return static_cast<std::int16_t>(o.Whole(key, automation::UnsetValue, 1, 12));
}

void ReadWork(const JsonFields &o, terracore::WorkInfo &work)
{
    work.SetWorkName(o.Text("workName"_L1));
    work.SetWorkPlace(o.Text("workPlace"_L1));
    work.SetCompanyName(o.Text("companyName"_L1));
    // The date is an object of its own with its own key list, so an unknown key inside it is
    // reported as well. Its two values are written in place through the object that
    // CreatedReportYM returns.
    const JsonFields ym = o.Object("createdReport"_L1, {"year"_L1, "month"_L1});
    work.CreatedReportYM()->SetYear(ym.Int16("year"_L1));
    work.CreatedReportYM()->SetMonth(Month(ym, "month"_L1));
}

void ReadSite(const JsonFields &o, terracore::SiteCondition &site)
{
    // The lower bound is just above zero because a pitch is the n of a slope 1:n, as the site page
    // shows it; 0 is refused here.
    site.SetSlopePitch(o.Number("slopePitch"_L1, Currency(automation::UnsetValue), 0.0001, 1000));
    site.SetSlopeHeight(o.Number("slopeHeight"_L1, Currency(automation::UnsetValue)));
    site.SetSoilHardness(o.Number("soilHardness"_L1, Currency(automation::UnsetValue)));
    site.SetSoilAcidity(o.Number("soilAcidity"_L1, Currency(automation::UnsetValue), 0, 14));
    site.SetCrackInterval(o.Number("crackInterval"_L1, Currency(automation::UnsetValue)));
    site.SetSoilType(o.Enumeration<terracore::SoilType>("soilType"_L1));
    site.SetKirimoriClass(o.Enumeration<terracore::KirimoriClass>("kirimoriClass"_L1));
    site.SetDirection(o.Enumeration<terracore::Direction>("direction"_L1));
}

void ReadObservation(const JsonFields &o, terracore::ObservationInfo &observation)
{
    // The spelling "precipitarion" belongs to the file format, and the site page looks up its
    // range by the same key. Changing it in one place would turn existing files into files with an
    // unknown key.
    observation.SetPrecipitarion(o.Number("precipitarion"_L1, Currency(automation::UnsetValue), 0, 100000));
    observation.SetWarmthIndex(o.Number("warmthIndex"_L1, Currency(automation::UnsetValue)));
    observation.SetTemperatureAvg(o.Number("temperatureAvg"_L1, Currency(automation::UnsetValue)));
    observation.SetCityID(o.Int16("cityID"_L1));
}

void ReadVegetationWork(const JsonFields &o, terracore::VegetationWorkInfo &work)
{
    // An absent ID is told apart with Has and becomes UnsetValue, instead of being left to
    // Enumeration as the other choices below are.
    const auto id = o.Has("vegetationWorkID"_L1)
                        ? o.Enumeration<terracore::VegetationWorkID>("vegetationWorkID"_L1)
                        : static_cast<terracore::VegetationWorkID>(automation::UnsetValue);
    work.SetVegetationWorkID(static_cast<std::int16_t>(id));
    // -999 lies outside the accepted range of 1 to 100, so it cannot be confused with a thickness
    // read from the file. The same holds for the two limits that follow.
    work.SetMaterialThickness(static_cast<std::int16_t>(o.Whole("materialThickness"_L1, -999, 1, 100)));
    work.SetMinMaterialThickness(static_cast<std::int16_t>(o.Whole("minMaterialThickness"_L1, -999, 1, 100)));
    work.SetMaxMaterialThickness(static_cast<std::int16_t>(o.Whole("maxMaterialThickness"_L1, -999, 1, 100)));
    work.SetErosionResistance(o.Enumeration<terracore::ErosionResistance>("erosionResistance"_L1));
    work.SetHasSoilImproving(o.Enumeration<terracore::YesNo>("hasSoilImproving"_L1));
    work.SetWeatherType(o.Enumeration<terracore::WeatherType>("weatherType"_L1));
    work.SetCanSoilTamping(o.Enumeration<terracore::YesNo>("canSoilTamping"_L1));
    work.SetGrassType(o.Enumeration<terracore::GrassType>("grassType"_L1));
    work.SetIsLowSlope(o.Enumeration<terracore::YesNo>("isLowSlope"_L1));
    work.SetCrackIntervalNumeric(o.Int16("crackIntervalNumeric"_L1));
    work.SetCrackIntervalSign(o.Enumeration<terracore::SignType>("crackIntervalSign"_L1));
    work.SetIsPionnerPlant(o.Boolean("isPionnerPlant"_L1, false));
}

void ReadProperties(const JsonFields &o, terracore::PlantProperties &p)
{
    p.SetColdGeLow(o.Int32("coldGeLow"_L1));
    p.SetColdGeHigh(o.Int32("coldGeHigh"_L1));
    p.SetWarmGeLow(o.Int32("warmGeLow"_L1));
    p.SetWarmGeHigh(o.Int32("warmGeHigh"_L1));
    p.SetGerminatingDepthLow(o.Number("germinatingDepthLow"_L1, Currency(automation::UnsetValue), 0, 100));
    p.SetGerminatingDepthHigh(o.Number("germinatingDepthHigh"_L1, Currency(automation::UnsetValue), 0, 100));
    // The rates are percentages that may have decimals, unlike the purity below, which has to be a
    // whole number from 0 to 100.
    p.SetGerminatingRateLow(
        o.Number("germinatingRateLow"_L1, Currency(automation::UnsetValue), 0, MaxPercent));
    p.SetGerminatingRateHigh(
        o.Number("germinatingRateHigh"_L1, Currency(automation::UnsetValue), 0, MaxPercent));
    p.SetSeedingSeasonBegin1(Month(o, "seedingSeasonBegin1"_L1));
    p.SetSeedingSeasonEnd1(Month(o, "seedingSeasonEnd1"_L1));
    p.SetSeedingSeasonBegin2(Month(o, "seedingSeasonBegin2"_L1));
    p.SetSeedingSeasonEnd2(Month(o, "seedingSeasonEnd2"_L1));
    // Zero is refused by the lower bound, and the -1 passed beside it lies outside the range, so
    // neither can pass for a real count.
    p.SetGrainPerGram(o.Number("grainPerGram"_L1, Currency(-1), 0.0001, 1e7));
    p.SetPurity(static_cast<std::int32_t>(o.Whole("purity"_L1, automation::UnsetValue, 0, 100)));
}

PlantOverrides ReadOverrides(const JsonFields &plant)
{
    PlantOverrides overrides;
    // The depth stands directly in the plant's object, not under "overrides", although both end up
    // in PlantOverrides.
    overrides.germinatingDepth = plant.Number("germinatingDepth"_L1, 0, 100);
    // This list must hold each key that FactorKey gives for the DerivedFactors. A factor added
    // there but not here would have its key refused as unknown.
    const JsonFields o = plant.Object("overrides"_L1, {"B"_L1, "C"_L1, "D"_L1, "E"_L1, "F"_L1, "G"_L1});
    for (const Factor f : DerivedFactors) {
        // No fallback is passed, so a factor missing from the file stays empty and is derived from
        // the design. A 0 in the file is a given value, not a missing one.
        overrides.Of(f) = o.Number(FactorKey(f), 0, 1e7);
    }
    return overrides;
}

void ReadPlant(const JsonFields &plant, HostDesign &host)
{
    // Values that several lists need are read once, up front, so the copies in the properties, the
    // seeding-rate row and the used plants cannot differ.
    const auto savingType = plant.Enumeration<terracore::SavingType>("savingType"_L1);
    const auto usedType = plant.Enumeration<terracore::UsedType>("usedType"_L1);
    const std::u16string name = plant.Text("plantName"_L1);
    const std::int32_t id = plant.Int32("plantID"_L1);

    // Each list gets exactly one new entry per plant, in the same order. The overrides carry no
    // plant ID of their own, so their position is what ties them to a plant; an entry skipped in
    // one list would shift those after it.
    const auto properties = host.plantProperties->AddNew();
    properties->SetSavingType(savingType);
    properties->SetUsedType(usedType);
    properties->SetPlantID(id);
    properties->SetPlantName(name);
    properties->SetPlantClass(plant.Enumeration<terracore::PlantClass>("plantClass"_L1));
    ReadProperties(
        plant.Object("properties"_L1,
                     {"coldGeLow"_L1, "coldGeHigh"_L1, "warmGeLow"_L1, "warmGeHigh"_L1,
                      "germinatingDepthLow"_L1, "germinatingDepthHigh"_L1, "germinatingRateLow"_L1,
                      "germinatingRateHigh"_L1, "seedingSeasonBegin1"_L1, "seedingSeasonEnd1"_L1,
                      "seedingSeasonBegin2"_L1, "seedingSeasonEnd2"_L1, "grainPerGram"_L1, "purity"_L1}),
        *properties);

    // The seeding-rate row keeps a 16-bit identifier.
    const auto row = host.design->CombinationCalcTable()->AddNew();
    // The ID is read again with 16-bit bounds because the cast alone would wrap: 40000 fits the
    // 32-bit read above but would become -25536 here. Such a file is refused, so the limit holds
    // for the plant as a whole.
    row->SetPlantID(static_cast<std::int16_t>(plant.Whole("plantID"_L1, 0, -32768, 32767)));
    row->SetSavingType(savingType);
    row->SetUsedType(usedType);
    row->SetPlantName(name);
    row->SetA(plant.Number("expectedCount"_L1, Currency(automation::UnsetValue), 0, 1e6));

    const auto used = host.design->UsedPlants()->AddNew();
    used->SetSavingType(savingType);
    used->SetUsedType(usedType);
    used->SetPlantName(name);
    used->SetPlantID(id);

    // Pushed last, once per plant, which keeps the index in overrides equal to the plant's index
    // in the file.
    host.overrides.push_back(ReadOverrides(plant));
}

// Throws DesignError on a syntax error, with the place written as file:line:column before the
// reason.
QJsonValue ParseJson(const QByteArray &json, const QString &fileName)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = LineAndColumn(json, error.offset);
        throw DesignError(u"%1:%2:%3: JSON の構文エラー: %4"_s.arg(fileName)
                              .arg(line)
                              .arg(column)
                              .arg(SyntaxReason(error.error))
                              .toStdString());
    }
    // An array at the top is passed on as an array, so it is the JsonFields root that judges
    // whether the type is right.
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

} // namespace

HostDesign ReadDesignJson(const QByteArray &json, const QString &fileName)
{
    // A new key at the top level has to be added to this list as well as read below; otherwise
    // files that use it are refused.
    const JsonFields root(fileName, ParseJson(json, fileName), QString(),
                          {"work"_L1, "bookType"_L1, "targetType"_L1, "isNaturalSuccession"_L1,
                           "isUsePelora"_L1, "site"_L1, "observation"_L1, "vegetationWork"_L1,
                           "seedingMonth"_L1, "siteArea"_L1, "plants"_L1});
    HostDesign host = NewHostDesign();
    // A reference into host, good for as long as host keeps this design object.
    auto &design = *host.design;
    ReadWork(root.Object("work"_L1, {"workName"_L1, "workPlace"_L1, "companyName"_L1, "createdReport"_L1}),
             *design.WorkInfo());
    design.SetBookType(root.Enumeration<terracore::BookType>("bookType"_L1));
    design.SetTargetType(root.Enumeration<terracore::TargetType>("targetType"_L1));
    design.SetIsNaturalSuccession(root.Boolean("isNaturalSuccession"_L1, false));
    design.SetIsUsePelora(root.Boolean("isUsePelora"_L1, false));
    design.SetSeedingMonth(Month(root, "seedingMonth"_L1));
    // Read without a fallback, so an absent area stays empty. Zero is refused, as it lies below
    // 0.0001; leaving the key out is how a file says that no area is given.
    host.siteArea = root.Number("siteArea"_L1, 0.0001, 1e8);
    ReadSite(
        root.Object("site"_L1, {"slopePitch"_L1, "slopeHeight"_L1, "soilType"_L1, "kirimoriClass"_L1,
                                "direction"_L1, "soilHardness"_L1, "soilAcidity"_L1, "crackInterval"_L1}),
        *design.SiteCondition());
    ReadObservation(root.Object("observation"_L1,
                                {"precipitarion"_L1, "warmthIndex"_L1, "temperatureAvg"_L1, "cityID"_L1}),
                    *design.ObservationInfo());
    ReadVegetationWork(root.Object("vegetationWork"_L1,
                                   {"vegetationWorkID"_L1, "materialThickness"_L1, "minMaterialThickness"_L1,
                                    "maxMaterialThickness"_L1, "erosionResistance"_L1, "hasSoilImproving"_L1,
                                    "weatherType"_L1, "canSoilTamping"_L1, "grassType"_L1, "isLowSlope"_L1,
                                    "crackIntervalNumeric"_L1, "crackIntervalSign"_L1, "isPionnerPlant"_L1}),
                       *design.VegetationWorkInfo());
    const QJsonArray plants = root.Array("plants"_L1);
    // The count is checked before the first plant is added; 32767 is the largest signed 16-bit
    // number.
    if (plants.size() > 32767)
        JsonFields::Fail(fileName, u"plants"_s, u"32767 件までの配列"_s, plants);
    // The index in the key path counts from 0, so an error under "plants[2]" concerns the third
    // plant.
    for (qsizetype i = 0; i < plants.size(); ++i) {
        ReadPlant(JsonFields(fileName, plants.at(i), u"plants[%1]"_s.arg(i),
                             {"plantID"_L1, "plantName"_L1, "usedType"_L1, "savingType"_L1, "plantClass"_L1,
                              "properties"_L1, "expectedCount"_L1, "germinatingDepth"_L1, "overrides"_L1}),
                  host);
    }
    return host;
}

HostDesign ReadDesignFile(const QString &path)
{
    QFile file(path);
    // The message carries the system's reason next to the path. The file needs no explicit close,
    // as QFile closes it when the function returns or throws.
    if (!file.open(QIODevice::ReadOnly))
        throw DesignError(u"%1: 開けません（%2）"_s.arg(path, file.errorString()).toStdString());
    return ReadDesignJson(file.readAll(), path);
}

} // namespace host
