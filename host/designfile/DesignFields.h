#pragma once

// The keys of a design file, one table per object of the file. A table says,
// for each key in the order it is written, what the key holds, the range the
// reader accepts, how the value is read into the record and how it is
// written from it. The reader and the writer work from these tables alone,
// and an editor of a design can take a key's range from them.

#include "HostDesign.h"
#include "JsonFields.h"
#include "OrderedJson.h"

#include <QLatin1StringView>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace terracore {
class ObservationInfo;
class SiteCondition;
class VegetationWorkInfo;
class WorkInfo;
class YearMonth;
} // namespace terracore

namespace host {

/// What a key holds.
enum class FieldKind {
    Decimal, ///< a number, kept to four decimals
    Whole,   ///< a whole number
    Text,
    Flag,   ///< true or false
    Choice, ///< an enumeration, by member name (DesignNames.h)
    Record, ///< an object with a field table of its own
    List,   ///< an array of objects
};

/// The numbers a key accepts, both ends included, and the largest that is
/// usual for it: above `usual`, a value is taken but an editor warns (a
/// percentage typed for a fraction, G 60 for 0.6).
struct FieldRange
{
    double min = -1e9;
    double max = 1e9;
    double usual = max;
};

/// One key of an object of a design file, for records of type Record.
template <class Record> struct Field
{
    QLatin1StringView key;
    FieldKind kind;
    FieldRange range;
    /// Reads and checks the key of `in` (which may lack it) into the record.
    /// Throws DesignError.
    std::function<void(const JsonFields &in, Record &record)> read;
    /// Adds the key to the object `out`, unless the record leaves the value
    /// not given (an unset number, an empty text, false, None, an empty object).
    std::function<void(const Record &record, OrderedJson &out)> write;
};

template <class Record> using FieldTable = std::span<const Field<Record>>;

/// The whole file.
FieldTable<HostDesign> DesignFields();
/// "work" and its "createdReport".
FieldTable<terracore::WorkInfo> WorkFields();
FieldTable<terracore::YearMonth> YearMonthFields();
FieldTable<terracore::SiteCondition> SiteFields();
FieldTable<terracore::ObservationInfo> ObservationFields();
FieldTable<terracore::VegetationWorkInfo> VegetationWorkFields();
/// An element of "plants", its "properties" and its "overrides".
FieldTable<PlantRecord> PlantFields();
FieldTable<terracore::PlantProperties> PlantPropertyFields();
FieldTable<PlantOverrides> OverrideFields();

/// The field of `key` in `table`; null when the table has no such key.
template <class Record> const Field<Record> *FindField(FieldTable<Record> table, QLatin1StringView key)
{
    for (const Field<Record> &field : table) {
        if (field.key == key)
            return &field;
    }
    return nullptr;
}

/// The keys of a table, in its order.
template <class Record> std::vector<QLatin1StringView> KeysOf(FieldTable<Record> table)
{
    std::vector<QLatin1StringView> keys;
    keys.reserve(table.size());
    for (const Field<Record> &field : table)
        keys.push_back(field.key);
    return keys;
}

/// Reads every field of `table` from `in` into `record`, in the table's order.
template <class Record> void ReadFields(const JsonFields &in, FieldTable<Record> table, Record &record)
{
    for (const Field<Record> &field : table)
        field.read(in, record);
}

/// The object of `record`'s fields, in the table's order.
template <class Record> OrderedJson WriteFields(FieldTable<Record> table, const Record &record)
{
    OrderedJson out = OrderedJson::Object();
    for (const Field<Record> &field : table)
        field.write(record, out);
    return out;
}

} // namespace host
