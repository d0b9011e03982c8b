/*
 * Checks the sheets from text to lookup: string hashes against fixed numbers, small CSV texts
 * compiled to bytes and read back through ODSSheet, and the shipped sheets against the
 * enumerations in the code. Cells are asked for by row, given as text, hash or index, and by
 * column, where column 0 is the id.
 */
#include <gtest/gtest.h>

#include "base/Strings.h"
#include "base/TypeName.h"
#include "engine/content/Node.h"
#include "foundation/sheets/AssetStreamProvider.h"
#include "foundation/sheets/Database.h"
#include "sheets/SheetCompiler.h"
#include "support/FileLimit.h"

namespace ossmark {
namespace {

// Goes through a real file, as the sheet reads from a stream. File and stream are gone when the
// caller uses the sheet, so it must hold its cells itself.
ODSSheet ReadSheet(ByteView bytes) {
    const TemporaryFolder folder;
    ReplaceFile(folder.path / "test.bytes", bytes);
    AssetStreamProvider stream(folder.path / "test.bytes");
    return {"test", stream};
}

// The numbers are written out because a changed hash would still agree with itself, yet no longer
// with values stored earlier.
TEST(StringHash, GivesTheValuesThatSavesHold) {
    EXPECT_EQ(StringHash::CalculateHash(""), 0x0CE942FA);
    EXPECT_EQ(StringHash::CalculateHash("S_01_M_01"), 48918683);
    EXPECT_EQ(StringHash(AsBytes("BASE")).m_hash, 1704819831);
    EXPECT_EQ(static_cast<int>(TASKS_TYPES::ID::GETSTAR), -634129082);
    EXPECT_EQ(static_cast<int>(BOOSTERS_BOOSTERS::ID::DAMAGE), 1239166615);
    EXPECT_EQ(static_cast<int>(RESOURCES_RESOURCES::ID::SOFT_CURRENCY), 2113353408);
}

TEST(StringHash, HashesTextByItsUtf16Units) {
    // The three characters are four UTF-16 units, the last being a surrogate pair, but nine bytes
    // of UTF-8, so hashing bytes would give another result. The unsigned product wraps around.
    uint32_t expected = StringHash::key;
    for (const char16_t unit : std::u16string_view(u"é€😀")) expected = (expected ^ unit) * StringHash::shift;
    EXPECT_EQ(StringHash::CalculateHash("é€😀"), static_cast<int32_t>(expected));
}

TEST(Sheet, ReadsEveryKindOfCellBackAndDefaultsWhatIsAbsent) {
    const ODSSheet sheet = ReadSheet(CompileSheet(R"(# a comment
ID:id, A:int, B:uint,     C:float, D:text,           E:hash
one,   -7,    4000000000, 2.5,     "say ""hi"", go", Car_Light_1
two,   8,     0,          0,       ,                 not required
)",
                                                  "test.csv"));
    EXPECT_EQ(sheet.GetIntValue("one", 1), -7);
    EXPECT_EQ(sheet.GetIntValue(1, 1), 8);
    EXPECT_EQ(sheet.GetUIntValue(StringHash("one"), 2), 4000000000u);
    EXPECT_EQ(sheet.GetFloatValue("one", 3), 2.5f);
    // The cell is not converted: asking for an int gives the bits of the float, 0x40200000 for
    // 2.5.
    EXPECT_EQ(sheet.GetIntValue("one", 3), std::bit_cast<int>(2.5f));
    EXPECT_EQ(sheet.GetStringValue("one", 4), "say \"hi\", go");
    EXPECT_EQ(sheet.GetHStringValue("one", 5), CARS_CARS::ID::CAR_LIGHT_1);

