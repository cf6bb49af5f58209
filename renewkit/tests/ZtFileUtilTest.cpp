/*
 * Checks how ZtFileUtil takes paths apart and how its DirEx looks up directory entries. The path
 * methods share one signature, so a single table of member pointers covers them without touching
 * the disk. The DirEx tests work on a small directory that is filled afresh for each test, and
 * expect the first admitted name, or an empty text where there is none. Calls go through the
 * shared instance, and the last test shows that a second one cannot be made.
 */
#include <renewkit/ZtFileUtil.h>

#include "TestFiles.h"

#include <testsupport/AutomationTesting.h>

#include <gtest/gtest.h>

#include <automation/Text.h>

#include <functional>

using renewkit::ZtFileUtil;
using renewkit::test::TempDir;
using testsupport::RaisedBy;
namespace test = renewkit::test;

namespace {

using Member = std::u16string (ZtFileUtil::*)(const std::u16string &);

struct PathCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold only letters and
    // digits.
    const char *name;
    Member member;
    std::u16string input;
    std::u16string expected;
};

class ZtFileUtilPaths : public testing::TestWithParam<PathCase>
{
};

TEST_P(ZtFileUtilPaths, GivesTheDocumentedPart)
{
    const PathCase &row = GetParam();
    // The parentheses around the member access are needed, because a call binds tighter than `.*`.
    EXPECT_EQ((ZtFileUtil::Instance().*row.member)(row.input), row.expected);
}

// A dot anywhere in the path decides whether it has a file name, even one in a directory:
// "/dir.d/name" gives "name", but "/dir/name" gives an empty name and GetDir returns such a path
// whole. A drive's colon ends the directory as a slash does. Extensions are cut at the last dot,
// yet ExtractExt leaves "name." as it is, because nothing follows the dot.
INSTANTIATE_TEST_SUITE_P(
    Table, ZtFileUtilPaths,
    testing::Values(
        PathCase{"fileNameOfAFullPath", &ZtFileUtil::GetFileName, u"/dir/name.txt", u"name.txt"},
        PathCase{"fileNameWithoutDot", &ZtFileUtil::GetFileName, u"/dir/name", u""},
        PathCase{"fileNameMarkBeforeDrive", &ZtFileUtil::GetFileName, u"C:/dir/name.txt", u"name.txt"},
        PathCase{"fileNameDotOnlyInTheDir", &ZtFileUtil::GetFileName, u"/dir.d/name", u"name"},
        PathCase{"fileNameAfterDrive", &ZtFileUtil::GetFileName, u"C:name.txt", u"name.txt"},
        PathCase{"fileNameAlone", &ZtFileUtil::GetFileName, u"name.txt", u"name.txt"},
        PathCase{"fileNameJapanese", &ZtFileUtil::GetFileName, u"/配合/登録値.dat", u"登録値.dat"},
        PathCase{"dirOfAFullPath", &ZtFileUtil::GetDir, u"/dir/name.txt", u"/dir/"},
        PathCase{"dirWithDrive", &ZtFileUtil::GetDir, u"C:/dir/name.txt", u"C:/dir/"},
        PathCase{"dirOfADriveName", &ZtFileUtil::GetDir, u"C:name.txt", u"C:"},
        PathCase{"dirDotOnlyInTheDir", &ZtFileUtil::GetDir, u"/dir.d/name", u"/dir.d/"},
        PathCase{"dirWithoutDot", &ZtFileUtil::GetDir, u"/dir/sub", u"/dir/sub"},
        PathCase{"dirOfANameAlone", &ZtFileUtil::GetDir, u"name.txt", u"name.txt"},
        PathCase{"extOfTwoDots", &ZtFileUtil::GetFileExt, u"a.b.txt", u"txt"},
        PathCase{"extEndingInADot", &ZtFileUtil::GetFileExt, u"name.", u""},
        PathCase{"extWithoutDot", &ZtFileUtil::GetFileExt, u"name", u""},
        PathCase{"extractExtOfTwoDots", &ZtFileUtil::ExtractExt, u"a.b.txt", u"a.b"},
        PathCase{"extractExtEndingInADot", &ZtFileUtil::ExtractExt, u"name.", u"name."},
        PathCase{"extractExtWithoutDot", &ZtFileUtil::ExtractExt, u"name", u"name"},
        PathCase{"addMark", &ZtFileUtil::AddLastEnMark, u"/dir", u"/dir/"},
        PathCase{"addMarkPresent", &ZtFileUtil::AddLastEnMark, u"/dir/", u"/dir/"},
        PathCase{"addMarkEmpty", &ZtFileUtil::AddLastEnMark, u"", u"/"},
        PathCase{"addMarkBackslashIsNoMark", &ZtFileUtil::AddLastEnMark, u"C:\\dir\\", u"C:\\dir\\/"},
        PathCase{"extractMark", &ZtFileUtil::ExtractLastEnMark, u"/dir/", u"/dir"},
        PathCase{"extractMarkAbsent", &ZtFileUtil::ExtractLastEnMark, u"/dir", u"/dir"},
        PathCase{"extractMarkEmpty", &ZtFileUtil::ExtractLastEnMark, u"", u""}),
    [](const testing::TestParamInfo<PathCase> &info) { return std::string(info.param.name); });

