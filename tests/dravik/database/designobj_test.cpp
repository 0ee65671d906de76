/*
 * Exercises the members shared by database objects through small nets and one instance built on
 * the stack: the message catalogue and its id lookup, the attribute table, source locations, work
 * marks, language queries and the static hierarchy stack. The catalogue array is generated from
 * the same definition list whose formats the lookup is asked about, so each entry is checked
 * without being retyped here. Emitted messages travel through the message printer to the recorder
 * of the fixture, where the tests read back id, type, location and text. Message ids and the
 * hierarchy are reached through static calls, so that state is not tied to one object.
 */
#include <set>
#include <string>

#include "DesignObj.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Strings.h"
#include "database_fixture.h"

namespace {

struct CatalogueEntry {
    unsigned number;
    const char *format;
    unsigned type;
};

// Each VDB_MSG row of the included list expands to one brace initializer, so the array follows the
// list in length and order. The macro has to be defined before the include.
const CatalogueEntry kCatalogue[] = {
#define VDB_MSG(number, format, type) {number, format, type},
#include "DatabaseMessages.def"
#undef VDB_MSG
};

// Reads each key from the attribute itself, not from the map's own key, so the result shows the
// spelling of the attribute now stored as well as its position.
std::vector<std::string> AttOrder(const DesignObj &obj)
{
    std::vector<std::string> keys;
    MapIterator iter;
    for (iter.First(obj.GetAttributes()); MapItem *item = iter.Item(); iter.Next()) {
        keys.push_back(static_cast<Att *>(item->Value())->Key());
    }
    return keys;
}

using DesignObjTest = DatabaseTest;

TEST_F(DesignObjTest, CatalogueHasFiftyUniqueIdsAndFormats)
{
    std::set<unsigned> numbers;
    std::set<std::string> formats;
    for (const CatalogueEntry &e : kCatalogue) {
        // insert().second is false for a value already in the set, which is how a duplicate is
        // reported.
        EXPECT_TRUE(numbers.insert(e.number).second) << e.number;
        EXPECT_TRUE(formats.insert(e.format).second) << e.format;
        EXPECT_GE(e.number, 1000u);
        EXPECT_LE(e.number, 1059u);
    }
    // Together the checks fix the exact set of ids: 1000 to 1059 is 60 numbers, the ten listed
    // below are absent, and 50 unique entries must fill the rest.
    EXPECT_EQ(50u, sizeof(kCatalogue) / sizeof(kCatalogue[0]));
    // The ids that do not exist.
    for (unsigned missing : {1005u, 1009u, 1021u, 1026u, 1036u, 1037u, 1043u, 1044u, 1045u, 1051u}) {
        EXPECT_EQ(0u, numbers.count(missing)) << missing;
    }
}

TEST_F(DesignObjTest, MessageIdOfEveryFormatAndOfAlteredTexts)
{
    for (const CatalogueEntry &e : kCatalogue) {
        const std::string expected = std::string("VDB-") + std::to_string(e.number);
        const char *id = DesignObj::GetMessageId(e.format);
        ASSERT_NE(nullptr, id) << e.format;
        EXPECT_EQ(expected, id) << e.format;
        std::string altered = e.format;
        // Flips one bit of the middle character: a letter changes case ('a' 0x61 becomes 'A'
        // 0x41), and a space becomes a terminator that cuts the text short. Either way the lookup
        // gets a different string and must find nothing.
        altered[altered.size() / 2] ^= 0x20;
        EXPECT_EQ(nullptr, DesignObj::GetMessageId(altered.c_str())) << altered;
    }
    EXPECT_STREQ("VDB-1002", DesignObj::GetMessageId("net '%s' does not have a driver"));
    // One trailing space is enough to miss, so a match on the leading part does not count.
    EXPECT_EQ(nullptr, DesignObj::GetMessageId("net '%s' does not have a driver "));
    EXPECT_EQ(nullptr, DesignObj::GetMessageId(nullptr));
    // The table is built again after a reset.
    DesignObj::ResetMessageIds();
    EXPECT_STREQ("VDB-1059", DesignObj::GetMessageId("design '%s' contains external connection"));
}

TEST_F(DesignObjTest, MessagesCarryIdTypeAndLocation)
{
    struct {
        // A pointer to a const variadic member lets one loop body drive all four emitters.
        MessageType (DesignObj::*emit)(const char *, ...) const;
        MessageType type;
    } rows[] = {
        {&DesignObj::Error, MESSAGE_ERROR},
        {&DesignObj::Warning, MESSAGE_WARNING},
        {&DesignObj::Info, MESSAGE_INFO},
        {&DesignObj::Comment, MESSAGE_COMMENT},
    };
    unsigned line = 7;
    for (auto &row : rows) {
        // A distinct location per row: the printer drops a repeated id at one location.
        Net net("n", Loc(++line));
        // Drops the message of the previous row, so that exactly one record belongs to this one.
        ClearMessages();
        (net.*row.emit)("net '%s' does not have a driver", net.Name());
        ASSERT_EQ(1u, RecordedMessages().size());
        const RecordedMessage &m = RecordedMessages()[0];
        EXPECT_EQ(row.type, m.type);
        EXPECT_EQ("VDB-1002", m.id);
        EXPECT_EQ(Loc(line), m.location);
        EXPECT_NE(std::string::npos, m.text.find("'n'"));
    }
    ClearMessages();
    Net net("n", Loc(1));
    net.Info("a text of no catalogue entry");
    // Text outside the catalogue is still recorded, but without an id, which Ids() shows as "-".
    EXPECT_EQ(std::vector<std::string>{"-"}, Ids());
}

TEST_F(DesignObjTest, ReplacingAnAttributeKeepsItsPlace)
{
    Net net("n", 0);
    EXPECT_EQ(1u, net.AddAtt(new Att("A", "1")));
    EXPECT_EQ(1u, net.AddAtt(new Att("KEEP", "old")));
    EXPECT_EQ(1u, net.AddAtt(new Att("B", "2")));
    // Keys match regardless of case, so this replaces "KEEP": the result is 0 because no attribute
    // was added, and the count stays at 3. The middle place is kept while the key takes the new
    // spelling.
    EXPECT_EQ(0u, net.AddAtt(new Att("Keep", "new")));
    EXPECT_EQ(3u, net.NumOfAtts());
    EXPECT_EQ((std::vector<std::string>{"A", "Keep", "B"}), AttOrder(net));
    EXPECT_STREQ("new", net.GetAttValue("keep"));
    EXPECT_STREQ("Keep", net.GetAtt("KEEP")->Key());

    // The same replacement where the replaced attribute is the only one and has no value.
    Net only("m", 0);
    only.AddAtt(new Att("KEEP", nullptr));
    EXPECT_EQ(0u, only.AddAtt(new Att("Keep", nullptr)));
    EXPECT_EQ(1u, only.NumOfAtts());
    EXPECT_EQ(nullptr, only.GetAttValue("keep"));
    EXPECT_EQ(0u, only.AddAtt(nullptr));
}

TEST_F(DesignObjTest, LookupsWithoutAttributesFindNothing)
{
    Net net("n", 0);
    EXPECT_EQ(nullptr, net.GetAtt("x"));
    EXPECT_EQ(nullptr, net.GetAttributes());
    EXPECT_EQ(0u, net.RemoveAtt("x"));
    net.AddAtt(new Att("x", "1"));
    EXPECT_EQ(0u, net.RemoveAtt("y"));
    EXPECT_EQ(1u, net.RemoveAtt("X"));
    EXPECT_EQ(0u, net.NumOfAtts());
    net.AddAtt(new Att("z", "1"));
    // Called without an object, yet the net's own attribute is gone afterwards.
    DesignObj::DeleteAllAtts();
    EXPECT_EQ(nullptr, net.GetAtt("z"));
    EXPECT_EQ(0u, net.NumOfAtts());
}

TEST_F(DesignObjTest, CopyAttsTakesTheLocationOnlyWhenMissing)
{
    Net source("s", Loc(3));
    source.AddAtt(new Att("a", "1"));
    source.AddAtt(new Att("b", "2"));
    Net without("w", 0);
    without.AddAtt(new Att("B", "old"));
    // The source is copied in its order a, b: "a" is appended after the existing "B", then "b"
    // replaces "B" in the first place, giving b, a. The location was 0, so the source's is taken.
    without.CopyAtts(&source);
    EXPECT_EQ(Loc(3), without.Linefile());
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), AttOrder(without));
    EXPECT_STREQ("2", without.GetAttValue("b"));

    Net with("v", Loc(9));
    with.CopyAtts(&source);
    EXPECT_EQ(Loc(9), with.Linefile());
    with.CopyAtts(nullptr);
    EXPECT_EQ(Loc(9), with.Linefile());
    // Copying from itself changes nothing.
    with.CopyAtts(&with);
    EXPECT_EQ(2u, with.NumOfAtts());
}