    // An unknown row, a row index past the last, a column past the last and a cell of another kind
    // give a default and do not throw.
    EXPECT_EQ(sheet.GetIntValue("three", 1), 0);
    EXPECT_EQ(sheet.GetIntValue(2, 1), 0);
    EXPECT_EQ(sheet.GetIntValue("one", 6), 0);
    EXPECT_EQ(sheet.GetStringValue("one", 1), "");
    EXPECT_EQ(sheet.GetHStringValue("three", 5), std::nullopt);
}

TEST(Sheet, ReadsTextIdsAndSkipsColumnsWithoutCells) {
    const Bytes file{3, 0, 3, 0, 10, 2, 9, 'T', 1, 0, 'a', 1, 0, 'x', 1, 0, 'b', 0, 0, 1, 0, 'a', 1, 0, 'y'};
    const ODSSheet sheet = ReadSheet(file);
    EXPECT_EQ(sheet.GetHStringValue("a", 2), StringHash("y")) << "the later of two rows";
    // A row can exist without a cell in a column: b is found, but has no value there.
    EXPECT_TRUE(sheet.HasRow("b"));
    EXPECT_EQ(sheet.GetHStringValue("b", 2), std::nullopt);
}

TEST(Sheet, RefusesAFileOfTheWrongLength) {
    Bytes file = CompileSheet("ID:id, A:int\none, 1", "test.csv");
    ASSERT_EQ(file.size(), 15u);
    // Tries the lengths 0 to 14, so a cut at whatever place must be noticed; one byte too many is
    // tried after that.
    for (size_t size = 0; size < file.size(); ++size) EXPECT_THROW(ReadSheet(ByteView(file).first(size)), ContentError);
    file.push_back(0);
    EXPECT_THROW(ReadSheet(file), ContentError);
}

TEST(SheetCompiler, NamesTheLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"ID:id, A:int\n\none, 1.5", "t.csv:3: \"1.5\" is no value for A:int"},
        {"ID:id, A:float\none, nan", "t.csv:2: \"nan\" is no value for A:float"},
        {"ID:id, A:int\none", "t.csv:2: 1 cells for 2 columns"},
        {"ID:id\none\none", "t.csv:3: a second row one"},
        {"A:int", "t.csv:1: the first column, and no other, must be of the kind id"},
    };
    for (const auto& [csv, message] : cases) {
        try {
            CompileSheet(csv, "t.csv");
            ADD_FAILURE() << "accepted: " << csv;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

// The type's name in lower case is both the sheet's name in the database and the name of its CSV
// file, so CARS_CARS leads to cars_cars.
template <class Sheet>
void ExpectMatchesItsEnumerations(const Database& database) {
    const std::string name = ToLower(TypeName<Sheet>());
    SCOPED_TRACE(name);
    const ODSSheet* sheet = database.GetSheet(name);
    // Leaves this function but not the test, so the sheets after a missing one are still checked.
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->ColumnCount(), static_cast<int>(Sheet::Params::COUNT));

    const std::string csv = ReadTextFile(ExecutableFolder() / "content/Database" / (name + ".csv"), testFileLimit);
    // Starts at "ID:id" to pass over comments ahead of the headings.
    const auto headings = Split(Split(std::string_view(csv).substr(csv.find("ID:id")), '\n').front(), ',');
    for (size_t column = 1; column < headings.size(); ++column) {
        EXPECT_EQ(Trim(Split(headings[column], ':').front()), EnumName(static_cast<typename Sheet::Params>(column)));
    }
    // Sheets whose ID is no named enumeration have just their columns checked. For the others,
    // equal counts and a row for each name together leave no room for a row that the code does not
    // name.
    if constexpr (NamedEnum<typename Sheet::ID>) {
        EXPECT_EQ(sheet->RowCount(), std::ssize(EnumValues<typename Sheet::ID>()));
        for (const auto id : EnumValues<typename Sheet::ID>()) EXPECT_TRUE(sheet->HasRow(id)) << EnumName(id);
    }
}

TEST(Database, ShippedSheetsHaveTheRowsAndColumnsThatTheCodeNames) {
    const Database database;
    // The objects serve to pass their types; the fold then runs the check for one after another.
    [&]<class... Sheets>(Sheets...) { (ExpectMatchesItsEnumerations<Sheets>(database), ...); }(
        BOOSTERS_BOOSTERS{}, BOOSTERS_TYPE{}, CAREER_MISSIONS{}, CAREER_DATA{}, CAREER_CONDITIONS{}, CARS_CARS{},
        CARS_CAR_STATS{}, ENEMIES_ENEMIES{}, ENEMIES_LEVELS{}, RESOURCES_RESOURCES{}, TASKS_TYPES{}, TASKS_DAYS{},
        WEAPONS_WEAPONS{});

    const ODSSheet& levels = database.GetSheet(DBList::DB::enemies_levels);
    for (const auto enemy : EnumValues<ENEMIES_ENEMIES::ID>()) {
        for (int level = 1; level <= 5; ++level) {
            const std::string key = fmt::format("{}_{}", EnumName(enemy), level);
            // A missing row reads as 0, so this also proves that the row exists.
            EXPECT_GT(levels.GetIntValue(key, ENEMIES_LEVELS::Params::HEALTH), 0) << key;
        }
    }
}

}  // namespace
}  // namespace ossmark
