#pragma once

#include <renewkit/CombiRefferenceList.h>

#include <cstdint>
#include <memory>

namespace renewkit {

/// Writes and reads the list record ("<CombiRefList>", version, count, the
/// item records) at the current position of an open file of the file table.
class CombiRefferenceListSerz
{
public:
    /// `formatVer` is accepted for the callers' sake; version 10 is always written.
    void Serialize(const std::shared_ptr<CombiRefferenceList> &obj, std::int16_t fileNumber,
                   std::int32_t formatVer);
    /// Appends the items of the record to `obj` in file order; a count of 0
    /// or less means none. On a failure the items appended so far stay,
    /// the one being read included.
    void Deserialize(const std::shared_ptr<CombiRefferenceList> &obj, std::int16_t fileNumber,
                     std::int32_t formatVer);
};

} // namespace renewkit
