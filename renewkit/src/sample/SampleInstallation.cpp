/*
 * Builds the files of an installation from SQL and CSV text. The sources are read whole into
 * memory first; BuildInstallation then clears the directory and hands each source that is not
 * empty to SQLite or to the CSV reader, which fills a list and saves it with SaveCombiData.
 * Clearing comes before building, so that nothing of an earlier state mixes with the new files.
 */
#include "SampleInstallation.h"

#include <renewkit/CombiDataUtil.h>

#include <automation/Currency.h>
#include <automation/Text.h>

#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace renewkit::sample {
namespace {

std::string ReadText(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits at each comma and knows no quoting, so a field cannot hold a comma itself. Empty fields
// count: "a,,b," gives four fields, the second and the last of them empty.
std::vector<std::string> Fields(const std::string &line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ','))
        fields.push_back(field);
    // getline yields no field after a closing comma, so the last, empty one is added here.
    if (!line.empty() && line.back() == ',')
        fields.emplace_back();
    return fields;
}

automation::Currency Decimal(const std::string &text)
{
    return automation::Currency::Parse(automation::FromUtf8(text));
}

// Takes SQLite's side files along, since a journal left beside a new database of the same name
// could be rolled back into it. A file that is not there is no error.
void RemoveIfThere(const std::filesystem::path &file)
{
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    std::filesystem::remove(file.string() + "-journal", ignored);
    std::filesystem::remove(file.string() + "-wal", ignored);
}

} // namespace

Sources ReadSources(const std::filesystem::path &dir)
{
    return {ReadText(dir / "Green.sql"), ReadText(dir / "newGreen.sql"), ReadText(dir / "CombiData.csv"),
            ReadText(dir / "CombiData0.csv")};
}

Sources SampleSources()
{
    return ReadSources(RENEWKIT_SAMPLE_SOURCES);
}

void BuildDatabase(const std::filesystem::path &file, const std::string &sql)
{
    RemoveIfThere(file);
    sqlite3 *db = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char *message = nullptr;
    if (result == SQLITE_OK)
        result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    // Copied before the message is freed and the connection closed, because the text belongs to
    // them. The close runs after a failed open too, which can still leave a handle.
    const std::string error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    sqlite3_close(db);
    if (result != SQLITE_OK)
        throw std::runtime_error(file.string() + ": " + error);
}

void BuildCombiData(const std::filesystem::path &file, const std::string &csv)
{
    auto list = std::make_shared<CombiRefferenceList>();
    std::stringstream lines(csv);
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        const std::vector<std::string> f = Fields(line);
        if (f.size() != 10)
            throw std::runtime_error(file.string() + ": a line needs 10 fields: " + line);
        auto item = list->AddNew();
        item->SetPlantID(std::stoi(f[0]));
        item->SetPlantClass(std::stoi(f[1]));
        item->SetPlantName(automation::FromUtf8(f[2]));
        item->SetTreeA(Decimal(f[3]));
        item->SetShrubA(Decimal(f[4]));
        item->SetGrassA(Decimal(f[5]));
        item->SetB(Decimal(f[6]));
        item->SetE(Decimal(f[7]));
        item->SetF(Decimal(f[8]));
        item->SetG(Decimal(f[9]));
    }
    // Reached only once every line has been read, so a bad line throws before the file is written.
    SaveCombiData(automation::FromUtf8(file.string()), list);
}

void BuildInstallation(const std::filesystem::path &dir, const Sources &sources)
{
    for (const char *name : {"Green.mdb", "oldGreen.mdb", "newGreen.mdb", "CombiData.dat", "CombiData0.dat"})
        RemoveIfThere(dir / name);
    if (!sources.greenSql.empty())
        BuildDatabase(dir / "Green.mdb", sources.greenSql);
    if (!sources.newGreenSql.empty())
        BuildDatabase(dir / "newGreen.mdb", sources.newGreenSql);
    if (!sources.combiDataCsv.empty())
        BuildCombiData(dir / "CombiData.dat", sources.combiDataCsv);
    if (!sources.combiData0Csv.empty())
        BuildCombiData(dir / "CombiData0.dat", sources.combiData0Csv);
}

} // namespace renewkit::sample
