#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "CountedNames.h"
#include "Fsm.h"
#include "HashKinds.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "Primitives.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "database_fixture.h"

namespace {

using NetlistTest = DatabaseTest;

std::vector<std::string> Names(const Map *table)
{
    std::vector<std::string> names;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        names.push_back(static_cast<DesignObj *>(item->Value())->Name());
    }
    return names;
}

template <class T>
std::vector<std::string> Names(const NameTable<T> *table)
{
    std::vector<std::string> names;
    NameTableIterator<T> iter;
    for (iter.First(table); NameSlot<T> *item = iter.Item(); iter.Next()) {
        names.push_back(static_cast<DesignObj *>(item->Value())->Name());
    }
    return names;
}

TEST_F(NetlistTest, UnnamedNetsSkipNetBusNames)
{
    struct {
        const char *bus;  // a net bus added first, or null
        std::vector<std::string> expected;
    } rows[] = {
        {nullptr, {"n1", "n2", "n3"}},
        {"n2", {"n1", "n3", "n4"}},
        {"n1", {"n2", "n3", "n4"}},
    };
    for (auto &row : rows) {
        Netlist nl("top", 0);
        if (row.bus) nl.AddNetBus(new NetBus(row.bus, 1, 0, Loc(1)));
        for (int i = 0; i < 3; i++) nl.AddNet(new Net(nullptr, 0));
        EXPECT_EQ(row.expected, Names(nl.GetNets())) << (row.bus ? row.bus : "no bus");
    }
}

// A name of the counted form given on the way (to a net, a net bus, or by a rename) is
// passed over by the unnamed nets made after it.
TEST_F(NetlistTest, UnnamedNetsSkipCountedNamesGivenOnTheWay)
{
    enum How { kNet, kBus, kRename, kRenameCounted };
    struct {
        How how;
        const char *name;
        std::vector<std::string> unnamed; // one unnamed net before the name is given, three after
    } rows[] = {
        {kNet, "n3", {"n1", "n2", "n4", "n5"}},
        {kBus, "n2", {"n1", "n3", "n4", "n5"}},
        {kRename, "n2", {"n1", "n3", "n4", "n5"}},
        {kRenameCounted, "n3", {"n3", "n2", "n4", "n5"}},
        {kNet, "n02", {"n1", "n2", "n3", "n4"}},
        {kNet, "n2x", {"n1", "n2", "n3", "n4"}},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.how << " " << row.name);
        Netlist nl("top", 0);
        std::vector<Net *> unnamed{nl.AddNet(new Net(nullptr, 0))};
        if (row.how == kNet) nl.AddNet(new Net(row.name, Loc(1)));
        if (row.how == kBus) nl.AddNetBus(new NetBus(row.name, 1, 0, Loc(1)));
        if (row.how == kRename) nl.AddNet(new Net("x", Loc(1)))->SetName(row.name);
        if (row.how == kRenameCounted) unnamed[0]->SetName(row.name);
        for (int i = 0; i < 3; i++) unnamed.push_back(nl.AddNet(new Net(nullptr, 0)));
        std::vector<std::string> names;
        for (Net *net : unnamed) {
            names.push_back(net->Name());
            EXPECT_EQ(net, nl.GetNet(net->Name()));
        }
        EXPECT_EQ(row.unnamed, names);
    }
}

TEST_F(NetlistTest, NetClashPrefersTheUserNet)
{
    struct {
        LineFileWord existing_loc;
        LineFileWord new_loc;
        const char *existing_after;
        const char *new_after;
        const char *original_on_renamed;  // " original_name" of the renamed net, or null
    } rows[] = {
        {0, Loc(1), "x_2", "x", nullptr},     // undeclared existing gives way, unmarked
        {Loc(1), Loc(2), "x", "x_2", "x"},    // both user nets: the new one gives way
        {Loc(1), 0, "x", "x_2", nullptr},     // undeclared new net gives way
        {0, 0, "x_2", "x", nullptr},
    };
    for (auto &row : rows) {
        Netlist nl("top", 0);
        Net *existing = nl.AddNet(new Net("x", row.existing_loc));
        Net *added = nl.AddNet(new Net("x", row.new_loc));
        EXPECT_STREQ(row.existing_after, existing->Name());
        EXPECT_STREQ(row.new_after, added->Name());
        Net *renamed = Strings::equal(existing->Name(), "x") ? added : existing;
        if (row.original_on_renamed) {
            EXPECT_STREQ(row.original_on_renamed, renamed->GetAttValue(" original_name"));
        } else {
            EXPECT_EQ(nullptr, renamed->GetAtt(" original_name"));
        }
        EXPECT_EQ(existing, nl.GetNet(existing->Name()));
        EXPECT_EQ(added, nl.GetNet(added->Name()));
    }
}

TEST_F(NetlistTest, NetAndNetBusShareNames)
{
    Netlist nl("top", 0);
    NetBus *bus = nl.AddNetBus(new NetBus("d", 1, 0, Loc(1)));
    Net *plain = nl.AddNet(new Net("d", Loc(2)));
    // A net outside any bus takes the bus's name; the bus gives way.
    EXPECT_STREQ("d", plain->Name());
    EXPECT_STREQ("d_2", bus->Name());
    EXPECT_STREQ("d", bus->GetAttValue(" original_name"));

    // A member of a bus gives way to a user net of the same name.
    NetBus *bus2 = nl.AddNetBus(new NetBus("e", 0, 0, Loc(3)));
    Net *member = new Net("m", Loc(4));
    bus2->AddNet(member);
    nl.AddNet(member);
    Net *user = nl.AddNet(new Net("m", Loc(5)));
    EXPECT_STREQ("m", user->Name());
    EXPECT_STREQ("m_2", member->Name());

    // The type range of a renamed net follows it.
    nl.AddTypeRange("t", new TypeRangeArray(3, 7, 0, nullptr, nullptr));
    Net *t = nl.AddNet(new Net("t", 0));
    nl.AddNet(new Net("t", Loc(6)));
    EXPECT_STREQ("t_2", t->Name());
    EXPECT_EQ(nullptr, nl.GetTypeRange("t"));
    EXPECT_NE(nullptr, nl.GetTypeRange("t_2"));
}

