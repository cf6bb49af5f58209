#include "ConnectionString.h"

#include <algorithm>

namespace renewkit::detail {
namespace {

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

char16_t Lower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameKey(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char16_t x, char16_t y) { return Lower(x) == Lower(y); });
}

/// Reads the pairs of a connection string one by one.
class PairReader
{
public:
    explicit PairReader(std::u16string_view text) : m_text(text) {}

    /// The next pair; false at the end, or when the rest cannot be read.
    bool Next(std::u16string &key, std::u16string &value)
    {
        while (m_at < m_text.size() && (IsSpace(m_text[m_at]) || m_text[m_at] == u';'))
            ++m_at;
        if (m_at >= m_text.size())
            return false;
        const std::size_t equals = m_text.find(u'=', m_at);
        if (equals == std::u16string_view::npos)
            return false;
        key = std::u16string(Trimmed(m_text.substr(m_at, equals - m_at)));
        m_at = equals + 1;
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
        if (m_at < m_text.size() && (m_text[m_at] == u'"' || m_text[m_at] == u'\''))
            return ReadQuoted(value);
        const std::size_t end = std::min(m_text.find(u';', m_at), m_text.size());
        value = std::u16string(Trimmed(m_text.substr(m_at, end - m_at)));
        m_at = end;
        return true;
    }

private:
    bool ReadQuoted(std::u16string &value)
    {
        const char16_t quote = m_text[m_at++];
        value.clear();
        for (;;) {
            if (m_at >= m_text.size())
                return false; // never closed
            const char16_t c = m_text[m_at++];
            if (c != quote) {
                value += c;
            } else if (m_at < m_text.size() && m_text[m_at] == quote) {
                value += quote; // a doubled quote stands for itself
                ++m_at;
            } else {
                break;
            }
        }
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
        return m_at == m_text.size() || m_text[m_at] == u';';
    }

    std::u16string_view m_text;
    std::size_t m_at = 0;
};

} // namespace

std::u16string QuotedValue(std::u16string_view value)
{
    const bool plain =
        value.find_first_of(u";\"'") == std::u16string_view::npos && Trimmed(value).size() == value.size();
    if (plain)
        return std::u16string(value);
    std::u16string quoted = u"\"";
    for (const char16_t c : value) {
        quoted += c;
        if (c == u'"')
            quoted += u'"';
    }
    return quoted + u'"';
}

std::optional<std::u16string> ValueOf(std::u16string_view connectionString, std::u16string_view key)
{
    PairReader reader(connectionString);
    std::u16string name;
    std::u16string value;
    while (reader.Next(name, value)) {
        if (SameKey(name, key))
            return value;
    }
    return std::nullopt;
}

} // namespace renewkit::detail
