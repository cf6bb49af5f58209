// Feeds arbitrary bytes to the combination reference data reader. Any
// automation error is an accepted outcome; a crash, a hang, a sanitizer
// report or any other exception is a finding. A file that loads must save
// and load again to the same values.
#include <renewkit/CombiDataUtil.h>

#include <automation/Error.h>
#include <automation/Text.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

/// A file in memory, reached by a path as the updater reaches its files.
struct MemoryFile
{
    int fd = ::memfd_create("combidata", 0);
    std::u16string path = automation::FromUtf8("/proc/self/fd/" + std::to_string(fd));

    void Fill(const std::uint8_t *data, std::size_t size) const
    {
        if (fd < 0 || ::ftruncate(fd, 0) != 0 || ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
    }
};

bool SameItem(const renewkit::CombiRefferenceItem &a, const renewkit::CombiRefferenceItem &b)
{
    return a.PlantID() == b.PlantID() && a.PlantClass() == b.PlantClass() && a.PlantName() == b.PlantName() &&
           a.TreeA() == b.TreeA() && a.ShrubA() == b.ShrubA() && a.GrassA() == b.GrassA() && a.B() == b.B() &&
           a.E() == b.E() && a.F() == b.F() && a.G() == b.G();
}

void CheckRoundTrip(const std::shared_ptr<renewkit::CombiRefferenceList> &loaded)
{
    static const MemoryFile copy;
    renewkit::SaveCombiData(copy.path, loaded); // every text read from the code page can be written back
    auto again = std::make_shared<renewkit::CombiRefferenceList>();
    renewkit::LoadCombiData(copy.path, again);
    if (again->Count() != loaded->Count())
        std::abort();
    for (int i = 1; i <= loaded->Count(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        if (!SameItem(*again->Item(index), *loaded->Item(index)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const MemoryFile input;
    input.Fill(data, size);
    auto list = std::make_shared<renewkit::CombiRefferenceList>();
    try {
        renewkit::LoadCombiData(input.path, list);
    } catch (const automation::Error &) {
        return 0; // refused: a broken file
    }
    try {
        CheckRoundTrip(list);
    } catch (const automation::Error &) {
        std::abort(); // what loads must save and load again
    }
    return 0;
}