// A net bus added after a net or a bus of its name: one of the two is renamed, each is found
// by its name after.
TEST_F(NetlistTest, NetBusAddedAfterANameTakenRenamesOneOfThem)
{
    enum Earlier { kUserNet, kUndeclaredNet, kBus, kOtherName };
    struct {
        Earlier earlier;
        const char *earlier_after;
        const char *bus_after;
        const char *original_on_renamed;  // " original_name" of the renamed one, or null
    } rows[] = {
        {kUserNet, "d", "d_2", "d"},
        {kUndeclaredNet, "d_2", "d", nullptr},
        {kBus, "d_2", "d", "d"},
        {kOtherName, "e", "d", nullptr},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.earlier);
        Netlist nl("top", 0);
        const char *earlier_name = row.earlier == kOtherName ? "e" : "d";
        DesignObj *earlier = row.earlier == kBus ? static_cast<DesignObj *>(nl.AddNetBus(new NetBus("d", 1, 0, Loc(1))))
                                                 : nl.AddNet(new Net(earlier_name, row.earlier == kUndeclaredNet ? 0 : Loc(1)));
        NetBus *bus = nl.AddNetBus(new NetBus("d", 3, 0, Loc(2)));
        EXPECT_STREQ(row.earlier_after, earlier->Name());
        EXPECT_STREQ(row.bus_after, bus->Name());
        EXPECT_EQ(bus, nl.GetNetBus(bus->Name()));
        if (row.earlier == kBus) {
            EXPECT_EQ(earlier, nl.GetNetBus(earlier->Name()));
        } else {
            EXPECT_EQ(earlier, nl.GetNet(earlier->Name()));
        }
        DesignObj *renamed = Strings::equal(earlier->Name(), earlier_name) ? static_cast<DesignObj *>(bus) : earlier;
        if (row.original_on_renamed) {
            EXPECT_STREQ(row.original_on_renamed, renamed->GetAttValue(" original_name"));
        } else if (row.earlier != kOtherName) {
            EXPECT_EQ(nullptr, renamed->GetAtt(" original_name"));
        }
    }
}

// A net added under a name a net bus holds renames the bus; names ending in ']' of every
// length around the eight bytes hashed one at a time, and a bus renamed onto such a name.
TEST_F(NetlistTest, NetAddedUnderABusNameRenamesTheBus)
{
    struct {
        const char *bus_first;  // the bus's name when added
        const char *bus_later;  // the name it is given after (null: none)
        const char *net;
        const char *bus_after;
    } rows[] = {
        {"b[1]", nullptr, "b[1]", "b[1]_2"},
        {"abcd[12]", nullptr, "abcd[12]", "abcd[12]_2"},
        {"abcde[12]", nullptr, "abcde[12]", "abcde[12]_2"},
        {"a_long_bus_name[12]", nullptr, "a_long_bus_name[12]", "a_long_bus_name[12]_2"},
        {"q", "r[0]", "r[0]", "r[0]_2"},
        {"b", nullptr, "b", "b_2"},
        {"c", nullptr, "c[1]", "c"},
        {"d[2]", nullptr, "d[1]", "d[2]"},
        {"]", nullptr, "]", "]_2"},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(row.net);
        Netlist nl("top", 0);
        // Nets of other names before and after, so the tables are not empty.
        nl.AddNet(new Net("w[0]", Loc(1)));
        NetBus *bus = nl.AddNetBus(new NetBus(row.bus_first, 1, 0, Loc(2)));
        if (row.bus_later) bus->SetName(row.bus_later);
        Net *net = nl.AddNet(new Net(row.net, Loc(3)));
        nl.AddNet(new Net("w[1]", Loc(4)));
        EXPECT_STREQ(row.net, net->Name());
        EXPECT_STREQ(row.bus_after, bus->Name());
        EXPECT_EQ(net, nl.GetNet(row.net));
        EXPECT_EQ(bus, nl.GetNetBus(row.bus_after));
        EXPECT_EQ(nullptr, nl.GetNetBus(row.net));
        EXPECT_EQ(nullptr, nl.GetNet(row.bus_after));
    }
}

TEST_F(NetlistTest, InstanceNames)
{
    Netlist sub("sub", 0);
    struct {
        Netlist *view;
        const char *area;  // naming area pushed before the additions, or null
        const char *name;
        std::vector<std::string> expected;
    } rows[] = {
        {PrimDff::Get(), nullptr, "q", {"q", "q~reg1", "q~reg2"}},
        {PrimDffrs::Get(), nullptr, "q", {"q", "q~reg1", "q~reg2"}},
        {PrimDff::Get(), "process_3", "q", {"q", "process_3:q", "process_3:q~reg1"}},
        {PrimDff::Get(), "blk", "q", {"q", "q~reg1", "q~reg2"}},
        {PrimAnd::Get(), nullptr, "and_7", {"and_7", "and_7_2", "and_7_3"}},
        {PrimAnd::Get(), "process_1", "a", {"a", "a_2", "a_3"}},
        {&sub, nullptr, "u1", {"u1", "u1__duplicate", "u1__duplicate1"}},
    };
    for (auto &row : rows) {
        Netlist nl("top", 0);
        if (row.area) nl.PushAutoInstName(row.area);
        std::vector<std::string> got;
        for (int i = 0; i < 3; i++) got.push_back(nl.AddInst(new Instance(row.name, row.view, 0))->Name());
        EXPECT_EQ(row.expected, got) << row.name << " in " << (row.area ? row.area : "comb");
        EXPECT_EQ(row.expected, Names(nl.GetInsts()));
    }
}

TEST_F(NetlistTest, PoppedNamingAreaNoLongerApplies)
{
    Netlist nl("top", 0);
    EXPECT_STREQ("comb", nl.CurrentAutoInstName());
    nl.AddInst(new Instance("q", PrimDff::Get(), 0));
    nl.PushAutoInstName("process_3");
    nl.PopAutoInstName();
    EXPECT_STREQ("q~reg1", nl.AddInst(new Instance("q", PrimDff::Get(), 0))->Name());
    // The bottom area is never popped.
    expected_asserts = {"_auto_inst_names->Size() > 1", "name"};
    nl.PopAutoInstName();
    EXPECT_STREQ("comb", nl.CurrentAutoInstName());
    nl.PushAutoInstName(nullptr);
    EXPECT_STREQ("comb", nl.CurrentAutoInstName());
}

