#include <renewkit/CombiDataUtil.h>

#include <renewkit/CombiRefferenceListSerz.h>
#include <renewkit/FileTable.h>
#include <renewkit/SerializerMsg.h>

#include "FileReplacement.h"

#include <automation/Error.h>
#include <automation/Text.h>

#include <filesystem>

namespace renewkit {
namespace {

/// Opens `path` under the next free file number, runs `work` on it and
/// closes it, also when `work` fails (then the close's own errors are
/// dropped). A file written is on disk before it is closed.
template <typename Work> void WithFile(const std::filesystem::path &path, FileMode mode, Work work)
{
    FileTable &table = FileTable::Instance();
    const std::int16_t number = table.FreeFile();
    table.Open(number, path, mode);
    try {
        work(number);
        if (mode != FileMode::Input)
            table.Get(number).Sync();
    } catch (...) {
        table.CloseQuietly(number);
        throw;
    }
    table.Close(number);
}

std::filesystem::path PathOf(const std::u16string &path)
{
    return std::filesystem::path(automation::ToUtf8(path));
}

} // namespace

void LoadCombiData(const std::u16string &path, const std::shared_ptr<CombiRefferenceList> &list)
{
    if (!list)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    WithFile(PathOf(path), FileMode::Input, [&](std::int16_t number) {
        CombiRefferenceListSerz().Deserialize(list, number, CombiDataFormatVer);
    });
}

void SaveCombiData(const std::u16string &path, const std::shared_ptr<CombiRefferenceList> &list)
{
    if (!list) // refused before the file is opened, which would empty it
        automation::Raise(automation::errors::ObjectVariableNotSet);
    const auto serialize = [&](std::int16_t number) {
        CombiRefferenceListSerz().Serialize(list, number, CombiDataFormatVer);
    };
    const std::filesystem::path target = PathOf(path);
    if (!detail::FileReplacement::CanReplace(target)) {
        WithFile(target, FileMode::Output, serialize); // a device: nothing to keep
        return;
    }
    // The old file stays as it is until the new one is whole and on disk: a
    // name the code page cannot hold, a full disk or any other error part
    // way leaves it byte for byte, and no temporary file behind.
    detail::FileReplacement replacement(target);
    WithFile(replacement.TempPath(), FileMode::Output, serialize);
    replacement.Commit();
}

} // namespace renewkit
