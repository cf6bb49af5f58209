#pragma once

#include <terracore/GreenDataConsts.h>

#include <automation/Currency.h>

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace host {

struct HostDesign;

/// A plant database that cannot be read; the message names the file.
class PlantDatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// A plant the user registered in the installation's plant database (the
/// SQLite file Green.mdb): its own record and its expected counts for the
/// reference book of the design. Rates are percentages, −999 when the
/// database does not give them.
struct DatabasePlant
{
    std::int32_t plantId = 0;
    QString name;
    terracore::PlantClass plantClass = terracore::PlantClass::None;
    automation::Currency germinationRate{automation::UnsetValue};
    automation::Currency grainsPerGram{automation::UnsetValue};
    automation::Currency purity{automation::UnsetValue};
    /// Expected plants per m² for a tree, a shrub and a grass target.
    automation::Currency treeA{automation::UnsetValue};
    automation::Currency shrubA{automation::UnsetValue};
    automation::Currency grassA{automation::UnsetValue};
    QString remarks;

    /// A for `target`, −999 when not given.
    automation::Currency ExpectedCountFor(terracore::TargetType target) const;
};

/// Reads the user-registered plants (tables PlantInfoByUser1 and
/// PlantInfoByUser2, with or without the two note columns that version 1.10
/// added) from the database at `path`, opened read only. Of the counts of a
/// plant, those of `book` are taken where the database has them, else its
/// first. Throws PlantDatabaseError.
std::vector<DatabasePlant> ReadPlantDatabase(const QString &path, terracore::BookType book);

/// Appends `plant` to the design as a user-registered plant, its A for the
/// design's target.
void AddDatabasePlant(HostDesign &host, const DatabasePlant &plant);

} // namespace host
