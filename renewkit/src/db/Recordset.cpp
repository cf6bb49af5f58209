#include <renewkit/Recordset.h>

#include <renewkit/Connection.h>

#include "DbError.h"
#include "StatementText.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <sqlite3.h>

#include <vector>

namespace renewkit {
namespace {

struct StatementDeleter
{
    void operator()(sqlite3_stmt *statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ValueDeleter
{
    void operator()(sqlite3_value *value) const noexcept { sqlite3_value_free(value); }
};
using OwnedValue = std::unique_ptr<sqlite3_value, ValueDeleter>;

Statement Prepare(sqlite3 *db, const std::string &text)
{
    sqlite3_stmt *statement = nullptr;
    detail::Check(db,
                  sqlite3_prepare_v2(db, text.c_str(), static_cast<int>(text.size()), &statement, nullptr));
    if (!statement)
        detail::RaiseDatabaseError(u"空のステートメントです。");
    return Statement(statement);
}

/// The default value of each column of `table`, in column order (null
/// where the column has none), evaluated once.
std::vector<OwnedValue> ColumnDefaults(sqlite3 *db, const std::string &table)
{
    std::vector<OwnedValue> defaults;
    const Statement info = Prepare(db, "PRAGMA table_info(" + detail::QuotedName(table) + ")");
    while (sqlite3_step(info.get()) == SQLITE_ROW) {
        const auto *expression = reinterpret_cast<const char *>(sqlite3_column_text(info.get(), 4));
        if (!expression) {
            defaults.emplace_back();
            continue;
        }
        const Statement evaluate = Prepare(db, std::string("SELECT ") + expression);
        if (sqlite3_step(evaluate.get()) != SQLITE_ROW)
            detail::RaiseDatabaseError(db);
        defaults.emplace_back(sqlite3_value_dup(sqlite3_column_value(evaluate.get(), 0)));
    }
    return defaults;
}

} // namespace

struct Recordset::Private
{
    Statement select;
    bool eof = true;
    int columns = 0;
    // Adding rows: one prepared insert of every column, and which columns
    // the new row has set (the others get their defaults).
    Statement insert;
    std::vector<OwnedValue> defaults;
    std::vector<bool> isSet;
    bool adding = false;

    sqlite3 *Db() const { return sqlite3_db_handle(select.get()); }

    void Step()
    {
        const int result = sqlite3_step(select.get());
        if (result == SQLITE_ROW) {
            eof = false;
            return;
        }
        eof = true;
        if (result != SQLITE_DONE)
            detail::RaiseDatabaseError(Db());
    }

    void PrepareInsert(const std::string &table)
    {
        std::string names;
        std::string marks;
        for (int i = 0; i < columns; ++i) {
            names += (i ? "," : "") + detail::QuotedName(sqlite3_column_name(select.get(), i));
            marks += i ? ",?" : "?";
        }
        insert = Prepare(Db(), "INSERT INTO " + detail::QuotedName(table) + " (" + names + ") VALUES (" +
                                   marks + ")");
        defaults = ColumnDefaults(Db(), table);
        defaults.resize(static_cast<std::size_t>(columns));
        isSet.assign(static_cast<std::size_t>(columns), false);
    }

    void CheckColumn(std::int32_t index) const
    {
        if (!select)
            detail::RaiseDatabaseError(u"行セットが開いていません。");
        if (index < 0 || index >= columns)
            automation::Raise(automation::errors::SubscriptOutOfRange);
    }

    void CheckAdding(std::int32_t index) const
    {
        CheckColumn(index);
        if (!adding)
            detail::RaiseDatabaseError(u"AddNew で行を始めてください。");
    }
};

Recordset::Recordset() : d(std::make_unique<Private>())
{
}

Recordset::~Recordset() = default;

void Recordset::Open(std::u16string_view source, Connection &activeConnection, std::int32_t /*cursorType*/,
                     std::int32_t lockType, std::int32_t /*options*/)
{
    if (d->select)
        detail::RaiseDatabaseError(u"行セットは既に開いています。");
    if (activeConnection.State() != Connection::StateOpen)
        detail::RaiseDatabaseError(u"接続が開いていません。");
    const std::string text = automation::ToUtf8(source);
    std::optional<std::string> table;
    if (lockType != LockReadOnly) {
        table = detail::SelectAllTable(text);
        if (!table)
            detail::RaiseDatabaseError(u"行を追加できるのは \"Select * From\" の行セットだけです。");
    }
    Private opened;
    opened.select = Prepare(activeConnection.Handle(), text);
    opened.columns = sqlite3_column_count(opened.select.get());
    opened.Step();
    if (table)
        opened.PrepareInsert(*table);
    *d = std::move(opened);
}

std::int32_t Recordset::State() const noexcept
{
    return d->select ? StateOpen : StateClosed;
}

bool Recordset::IsEOF() const noexcept
{
    return d->eof;
}

void Recordset::MoveNext()
{
    if (!d->select || d->eof)
        detail::RaiseDatabaseError(u"現在のレコードがありません。");
    d->Step();
}

std::int32_t Recordset::FieldCount() const
{
    if (!d->select)
        detail::RaiseDatabaseError(u"行セットが開いていません。");
    return d->columns;
}

FieldValue Recordset::Value(std::int32_t index) const
{
    d->CheckColumn(index);
    if (d->eof)
        detail::RaiseDatabaseError(u"現在のレコードがありません。");
    return FieldValue(sqlite3_column_value(d->select.get(), index));
}

void Recordset::AddNew()
{
    if (!d->insert)
        detail::RaiseDatabaseError(u"この行セットには行を追加できません。");
    d->isSet.assign(d->isSet.size(), false);
    d->adding = true;
}

void Recordset::SetValue(std::int32_t index, const FieldValue &value)
{
    d->CheckAdding(index);
    detail::Check(d->Db(), sqlite3_bind_value(d->insert.get(), index + 1, value.Handle()));
    d->isSet[static_cast<std::size_t>(index)] = true;
}

void Recordset::SetValue(std::int32_t index, std::u16string_view text)
{
    d->CheckAdding(index);
    const std::string utf8 = automation::ToUtf8(text);
    detail::Check(d->Db(), sqlite3_bind_text(d->insert.get(), index + 1, utf8.data(),
                                             static_cast<int>(utf8.size()), SQLITE_TRANSIENT));
    d->isSet[static_cast<std::size_t>(index)] = true;
}

void Recordset::Update()
{
    if (!d->adding)
        detail::RaiseDatabaseError(u"AddNew で行を始めてください。");
    sqlite3_stmt *insert = d->insert.get();
    for (int i = 0; i < d->columns; ++i) {
        const auto column = static_cast<std::size_t>(i);
        if (d->isSet[column])
            continue;
        if (d->defaults[column])
            sqlite3_bind_value(insert, i + 1, d->defaults[column].get());
        else
            sqlite3_bind_null(insert, i + 1);
    }
    d->adding = false;
    const int result = sqlite3_step(insert);
    const std::u16string message =
        result == SQLITE_DONE ? std::u16string() : automation::FromUtf8(sqlite3_errmsg(d->Db()));
    sqlite3_reset(insert);
    if (result != SQLITE_DONE)
        detail::RaiseDatabaseError(message);
}

void Recordset::Close()
{
    *d = Private();
}

} // namespace renewkit
