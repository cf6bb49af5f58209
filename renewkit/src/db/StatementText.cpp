#include "StatementText.h"

#include <cctype>

namespace renewkit::detail {
namespace {

/// Reads the word `word` (any letter case) at `at` after optional spaces.
bool Word(std::string_view text, std::size_t &at, std::string_view word)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i])
            return false;
    }
    at += word.size();
    return true;
}

/// "<verb> * From " at the start of `text`; the position after it, or npos.
std::size_t AfterStarFrom(std::string_view text, std::string_view verb)
{
    std::size_t at = 0;
    if (Word(text, at, verb) && Word(text, at, "*") && Word(text, at, "from") && at < text.size() &&
        std::isspace(static_cast<unsigned char>(text[at])))
        return at;
    return std::string_view::npos;
}

bool IsNameCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

} // namespace

std::string EngineStatement(std::string_view text)
{
    const std::size_t rest = AfterStarFrom(text, "delete");
    if (rest == std::string_view::npos)
        return std::string(text);
    return "DELETE FROM" + std::string(text.substr(rest));
}

std::optional<std::string> SelectAllTable(std::string_view text)
{
    std::size_t at = AfterStarFrom(text, "select");
    if (at == std::string_view::npos)
        return std::nullopt;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    const std::size_t begin = at;
    while (at < text.size() && IsNameCharacter(text[at]))
        ++at;
    const std::string name(text.substr(begin, at - begin));
    while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == ';'))
        ++at;
    if (name.empty() || at != text.size())
        return std::nullopt;
    return name;
}

std::string QuotedName(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

} // namespace renewkit::detail