TEST_F(NetlistTest, UserInstanceTakesTheNameOfAPrimitiveInstance)
{
    Netlist sub("sub", 0);
    Netlist nl("top", 0);
    Instance *prim = nl.AddInst(new Instance("u1", PrimAnd::Get(), 0));
    Instance *user = nl.AddInst(new Instance("u1", &sub, Loc(1)));
    EXPECT_STREQ("u1", user->Name());
    EXPECT_STREQ("u1__duplicate", prim->Name());
    EXPECT_EQ(user, nl.GetInst("u1"));
    EXPECT_EQ(prim, nl.GetInst("u1__duplicate"));
    EXPECT_EQ(1u, user->IsUserDeclared());
    EXPECT_EQ(0u, prim->IsUserDeclared());
}

TEST_F(NetlistTest, UnnamedInstancesSkipPortNames)
{
    Netlist nl("top", 0);
    nl.AddPort(new Port("i1", DIR_IN, 0));
    nl.AddPortBus(new PortBus("i3", 0, 0, DIR_IN, 0));
    std::vector<std::string> got;
    for (int i = 0; i < 3; i++) got.push_back(nl.AddInst(new Instance(nullptr, PrimAnd::Get(), 0))->Name());
    EXPECT_EQ((std::vector<std::string>{"i2", "i4", "i5"}), got);
}

// A name of the counted form taken after the first unnamed instance (by an instance, a port,
// a port bus or a rename) is passed over by the unnamed instances made after it.
TEST_F(NetlistTest, UnnamedInstancesSkipCountedNamesGivenOnTheWay)
{
    enum How { kInst, kPort, kPortBus, kRenamePort, kRenameInst, kRenameCounted };
    struct {
        How how;
        const char *name;
        std::vector<std::string> unnamed; // one unnamed instance before the name is taken, three after
    } rows[] = {
        {kInst, "i3", {"i1", "i2", "i4", "i5"}},
        {kPort, "i2", {"i1", "i3", "i4", "i5"}},
        {kPortBus, "i3", {"i1", "i2", "i4", "i5"}},
        {kRenamePort, "i2", {"i1", "i3", "i4", "i5"}},
        {kRenameInst, "i4", {"i1", "i2", "i3", "i5"}},
        {kRenameCounted, "i3", {"i3", "i2", "i4", "i5"}},
        {kInst, "i02", {"i1", "i2", "i3", "i4"}},
        {kPort, "i2x", {"i1", "i2", "i3", "i4"}},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.how << " " << row.name);
        Netlist nl("top", 0);
        std::vector<Instance *> unnamed{nl.AddInst(new Instance(nullptr, PrimAnd::Get(), 0))};
        if (row.how == kInst) nl.AddInst(new Instance(row.name, PrimOr::Get(), 0));
        if (row.how == kPort) nl.AddPort(new Port(row.name, DIR_IN, 0));
        if (row.how == kPortBus) nl.AddPortBus(new PortBus(row.name, 1, 0, DIR_IN, 0));
        if (row.how == kRenamePort) nl.AddPort(new Port("a", DIR_IN, 0))->SetName(row.name);
        if (row.how == kRenameInst) nl.AddInst(new Instance("u", PrimOr::Get(), 0))->SetName(row.name);
        if (row.how == kRenameCounted) unnamed[0]->SetName(row.name);
        for (int i = 0; i < 3; i++) unnamed.push_back(nl.AddInst(new Instance(nullptr, PrimAnd::Get(), 0)));
        std::vector<std::string> names;
        for (Instance *inst : unnamed) {
            names.push_back(inst->Name());
            EXPECT_EQ(inst, nl.GetInst(inst->Name()));
        }
        EXPECT_EQ(row.unnamed, names);
    }
}

// Unnamed nets and instances of netlists filled in turn (more netlists than the texts of
// counters kept to count on) take their own counters' names, through the carries of the
// digits; a netlist made after others were deleted starts from 1 again, and a name skipped
// by a netlist's counter is not handed out by it again.
TEST_F(NetlistTest, CountedNamesOfNetlistsFilledInTurn)
{
    for (const unsigned count : {1u, 3u, 9u}) {
        SCOPED_TRACE(count);
        std::vector<Netlist *> netlists;
        for (unsigned k = 0; k < count; k++) netlists.push_back(new Netlist("top", 0));
        std::vector<std::vector<std::string>> nets(count), insts(count);
        for (unsigned i = 0; i < 1001; i++) {
            for (unsigned k = 0; k < count; k++) {
                nets[k].push_back(netlists[k]->AddNet(new Net(nullptr, 0))->Name());
                insts[k].push_back(netlists[k]->AddInst(new Instance(nullptr, PrimAnd::Get(), 0))->Name());
            }
        }
        for (unsigned k = 0; k < count; k++) {
            for (unsigned i : {0u, 8u, 9u, 98u, 99u, 998u, 999u, 1000u}) {
                EXPECT_EQ("n" + std::to_string(i + 1), nets[k][i]) << k;
                EXPECT_EQ("i" + std::to_string(i + 1), insts[k][i]) << k;
                // Filed under the hash a look-up computes afresh.
                EXPECT_NE(nullptr, netlists[k]->GetNet(nets[k][i].c_str())) << k << " " << i;
                EXPECT_NE(nullptr, netlists[k]->GetInst(insts[k][i].c_str())) << k << " " << i;
            }
        }
        for (Netlist *netlist : netlists) delete netlist;
    }
    Netlist again("top", 0);
    again.AddNet(new Net("n2", Loc(1)));
    std::vector<std::string> names;
    for (int i = 0; i < 3; i++) names.push_back(again.AddNet(new Net(nullptr, 0))->Name());
    again.SkipCountedGateNames();
    names.push_back(again.AddNet(new Net(nullptr, 0))->Name());
    EXPECT_EQ((std::vector<std::string>{"n1", "n3", "n4", "n6"}), names);
}

// Counted names outlive every object that had them: a copy's nets and instances keep their
// names after the originals are deleted, and renaming a counted net away, or to a counted
// name, gives back nothing that the other holders of its name still read.
TEST_F(NetlistTest, CountedNamesOutliveTheirObjects)
{
    Netlist *src = new Netlist("top", 0);
    Net *a = src->AddNet(new Net(nullptr, 0));
    Net *b = src->Inv(a, 0);
    src->AddNet(new Net(nullptr, 0));
    Netlist *copy = src->Copy(nullptr);
    Net *detached = b->Copy();
    src->GetNet("n3")->SetName("user");
    a->SetName("n7");
    EXPECT_EQ(a, src->GetNet("n7"));
    delete src;
    EXPECT_EQ((std::vector<std::string>{"n1", "n2", "n3"}), Names(copy->GetNets()));
    EXPECT_EQ((std::vector<std::string>{"i1"}), Names(copy->GetInsts()));
    EXPECT_STREQ("n2", detached->Name());
    delete detached;
    Netlist other("other", 0);
    EXPECT_STREQ("n1", other.AddNet(new Net(nullptr, 0))->Name());
    copy->GetNet("n1")->SetName("n1_renamed");
    EXPECT_STREQ("n1", other.GetNet("n1")->Name());
    delete copy;
    EXPECT_STREQ("n2", other.AddNet(new Net(nullptr, 0))->Name());
}

