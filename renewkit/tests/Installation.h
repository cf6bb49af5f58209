#pragma once

#include "SampleInstallation.h"
#include "TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace renewkit::test {

/// An installation directory for one test, built from the sample sources
/// (changed by the test where it needs to) with the tool's own routine.
class Installation
{
public:
    /// In a directory of its own; at `subdir` (its own name, or a path of
    /// several) under such a directory when it is given.
    explicit Installation(const std::filesystem::path &subdir = {});

    /// Writes the installation's files; see sample::BuildInstallation.
    void Build(const sample::Sources &sources);
    /// The installation's directory.
    const std::filesystem::path &Path() const { return m_path; }
    std::filesystem::path Path(std::string_view name) const { return m_path / name; }
    /// Where the installation's directory is, for files beside it.
    const TempDir &Root() const { return m_root; }
    /// The directory as the updater writes it in its log.
    std::string DirText() const { return m_path.string(); }
    bool Has(std::string_view name) const { return std::filesystem::exists(Path(name)); }
    /// The lines of Update.txt decoded from code page 932 to UTF-8, without their CR LF.
    std::vector<std::string> LogLines() const;
    /// The file names in the directory, sorted.
    std::vector<std::string> Files() const { return Listing(m_path); }

private:
    TempDir m_root;
    std::filesystem::path m_path;
};

/// The rows `sql` gives on the database `file`, each as its columns joined
/// by "|" (NULL as "NULL", real numbers as the engine writes them).
std::vector<std::string> Rows(const std::filesystem::path &file, const std::string &sql);
/// The text of `cp932` in UTF-8, by the system's converter.
std::string Utf8FromCp932(const std::string &cp932);

} // namespace renewkit::test
