/*
 * Reads user-registered plants from an SQLite file and adds a chosen one to a design.
 * ReadPlantDatabase makes two passes: the first table gives the list of plants, the second adds
 * expected counts and remarks to plants already listed, picking the row that suits the design's
 * book. Query runs each statement and lends its callback a Row, which treats a missing column like
 * a NULL, so absent figures come out as unset values and not as errors. AddDatabasePlant later
 * writes one such plant into the parts of the design's record.
 */
#include "PlantDatabase.h"

#include "HostDesign.h"

#include <terracore/Terracore.h>

#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <cmath>
#include <functional>
#include <memory>

namespace host {

using automation::Currency;
using automation::UnsetValue;
using namespace Qt::StringLiterals;

namespace {

// The message always starts with the path; callers rely on this not returning and have no code
// path of their own after it.
[[noreturn]] void Fail(const QString &path, const QString &why)
{
    throw PlantDatabaseError(u"%1: %2"_s.arg(path, why).toStdString());
}

// sqlite3_close refuses while a statement is still open. Query finalises its statement before it
// returns or throws, so the connection is free by the time this runs.
struct CloseDatabase
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
struct FinishStatement
{
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinishStatement>;

// The row a query stands on, its columns reached by name.
class Row
{
public:
    // Maps lower-case names to positions. This suits SELECT *, where the order of the columns and
    // the presence of each are up to the database.
    explicit Row(sqlite3_stmt *statement) : m_statement(statement)
    {
        for (int c = 0; c < sqlite3_column_count(statement); ++c)
            m_columns.insert(QString::fromUtf8(sqlite3_column_name(statement, c)).toLower(), c);
    }
    // A column the table lacks counts as NULL. The methods below ask this first and so never pass
    // position -1 to SQLite.
    bool IsNull(const char *column) const
    {
        const int c = Column(column);
        return c < 0 || sqlite3_column_type(m_statement, c) == SQLITE_NULL;
    }
    QString Text(const char *column) const
    {
        if (IsNull(column))
            return {};
        // Copies the text: the pointer from SQLite holds only until the next step of the
        // statement.
        return QString::fromUtf8(
            reinterpret_cast<const char *>(sqlite3_column_text(m_statement, Column(column))));
    }
    std::int64_t Whole(const char *column) const
    {
        return IsNull(column) ? UnsetValue : sqlite3_column_int64(m_statement, Column(column));
    }
    Currency Decimal(const char *column) const
    {
        if (IsNull(column))
            return automation::UnsetCurrency;
        const double value = sqlite3_column_double(m_statement, Column(column));
        // Infinities, NaN and magnitudes from 1e9 up become unset before they can reach the
        // conversion to Currency.
        return std::isfinite(value) && std::abs(value) < 1e9 ? Currency::FromDouble(value)
                                                             : automation::UnsetCurrency;
    }

private:
    // The position of `column` in the row, whatever its case; -1 when the
    // table has no such column.
    int Column(const char *column) const
    {
        return m_columns.value(QString::fromLatin1(column).toLower(), -1);
    }

