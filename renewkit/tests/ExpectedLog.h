/*
 * Builds the exact log text that tests compare, line by line and in order, with what the updater
 * writes. One function gives the lines of the database migration alone, and the other sets them
 * between the heading, the combination step and the closing lines of a whole run. The paths follow
 * from the directory passed in. Times differ between runs, so a real log needs its own times
 * masked as "<time>" before it is compared with the whole run.
 */
#pragma once

#include <string>
#include <vector>

namespace renewkit::test {

/// The log lines of a successful migration of the sample installation in
/// `dir` (M = 812, N = 17).
inline std::vector<std::string> SampleMigrationLines(const std::string &dir)
{
    // The Update lines move ids above 1000 to just after the old maximum: FamilyID 1001 becomes
    // 812 + 1001 - 1000 = 813, and FormID 1001 becomes 17 + 1001 - 1000 = 18. PlantInfoByUser2 is
    // the one table here that is copied without a Delete line.
    std::vector<std::string> lines = {
        dir + "/Green.mdb を確認しました。",
        dir + "/Green.mdb を " + dir + "/oldGreen.mdb に変更しました。",
        "旧DBをオープンしました。",
        "新DBをオープンしました。",
        "old: Select * From PlantInfoByUser1",
        "new: Delete * From PlantInfoByUser1",
        "new: Select * From PlantInfoByUser1",
        "PlantInfoByUser1のデータコピーをしました。",
        "old: Select * From PlantInfoByUser2",
        "new: Select * From PlantInfoByUser2",
        "PlantInfoByUser2のデータコピーをしました。",
        "old: Select * From MaterialReference",
        "new: Delete * From MaterialReference",
        "new: Select * From MaterialReference",
        "MaterialReferenceのデータコピーをしました。",
        "old: Select * From MaterialReferenceName",
        "new: Delete * From MaterialReferenceName",
        "new: Select * From MaterialReferenceName",
        "MaterialReferenceNameのデータコピーをしました。",
        "old: Select Max(FamilyID) From PlantFamilies Where FamilyID <= 1000",
        "最大FamilyIDを取得：812",
        "old: Select Max(FormID) From PlantForms Where FormID <= 1000",
        "最大FormIDを取得：17",
        "new: Update PlantFamilies Set FamilyID = 812 + FamilyID - 1000 Where FamilyID > 1000",
        "new: Update PlantForms Set FormID = 17 + FormID - 1000 Where FormID > 1000",
        "new: Update PlantInfoInBooks1 Set FamilyID = 812 + FamilyID - 1000 Where FamilyID > 1000",
        "new: Update PlantInfoInBooks2 Set Form = 17 + Form - 1000 Where Form > 1000",
        dir + "/newGreen.mdb を " + dir + "/Green.mdb に変更しました。",
    };
    return lines;
}

/// The log of a whole successful first run of the sample installation in
/// `dir`, with the date and time texts written as "<time>".
inline std::vector<std::string> SampleRunLines(const std::string &dir)
{
    std::vector<std::string> lines = {
        "",
        "Ver1.10へのアップデート",
        "開始時間： <time>",
        "",
        "CombiDataのアップデート開始",
        dir + "/CombiData.dat を確認しました。",
        dir + "/CombiData.dat を読み込みました。",
        dir + "/CombiData0.dat を確認しました。",
        dir + "/CombiData0.dat を読み込みました。",
        "旧ファイルの内容を新ファイルへ上書きしました。",
        dir + "/CombiData0.dat を保存しました。",
        "CombiDataのアップデートが完了しました。",
        "",
        "DBのアップデート開始",
    };
    // The migration lines belong between the start line of the database step and its completion
    // line.
    for (const std::string &line : SampleMigrationLines(dir))
        lines.push_back(line);
    for (const char *line : {"DBのアップデートが完了しました。", "", "アップデートが全て完了しました。", "",
                             "終了時間： <time>"})
        lines.emplace_back(line);
    return lines;
}

} // namespace renewkit::test
