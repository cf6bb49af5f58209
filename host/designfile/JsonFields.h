#pragma once

#include "DesignNames.h"

#include <automation/Currency.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace host {

/// A number of a design file as errors show it: the shortest decimal text
/// of the double, without an exponent (0.6, 10000000).
QString NumberText(double value);

/// Reads the values of one JSON object of a design file and knows where it
/// sits in the file, so that every error names its key path and what the
/// key should hold. Errors are thrown as DesignError.
class JsonFields
{
public:
    /// `value` must be an object whose keys are all among `keys`.
    JsonFields(const QString &file, const QJsonValue &value, const QString &path,
               std::span<const QLatin1StringView> keys);

    bool Has(QLatin1StringView key) const { return m_object.contains(key); }
    QString PathOf(QLatin1StringView key) const;

    /// A decimal number within [min, max]; nothing when the key is absent.
    std::optional<automation::Currency> Number(QLatin1StringView key, double min, double max) const;
    /// A whole number within [min, max]; `fallback` when the key is absent.
    std::int64_t Whole(QLatin1StringView key, std::int64_t fallback, std::int64_t min,
                       std::int64_t max) const;
    /// A text; empty when the key is absent.
    std::u16string Text(QLatin1StringView key) const;
    bool Boolean(QLatin1StringView key, bool fallback) const;
    /// An enumeration by member name; `fallback` when the key is absent.
    template <class Enum> Enum Enumeration(QLatin1StringView key, Enum fallback) const
    {
        if (!Has(key))
            return fallback;
        const QJsonValue v = m_object.value(key);
        for (const auto &entry : NamesOf<Enum>()) {
            if (v.isString() && v.toString() == entry.name)
                return entry.value;
        }
        Fail(key, ExpectedNameOf<Enum>(), v);
    }
    /// A nested object (an empty one when absent).
    JsonFields Object(QLatin1StringView key, std::span<const QLatin1StringView> keys) const;
    /// A nested array (an empty one when absent).
    QJsonArray Array(QLatin1StringView key) const;
    const QString &File() const { return m_file; }

    [[noreturn]] void Fail(QLatin1StringView key, const QString &expected, const QJsonValue &found) const;
    [[noreturn]] static void Fail(const QString &file, const QString &path, const QString &expected,
                                  const QJsonValue &found);
    /// What an error says a key of enumeration Enum expects: one of its
    /// member names.
    template <class Enum> static QString ExpectedNameOf()
    {
        QStringList names;
        for (const auto &entry : NamesOf<Enum>())
            names << QString(entry.name);
        return ExpectedOneOf(names);
    }

private:
    static QString ExpectedOneOf(const QStringList &names);

    QString m_file;
    QJsonObject m_object;
    QString m_path;
};

} // namespace host