class ZtFileUtilDirEx : public testing::Test
{
protected:
    // Holds one entry for each distinction the tests draw: two names that differ by one character,
    // a hidden file, a name outside ASCII and a directory. The contents do not matter.
    void SetUp() override
    {
        test::WriteAll(dir.Path("CombiData.dat"), "x");
        test::WriteAll(dir.Path("CombiData0.dat"), "x");
        test::WriteAll(dir.Path(".hidden"), "x");
        test::WriteAll(dir.Path("登録値.txt"), "x");
        std::filesystem::create_directory(dir.Path("sub"));
    }

    std::u16string DirEx(const std::u16string &path, std::int32_t attributes = 0)
    {
        return ZtFileUtil::Instance().DirEx(path, attributes);
    }

    TempDir dir;
};

TEST_F(ZtFileUtilDirEx, FindsAnExistingFile)
{
    // Only the entry's name comes back, not the path that was asked for.
    EXPECT_EQ(DirEx(dir.Text("CombiData.dat")), u"CombiData.dat");
    EXPECT_EQ(DirEx(dir.Text("登録値.txt")), u"登録値.txt");
}

TEST_F(ZtFileUtilDirEx, SpacesAroundThePathArePartOfTheName)
{
    // Trimmed only to tell a blank path: "CombiData.dat " is another file.
    EXPECT_EQ(DirEx(dir.Text("CombiData.dat ")), u"");
    // With a space in front the path no longer starts with a slash, so it is relative and leads
    // elsewhere.
    EXPECT_EQ(DirEx(u" " + dir.Text("CombiData.dat")), u"");
    test::WriteAll(dir.Path("CombiData.dat "), "x");
    EXPECT_EQ(DirEx(dir.Text("CombiData.dat ")), u"CombiData.dat ");
}

TEST_F(ZtFileUtilDirEx, GivesEmptyForWhatIsNotThere)
{
    // In turn: empty, blank, a missing file, a missing directory, a file used as a directory, a
    // name in the wrong case, and a text with a null inside. The length 3 keeps that null and the
    // "b"; without it the text would end after "a". None of them may raise an error.
    for (const std::u16string &path :
         {std::u16string(), std::u16string(u"   "), dir.Text("oldGreen.mdb"),
          std::u16string(u"Z:/nothing/oldGreen.mdb"), dir.Text("CombiData.dat/x"), dir.Text("combidata.dat"),
          std::u16string(u"a\0b", 3)}) {
        EXPECT_EQ(DirEx(path), u"") << automation::ToUtf8(path);
    }
}