// The work mark shares its word with the object's flags: each stamp reads back as set, and
// setting one leaves the attributes and the location as they were, on a net (whose location
// is kept apart) and on an instance.
TEST_F(DesignObjTest, WorkStampsFitTheMarkBesideTheFlags)
{
    Net net("n", Loc(3));
    // Declared before the instance that is built on it, so it is destroyed after it.
    Netlist view("v", Loc(4));
    Instance inst("i", &view, Loc(5));
    DesignObj *objects[] = {&net, &inst};
    for (DesignObj *obj : objects) obj->AddAtt(new Att("k", "v"));
    // Two fresh stamps, then the largest 30-bit value, 1073741823, then 1 and 0. Going from all
    // ones down to small values shows that setting a mark also clears the bits of the previous
    // one.
    const unsigned stamps[] = {DesignObj::NewWorkStamp(), DesignObj::NewWorkStamp(), (1u << 30) - 1, 1, 0};
    for (const unsigned stamp : stamps) {
        for (DesignObj *obj : objects) {
            const LineFileWord location = obj->Linefile();
            obj->SetWorkMark(stamp);
            EXPECT_EQ(stamp, obj->WorkMark()) << stamp;
            EXPECT_STREQ("v", obj->GetAttValue("k")) << stamp;
            EXPECT_EQ(location, obj->Linefile()) << stamp;
        }
        EXPECT_LT(stamp, 1u << 30);
    }
    EXPECT_EQ(Loc(3), net.Linefile());
    EXPECT_EQ(Loc(5), inst.Linefile());
}