// The shared texts cover the prefixes and digit counts they are made for, and only the
// number the digits spell.
TEST_F(NetlistTest, SharedCountedNameTexts)
{
    struct {
        char prefix;
        unsigned number;
        const char *digits; // read 8 bytes on, as the namer's buffer allows
        const char *text;   // null: no shared text
    } rows[] = {
        {'n', 0, "0\0\0\0\0\0\0\0", "n0"},
        {'n', 9, "9\0\0\0\0\0\0\0", "n9"},
        {'n', 10, "10\0\0\0\0\0\0", "n10"},
        {'i', 4321, "4321\0\0\0\0", "i4321"},
        {'n', 1234567, "1234567\0", "n1234567"},
        {'i', 99999999, "99999999", "i99999999"},
        {'n', 123456789, "123456789", nullptr},
        {'p', 5, "5\0\0\0\0\0\0\0", nullptr},
        {'n', 5, "05\0\0\0\0\0\0", nullptr},
        {'n', 12, "1\0\0\0\0\0\0\0", nullptr},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.prefix << row.number);
        const char *text = CountedNames::Text(row.prefix, row.number, row.digits, (unsigned)strlen(row.digits));
        if (!row.text) {
            EXPECT_EQ(nullptr, text);
            continue;
        }
        ASSERT_NE(nullptr, text);
        EXPECT_STREQ(row.text, text);
        EXPECT_EQ(1u, CountedNames::Holds(text));
        EXPECT_EQ(text, CountedNames::Text(row.prefix, row.number, row.digits, (unsigned)strlen(row.digits)));
    }
    // The neighbours of a text are untouched by writing it.
    EXPECT_STREQ("n10", CountedNames::Text('n', 10, "10\0\0\0\0\0\0", 2));
    EXPECT_STREQ("n11", CountedNames::Text('n', 11, "11\0\0\0\0\0\0", 2));
    EXPECT_STREQ("n10", CountedNames::Text('n', 10, "10\0\0\0\0\0\0", 2));
    char *own = Strings::dup("n10");
    EXPECT_EQ(0u, CountedNames::Holds(own));
    EXPECT_EQ(0u, CountedNames::Holds(nullptr));
    Strings::free(own);
}

// A place of a shared text is named without its text being written: the text appears when
// the name is first read, and the hash worked out from the place is that of the text, before
// and after.
TEST_F(NetlistTest, CountedNamePlacesWrittenWhenRead)
{
    struct {
        char prefix;
        unsigned number;
        const char *text;
    } rows[] = {
        {'n', 0, "n0"},           {'n', 7, "n7"},           {'n', 10, "n10"},
        {'n', 99, "n99"},         {'i', 100, "i100"},       {'n', 1000, "n1000"},
        {'i', 54321, "i54321"},   {'n', 100000, "n100000"}, {'n', 1234567, "n1234567"},
        {'n', 9999999, "n9999999"}, {'i', 10000000, "i10000000"}, {'n', 99999999, "n99999999"},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(row.text);
        const unsigned length = (unsigned)strlen(row.text) - 1;
        char *place = CountedNames::Place(row.prefix, row.number, length);
        ASSERT_NE(nullptr, place);
        EXPECT_EQ(1u, CountedNames::Holds(place));
        EXPECT_EQ(StringKeyHash(row.text), CountedNames::HashOf(place));
        EXPECT_STREQ(row.text, CountedNames::Read(place));
        EXPECT_EQ(StringKeyHash(row.text), CountedNames::HashOf(place));
        EXPECT_EQ(place, CountedNames::Text(row.prefix, row.number, row.text + 1, length));
    }
    // A number no other test names: its place stays unwritten until it is read.
    char *fresh = CountedNames::Place('i', 87654321, 8);
    ASSERT_NE(nullptr, fresh);
    EXPECT_EQ(0, fresh[0]);
    EXPECT_EQ(StringKeyHash("i87654321"), CountedNames::HashOf(fresh));
    EXPECT_EQ(0, fresh[0]);
    EXPECT_STREQ("i87654321", CountedNames::Read(fresh));
    EXPECT_EQ(nullptr, CountedNames::Place('n', 123456789, 9));
    EXPECT_EQ(nullptr, CountedNames::Read(nullptr));
}

// The places of operators' counted names, "<word>_<number>": each word has a part of its own
// (words of other lengths and letters keep apart), the hash from the place is the text's,
// spelling leaves the place unwritten and reading writes the text; numbers of more than
// seven digits and words of more than sixteen characters get none.
TEST_F(NetlistTest, WordCountedNamePlaces)
{
    struct {
        const char *word;
        unsigned long number;
        const char *text; // null: no place
    } rows[] = {
        {"add", 0, "add_0"},
        {"add", 9, "add_9"},
        {"add", 10, "add_10"},
        {"sub", 10, "sub_10"},
        {"mult", 987654, "mult_987654"},
        {"prio_select", 1234567, "prio_select_1234567"},
        {"add", 9999999, "add_9999999"},
        {"sixteen_letters_", 5, "sixteen_letters__5"},
        {"add", 10000000, nullptr},
        {"seventeen_letters", 5, nullptr},
    };
    std::vector<const char *> places;
    for (auto &row : rows) {
        SCOPED_TRACE(row.word + std::string("_") + std::to_string(row.number));
        char *place = CountedNames::WordPlace(row.word, row.number);
        if (!row.text) {
            EXPECT_EQ(nullptr, place);
            continue;
        }
        ASSERT_NE(nullptr, place);
        EXPECT_EQ(1u, CountedNames::Holds(place));
        EXPECT_EQ(place, CountedNames::WordPlace(row.word, row.number));
        // A copy of the word finds the same part.
        const std::string word = row.word;
        EXPECT_EQ(place, CountedNames::WordPlace(word.c_str(), row.number));
        char spelling[CountedNames::SPELL_BYTES];
        const unsigned was_unwritten = CountedNames::Unwritten(place);
        EXPECT_EQ(strlen(row.text), CountedNames::Spell(place, spelling));
        EXPECT_STREQ(row.text, spelling);
        EXPECT_EQ(was_unwritten, CountedNames::Unwritten(place));
        EXPECT_EQ(StringKeyHash(row.text), CountedNames::HashOf(place));
        EXPECT_STREQ(row.text, CountedNames::Read(place));
        EXPECT_EQ(0u, CountedNames::Unwritten(place));
        EXPECT_EQ(StringKeyHash(row.text), CountedNames::HashOf(place));
        places.push_back(place);
    }
    // Every text in a place of its own, none overlapping another.
    for (unsigned i = 0; i < places.size(); i++) {
        for (unsigned j = 0; j < places.size(); j++) {
            if (i == j) continue;
            EXPECT_FALSE(places[i] <= places[j] && places[j] <= places[i] + strlen(places[i])) << i << " " << j;
        }
    }
}

