/*
 * Describes the design file as tables of fields: each field has a key, a kind, a range and two
 * functions, one that reads the JSON value into a record and one that writes it back. The helpers
 * in FieldsOf build such fields from a getter and a setter, and Nested, Through and PlantList join
 * the tables of the smaller records into that of the whole design. Reading and writing use the
 * same entries, so a key is spelled in one place. A value that counts as not given is left out on
 * writing, and an absent key reads as that same value.
 */
#include "DesignFields.h"

#include "DesignNames.h"

#include <terracore/Terracore.h>

#include <limits>
#include <type_traits>
#include <utility>

namespace host {

using automation::Currency;
using automation::UnsetValue;
using terracore::CombinationElement;
using terracore::GreenData;
using terracore::ObservationInfo;
using terracore::PlantProperties;
using terracore::SiteCondition;
using terracore::UsedPlantInfo;
using terracore::VegetationWorkInfo;
using terracore::WorkInfo;
using terracore::YearMonth;
using namespace Qt::StringLiterals;

namespace {

// Percentages (germination rate, purity) and months are checked against
// their range, so that a fraction written for a percentage or a month 13
// is caught when the file is read, not in the seed quantities.
constexpr FieldRange Percent{0, 100};
// These limits apply to figures found in the file. A month that is not given is kept as −999,
// which is outside them.
constexpr FieldRange Months{1, 12};
constexpr FieldRange Thickness{1, 100};
// A factor of zero or below gives no seed quantity, or a negative one: the
// smallest accepted is the smallest fixed-point figure above zero. B, E and G
// are fractions, usually at most 1.
constexpr FieldRange Factors{0.0001, 1e7};
// The upper limit is still 1e7, so a figure above 1 is within the range; the third number carries
// the usual upper bound of 1.
constexpr FieldRange Fractions{0.0001, 1e7, 1};

// Decides in OverrideFields which of the two ranges a factor gets: Fractions for these three,
// Factors for the others.
constexpr bool IsFraction(Factor f)
{
    return f == Factor::B || f == Factor::E || f == Factor::G;
}

// A double holds the limits of 16-bit and 32-bit integers exactly, so Whole can cast them back
// without loss. The largest 64-bit integer would be rounded up and no longer fit.
template <class T> constexpr FieldRange LimitsOf()
{
    return {static_cast<double>(std::numeric_limits<T>::min()),
            static_cast<double>(std::numeric_limits<T>::max())};
}

// Passes the decimal text on as it is. A detour through double could change the last digits of a
// fixed-point figure.
OrderedJson NumberOf(Currency value)
{
    return OrderedJson::Number(QString::fromStdU16String(value.ToString()).toLatin1());
}

OrderedJson NumberOf(std::int64_t value)
{
    return OrderedJson::Number(QByteArray::number(value));
}

// The fields of records of type Record, made from the record's getter and
// setter (member functions, data members or lambdas).
template <class Record> struct FieldsOf
{
    using F = Field<Record>;
    // Drops const and reference, so a getter that returns a const reference still gives the plain
    // value type for casts and defaults.
    template <class Get> using ValueOf = std::remove_cvref_t<std::invoke_result_t<Get, const Record &>>;

    /// Not given: `unset`, which is what an absent key reads as.
    template <class Get, class Set>
    static F Decimal(QLatin1StringView key, Get get, Set set, FieldRange range = {},
                     Currency unset = automation::UnsetCurrency)
    {
        // The functions copy what they capture, because the field stays in a static table long
        // after this call. The key is only a view, so its text must live as long, as a string
        // literal does.
        return {key, FieldKind::Decimal, range,
                [=](const JsonFields &in, Record &r) {
                    // The setter runs for an absent key too, and so replaces whatever default the
                    // record started with by `unset`.
                    std::invoke(set, r, in.Number(key, range.min, range.max).value_or(unset));
                },
                [=](const Record &r, OrderedJson &out) {
                    const Currency value = std::invoke(get, r);
                    // The counterpart of value_or above: what an absent key would read as needs no
                    // key, so reading the written file gives the same record.
                    if (value != unset)
                        out.Insert(key, NumberOf(value));
                }};
    }

    /// A decimal that the record keeps as a std::optional (`value` gives a
    /// reference to it).
    template <class Value> static F OptionalDecimal(QLatin1StringView key, Value value, FieldRange range)
    {
        // `value` is called on a changeable record when reading and on a const one when writing,
        // so it has to accept both; a pointer to a data member does.
        return {key, FieldKind::Decimal, range,
                [=](const JsonFields &in, Record &r) {
                    std::invoke(value, r) = in.Number(key, range.min, range.max);
                },
                [=](const Record &r, OrderedJson &out) {
                    // Tests whether there is a value, not whether it is zero: a depth of 0 is
                    // written, and only an empty optional is left out.
                    if (const std::optional<Currency> &v = std::invoke(value, r))
                        out.Insert(key, NumberOf(*v));
                }};
    }

    /// Not given: −999. The range defaults to the limits of the record's type.
    template <class Get, class Set>
    static F Whole(QLatin1StringView key, Get get, Set set, FieldRange range = LimitsOf<ValueOf<Get>>())
    {
        using Value = ValueOf<Get>;
        // The cast to Value needs a type that can hold −999 as well as the range; 16 bits are
        // enough for that, 8 are not.
        return {key, FieldKind::Whole, range,
                [=](const JsonFields &in, Record &r) {
                    std::invoke(
                        set, r,
                        static_cast<Value>(in.Whole(key, UnsetValue, static_cast<std::int64_t>(range.min),
                                                    static_cast<std::int64_t>(range.max))));
                },
                [=](const Record &r, OrderedJson &out) {
                    const Value value = std::invoke(get, r);
                    // Leaves out −999, the value the read function passes for an absent key.
                    if (value != UnsetValue)
                        out.Insert(key, NumberOf(static_cast<std::int64_t>(value)));
                }};
    }

    /// Not given: empty.
    template <class Get, class Set> static F Text(QLatin1StringView key, Get get, Set set)
    {
        return {key,
                FieldKind::Text,
                {},
                [=](const JsonFields &in, Record &r) { std::invoke(set, r, in.Text(key)); },
                [=](const Record &r, OrderedJson &out) {
                    // The getter may return a reference or a value. A returned copy, such as the
                    // one from OfProperties, lives as long as this reference.
                    const std::u16string &text = std::invoke(get, r);
                    if (!text.empty())
                        out.Insert(key, OrderedJson::String(QString::fromStdU16String(text)));
                }};
    }

    /// Not given: false.
    template <class Get, class Set> static F Flag(QLatin1StringView key, Get get, Set set)
    {
        return {key,
                FieldKind::Flag,
                {},
                [=](const JsonFields &in, Record &r) { std::invoke(set, r, in.Boolean(key, false)); },
                [=](const Record &r, OrderedJson &out) {
                    // Only true is ever written, since a missing flag already reads as false.
                    if (std::invoke(get, r))
                        out.Insert(key, OrderedJson::Boolean(true));
                }};
    }

    /// An absent key reads as `absent` (None unless said); a value without
    /// a name (None, or one that no member has) is not written.
    template <class Get, class Set>
    static F Choice(QLatin1StringView key, Get get, Set set, ValueOf<Get> absent = {})
    {
        // `absent` matters where the record marks "nothing chosen" with something other than the
        // zero value, as the vegetation work does with −999.
        return {key,
                FieldKind::Choice,
                {},
                [=](const JsonFields &in, Record &r) { std::invoke(set, r, in.Enumeration(key, absent)); },
                [=](const Record &r, OrderedJson &out) {
                    // The name is the only form in which a choice reaches the file, so a value
                    // without one cannot be written and reads back as `absent`.
                    const QLatin1StringView name = NameOf(std::invoke(get, r));
                    if (!name.isEmpty())
                        out.Insert(key, OrderedJson::String(name));
                }};
    }

    /// An object with the fields of `table`, of the record that `child` gives
    /// (a pointer); not written when it has no values or there is no record.
    template <class Child, class Get>
    static F Nested(QLatin1StringView key, FieldTable<Child> (*table)(), Get child)
    {
        // `table` is a function that is called only when a value is read or written. Building the
        // outer table therefore does not build the inner one.
        return {key,
                FieldKind::Record,
                {},
                [=](const JsonFields &in, Record &r) {
                    // Reads into a record that must already exist, for the pointer is dereferenced
                    // without a check; only the write function accepts a missing one.
                    ReadFields(in.Object(key, KeysOf(table())), table(), *std::invoke(child, r));
                },
                [=](const Record &r, OrderedJson &out) {
                    // The reference keeps a pointer that the getter returns by value alive until
                    // the object has been written.
                    const auto &c = std::invoke(child, r);
                    if (!c)
                        return;
                    OrderedJson object = WriteFields(table(), *c);
                    // A record with nothing but unset values leaves no key behind. An unset year
                    // and month, for example, give no "createdReport" at all.
                    if (!object.IsEmpty())
                        out.Insert(key, std::move(object));
                }};
    }
};

// A field of another record, reached from Record through `child` (a pointer).
template <class Record, class Child, class Get> Field<Record> Through(Get child, Field<Child> field)
{
    // Key, kind and range stay those of the inner field, so the value appears directly in the
    // outer object; Nested is the one that adds a level. The child pointer is followed without a
    // check in both directions, so it must be set whenever the field is read or written.
    return {field.key, field.kind, field.range,
            [child, read = std::move(field.read)](const JsonFields &in, Record &r) {
                read(in, *std::invoke(child, r));
            },
            [child, write = std::move(field.write)](const Record &r, OrderedJson &out) {
                write(*std::invoke(child, r), out);
            }};
}

// Lets the fields of the design itself stand in one table with those that belong to HostDesign.
Field<HostDesign> OfDocument(Field<GreenData> field)
{
    return Through<HostDesign>(&HostDesign::design, std::move(field));
}

// What a plant record reads from its properties, and a setter that writes
// into the entries of all three lists.
template <class Get> auto OfProperties(Get get)
{
    // Returns a copy of the value. Asking one list is enough, because IntoEveryList gives all
    // three the same value.
    return [get](const PlantRecord &p) { return std::invoke(get, *p.properties); };
}

// The value stays generic, so one helper serves texts and enumerations alike. The three pointers
// must all be set, which makes this a setter for records that are being read, not for the ones
// PlantList builds for writing.
template <class A, class B, class C> auto IntoEveryList(A onProperties, B onRow, C onUsed)
{
    return [=](PlantRecord &p, const auto &value) {
        std::invoke(onProperties, *p.properties, value);
        std::invoke(onRow, *p.row, value);
        std::invoke(onUsed, *p.used, value);
    };
}

// The identifier of the plant's record. The seeding-rate row keeps it in 16
// bits (0 when not given), the other lists in 32 bits: both ranges are checked.
Field<PlantRecord> PlantId(QLatin1StringView key)
{
    using Id = std::int32_t;
    using RowId = std::int16_t;
    constexpr FieldRange ids = LimitsOf<Id>();
    constexpr FieldRange rowIds = LimitsOf<RowId>();
    // The range given for the field is the narrower one, since a number has to pass both checks to
    // be accepted.
    return {key, FieldKind::Whole, rowIds,
            [=](const JsonFields &in, PlantRecord &p) {
                // Checked against 32 bits first, with −999 when the key is absent.
                const auto id = static_cast<Id>(in.Whole(key, UnsetValue, static_cast<std::int64_t>(ids.min),
                                                         static_cast<std::int64_t>(ids.max)));
                p.properties->SetPlantID(id);
                p.used->SetPlantID(id);
                // Reads the same key again, because both the default and the range differ. Without
                // the key the row gets 0 while the other lists get −999; 40000 fits in 32 bits but
                // is refused here, where 32767 is the largest.
                p.row->SetPlantID(static_cast<RowId>(in.Whole(key, 0, static_cast<std::int64_t>(rowIds.min),
                                                              static_cast<std::int64_t>(rowIds.max))));
            },
            [=](const PlantRecord &p, OrderedJson &out) {
                // Asks the properties, where −999 means not given. The row's 0 could not be told
                // from a plant whose number is 0.
                if (p.properties->PlantID() != UnsetValue)
                    out.Insert(key, NumberOf(static_cast<std::int64_t>(p.properties->PlantID())));
            }};
}

// The plants, each an object of PlantFields, at most as many as the lists hold.
Field<HostDesign> PlantList(QLatin1StringView key)
{
    // The largest 16-bit number, 32767; plants are addressed by a 16-bit position.
    constexpr qsizetype most = std::numeric_limits<std::int16_t>::max();
    return {key,
            FieldKind::List,
            {0, most},
            [=](const JsonFields &in, HostDesign &host) {
                const QJsonArray plants = in.Array(key);
                // Comes before the first AddPlant, so a list that is too long is refused as a
                // whole.
                if (plants.size() > most)
                    in.Fail(key, u"%1 件までの配列"_s.arg(most), plants);
                // The same for each plant, so the keys are collected once, outside the loop.
                const auto keys = KeysOf(PlantFields());
                for (qsizetype i = 0; i < plants.size(); ++i) {
                    // The path counts from 0 as JSON does, so the third plant is reported as
                    // "plants[2]".
                    const JsonFields plant(in.File(), plants.at(i), in.PathOf(key) + u"[%1]"_s.arg(i), keys);
                    // Adds the plant first and then fills it in place: the record holds pointers
                    // to the new entries, so what ReadFields sets lands in the lists.
                    PlantRecord record = AddPlant(host);
                    ReadFields(plant, PlantFields(), record);
                }
            },
            [=](const HostDesign &host, OrderedJson &out) {
                OrderedJson plants = OrderedJson::Array();
                // The lists count from 1, so Item(1) becomes the first element of the array.
                for (std::int16_t i = 1; i <= host.plantProperties->Count(); ++i) {
                    // A local record for this one plant; `plant` points to it, so it must last
                    // until WriteFields has returned.
                    PlantOverrides overrides = OverridesOf(host, i);
                    // The third pointer, to the used plant, is null. That works because the write
                    // functions in PlantFields follow only the properties, the row and the
                    // overrides; a field that reads from `used` would need it set here.
                    const PlantRecord plant{host.plantProperties->Item(i).get(),
                                            host.design->CombinationCalcTable()->Item(i).get(), nullptr,
                                            &overrides};
                    plants.Append(WriteFields(PlantFields(), plant));
                }
                // Written even when there are no plants, as an empty array, unlike a nested object
                // without values.
                out.Insert(key, std::move(plants));
            }};
}

} // namespace

// The top level of the file. Most entries are fields of GreenData lifted by OfDocument; the site
// area and the plants work on HostDesign itself. The keys are the file format, so a renamed key no
// longer matches files that have the old one.
FieldTable<HostDesign> DesignFields()
{
    using D = FieldsOf<GreenData>;
    // Built at the first call and kept until the program ends, as are the tables of the other
    // functions below.
    static const Field<HostDesign> fields[] = {
        OfDocument(D::Nested("work"_L1, WorkFields, &GreenData::WorkInfo)),
        OfDocument(D::Choice("bookType"_L1, &GreenData::BookType, &GreenData::SetBookType)),
        OfDocument(D::Choice("targetType"_L1, &GreenData::TargetType, &GreenData::SetTargetType)),
        OfDocument(D::Flag("isNaturalSuccession"_L1, &GreenData::IsNaturalSuccession,
                           &GreenData::SetIsNaturalSuccession)),
        OfDocument(D::Flag("isUsePelora"_L1, &GreenData::IsUsePelora, &GreenData::SetIsUsePelora)),
        OfDocument(D::Nested("site"_L1, SiteFields, &GreenData::SiteCondition)),
        OfDocument(D::Nested("observation"_L1, ObservationFields, &GreenData::ObservationInfo)),
        OfDocument(D::Nested("vegetationWork"_L1, VegetationWorkFields, &GreenData::VegetationWorkInfo)),
        OfDocument(
            D::Whole("seedingMonth"_L1, &GreenData::SeedingMonth, &GreenData::SetSeedingMonth, Months)),
        FieldsOf<HostDesign>::OptionalDecimal("siteArea"_L1, &HostDesign::siteArea, {0.0001, 1e8}),
        PlantList("plants"_L1),
    };
    return fields;
}

// The texts of the works and, one level down, the year and month of the report.
FieldTable<WorkInfo> WorkFields()
{
    using W = FieldsOf<WorkInfo>;
    static const Field<WorkInfo> fields[] = {
        W::Text("workName"_L1, &WorkInfo::WorkName, &WorkInfo::SetWorkName),
        W::Text("workPlace"_L1, &WorkInfo::WorkPlace, &WorkInfo::SetWorkPlace),
        W::Text("companyName"_L1, &WorkInfo::CompanyName, &WorkInfo::SetCompanyName),
        W::Nested("createdReport"_L1, YearMonthFields, &WorkInfo::CreatedReportYM),
    };
    return fields;
}

// The year may be any number its type can hold, while the month must be 1 to 12. Each can be
// missing without the other.
FieldTable<YearMonth> YearMonthFields()
{
    using Y = FieldsOf<YearMonth>;
    static const Field<YearMonth> fields[] = {
        Y::Whole("year"_L1, &YearMonth::Year, &YearMonth::SetYear),
        Y::Whole("month"_L1, &YearMonth::Month, &YearMonth::SetMonth, Months),
    };
    return fields;
}

FieldTable<SiteCondition> SiteFields()
{
    using S = FieldsOf<SiteCondition>;
    // The pitch starts at 0.0001, so that zero, which is no usable pitch, is refused. The acidity
    // is limited to 0 to 14, the usual pH scale; decimals without limits here take the default
    // range.
    static const Field<SiteCondition> fields[] = {
        S::Decimal("slopePitch"_L1, &SiteCondition::SlopePitch, &SiteCondition::SetSlopePitch,
                   {0.0001, 1000}),
        S::Decimal("slopeHeight"_L1, &SiteCondition::SlopeHeight, &SiteCondition::SetSlopeHeight),
        S::Choice("soilType"_L1, &SiteCondition::SoilType, &SiteCondition::SetSoilType),
        S::Choice("kirimoriClass"_L1, &SiteCondition::KirimoriClass, &SiteCondition::SetKirimoriClass),
        S::Choice("direction"_L1, &SiteCondition::Direction, &SiteCondition::SetDirection),
        S::Decimal("soilHardness"_L1, &SiteCondition::SoilHardness, &SiteCondition::SetSoilHardness),
        S::Decimal("soilAcidity"_L1, &SiteCondition::SoilAcidity, &SiteCondition::SetSoilAcidity, {0, 14}),
        S::Decimal("crackInterval"_L1, &SiteCondition::CrackInterval, &SiteCondition::SetCrackInterval),
    };
    return fields;
}

// The city is kept as a whole number within the limits of its type; whether such a city exists is
// not checked here.
FieldTable<ObservationInfo> ObservationFields()
{
    using O = FieldsOf<ObservationInfo>;
    static const Field<ObservationInfo> fields[] = {
        O::Decimal("precipitarion"_L1, &ObservationInfo::Precipitarion, &ObservationInfo::SetPrecipitarion,
                   {0, 100000}),
        O::Decimal("warmthIndex"_L1, &ObservationInfo::WarmthIndex, &ObservationInfo::SetWarmthIndex),
        O::Decimal("temperatureAvg"_L1, &ObservationInfo::TemperatureAvg,
                   &ObservationInfo::SetTemperatureAvg),
        O::Whole("cityID"_L1, &ObservationInfo::CityID, &ObservationInfo::SetCityID),
    };
    return fields;
}

FieldTable<VegetationWorkInfo> VegetationWorkFields()
{
    using V = FieldsOf<VegetationWorkInfo>;
    using Info = VegetationWorkInfo;
    using Id = terracore::VegetationWorkID;
    // The record keeps the method as a number, −999 when none is chosen.
    const auto method = [](const Info &w) { return static_cast<Id>(w.VegetationWorkID()); };
    // Together with `method` this lets Choice treat the stored number as an enumeration, so that
    // the file holds the name of the method and not its number.
    const auto setMethod = [](Info &w, Id id) { w.SetVegetationWorkID(static_cast<std::int16_t>(id)); };
    // For the method the absent value is given explicitly: the default would be 0, but the record
    // uses −999 for "none chosen". That value has no name, so it is not written either.
    static const Field<Info> fields[] = {
        V::Choice("vegetationWorkID"_L1, method, setMethod, static_cast<Id>(UnsetValue)),
        V::Whole("materialThickness"_L1, &Info::MaterialThickness, &Info::SetMaterialThickness, Thickness),
        V::Whole("minMaterialThickness"_L1, &Info::MinMaterialThickness, &Info::SetMinMaterialThickness,
                 Thickness),
        V::Whole("maxMaterialThickness"_L1, &Info::MaxMaterialThickness, &Info::SetMaxMaterialThickness,
                 Thickness),
        V::Choice("erosionResistance"_L1, &Info::ErosionResistance, &Info::SetErosionResistance),
        V::Choice("hasSoilImproving"_L1, &Info::HasSoilImproving, &Info::SetHasSoilImproving),
        V::Choice("weatherType"_L1, &Info::WeatherType, &Info::SetWeatherType),
        V::Choice("canSoilTamping"_L1, &Info::CanSoilTamping, &Info::SetCanSoilTamping),
        V::Choice("grassType"_L1, &Info::GrassType, &Info::SetGrassType),
        V::Choice("isLowSlope"_L1, &Info::IsLowSlope, &Info::SetIsLowSlope),
        V::Whole("crackIntervalNumeric"_L1, &Info::CrackIntervalNumeric, &Info::SetCrackIntervalNumeric),
        V::Choice("crackIntervalSign"_L1, &Info::CrackIntervalSign, &Info::SetCrackIntervalSign),
        V::Flag("isPionnerPlant"_L1, &Info::IsPionnerPlant, &Info::SetIsPionnerPlant),
    };
    return fields;
}

// The fields of one plant, which is spread over several records. Identifier, name, used type and
// saving type go to all three lists, the plant class only to the properties and the expected count
// only to the seeding-rate row.
FieldTable<PlantRecord> PlantFields()
{
    using P = FieldsOf<PlantRecord>;
    using Properties = FieldsOf<PlantProperties>;
    // "germinatingDepth" is kept with the overrides but stands directly in the plant's object, not
    // under "overrides"; Through makes that possible.
    static const Field<PlantRecord> fields[] = {
        PlantId("plantID"_L1),
        P::Text("plantName"_L1, OfProperties(&PlantProperties::PlantName),
                IntoEveryList(&PlantProperties::SetPlantName, &CombinationElement::SetPlantName,
                              &UsedPlantInfo::SetPlantName)),
        P::Choice("usedType"_L1, OfProperties(&PlantProperties::UsedType),
                  IntoEveryList(&PlantProperties::SetUsedType, &CombinationElement::SetUsedType,
                                &UsedPlantInfo::SetUsedType)),
        P::Choice("savingType"_L1, OfProperties(&PlantProperties::SavingType),
                  IntoEveryList(&PlantProperties::SetSavingType, &CombinationElement::SetSavingType,
                                &UsedPlantInfo::SetSavingType)),
        Through<PlantRecord>(&PlantRecord::properties,
                             Properties::Choice("plantClass"_L1, &PlantProperties::PlantClass,
                                                &PlantProperties::SetPlantClass)),
        P::Nested("properties"_L1, PlantPropertyFields, &PlantRecord::properties),
        Through<PlantRecord>(&PlantRecord::row,
                             FieldsOf<CombinationElement>::Decimal("expectedCount"_L1, &CombinationElement::A,
                                                                   &CombinationElement::SetA, {0, 1e6})),
        Through<PlantRecord>(&PlantRecord::overrides,
                             FieldsOf<PlantOverrides>::OptionalDecimal(
                                 "germinatingDepth"_L1, &PlantOverrides::germinatingDepth, {0, 100})),
        P::Nested("overrides"_L1, OverrideFields, &PlantRecord::overrides),
    };
    return fields;
}

FieldTable<PlantProperties> PlantPropertyFields()
{
    using P = FieldsOf<PlantProperties>;
    using Plant = PlantProperties;
    // Grains per gram start at −1; a figure of zero or below is not known.
    const auto grains = [](const Plant &p) {
        // Turns each figure that is not known into −1, the unset value given for this field below.
        // A stored 0 is therefore left out of the file and comes back as −1, while 250 is written
        // as it is.
        return p.GrainPerGram() > Currency(0) ? p.GrainPerGram() : Currency(-1);
    };
    // For the grains −1 replaces the usual unset figure. It lies outside the accepted range, so it
    // can stand for an absent key but not be entered in a file.
    static const Field<Plant> fields[] = {
        P::Whole("coldGeLow"_L1, &Plant::ColdGeLow, &Plant::SetColdGeLow),
        P::Whole("coldGeHigh"_L1, &Plant::ColdGeHigh, &Plant::SetColdGeHigh),
        P::Whole("warmGeLow"_L1, &Plant::WarmGeLow, &Plant::SetWarmGeLow),
        P::Whole("warmGeHigh"_L1, &Plant::WarmGeHigh, &Plant::SetWarmGeHigh),
        P::Decimal("germinatingDepthLow"_L1, &Plant::GerminatingDepthLow, &Plant::SetGerminatingDepthLow,
                   {0, 100}),
        P::Decimal("germinatingDepthHigh"_L1, &Plant::GerminatingDepthHigh, &Plant::SetGerminatingDepthHigh,
                   {0, 100}),
        P::Decimal("germinatingRateLow"_L1, &Plant::GerminatingRateLow, &Plant::SetGerminatingRateLow,
                   Percent),
        P::Decimal("germinatingRateHigh"_L1, &Plant::GerminatingRateHigh, &Plant::SetGerminatingRateHigh,
                   Percent),
        P::Whole("seedingSeasonBegin1"_L1, &Plant::SeedingSeasonBegin1, &Plant::SetSeedingSeasonBegin1,
                 Months),
        P::Whole("seedingSeasonEnd1"_L1, &Plant::SeedingSeasonEnd1, &Plant::SetSeedingSeasonEnd1, Months),
        P::Whole("seedingSeasonBegin2"_L1, &Plant::SeedingSeasonBegin2, &Plant::SetSeedingSeasonBegin2,
                 Months),
        P::Whole("seedingSeasonEnd2"_L1, &Plant::SeedingSeasonEnd2, &Plant::SetSeedingSeasonEnd2, Months),
        P::Decimal("grainPerGram"_L1, grains, &Plant::SetGrainPerGram, {0.0001, 1e7}, Currency(-1)),
        P::Whole("purity"_L1, &Plant::Purity, &Plant::SetPurity, Percent),
    };
    return fields;
}

FieldTable<PlantOverrides> OverrideFields()
{
    // A vector filled by a loop, so a factor added to DerivedFactors gets its field without a
    // change here. The lambda runs once, at the first call.
    static const std::vector<Field<PlantOverrides>> fields = [] {
        std::vector<Field<PlantOverrides>> made;
        for (const Factor f : DerivedFactors) {
            // The accessor must return a reference. It gives a changeable optional when reading
            // and a const one when writing; with a plain auto it would return a copy, and the
            // figure that was read would be lost. `f` is captured by copy, since the loop variable
            // is gone when the field is used.
            made.push_back(FieldsOf<PlantOverrides>::OptionalDecimal(
                FactorKey(f), [f](auto &o) -> auto & { return o.Of(f); },
                IsFraction(f) ? Fractions : Factors));
        }
        return made;
    }();
    return fields;
}

} // namespace host
