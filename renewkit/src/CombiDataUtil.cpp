#include <renewkit/CombiDataUtil.h>

#include <renewkit/CombiRefferenceListSerz.h>
#include <renewkit/FileTable.h>
#include <renewkit/SerializerMsg.h>

#include <automation/Error.h>

namespace renewkit {
namespace {

/// Opens `path` under the next free file number, runs `work` on it and
/// closes it, also when `work` fails (then the close's own errors are dropped).
template<typename Work>
void WithFile(const std::u16string &path, FileMode mode, Work work)
{
    FileTable &table = FileTable::Instance();
    const std::int16_t number = table.FreeFile();
    table.Open(number, path, mode);
    try {
        work(number);
    } catch (...) {
        table.CloseQuietly(number);
        throw;
    }
    table.Close(number);
}

} // namespace

void LoadCombiData(const std::u16string &path, const std::shared_ptr<CombiRefferenceList> &list)
{
    if (!list)
        automation::Raise(automation::errors::ObjectVariableNotSet);
    WithFile(path, FileMode::Input, [&](std::int16_t number) {
        CombiRefferenceListSerz().Deserialize(list, number, CombiDataFormatVer);
    });
}

void SaveCombiData(const std::u16string &path, const std::shared_ptr<CombiRefferenceList> &list)
{
    if (!list) // refused before the file is opened, which would empty it
        automation::Raise(automation::errors::ObjectVariableNotSet);
    // Written from the start and cut to what is written: no bytes of a longer
    // earlier file remain behind the list record.
    WithFile(path, FileMode::Output, [&](std::int16_t number) {
        CombiRefferenceListSerz().Serialize(list, number, CombiDataFormatVer);
    });
}

} // namespace renewkit
