/*
 * Turns a HostDesign into indented JSON text and stores that text as a file. A function for each
 * part of the design fills an ObjectWriter, and DesignToJson nests the results under one root
 * object. DocumentController uses the same text as its record of a state: it compares texts to
 * find out whether an edit changed anything, and reads one back to undo or redo. A value left out
 * here is therefore lost to the history as well as to the saved file.
 */
#include "DesignWriter.h"

#include "DesignNames.h"
#include "DesignReader.h"

#include <terracore/Terracore.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

namespace {

using automation::UnsetCurrency;

// Only what was given is written: a key left out reads back as not given.
class ObjectWriter
{
public:
    void Number(QLatin1StringView key, Currency value)
    {
        if (value != UnsetCurrency)
            m_object.insert(key, value.ToDouble());
    }
    // Here the empty optional alone means not given; the value inside is not compared with
    // UnsetCurrency.
    void Number(QLatin1StringView key, const std::optional<Currency> &value)
    {
        if (value)
            m_object.insert(key, value->ToDouble());
    }
    // JSON numbers are stored as double, which is exact for whole numbers up to 2^53 in magnitude.
    void Whole(QLatin1StringView key, std::int64_t value)
    {
        if (value != automation::UnsetValue)
            m_object.insert(key, static_cast<double>(value));
    }
    void Text(QLatin1StringView key, const std::u16string &value)
    {
        if (!value.empty())
            m_object.insert(key, QString::fromStdU16String(value));
    }
    // False is left out, so a missing key and false are the same thing to whoever reads the text.
    void Boolean(QLatin1StringView key, bool value)
    {
        if (value)
            m_object.insert(key, true);
    }
    // Stores the name, not the number, so renumbering an enum does not change the meaning of saved
    // files. A value for which NameOf has no name is left out.
    template <class Enum> void Enumeration(QLatin1StringView key, Enum value)
    {
        const QLatin1StringView name = NameOf(value);
        if (!name.isEmpty())
            m_object.insert(key, QString(name));
    }
    // A group with nothing in it leaves no key: a report date whose year and month are both unset
    // writes no "createdReport" at all.
    void Object(QLatin1StringView key, const ObjectWriter &child)
    {
        if (!child.m_object.isEmpty())
            m_object.insert(key, child.m_object);
    }
    // Unlike Object, this writes an empty array too, so a design without plants still has its
    // "plants" key.
    void Array(QLatin1StringView key, const QJsonArray &array) { m_object.insert(key, array); }
    const QJsonObject &Json() const { return m_object; }

private:
    QJsonObject m_object;
};

ObjectWriter WriteWork(const terracore::WorkInfo &work)
{
    ObjectWriter o;
    o.Text("workName"_L1, work.WorkName());
    o.Text("workPlace"_L1, work.WorkPlace());
    o.Text("companyName"_L1, work.CompanyName());
    if (const auto ym = work.CreatedReportYM()) {
        ObjectWriter created;
        created.Whole("year"_L1, ym->Year());
        created.Whole("month"_L1, ym->Month());
        o.Object("createdReport"_L1, created);
    }
    return o;
}

ObjectWriter WriteSite(const terracore::SiteCondition &site)
{
    ObjectWriter o;
    o.Number("slopePitch"_L1, site.SlopePitch());
    o.Number("slopeHeight"_L1, site.SlopeHeight());
    o.Enumeration("soilType"_L1, site.SoilType());
    o.Enumeration("kirimoriClass"_L1, site.KirimoriClass());
    o.Enumeration("direction"_L1, site.Direction());
    o.Number("soilHardness"_L1, site.SoilHardness());
    o.Number("soilAcidity"_L1, site.SoilAcidity());
    o.Number("crackInterval"_L1, site.CrackInterval());
    return o;
}

ObjectWriter WriteObservation(const terracore::ObservationInfo &observation)
{
    ObjectWriter o;
    o.Number("precipitarion"_L1, observation.Precipitarion());
    o.Number("warmthIndex"_L1, observation.WarmthIndex());
    o.Number("temperatureAvg"_L1, observation.TemperatureAvg());
    o.Whole("cityID"_L1, observation.CityID());
    return o;
}

ObjectWriter WriteVegetationWork(const terracore::VegetationWorkInfo &work)
{
    ObjectWriter o;
    // The cast gives Enumeration the enum type, so that the work is stored by name like the other
    // choices.
    o.Enumeration("vegetationWorkID"_L1, static_cast<terracore::VegetationWorkID>(work.VegetationWorkID()));
    o.Whole("materialThickness"_L1, work.MaterialThickness());
    o.Whole("minMaterialThickness"_L1, work.MinMaterialThickness());
    o.Whole("maxMaterialThickness"_L1, work.MaxMaterialThickness());
    o.Enumeration("erosionResistance"_L1, work.ErosionResistance());
    o.Enumeration("hasSoilImproving"_L1, work.HasSoilImproving());
    o.Enumeration("weatherType"_L1, work.WeatherType());
    o.Enumeration("canSoilTamping"_L1, work.CanSoilTamping());
    o.Enumeration("grassType"_L1, work.GrassType());
    o.Enumeration("isLowSlope"_L1, work.IsLowSlope());
    o.Whole("crackIntervalNumeric"_L1, work.CrackIntervalNumeric());
    o.Enumeration("crackIntervalSign"_L1, work.CrackIntervalSign());
    o.Boolean("isPionnerPlant"_L1, work.IsPionnerPlant());
    return o;
}

ObjectWriter WriteProperties(const terracore::PlantProperties &p)
{
    ObjectWriter o;
    o.Whole("coldGeLow"_L1, p.ColdGeLow());
    o.Whole("coldGeHigh"_L1, p.ColdGeHigh());
    o.Whole("warmGeLow"_L1, p.WarmGeLow());
    o.Whole("warmGeHigh"_L1, p.WarmGeHigh());
    o.Number("germinatingDepthLow"_L1, p.GerminatingDepthLow());
    o.Number("germinatingDepthHigh"_L1, p.GerminatingDepthHigh());
    o.Number("germinatingRateLow"_L1, p.GerminatingRateLow());
    o.Number("germinatingRateHigh"_L1, p.GerminatingRateHigh());
    o.Whole("seedingSeasonBegin1"_L1, p.SeedingSeasonBegin1());
    o.Whole("seedingSeasonEnd1"_L1, p.SeedingSeasonEnd1());
    o.Whole("seedingSeasonBegin2"_L1, p.SeedingSeasonBegin2());
    o.Whole("seedingSeasonEnd2"_L1, p.SeedingSeasonEnd2());
    // Zero and negative counts are treated as not given here, on top of the unset value that
    // Number leaves out.
    if (p.GrainPerGram() > Currency(0))
        o.Number("grainPerGram"_L1, p.GrainPerGram());
    o.Whole("purity"_L1, p.Purity());
    return o;
}

// `index` counts from 1 and must be valid in both the plant list and the calculation table, whose
// rows belong together by position. Of the row only A is written; from the other factors just the
// overrides are stored, not the figures in the table.
QJsonObject WritePlant(const HostDesign &host, std::int16_t index)
{
    const auto p = host.plantProperties->Item(index);
    const auto row = host.design->CombinationCalcTable()->Item(index);
    ObjectWriter o;
    o.Whole("plantID"_L1, p->PlantID());
    o.Text("plantName"_L1, p->PlantName());
    o.Enumeration("usedType"_L1, p->UsedType());
    o.Enumeration("savingType"_L1, p->SavingType());
    o.Enumeration("plantClass"_L1, p->PlantClass());
    o.Object("properties"_L1, WriteProperties(*p));
    o.Number("expectedCount"_L1, row->A());
    // The overrides count from 0: plant 1 has overrides[0]. A list shorter than the plants is
    // allowed, and a plant beyond its end is written without a depth or overrides.
    const auto k = static_cast<std::size_t>(index - 1);
    if (k < host.overrides.size()) {
        o.Number("germinatingDepth"_L1, host.overrides[k].germinatingDepth);
        ObjectWriter overrides;
        for (const Factor f : DerivedFactors)
            overrides.Number(FactorKey(f), host.overrides[k].Of(f));
        o.Object("overrides"_L1, overrides);
    }
    return o.Json();
}

} // namespace