// Spelling a place gives its text and length and leaves the place as it was: unwritten where
// it was never read, its text where it was.
TEST_F(NetlistTest, CountedNamePlacesSpelledWithoutWriting)
{
    struct {
        char prefix;
        unsigned number;
        const char *text;
        bool read_first;
    } rows[] = {
        {'n', 3, "n3", false},               {'i', 9, "i9", true},
        {'n', 10, "n10", false},             {'n', 99, "n99", true},
        {'i', 100, "i100", false},           {'n', 9999, "n9999", false},
        {'n', 10000, "n10000", true},        {'i', 99999, "i99999", false},
        {'n', 123456, "n123456", false},     {'n', 1000000, "n1000000", false},
        {'i', 7654321, "i7654321", true},    {'n', 10000001, "n10000001", false},
        {'n', 98765432, "n98765432", false}, {'i', 99999999, "i99999999", false},
    };
    for (auto &row : rows) {
        SCOPED_TRACE(row.text);
        char *place = CountedNames::Place(row.prefix, row.number, (unsigned)strlen(row.text) - 1);
        ASSERT_NE(nullptr, place);
        if (row.read_first) CountedNames::Read(place);
        const char before = place[0];
        EXPECT_EQ(before == 0, CountedNames::Unwritten(place) != 0);
        char spelling[CountedNames::SPELL_BYTES];
        memset(spelling, 'x', sizeof spelling);
        EXPECT_EQ(strlen(row.text), CountedNames::Spell(place, spelling));
        EXPECT_STREQ(row.text, spelling);
        EXPECT_EQ(before, place[0]);
        EXPECT_STREQ(row.text, CountedNames::Read(place));
        EXPECT_EQ(0u, CountedNames::Unwritten(place));
    }
    EXPECT_EQ(0u, CountedNames::Unwritten("n5"));
    EXPECT_EQ(0u, CountedNames::Unwritten(nullptr));
}

// The net table under adds, deletions and renames of nets whose counted names are never read
// before they leave (a deletion finds the net by its name's hash), checked against a model of
// the names held: every name held is found, every name given up is not.
TEST_F(NetlistTest, NetTableAgainstModelWithUnreadCountedNames)
{
    enum Op { kAdd, kAddNamed, kDelete, kRename };
    struct {
        Op op;
        unsigned count; // nets added, or every count-th live net deleted or renamed
    } rows[] = {
        {kAdd, 400}, {kDelete, 3}, {kAdd, 50}, {kAddNamed, 20}, {kRename, 7},
        {kDelete, 2}, {kAdd, 200}, {kDelete, 5}, {kRename, 4}, {kDelete, 1}, {kAdd, 30},
    };
    Netlist nl("top", 0);
    std::vector<Net *> live;
    std::vector<std::string> gone;
    unsigned named = 0;
    for (auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.op << " " << row.count);
        std::vector<Net *> kept;
        switch (row.op) {
        case kAdd:
            for (unsigned i = 0; i < row.count; i++) live.push_back(nl.AddNet(new Net(nullptr, 0)));
            break;
        case kAddNamed:
            for (unsigned i = 0; i < row.count; i++)
                live.push_back(nl.AddNet(new Net(("w" + std::to_string(named++)).c_str(), 0)));
            break;
        case kDelete:
        case kRename:
            for (size_t i = 0; i < live.size(); i++) {
                if (i % row.count) {
                    kept.push_back(live[i]);
                    continue;
                }
                gone.push_back(live[i]->Name());
                if (row.op == kDelete) {
                    delete live[i];
                } else {
                    live[i]->SetName(("r" + std::to_string(named++)).c_str());
                    kept.push_back(live[i]);
                }
            }
            live.swap(kept);
            break;
        }
        ASSERT_EQ(live.size(), (size_t)nl.GetNets()->Size());
        for (Net *net : live) ASSERT_EQ(net, nl.GetNet(net->Name())) << net->Name();
        // A name given up is held by no net, or again by a live one (a counted name is taken
        // again by a net made later).
        for (const std::string &name : gone) {
            if (Net *held = nl.GetNet(name.c_str())) {
                ASSERT_NE(live.end(), std::find(live.begin(), live.end(), held)) << name;
            }
        }
    }
}

TEST_F(NetlistTest, IndexedExpressionsMarkNewInstances)
{
    Netlist nl("top", 0);
    Netlist::_indexed_expression_depth = 1;
    Instance *marked = nl.AddInst(new Instance(nullptr, PrimAnd::Get(), 0));
    Netlist::_indexed_expression_depth = 0;
    Instance *plain = nl.AddInst(new Instance(nullptr, PrimAnd::Get(), 0));
    EXPECT_STREQ("1", marked->GetAttValue("indexed_expression"));
    EXPECT_EQ(nullptr, plain->GetAtt("indexed_expression"));
}