TEST_F(DesignObjTest, LanguageTests)
{
    // The key begins with a space, and the plain "language" of the last row is not recognised.
    // Values are compared with case, so "Verilog" matches nothing. IsUpf answers to a second key
    // as well.
    struct {
        const char *name;
        const char *value;
        unsigned verilog, vhdl, edif, synlib, upf;
    } rows[] = {
        {" language", "verilog", 1, 0, 0, 0, 0},
        {" language", "Verilog", 0, 0, 0, 0, 0},
        {" language", "vhdl", 0, 1, 0, 0, 0},
        {" language", "edif", 0, 0, 1, 0, 0},
        {" language", "synlib", 0, 0, 0, 1, 0},
        {" language", "upf", 0, 0, 0, 0, 1},
        {" upf_uniquified", "", 0, 0, 0, 0, 1},
        {"language", "verilog", 0, 0, 0, 0, 0},
    };
    for (auto &row : rows) {
        // A new net for each row keeps the attribute of one row from answering for the next.
        Net net("n", 0);
        net.AddAtt(new Att(row.name, row.value));
        EXPECT_EQ(row.verilog, net.IsVerilog()) << row.name << "=" << row.value;
        EXPECT_EQ(row.vhdl, net.IsVhdl()) << row.name << "=" << row.value;
        EXPECT_EQ(row.edif, net.IsEdif()) << row.name << "=" << row.value;
        EXPECT_EQ(row.synlib, net.IsSynlib()) << row.name << "=" << row.value;
        EXPECT_EQ(row.upf, net.IsUpf()) << row.name << "=" << row.value;
    }
}

TEST_F(DesignObjTest, HierarchyPath)
{
    EXPECT_EQ(nullptr, DesignObj::HierarchyPath(nullptr));
    // With neither an instance name nor a unit name, nothing is pushed.
    DesignObj::PushHierarchy(nullptr, nullptr, Loc(1));
    EXPECT_EQ(0u, DesignObj::HierarchyDepth());

    struct {
        const char *separator;
        // Every element is preceded by the separator, including the first, and a null separator
        // means "/".
        const char *expected;
    } rows[] = {{nullptr, "/top/u1/mid"}, {".", ".top.u1.mid"}, {"::", "::top::u1::mid"}};
    DesignObj::PushHierarchy("top", "top_unit", Loc(1));
    DesignObj::PushHierarchy("u1", "sub", Loc(2));
    // Without an instance name the path uses the unit name, hence "mid" as the last element; "top"
    // and "u1" show that the instance name wins when both are given.
    DesignObj::PushHierarchy(nullptr, "mid", Loc(3));
    EXPECT_EQ(3u, DesignObj::HierarchyDepth());
    EXPECT_EQ(Loc(3), DesignObj::HierarchyLinefile());
    EXPECT_STREQ("mid", DesignObj::HierarchyUnitName());
    for (auto &row : rows) {
        char *path = DesignObj::HierarchyPath(row.separator);
        EXPECT_STREQ(row.expected, path) << (row.separator ? row.separator : "null");
        // The path is a string handed to the caller, who releases it with Strings::free.
        Strings::free(path);
    }
    DesignObj::PopHierarchy();
    DesignObj::PopHierarchy();
    char *path = DesignObj::HierarchyPath(nullptr);
    EXPECT_STREQ("/top", path);
    Strings::free(path);
    DesignObj::PopHierarchy();
    // Once emptied, the stack answers as it did before the first push: depth 0, no location, no
    // unit name and no path.
    EXPECT_EQ(0u, DesignObj::HierarchyDepth());
    EXPECT_EQ(0u, DesignObj::HierarchyLinefile());
    EXPECT_EQ(nullptr, DesignObj::HierarchyUnitName());
    EXPECT_EQ(nullptr, DesignObj::HierarchyPath(nullptr));

    // Popping an empty stack is a consistency check that leaves it empty.
    expected_asserts = {"_hierarchy_stack && _hierarchy_stack->Size()"};
    DesignObj::PopHierarchy();
    EXPECT_EQ(0u, DesignObj::HierarchyDepth());
}

} // namespace