// Equal designs must give equal text, because DocumentController::Commit takes any difference for
// an edit. QJsonObject keeps its keys sorted, so the order of the calls below does not affect the
// text; the order of the plants does.
QByteArray DesignToJson(const HostDesign &host)
{
    const auto &design = *host.design;
    ObjectWriter root;
    root.Object("work"_L1, WriteWork(*design.WorkInfo()));
    root.Enumeration("bookType"_L1, design.BookType());
    root.Enumeration("targetType"_L1, design.TargetType());
    root.Boolean("isNaturalSuccession"_L1, design.IsNaturalSuccession());
    root.Boolean("isUsePelora"_L1, design.IsUsePelora());
    root.Object("site"_L1, WriteSite(*design.SiteCondition()));
    root.Object("observation"_L1, WriteObservation(*design.ObservationInfo()));
    root.Object("vegetationWork"_L1, WriteVegetationWork(*design.VegetationWorkInfo()));
    root.Whole("seedingMonth"_L1, design.SeedingMonth());
    root.Number("siteArea"_L1, host.siteArea);
    QJsonArray plants;
    for (std::int16_t i = 1; i <= host.plantProperties->Count(); ++i)
        plants.append(WritePlant(host, i));
    root.Array("plants"_L1, plants);
    return QJsonDocument(root.Json()).toJson(QJsonDocument::Indented);
}

// QSaveFile writes to a temporary file and replaces `path` only in commit(), so a failure before
// that leaves the old file as it was. The conditions run from left to right and stop at the first
// failure; a short write counts as one, and commit() is then never reached. The error text is
// taken while the file object still exists.
void SaveDesignFile(const HostDesign &host, const QString &path)
{
    const QByteArray json = DesignToJson(host);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size() || !file.flush() ||
        !file.commit())
        throw DesignError(u"%1: 保存できません（%2）"_s.arg(path, file.errorString()).toStdString());
}

} // namespace host