TEST_F(NetlistTest, PortNames)
{
    Netlist nl("top", 0);
    Port *a = nl.AddPort(new Port("a", DIR_IN, 0));
    Port *a2 = nl.AddPort(new Port("a", DIR_IN, Loc(1)));
    EXPECT_STREQ("a_2", a->Name());
    EXPECT_STREQ("a", a2->Name());
    EXPECT_STREQ("a", a->GetAttValue(" orig_port_name"));
    // A second change of name keeps the first original name.
    a->SetName("b");
    nl.AddPort(new Port("b", DIR_OUT, Loc(2)));
    EXPECT_STREQ("b_2", a->Name());
    EXPECT_STREQ("a", a->GetAttValue(" orig_port_name"));
    // Renaming keeps the port order.
    EXPECT_EQ(a, nl.GetPortAt(0));
    EXPECT_EQ(0u, nl.IndexOfPort(a));
    EXPECT_EQ(1u, nl.IndexOfPort(a2));
    Port *unnamed = nl.AddPort(new Port(nullptr, DIR_IN, 0));
    EXPECT_STREQ("p1", unnamed->Name());
    EXPECT_EQ(a2, nl.GetPort("A", 1));
    EXPECT_EQ(nullptr, nl.GetPort("A", 0));
}

TEST_F(NetlistTest, InsertPortMovesLaterPortsOn)
{
    struct {
        unsigned index;
        std::vector<std::string> expected;
    } rows[] = {
        {0, {"new", "a", "b", "c"}},
        {1, {"a", "new", "b", "c"}},
        {3, {"a", "b", "c", "new"}},
        {9, {"a", "b", "c", "new"}},
    };
    for (auto &row : rows) {
        Netlist nl("top", 0);
        for (const char *name : {"a", "b", "c"}) nl.AddPort(new Port(name, DIR_IN, 0));
        Port *p = nl.InsertPort(row.index, new Port("new", DIR_OUT, 0));
        EXPECT_EQ(row.expected, Names(nl.GetPorts())) << row.index;
        EXPECT_EQ(p, nl.GetPort("new"));
        EXPECT_EQ(&nl, p->Owner());
    }
}

TEST_F(NetlistTest, StateMachineNames)
{
    struct {
        const char *area;
        const char *name;
        std::vector<std::string> expected;
    } rows[] = {
        // The escaped name stays with the newest machine; the one that had it moves on.
        {nullptr, "p:s", {"fsm1", "fsm2", "\\p:s"}},
        {nullptr, "\\p:s", {"\\p:s", "fsm1", "fsm2"}},
        {nullptr, "s", {"s", "fsm1", "fsm2"}},
        {nullptr, nullptr, {"fsm1", "fsm2", "fsm3"}},
        {"process_3", "s", {"s", "\\process_3:s", "\\process_3_1:s"}},
    };
    for (auto &row : rows) {
        Netlist nl("top", 0);
        if (row.area) nl.PushAutoInstName(row.area);
        for (int i = 0; i < 3; i++) nl.AddFsm(new Fsm(row.name, 0));
        EXPECT_EQ(row.expected, Names(nl.GetFsms())) << (row.name ? row.name : "unnamed");
    }
}

TEST_F(NetlistTest, EscapedStateMachineClashRenamesTheExistingOne)
{
    Netlist nl("top", 0);
    nl.PushAutoInstName("process_3");
    Fsm *first = nl.AddFsm(new Fsm("p:s", 0));
    Instance *dff = nl.AddInst(new Instance("r", PrimDff::Get(), 0));
    first->AddStateDff(dff, "IDLE");
    Fsm *second = nl.AddFsm(new Fsm("p:s", 0));
    EXPECT_STREQ("\\p:s", second->Name());
    EXPECT_STREQ("\\process_3:s", first->Name());
    EXPECT_STREQ("\\process_3:s.IDLE", dff->Name());
    EXPECT_EQ(first, nl.GetFsm("\\process_3:s"));
}

TEST_F(NetlistTest, ParametersKeepTheFirstValue)
{
    Netlist nl("top", 0);
    EXPECT_EQ(0u, nl.HasParams());
    EXPECT_EQ(1u, nl.AddParam("W", "8", "SIGNED_DEC"));
    EXPECT_EQ(0u, nl.AddParam("W", "16", "STRING"));
    EXPECT_EQ(1u, nl.AddParam("D", "2"));
    EXPECT_STREQ("8", nl.GetParamValue("W"));
    EXPECT_STREQ("SIGNED_DEC", nl.GetParamType("W"));
    EXPECT_EQ(nullptr, nl.GetParamType("D"));
    EXPECT_EQ(2u, nl.NumOfParams());
    EXPECT_EQ(1u, nl.HasParams());
    EXPECT_EQ(1u, nl.AddLocalParam("i", "0"));
    EXPECT_EQ(0u, nl.AddLocalParam("i", "1"));
    EXPECT_STREQ("0", nl.GetLocalParamValue("i"));
    EXPECT_EQ(1u, nl.AddTypeRange("x", new TypeRangeArray(3, 3, 0, nullptr, nullptr)));
    EXPECT_EQ(0u, nl.AddTypeRange("x", new TypeRangeArray(3, 1, 0, nullptr, nullptr)));
    EXPECT_EQ(3, nl.GetTypeRange("x")->LeftBound());
    EXPECT_EQ(0u, nl.AddTypeRange("y", nullptr));
}

TEST_F(NetlistTest, TypeRangesOfMemberPaths)
{
    auto interface_type = [](unsigned direction) {
        Map *members = new Map(STRING_HASH, 2);
        members->Insert(Strings::dup("a"), new TypeRangeArray(direction, 3, 0, "a_t", nullptr));
        return new TypeRangeStruct(members, TYPE_RANGE_INTERFACE, direction, "ifc_t");
    };
    Netlist nl("top", 0);
    nl.AddTypeRange("ifc", interface_type(1));
    nl.AddTypeRange("s", interface_type(3));
    Port *port = nl.AddPort(new Port("ifc_a", DIR_IN, 0));
    nl.AddNet(new Net("ifc_a", 0))->ConnectPort(port);
    nl.AddNet(new Net("s.a", 0));
    // Member paths are only resolved for Verilog netlists. A name that is no object
    // splits at ".", a port name at "_".
    EXPECT_EQ(nullptr, nl.GetTypeRange("ifc_a"));
    nl.AddAtt(new Att(" language", "verilog"));
    struct {
        const char *name;
        const char *type_name;  // null: none found
    } rows[] = {
        {"ifc", "ifc_t"}, {"ifc_a", "a_t"}, {"ifc.a", "a_t"}, {"s.a", "a_t"}, {"s_a", nullptr}, {"", nullptr},
    };
    for (auto &row : rows) {
        TypeRange *found = nl.GetTypeRange(row.name);
        if (row.type_name) {
            ASSERT_NE(nullptr, found) << row.name;
            EXPECT_STREQ(row.type_name, found->TypeName()) << row.name;
        } else {
            EXPECT_EQ(nullptr, found) << row.name;
        }
    }
}