    // Borrowed: the Statement in Query owns it and outlives the Row.
    sqlite3_stmt *m_statement;
    QHash<QString, int> m_columns;
};

// Calls `each` once per result row, in the order of the query. The Row is the same object each
// time and shows the current row, so a callback must copy what it wants to keep. An exception from
// the callback still finalises the statement.
void Query(sqlite3 *db, const QString &path, const char *sql, const std::function<void(const Row &)> &each)
{
    sqlite3_stmt *raw = nullptr;
    // A missing table is noticed here, as is a file that is no database, since SQLite reads the
    // content only when first needed. `raw` is null after a failure, so there is nothing to
    // finalise.
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        Fail(path, u"植物データベースとして読めません（%1）"_s.arg(QString::fromUtf8(sqlite3_errmsg(db))));
    const Statement statement(raw);
    // The columns are known once the statement is prepared: found once for
    // every row.
    const Row row(raw);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW)
        each(row);
    // The loop also ends on an error; only SQLITE_DONE means that all rows were seen.
    if (step != SQLITE_DONE)
        Fail(path, u"読み込みに失敗しました（%1）"_s.arg(QString::fromUtf8(sqlite3_errmsg(db))));
}

// The database keeps rates as fractions (0.62); a figure above 1 is taken
// as a percentage already. What is not a percentage is left unset.
Currency Percentage(Currency value)
{
    if (value == automation::UnsetCurrency || value < Currency(0))
        return automation::UnsetCurrency;
    // 0.62 gives 62 and 1 gives 100, while 85 stays 85. A figure of 120 fails the check below and
    // becomes unset.
    const Currency percent = value <= Currency(1) ? value * Currency(100) : value;
    return percent <= Currency(100) ? percent : automation::UnsetCurrency;
}

// Only 1 to 3 are cast; anything else becomes None, so no value outside these reaches the enum.
terracore::PlantClass ClassOf(std::int64_t value)
{
    return value >= 1 && value <= 3 ? static_cast<terracore::PlantClass>(value) : terracore::PlantClass::None;
}

} // namespace

// Picks the count by the target type of the design; other types have none and give an unset value.
Currency DatabasePlant::ExpectedCountFor(terracore::TargetType target) const
{
    switch (target) {
    case terracore::TargetType::Tree:
        return treeA;
    case terracore::TargetType::Shrub:
        return shrubA;
    case terracore::TargetType::Grass:
        return grassA;
    default:
        return automation::UnsetCurrency;
    }
}

std::vector<DatabasePlant> ReadPlantDatabase(const QString &path, terracore::BookType book)
{
    if (!QFileInfo(path).isFile())
        Fail(path, u"ファイルがありません"_s);
    sqlite3 *raw = nullptr;
    const int opened = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Takes the handle before the result is checked, because SQLite usually hands one out even
    // when opening fails, and it must be closed then too.
    const Database db(raw);
    // The text comes from the result code and not from the handle, which may be null here.
    if (opened != SQLITE_OK)
        Fail(path, u"開けません（%1）"_s.arg(QString::fromUtf8(sqlite3_errstr(opened))));
    std::vector<DatabasePlant> plants;
    // Keeps positions and not pointers, as the vector moves its elements when it grows.
    QHash<std::int32_t, std::size_t> byId;
    Query(db.get(), path, "SELECT * FROM PlantInfoByUser1 ORDER BY PlantID", [&](const Row &row) {
        DatabasePlant plant;
        plant.plantId = static_cast<std::int32_t>(row.Whole("PlantID"));
        plant.name = row.Text("PlantName");
        plant.plantClass = ClassOf(row.Whole("PlantClass"));
        plant.germinationRate = Percentage(row.Decimal("GerminationRate"));
        // Zero or fewer grains per gram is no usable figure and becomes unset.
        const Currency grains = row.Decimal("GrainsPerGram");
        plant.grainsPerGram = grains > Currency(0) ? grains : automation::UnsetCurrency;
        plant.purity = Percentage(row.Decimal("Purity"));
        byId.insert(plant.plantId, plants.size());
        plants.push_back(std::move(plant));
    });
    // The book whose row each plant has taken so far. Say the design's book is 2 and plant 7 has
    // rows for books 1, 2 and 3, met in that order: the first is taken as a fallback, the second
    // replaces it, the third is skipped. A plant without a row for the design's book keeps the
    // first row met.
    QHash<std::int32_t, std::int64_t> bookOf;
    Query(db.get(), path, "SELECT * FROM PlantInfoByUser2", [&](const Row &row) {
        const auto id = static_cast<std::int32_t>(row.Whole("PlantID"));
        const auto found = byId.find(id);
        const std::int64_t rowBook = row.Whole("BookID");
        // The first row of a plant, replaced by the row of the design's book.
        if (found == byId.end() || (bookOf.contains(id) && rowBook != static_cast<std::int64_t>(book)))
            return;
        bookOf.insert(id, rowBook);
        DatabasePlant &plant = plants[*found];
        // All four fields are set, even to unset or empty, so nothing of a replaced row remains.
        plant.treeA = row.Decimal("TreeA");
        plant.shrubA = row.Decimal("ShrubA");
        plant.grassA = row.Decimal("GrassA");
        plant.remarks = row.Text("Remarks");
    });
    return plants;
}

// AddPlant makes the new record; its three parts each keep a copy of the name and the saving type,
// which have to agree, so they are written together. The ID goes to `properties` and `used`.
void AddDatabasePlant(HostDesign &host, const DatabasePlant &plant)
{
    const PlantRecord record = AddPlant(host);
    const std::u16string name = plant.name.toStdU16String();
    record.properties->SetPlantID(plant.plantId);
    record.used->SetPlantID(plant.plantId);
    record.properties->SetPlantName(name);
    record.row->SetPlantName(name);
    record.used->SetPlantName(name);
    record.properties->SetSavingType(terracore::SavingType::User);
    record.row->SetSavingType(terracore::SavingType::User);
    record.used->SetSavingType(terracore::SavingType::User);
    record.properties->SetPlantClass(plant.plantClass);
    record.properties->SetGerminatingRateLow(plant.germinationRate);
    // An unset grain count is stored as -1 here, unlike the germination rate above, which is
    // passed on as it is.
    record.properties->SetGrainPerGram(
        plant.grainsPerGram == automation::UnsetCurrency ? Currency(-1) : plant.grainsPerGram);
    // Purity is a whole number in the design, rounded half up: 98.5 becomes 99. When it is unset,
    // the value from AddPlant stays.
    if (plant.purity != automation::UnsetCurrency)
        record.properties->SetPurity(static_cast<std::int32_t>(plant.purity.ToDouble() + 0.5));
    // Depends on the target type at this moment; the count is not looked up again here if the type
    // changes later.
    record.row->SetA(plant.ExpectedCountFor(host.design->TargetType()));
}

} // namespace host
