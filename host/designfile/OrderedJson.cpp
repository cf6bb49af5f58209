/*
 * Builds a JSON value as a tree and writes it as indented text. The factories make scalars already
 * in their final JSON form, or empty containers that Insert and Append fill with child values.
 * ToText then walks the tree through the recursive Write, which adds each part to a single buffer.
 */
#include "OrderedJson.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace host {

namespace {

struct Escape
{
    char character;
    const char *text;
};

// The short escapes of JSON; other control characters are written as \u00XX.
constexpr Escape ShortEscapes[] = {{'"', "\\\""}, {'\\', "\\\\"}, {'\b', "\\b"}, {'\f', "\\f"},
                                   {'\n', "\\n"}, {'\r', "\\r"},  {'\t', "\\t"}};

// A JSON string: quotes, backslashes and control characters escaped, the
// rest as UTF-8 so that Japanese names stay readable in the file.
QByteArray Quoted(const QString &text)
{
    QByteArray out("\"");
    // Works on UTF-8 bytes: those of a multi-byte character are 0x80 or above, so none of them
    // matches a short escape.
    for (const char c : text.toUtf8()) {
        const auto escape = std::find_if(std::begin(ShortEscapes), std::end(ShortEscapes),
                                         [c](const Escape &e) { return e.character == c; });
        if (escape != std::end(ShortEscapes))
            out += escape->text;
        else if (static_cast<unsigned char>(c) < 0x20)
            out += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            out += c;
    }
    return out + '"';
}

void Indent(QByteArray &out, int depth)
{
    out += QByteArray(2 * depth, ' ');
}

} // namespace

OrderedJson::OrderedJson(Kind kind, QByteArray scalar) : m_kind(kind), m_scalar(std::move(scalar))
{
}

// The text goes into the output unchecked, so it must already be a valid JSON number.
OrderedJson OrderedJson::Number(QByteArray text)
{
    return OrderedJson(Kind::Scalar, std::move(text));
}

OrderedJson OrderedJson::String(const QString &text)
{
    return OrderedJson(Kind::Scalar, Quoted(text));
}

OrderedJson OrderedJson::Boolean(bool value)
{
    return OrderedJson(Kind::Scalar, value ? "true" : "false");
}

OrderedJson OrderedJson::Object()
{
    return OrderedJson(Kind::Object);
}

OrderedJson OrderedJson::Array()
{
    return OrderedJson(Kind::Array);
}

// For objects only, since Write pairs m_keys and m_values by index. A key added twice is written
// twice.
void OrderedJson::Insert(const QString &key, OrderedJson value)
{
    m_keys.push_back(key);
    m_values.push_back(std::move(value));
}

void OrderedJson::Append(OrderedJson value)
{
    m_values.push_back(std::move(value));
}

bool OrderedJson::IsEmpty() const
{
    return m_kind != Kind::Scalar && m_values.empty();
}

QByteArray OrderedJson::ToText() const
{
    QByteArray out;
    Write(out, 0);
    return out + '\n';
}

void OrderedJson::Write(QByteArray &out, int depth) const
{
    if (m_kind == Kind::Scalar) {
        out += m_scalar;
        return;
    }
    const bool object = m_kind == Kind::Object;
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        // The separator goes before an entry, so that no comma trails the last one.
        out += i == 0 ? "\n" : ",\n";
        Indent(out, depth + 1);
        if (object)
            out += Quoted(m_keys[i]) + ": ";
        m_values[i].Write(out, depth + 1);
    }
    if (!m_values.empty()) {
        out += '\n';
        Indent(out, depth);
    }
    out += object ? '}' : ']';
}

} // namespace host
