#pragma once

#include <renewkit/CombiRefferenceItem.h>

#include <cstdint>
#include <memory>

namespace renewkit {

/// Writes and reads one item record ("<CombiRefItem>", version, PlantID,
/// PlantClass, PlantName, TreeA, ShrubA, GrassA, B, E, F, G) at the current
/// position of an open file of the file table.
class CombiRefferenceItemSerz
{
public:
    /// `formatVer` is accepted for the callers' sake; version 10 is always written.
    void Serialize(const std::shared_ptr<CombiRefferenceItem> &obj, std::int16_t fileNumber,
                   std::int32_t formatVer);
    /// Sets each property as soon as its field is read, so a failure part
    /// way keeps the fields read before it. A wrong tag raises the project
    /// error "データネームが一致しません。"; the version field is ignored.
    void Deserialize(const std::shared_ptr<CombiRefferenceItem> &obj, std::int16_t fileNumber,
                     std::int32_t formatVer);
    /// Deserialize into an item known to exist (the list reader's).
    void DeserializeInto(CombiRefferenceItem &item, std::int16_t fileNumber);
};

} // namespace renewkit
