#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace host {

/// A JSON value built to be written. Objects keep their members in the order
/// they were added (QJsonObject sorts them by key), so that a design file
/// lists its keys in the order of its field tables and a saved design
/// differs from the old file only where a value changed.
class OrderedJson
{
public:
    /// A number, written as the text given ("0.8", "1200").
    static OrderedJson Number(QByteArray text);
    static OrderedJson String(const QString &text);
    static OrderedJson Boolean(bool value);
    static OrderedJson Object();
    static OrderedJson Array();

    /// Adds a member at the end of an object.
    void Insert(const QString &key, OrderedJson value);
    /// Adds an element at the end of an array.
    void Append(OrderedJson value);
    /// An object without members or an array without elements.
    bool IsEmpty() const;

    /// The value as UTF-8 text ending in a line break: each member and
    /// element on a line of its own, indented by two spaces a level, empty
    /// objects and arrays as {} and [].
    QByteArray ToText() const;

private:
    enum class Kind { Scalar, Object, Array };
    explicit OrderedJson(Kind kind, QByteArray scalar = {});
    void Write(QByteArray &out, int depth) const;

    Kind m_kind;
    QByteArray m_scalar;
    std::vector<QString> m_keys; // of an object, parallel to m_values
    std::vector<OrderedJson> m_values;
};

} // namespace host
