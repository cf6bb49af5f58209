/*
 * Finds files by wildcard and takes path texts apart, with "/" as the separator. The search splits
 * a path into directory and pattern, gathers candidate names and returns the first that the
 * attributes admit, as a bare name without its directory. The path functions work on the text
 * alone and never touch the disk.
 */
#include <renewkit/ZtFileUtil.h>

#include <automation/Error.h>
#include <automation/Text.h>

#include <algorithm>
#include <string_view>
#include <sys/stat.h>
#include <vector>

#include <dirent.h>

namespace renewkit {
namespace {

constexpr char16_t EnMark = u'/';

/// Matches `name` against a pattern of "*" (any run) and "?" (any one
/// character); everything else matches itself exactly.
bool WildMatch(std::string_view pattern, std::string_view name)
{
    // On a mismatch the scan goes back to the last "*" and lets it take one more character. With
    // "*.dat" and "a.b.dat", the first "." matches but "d" fails against "b", so the star grows to
    // "a.b" and the rest fits. Only the latest star needs remembering.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up; stars left in the pattern can still match an empty run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Hidden names and directories pass only when their attribute bit is given; other bits aren't
// looked at. The name must not be empty, because its first character is read.
bool Admits(const std::string &dir, const std::string &name, std::int32_t attributes)
{
    if (name == "." || name == "..")
        return false;
    if (name.front() == '.' && !(attributes & ZtFileUtil::AttrHidden))
        return false;
    struct stat info
    {
    };
    // stat follows links, so a link to a directory counts as a directory.
    if (::stat((dir + '/' + name).c_str(), &info) != 0)
        return false; // a dangling link is no file
    return !S_ISDIR(info.st_mode) || (attributes & ZtFileUtil::AttrDirectory);
}

std::u16string FirstMatch(const std::string &dir, std::string pattern, std::int32_t attributes)
{
    if (pattern.empty() || pattern == "*.*")
        pattern.assign(1, '*'); // a bare directory, and "*.*", list every entry
    std::vector<std::string> names;
    // A name without wildcards skips the listing and is only tested for existence by Admits.
    if (pattern.find_first_of("*?") == std::string::npos) {
        names.push_back(pattern);
    } else {
        DIR *handle = ::opendir(dir.c_str());
        if (!handle)
            return {};
        while (const dirent *entry = ::readdir(handle)) {
            if (WildMatch(pattern, entry->d_name))
                names.emplace_back(entry->d_name);
        }
        ::closedir(handle);
        std::sort(names.begin(), names.end()); // the order of a directory listing is not fixed here
    }
    for (const auto &name : names) {
        if (Admits(dir, name, attributes))
            return automation::FromUtf8(name);
    }
    return {};
}

bool IsBlank(const std::u16string &text)
{
    return text.find_first_not_of(u' ') == std::u16string::npos;
}

void RefuseInstance(std::u16string source)
{
    automation::Raise(automation::errors::SingleInstance, std::move(source),
                      u"インスタンスを生成することは出来ません。");
}

} // namespace

// The one shared object is made on the first call through the tagged constructor; the public
// default constructor always raises an error.
ZtFileUtil &ZtFileUtil::Instance()
{
    static ZtFileUtil shared{SharedTag{}};
    return shared;
}

ZtFileUtil::ZtFileUtil()
{
    RefuseInstance(u"ZtFileUtil");
}

std::u16string ZtFileUtil::DirEx(const std::u16string &PathName, std::int32_t Attributes)
{
    try {
        // Spaces count only for the test of a blank path: "a.dat " and
        // "a.dat" are different files here.
        if (IsBlank(PathName))
            return {};
        const std::string utf8 = automation::ToUtf8(PathName);
        // A NUL would end the C string early, and a different, shorter path would be tested.
        if (utf8.find('\0') != std::string::npos)
            return {};
        const auto cut = utf8.rfind('/');
        // "/home/a.dat" is searched in "/home" and "/a.dat" in "/"; a path without a slash is
        // searched in the current directory.
        const std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : utf8.substr(0, cut);
        const std::string pattern = cut == std::string::npos ? utf8 : utf8.substr(cut + 1);
        return FirstMatch(dir, pattern, Attributes);
    } catch (...) {
        return {}; // the search never fails: no match
    }
}

std::u16string ZtFileUtil::AddLastEnMark(const std::u16string &fileName)
{
    if (!fileName.empty() && fileName.back() == EnMark)
        return fileName;
    return fileName + EnMark;
}

std::u16string ZtFileUtil::ExtractLastEnMark(const std::u16string &fileName)
{
    if (!fileName.empty() && fileName.back() == EnMark)
        return fileName.substr(0, fileName.size() - 1);
    return fileName;
}

// Keeps the trailing separator: "/a/b.dat" has the name "b.dat", so the first 3 of 8 characters,
// "/a/", remain. When GetFileName finds no name, the whole path comes back.
std::u16string ZtFileUtil::GetDir(const std::u16string &fullPath)
{
    const std::u16string name = GetFileName(fullPath);
    if (name.size() < fullPath.size())
        return fullPath.substr(0, fullPath.size() - name.size());
    return fullPath;
}

std::u16string ZtFileUtil::GetFileName(const std::u16string &fullPath)
{
    // A path without any dot is taken to have no file name.
    if (fullPath.find(u'.') == std::u16string::npos)
        return {};
    if (const auto mark = fullPath.rfind(EnMark); mark != std::u16string::npos)
        return fullPath.substr(mark + 1);
    if (const auto colon = fullPath.rfind(u':'); colon != std::u16string::npos)
        return fullPath.substr(colon + 1);
    return fullPath;
}

std::u16string ZtFileUtil::ExtractExt(const std::u16string &fileName)
{
    const std::u16string ext = GetFileExt(fileName);
    if (ext.empty())
        return fileName;
    // The extra 1 removes the dot: "a.b.dat" loses 3 + 1 characters and gives "a.b".
    return fileName.substr(0, fileName.size() - ext.size() - 1);
}

std::u16string ZtFileUtil::GetFileExt(const std::u16string &fileName)
{
    const auto dot = fileName.rfind(u'.');
    if (dot == std::u16string::npos)
        return {};
    return fileName.substr(dot + 1);
}

} // namespace renewkit