TEST_F(ZtFileUtilDirEx, MatchesWildcardsInNameOrder)
{
    // "CombiData0.dat" matches too, but "." sorts before "0".
    EXPECT_EQ(DirEx(dir.Text("*.dat")), u"CombiData.dat");
    // "?" stands for exactly one character; if it could match none, "CombiData.dat" would come
    // first.
    EXPECT_EQ(DirEx(dir.Text("CombiData?.dat")), u"CombiData0.dat");
    EXPECT_EQ(DirEx(dir.Text("*.mdb")), u"");
    EXPECT_EQ(DirEx(dir.Text("*.*")), u"CombiData.dat");
}

TEST_F(ZtFileUtilDirEx, AdmitsDirectoriesAndHiddenEntriesOnlyByTheMask)
{
    EXPECT_EQ(DirEx(dir.Text("sub")), u"");
    EXPECT_EQ(DirEx(dir.Text("sub"), ZtFileUtil::AttrDirectory), u"sub");
    EXPECT_EQ(DirEx(dir.Text(".hidden")), u"");
    EXPECT_EQ(DirEx(dir.Text(".hidden"), ZtFileUtil::AttrHidden), u".hidden");
    // "." and ".." would match the pattern and sort earlier, so this also shows that they are
    // never given.
    EXPECT_EQ(DirEx(dir.Text(".*"), ZtFileUtil::AttrHidden | ZtFileUtil::AttrDirectory), u".hidden");
}

TEST_F(ZtFileUtilDirEx, PassesOverEntriesTheMaskExcludes)
{
    std::filesystem::create_directory(dir.Path("Adir")); // sorts before every file
    // ".hidden" and "Adir" both sort earlier. The search must go on past them and not stop at the
    // first match.
    EXPECT_EQ(DirEx(dir.Text("*")), u"CombiData.dat");
    EXPECT_EQ(DirEx(dir.Text("*"), ZtFileUtil::AttrDirectory), u"Adir");
    EXPECT_EQ(DirEx(dir.Text("*"), ZtFileUtil::AttrHidden), u".hidden");
    // Only "sub" matches, and without the directory bit it is not admitted.
    EXPECT_EQ(DirEx(dir.Text("s*")), u"");
}

TEST_F(ZtFileUtilDirEx, ReadOnlyFilesAreOrdinaryFiles)
{
    // Asked for both by exact name and by wildcard, since neither may require a bit in the mask.
    std::filesystem::permissions(dir.Path("CombiData.dat"), std::filesystem::perms::owner_read);
    EXPECT_EQ(DirEx(dir.Text("CombiData.dat")), u"CombiData.dat");
    EXPECT_EQ(DirEx(dir.Text("CombiData.*")), u"CombiData.dat");
}

TEST_F(ZtFileUtilDirEx, ListsADirectoryEndingInTheMark)
{
    // A closing slash asks for the first entry inside the directory, so an empty directory gives
    // an empty text even though it exists.
    EXPECT_EQ(DirEx(dir.Text("sub") + u"/"), u"");
    test::WriteAll(dir.Path("sub/inside.txt"), "x");
    EXPECT_EQ(DirEx(dir.Text("sub") + u"/"), u"inside.txt");
}

TEST(ZtFileUtilInstance, ASecondInstanceIsRefusedAndTheSharedOneStays)
{
    ZtFileUtil &shared = ZtFileUtil::Instance();
    const automation::Error error = RaisedBy([] { ZtFileUtil another; });
    EXPECT_EQ(error.Number(), static_cast<std::int32_t>(0x800403E8u));
    EXPECT_EQ(error.Source(), u"ZtFileUtil");
    EXPECT_EQ(error.Description(), u"インスタンスを生成することは出来ません。");
    EXPECT_EQ(&ZtFileUtil::Instance(), &shared);
    // The refused construction must leave the shared instance working, not merely at the same
    // address.
    EXPECT_EQ(shared.GetFileExt(u"a.txt"), u"txt");
}

} // namespace
