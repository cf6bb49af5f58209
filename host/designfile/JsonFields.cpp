/*
 * Checks and converts the values of a design file's JSON objects, with one reader per object.
 * Constructing a reader refuses unknown keys at once; the typed getters then answer an absent key
 * with a default or nothing, and a present one of the wrong type or range with an error. Those
 * errors go through Fail, which joins the file, the key path, the expectation and the value found
 * into one DesignError. Object hands the file name and the extended path to the nested reader.
 */
#include "JsonFields.h"

#include "DesignError.h"

#include <QLocale>

#include <cmath>

namespace host {

using automation::Currency;
using namespace Qt::StringLiterals;

QString NumberText(double value)
{
    // The shortest text that reads back as the same double is the number as
    // it was written in the file: 0.6, not 0.59999999999999998.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

namespace {

// How the value that was found is named in an error.
QString Describe(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null:
        return u"null"_s;
    case QJsonValue::Bool:
        return v.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Double:
        return u"数値 "_s + NumberText(v.toDouble());
    case QJsonValue::String:
        return u"文字列 \""_s + v.toString() + u"\""_s;
    case QJsonValue::Array:
        return u"配列"_s;
    case QJsonValue::Object:
        return u"オブジェクト"_s;
    case QJsonValue::Undefined:
        break;
    }
    return u"何もない値"_s;
}

QString RangeText(double min, double max)
{
    // Ends in a particle that ties the range to the noun the caller appends: 0 and 100 with 数値
    // read 0～100 の数値.
    return u"%1～%2 の"_s.arg(NumberText(min), NumberText(max));
}

} // namespace

JsonFields::JsonFields(const QString &file, const QJsonValue &value, const QString &path,
                       std::span<const QLatin1StringView> keys)
    : m_file(file), m_object(value.toObject()), m_path(path)
{
    // toObject gives an empty object for any other type, which the loop below would accept, so the
    // type is tested on the value itself.
    if (!value.isObject())
        Fail(file, path, u"オブジェクト"_s, value);
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        bool known = false;
        for (const QLatin1StringView key : keys)
            known = known || it.key() == key;
        // A misspelt key would otherwise read as an absent one and quietly take its default.
        if (!known) {
            QStringList names;
            for (const QLatin1StringView key : keys)
                names << QString(key);
            throw DesignError(
                (u"%1: %2: 知らないキーです（使えるキー: %3）"_s)
                    .arg(file, path.isEmpty() ? it.key() : path + u'.' + it.key(), names.join(u", "_s))
                    .toStdString());
        }
    }
}

QString JsonFields::PathOf(QLatin1StringView key) const
{
    return m_path.isEmpty() ? QString(key) : m_path + u'.' + key;
}

void JsonFields::Fail(const QString &file, const QString &path, const QString &expected,
                      const QJsonValue &found)
{
    // An empty path stands for the top-level value, which has no key to show.
    throw DesignError(u"%1: %2: %3が必要ですが、%4 です"_s
                          .arg(file, path.isEmpty() ? u"(全体)"_s : path, expected, Describe(found))
                          .toStdString());
}

void JsonFields::Fail(QLatin1StringView key, const QString &expected, const QJsonValue &found) const
{
    Fail(m_file, PathOf(key), expected, found);
}

QString JsonFields::ExpectedOneOf(const QStringList &names)
{
    return u"次のいずれかの名前（"_s + names.join(u", "_s) + u"）"_s;
}

std::optional<Currency> JsonFields::Number(QLatin1StringView key, double min, double max) const
{
    // A key that holds null counts as present, so it fails the type test below instead of reading
    // as absent.
    if (!Has(key))
        return std::nullopt;
    const QJsonValue v = m_object.value(key);
    if (!v.isDouble() || v.toDouble() < min || v.toDouble() > max)
        Fail(key, RangeText(min, max) + u"数値"_s, v);
    return Currency::FromDouble(v.toDouble());
}

std::int64_t JsonFields::Whole(QLatin1StringView key, std::int64_t fallback, std::int64_t min,
                               std::int64_t max) const
{
    if (!Has(key))
        return fallback;
    const QJsonValue v = m_object.value(key);
    const double d = v.toDouble();
    if (!v.isDouble() || d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max))
        Fail(key, RangeText(static_cast<double>(min), static_cast<double>(max)) + u"整数"_s, v);
    return static_cast<std::int64_t>(d);
}

std::u16string JsonFields::Text(QLatin1StringView key) const
{
    if (!Has(key))
        return {};
    const QJsonValue v = m_object.value(key);
    if (!v.isString())
        Fail(key, u"文字列"_s, v);
    return v.toString().toStdU16String();
}

bool JsonFields::Boolean(QLatin1StringView key, bool fallback) const
{
    if (!Has(key))
        return fallback;
    const QJsonValue v = m_object.value(key);
    if (!v.isBool())
        Fail(key, u"true か false の値"_s, v);
    return v.toBool();
}

JsonFields JsonFields::Object(QLatin1StringView key, std::span<const QLatin1StringView> keys) const
{
    // An absent object is read as an empty one, so the nested getters give their own defaults.
    return JsonFields(m_file, Has(key) ? m_object.value(key) : QJsonValue(QJsonObject()), PathOf(key), keys);
}

QJsonArray JsonFields::Array(QLatin1StringView key) const
{
    if (!Has(key))
        return {};
    const QJsonValue v = m_object.value(key);
    if (!v.isArray())
        Fail(key, u"配列"_s, v);
    return v.toArray();
}

} // namespace host
