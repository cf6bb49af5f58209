#pragma once

#include <QString>

#include <memory>

namespace terracore {
class GreenData;
class PlantPropertiesList;
} // namespace terracore

namespace host {

/// A greening design as the host keeps it: the document and, parallel to its
/// seeding-rate table and used plants, the properties of the same plants.
struct SampleDesign
{
    std::shared_ptr<terracore::GreenData> design;
    std::shared_ptr<terracore::PlantPropertiesList> plantProperties;
};

/// Reads a design from a JSON file of host/samples/. Throws std::runtime_error
/// with a readable message when the file cannot be read or is not a design.
SampleDesign ReadSampleDesign(const QString &path);

} // namespace host