TEST_F(NetlistTest, LookupsIgnoreCaseOnlyWhenAsked)
{
    Netlist nl("top", 0);
    Net *abc = nl.AddNet(new Net("abc", 0));
    Instance *u = nl.AddInst(new Instance("U1", PrimAnd::Get(), 0));
    EXPECT_EQ(abc, nl.GetNet("ABC", 1));
    EXPECT_EQ(nullptr, nl.GetNet("ABC", 0));
    EXPECT_EQ(u, nl.GetInst("u1", 1));
    EXPECT_EQ(nullptr, nl.GetInst("u1"));
    EXPECT_EQ(nullptr, nl.GetNet(nullptr, 1));
    EXPECT_EQ(nullptr, Netlist::GetNets(nullptr));
    EXPECT_EQ(nullptr, Netlist::GetInsts(nullptr));
}

TEST_F(NetlistTest, RemoveLeavesTheObjectAlive)
{
    Netlist nl("top", 0);
    Net *net = nl.AddNet(new Net("a", 0));
    nl.RemoveNet(net);
    EXPECT_EQ(nullptr, net->Owner());
    EXPECT_EQ(0u, nl.NumOfNets());
    net->SetName("b");  // unowned: a plain rename
    EXPECT_STREQ("b", net->Name());
    delete net;

    Netlist other("other", 0);
    Net *owned = other.AddNet(new Net("c", 0));
    expected_asserts = {"net->Owner() == this", "!net->Owner()"};
    nl.AddNet(new Net("c", 0));
    nl.RemoveNet(owned);
    EXPECT_EQ(&other, owned->Owner());
    EXPECT_EQ(owned, nl.AddNet(owned));
    EXPECT_EQ(&other, owned->Owner());
}

