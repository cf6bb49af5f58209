#pragma once

#include <filesystem>
#include <string>

namespace renewkit::sample {

/// The readable sources of an installation before the update: SQL text for
/// the two databases, CSV for the two combination reference data files.
struct Sources
{
    std::string greenSql;      ///< the old database, Green.mdb
    std::string newGreenSql;   ///< the delivered database, newGreen.mdb
    std::string combiDataCsv;  ///< the user's values, CombiData.dat
    std::string combiData0Csv; ///< the delivered values, CombiData0.dat
};

/// The sources in `dir`: Green.sql, newGreen.sql, CombiData.csv, CombiData0.csv.
Sources ReadSources(const std::filesystem::path &dir);
/// The sample of the repository.
Sources SampleSources();

/// Writes the installation's files into `dir` (which must exist); a source
/// left empty leaves its file out. Files of an earlier update there
/// (oldGreen.mdb, journals) are removed, so the result is always an
/// installation not yet updated. Failures throw std::runtime_error.
void BuildInstallation(const std::filesystem::path &dir, const Sources &sources);
/// A database file made by running `sql` on a new, empty database.
void BuildDatabase(const std::filesystem::path &file, const std::string &sql);
/// A combination reference data file of the items in `csv`: a header line,
/// then PlantID,PlantClass,PlantName,TreeA,ShrubA,GrassA,B,E,F,G per line.
void BuildCombiData(const std::filesystem::path &file, const std::string &csv);

} // namespace renewkit::sample