// A deleted net or net bus leaves every identifier set, even one the usual removal rules
// would keep it in (a bus member, an object that lost its location).
TEST_F(NetlistTest, DeletedObjectsLeaveTheIdentifierSets)
{
    RuntimeVariables::SetInt("db_add_id_vs_netbus_map", 1);
    struct {
        const char *what;
        unsigned use_bus;        // the object in the set is the net bus, else the net
        unsigned net_in_bus;     // the net is a member of the bus
        unsigned drop_location;  // the location is cleared before the deletion
    } rows[] = {
        {"plain net", 0, 0, 0},
        {"net in a bus", 0, 1, 0},
        {"net bus", 1, 0, 0},
        {"net bus without location", 1, 0, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Netlist nl("top", 0);
        NetBus *bus = nl.AddNetBus(new NetBus("w", 1, 0, Loc(1)));
        Net *net = nl.AddNet(new Net("w[1]", Loc(1)));
        if (row.net_in_bus) bus->AddNet(net);
        DesignObj *object = row.use_bus ? static_cast<DesignObj *>(bus) : static_cast<DesignObj *>(net);
        Net *keep = nl.AddNet(new Net("k", Loc(2)));
        ASSERT_EQ(1u, nl.AddIdVsNetBus("w", object));
        ASSERT_EQ(1u, nl.AddIdVsNetBus("w", keep));
        ASSERT_EQ(1u, nl.AddIdVsNetBus("v", object));
        if (row.drop_location) object->SetLinefile(0);
        if (row.use_bus) {
            delete bus;
        } else {
            delete net;
        }
        Set *w = nl.GetIdVsNetBus("w");
        ASSERT_NE(nullptr, w);
        EXPECT_EQ(1u, w->Size());
        EXPECT_EQ(keep, w->GetAt(0));
        EXPECT_EQ(nullptr, nl.GetIdVsNetBus("v"));
    }
}

TEST_F(NetlistTest, DeletingANetlistDeletesItsInstancesElsewhere)
{
    Library *lib = Libset::Global()->AddLibrary(new Library("work", 0));
    Netlist *sub = lib->AddCell(new Cell("sub", 0))->AddNetlist(new Netlist("rtl", 0));
    Port *in = sub->AddPort(new Port("a", DIR_IN, 0));
    Netlist *top1 = lib->AddCell(new Cell("top1", 0))->AddNetlist(new Netlist("rtl", 0));
    Netlist *top2 = lib->AddCell(new Cell("top2", 0))->AddNetlist(new Netlist("rtl", 0));
    Net *n1 = top1->AddNet(new Net("n", 0));
    Net *n2 = top2->AddNet(new Net("n", 0));
    top1->AddInst(new Instance("u1", sub, 0))->Connect(in, n1);
    top1->AddInst(new Instance("u2", sub, 0))->Connect(in, n1);
    top2->AddInst(new Instance("u1", sub, 0))->Connect(in, n2);
    EXPECT_EQ(3u, sub->NumOfRefs());
    EXPECT_EQ(2u, n1->NumOfPortRefs());

    delete sub;
    EXPECT_EQ(0u, top1->NumOfInsts());
    EXPECT_EQ(0u, top2->NumOfInsts());
    EXPECT_EQ(0u, n1->NumOfPortRefs());
    EXPECT_EQ(0u, n2->NumOfPortRefs());
    EXPECT_EQ(nullptr, lib->GetCell("sub")->GetFirstNetlist());
}

// Instances deleted before their netlist leave freed slots among its references; the rest
// still go with it, in whatever order they were made.
TEST_F(NetlistTest, DeletingANetlistAfterSomeOfItsInstances)
{
    Library *lib = Libset::Global()->AddLibrary(new Library("work", 0));
    Netlist *sub = lib->AddCell(new Cell("sub", 0))->AddNetlist(new Netlist("rtl", 0));
    Port *in = sub->AddPort(new Port("a", DIR_IN, 0));
    Netlist *top = lib->AddCell(new Cell("top", 0))->AddNetlist(new Netlist("rtl", 0));
    Net *n = top->AddNet(new Net("n", 0));
    std::vector<Instance *> insts;
    for (int i = 0; i < 1000; i++) {
        const std::string name = "u" + std::to_string(i);
        insts.push_back(top->AddInst(new Instance(name.c_str(), sub, 0)));
        insts.back()->Connect(in, n);
    }
    // Every third from the first, the last one made among them.
    for (size_t i = 0; i < insts.size(); i += 3) delete insts[i];
    EXPECT_EQ(666u, sub->NumOfRefs());
    EXPECT_EQ(666u, top->NumOfInsts());

    delete sub;
    EXPECT_EQ(0u, top->NumOfInsts());
    EXPECT_EQ(0u, n->NumOfPortRefs());
}

TEST_F(NetlistTest, DeletingANetlistWithEverythingInIt)
{
    Netlist *nl = new Netlist("top", 0);
    Netlist::SetPresentDesign(nl);
    PortBus *bus = nl->AddPortBus(new PortBus("d", 1, 0, DIR_IN, 0));
    Port *d1 = nl->AddPort(new Port("d[1]", DIR_IN, 0));
    Port *d0 = nl->AddPort(new Port("d[0]", DIR_IN, 0));
    bus->AddPort(d1);
    bus->AddPort(d0);
    NetBus *net_bus = nl->AddNetBus(new NetBus("w", 1, 0, Loc(1)));
    Net *w1 = nl->AddNet(new Net("w[1]", Loc(1)));
    net_bus->AddNet(w1);
    w1->ConnectPort(d1);
    Net *q = nl->Dff(w1, nl->Pwr(), nullptr, nullptr, 0);
    Fsm *fsm = nl->AddFsm(new Fsm("state", 0));
    fsm->AddStateDff(q->Driver(), "S0");
    nl->AddParam("W", "2", "SIGNED_DEC");
    nl->AddTypeRange("w", new TypeRangeArray(3, 1, 0, nullptr, nullptr));
    q->Merge(w1);
    delete nl;
    EXPECT_EQ(nullptr, Netlist::PresentDesign());
    EXPECT_EQ(0u, PrimDff::Get()->NumOfRefs());
}

TEST_F(NetlistTest, BlackBoxAndLogic)
{
    Netlist nl("top", 0);
    EXPECT_EQ(1u, nl.IsBlackBox());
    EXPECT_EQ(1u, nl.HasNoLogic());
    Net *net = nl.AddNet(new Net("a", 0));
    EXPECT_EQ(0u, nl.IsBlackBox());
    EXPECT_EQ(1u, nl.HasNoLogic());
    net->ConnectPort(nl.AddPort(new Port("i", DIR_IN, 0)));
    net->ConnectPort(nl.AddPort(new Port("o", DIR_OUT, 0)));
    EXPECT_EQ(0u, nl.HasNoLogic());
    Netlist empty("e", 0);
    Netlist::SetPresentDesign(&empty);
    EXPECT_EQ(0u, empty.IsBlackBox());
    EXPECT_EQ(0u, empty.HasNoLogic());
    Netlist::SetPresentDesign(nullptr);
    nl.AddAtt(new Att(" cell_name", "CN"));
    EXPECT_STREQ("CN", nl.CellName());
    EXPECT_EQ(nullptr, empty.CellName());
}

TEST_F(NetlistTest, EffectiveSize)
{
    Netlist nl("top", 0);
    Net *gnd = nl.Gnd();
    Net *a = nl.AddNet(new Net("a", 0));
    Net *b = nl.AddNet(new Net("b", 0));
    struct {
        std::vector<Net *> nets;
        unsigned is_signed;
        unsigned expected;
    } rows[] = {
        {{}, 0, 0},
        {{gnd, gnd, a, b}, 0, 2},
        {{gnd, gnd}, 0, 1},
        {{a, a, a, b}, 1, 2},
        {{a, b}, 1, 2},
        {{a}, 1, 1},
    };
    for (auto &row : rows) {
        Array nets(2);
        for (Net *n : row.nets) nets.InsertLast(n);
        EXPECT_EQ(row.expected, Netlist::EffectiveSize(&nets, row.is_signed)) << row.nets.size();
    }
    EXPECT_EQ(0u, Netlist::EffectiveSize(nullptr, 0));
}

TEST_F(NetlistTest, CollectPortsByPrefix)
{
    Netlist nl("top", 0);
    nl.AddPort(new Port("a.x", DIR_IN, 0));
    nl.AddPort(new Port("A.y", DIR_IN, 0));
    nl.AddPort(new Port("ab", DIR_IN, 0));
    PortBus *bus = nl.AddPortBus(new PortBus("a.v", 1, 0, DIR_IN, 0));
    bus->AddPort(nl.AddPort(new Port("a.v[1]", DIR_IN, 0)));
    bus->AddPort(nl.AddPort(new Port("a.v[0]", DIR_IN, 0)));
    Array out(2);
    EXPECT_EQ(3u, nl.CollectPortsByPrefix("a", '.', &out, 0));
    EXPECT_EQ(3u, out.Size());
    EXPECT_EQ(4u, nl.CollectPortsByPrefix("a", '.', nullptr, 1));
    EXPECT_EQ(2u, nl.CollectPortsByPrefix("a.v", '.', nullptr, 0));
    EXPECT_EQ(0u, nl.CollectPortsByPrefix(nullptr, '.', nullptr, 0));
}

TEST_F(NetlistTest, DeepCopyRedirectsInternalNets)
{
    Netlist src("top", Loc(1));
    src.AddAtt(new Att(" language", "verilog"));
    Port *a = src.AddPort(new Port("a", DIR_IN, 0));
    Port *o = src.AddPort(new Port("o", DIR_OUT, 0));
    Net *na = src.AddNet(new Net("na", 0));
    na->ConnectPort(a);
    Net *out = src.Inv(na, 0);
    out->ConnectPort(o);
    Netlist *copy = src.Copy(nullptr);
    EXPECT_STREQ("top", copy->Name());
    EXPECT_EQ(1u, copy->IsVerilog());
    EXPECT_EQ((std::vector<std::string>{"a", "o"}), Names(copy->GetPorts()));
    Net *copy_na = copy->GetNet("na");
    ASSERT_NE(nullptr, copy_na);
    EXPECT_NE(na, copy_na);
    EXPECT_EQ(copy_na, copy->GetPort("a")->GetNet());
    ASSERT_EQ(1u, copy->NumOfInsts());
    Instance *inv = static_cast<Instance *>(copy->GetInsts()->GetValueAt(0));
    EXPECT_EQ(copy_na, inv->GetInput());
    EXPECT_EQ(copy->GetPort("o")->GetNet(), inv->GetOutput());
    EXPECT_EQ(2u, PrimInv::Get()->NumOfRefs());
    delete copy;
    EXPECT_EQ(1u, PrimInv::Get()->NumOfRefs());
}

} // namespace
