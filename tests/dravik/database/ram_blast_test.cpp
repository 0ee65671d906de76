// RAM blasting: the bit nets and buses it makes, the initial values of the bits, the RAMs it
// refuses (left unchanged), and the function kept: the netlist written before blasting (RAM
// ports inline) and after it are proven equivalent by Yosys.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"
#include "ram_helpers.h"

namespace {

// Walks the net table in its own order and drops the first from entries. Callers pass a net count
// taken before blasting, so the result lists the nets made since, in the order they were made, as
// long as the table keeps insertion order.
std::vector<std::string> NetNames(const Netlist *n, unsigned from)
{
    std::vector<std::string> names;
    MapIterator iter;
    unsigned i = 0;
    NetTableIterator net_iter;
    for (net_iter.First(n->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next(), i++) {
        if (i >= from) names.push_back(static_cast<Net *>(item->Value())->Name());
    }
    return names;
}

// Collects the member names by position, not by index: position 0 is the left end, so a 7 downto 0
// bus starts with the name of bit 7. A position without a net gives "-" to keep the later names
// aligned.
std::vector<std::string> BusMembers(const NetBus *bus)
{
    std::vector<std::string> names;
    for (unsigned p = 0; p < bus->Size(); p++) {
        const Net *net = bus->GetNetAt(p);
        names.push_back(net ? net->Name() : "-");
    }
    return names;
}


using RamBlastTest = DatabaseTest;

// ---- Bit nets and buses ----

TEST_F(RamBlastTest, BitNetsAndBusesFollowTheType)
{
    // The rows share a shape of 4 words by 8 bits, so one set of size checks fits them all. In the
    // -2..1 row the first nets still belong to word 0, not to word -2.
    struct Row {
        const char *name;
        int left, right;          // word index range
        const char *format;       // db_array_naming_style
        std::vector<std::string> first_nets;  // the first bit nets made
        std::vector<std::string> bus0;        // members of the first bus made, left to right
        std::string bus_name;
        int bus_left, bus_right;
    } rows[] = {
        {"0..3 x 7..0", 0, 3, nullptr, {"m[0][0]", "m[0][1]", "m[0][2]"},
         {"m[0][7]", "m[0][6]", "m[0][5]", "m[0][4]", "m[0][3]", "m[0][2]", "m[0][1]", "m[0][0]"}, "m[0]", 7, 0},
        {"underscore style", 0, 3, "%s_%d", {"m_0_0", "m_0_1", "m_0_2"},
         {"m_0_7", "m_0_6", "m_0_5", "m_0_4", "m_0_3", "m_0_2", "m_0_1", "m_0_0"}, "m_0", 7, 0},
        {"-2..1", -2, 1, nullptr, {"m[0][0]", "m[0][1]"},
         {"m[0][7]", "m[0][6]", "m[0][5]", "m[0][4]", "m[0][3]", "m[0][2]", "m[0][1]", "m[0][0]"}, "m[0]", 7, 0},
    };
    for (const Row &row : rows) {
        // Both resets run per row: the rows reuse the module name t, and a naming style set for
        // one row would otherwise still hold in the next.
        Libset::Reset();
        RuntimeVariables::Reset();
        if (row.format) RuntimeVariables::SetString("db_array_naming_style", row.format);
        RamCase rc("t", Words(row.left, row.right, 7, 0));
        // The arguments are clocked, process, blocking, address bits and data bits. Two address
        // bits reach the 4 words and 8 data bits fill one of them.
        rc.Write(1, "p1", 0, 2, 8);
        // Counts the RAM net too. Blasting removes that net, which moves the entries after it down
        // by one, so the first new net sits at position before - 1.
        unsigned before = rc.Top()->NumOfNets();
        ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u) << row.name;
        std::vector<std::string> made = NetNames(rc.Top(), before - 1);  // the RAM net itself went
        // 4 words of 8 bits give 32 nets. This is an assertion that stops the test because the
        // loop below indexes made without a bounds check.
        ASSERT_GE(made.size(), 32u) << row.name;
        for (unsigned i = 0; i < row.first_nets.size(); i++) EXPECT_EQ(made[i], row.first_nets[i]) << row.name;
        NetBus *bus = rc.Top()->GetNetBus(row.bus_name.c_str());
        ASSERT_NE(bus, nullptr) << row.name;
        EXPECT_EQ(bus->LeftIndex(), row.bus_left);
        EXPECT_EQ(bus->RightIndex(), row.bus_right);
        EXPECT_EQ(BusMembers(bus), row.bus0) << row.name;
        // The RAM's name must be free again and no net may be left under the second name either;
        // the bits and buses replace the RAM completely.
        EXPECT_EQ(rc.Top()->GetNet("m"), nullptr);
        EXPECT_EQ(rc.Top()->GetNet("m_original_ramnet"), nullptr);
    }
}

TEST_F(RamBlastTest, NegativeBoundsOrderNonNegativeIndicesFirst)
{
    // Runs the same 4 bits with the range -2 to 1 and then 1 downto -2. The creation order of the
    // nets must not change, while the order of the bus members must follow the range.
    for (int descending = 0; descending < 2; descending++) {
        Libset::Reset();
        // Words of single bits: the bus over the RAM runs over the word level.
        TypeRange *type = new TypeRangeArray(3, descending ? 1 : -2, descending ? -2 : 1, nullptr, nullptr);
        RamCase rc("t", type);
        rc.Write(1, "p1", 0, 2, 1);
        unsigned before = rc.Top()->NumOfNets();
        ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
        std::vector<std::string> made = NetNames(rc.Top(), before - 1);
        ASSERT_GE(made.size(), 4u);
        // This is the order of a 2-bit two's complement address: codes 00 and 01 are 0 and 1,
        // codes 10 and 11 are -2 and -1. The net at position i is thus the one that address code i
        // selects.
        EXPECT_EQ(std::vector<std::string>(made.begin(), made.begin() + 4),
                  (std::vector<std::string>{"m[0]", "m[1]", "m[-2]", "m[-1]"}));
        NetBus *bus = rc.Top()->GetNetBus("m");
        ASSERT_NE(bus, nullptr);
        EXPECT_EQ(bus->LeftIndex(), descending ? 1 : -2);
        EXPECT_EQ(BusMembers(bus), descending ? (std::vector<std::string>{"m[1]", "m[0]", "m[-1]", "m[-2]"})
                                              : (std::vector<std::string>{"m[-2]", "m[-1]", "m[0]", "m[1]"}));
    }
}

TEST_F(RamBlastTest, TwoClockedWritesOfOneProcessFeedAPrioritySelector)
{
    // Must be set before blasting, since the second half of the test shows that with 0 the same
    // RAM yields no selectors.
    RuntimeVariables::SetInt("db_support_prio_selectors", 1);
    RamCase rc("t", Words(0, 3, 3, 0));
    Instance *first = rc.Write(1, "p1", 0, 2, 4);
    Instance *second = rc.Write(1, "p1", 0, 2, 4);
    // The enables are read from the ports before blasting; the port instances themselves are not
    // used again after it.
    Net *first_enable = first->GetControl(), *second_enable = second->GetControl();
    ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
    Netlist *t = rc.Top();
    // One selector per bit: 4 words of 4 bits make 16.
    EXPECT_EQ(CountOfType(t, OPER_PRIO_SELECTOR), 16u);
    // The selector of bit m[2][1]: its default is the bit, the later write's select first.
    Net *bit = t->GetNet("m[2][1]");
    ASSERT_NE(bit, nullptr);
    Instance *reg = bit->Driver();
    ASSERT_NE(reg, nullptr);
    // Follows the logic backwards from the bit: its driver is the register, and the register's
    // data input is driven by the selector.
    Instance *prio = reg->GetInput()->Driver();
    ASSERT_NE(prio, nullptr);
    ASSERT_EQ(prio->Type(), (unsigned)OPER_PRIO_SELECTOR);
    // With no select active the selector passes the register's own output back, so a word that is
    // not addressed, or not enabled, holds its value.
    EXPECT_EQ(prio->GetCinNet(), bit);
    Netlist *view = prio->View();
    // Each select is a decoder output of its write's enable; the data follow them.
    Instance *sel0 = prio->GetNet(view->GetInput1Bit(0))->Driver();
    Instance *sel1 = prio->GetNet(view->GetInput1Bit(1))->Driver();
    ASSERT_TRUE(sel0 && sel1);
    // Select 0 belongs to the second write. When both writes hit the same word in one clock, the
    // later assignment of the process must win, so it needs the first place.
    EXPECT_EQ(sel0->GetControl(), second_enable);
    EXPECT_EQ(sel1->GetControl(), first_enable);
    // Data input i must pair with select i: wd1_1 is bit 1 of the second write's data, and wd0_1
    // is bit 1 of the first write's.
    EXPECT_EQ(prio->GetNet(view->GetInput2Bit(0)), t->GetNet("wd1_1"));
    EXPECT_EQ(prio->GetNet(view->GetInput2Bit(1)), t->GetNet("wd0_1"));
    // Without priority selectors they are flattened into gates.
    RuntimeVariables::SetInt("db_support_prio_selectors", 0);
    // A fresh library allows a second module t. The variable set just above must survive this
    // reset, and nothing found in the first netlist is used from here on.
    Libset::Reset();
    RamCase again("t", Words(0, 3, 3, 0));
    again.Write(1, "p1", 0, 2, 4);
    again.Write(1, "p1", 0, 2, 4);
    ASSERT_EQ(again.Ram()->BlastRamNet(), 1u);
    EXPECT_EQ(CountOfType(again.Top(), OPER_PRIO_SELECTOR), 0u);
}

TEST_F(RamBlastTest, NoWritePortDrivesTheBitsByTheirInitialValue)
{
    // A single word needs no address, hence the 0 address bits of the read port below. With no
    // write port there is no register, so a bit can only get a constant.
    RamCase rc("t", Words(0, 0, 3, 0));
    // Four characters follow the b, the leftmost for bit 3. The table below expects 1, 0 and x to
    // give power, ground and PRIM_X, and the bit in the last place to give PRIM_Z.
    rc.Ram()->SetInitialValue(Strings::dup("4'b10x_"));
    rc.Read("p1", 0, 4);
    // Drops whatever building the RAM recorded, so that the list compared below holds only the
    // messages of the blasting itself.
    ClearMessages();
    ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
    EXPECT_EQ(Ids(), std::vector<std::string>{"VDB-1038"});
    ASSERT_FALSE(RecordedMessages().empty());
    EXPECT_EQ(RecordedMessages()[0].text, "RAM 'm' has no write-port");
    struct Row {
        const char *bit;
        unsigned constant;
    } rows[] = {{"m[0][3]", PRIM_PWR}, {"m[0][2]", PRIM_GND}, {"m[0][1]", PRIM_X}, {"m[0][0]", PRIM_Z}};
    for (const Row &row : rows) {
        Net *bit = rc.Top()->GetNet(row.bit);
        ASSERT_NE(bit, nullptr) << row.bit;
        // The constant does not drive the bit directly: a buffer stands between them, so the check
        // goes bit, buffer, constant.
        Instance *buf = bit->Driver();
        ASSERT_TRUE(buf && buf->Type() == PRIM_BUF) << row.bit;
        Instance *source = buf->GetInput()->Driver();
        ASSERT_NE(source, nullptr) << row.bit;
        EXPECT_EQ(source->Type(), row.constant) << row.bit;
    }
}

// ---- Refusals ----

// The state a refusal must leave: the RAM net under its name with its references, the
// instances and nets of the netlist.
struct Shape {
    unsigned nets, insts, refs;
    bool operator==(const Shape &o) const { return nets == o.nets && insts == o.insts && refs == o.refs; }
};

// Takes a snapshot by counts. If no net is called m any more, refs becomes 1000, a number these
// small netlists do not reach, so a RAM that was lost or renamed also shows up as a difference.
Shape ShapeOf(RamCase &rc)
{
    Net *ram = rc.Top()->GetNet("m");
    return {rc.Top()->NumOfNets(), rc.Top()->NumOfInsts(), ram ? ram->NumOfPortRefs() : 1000u};
}

TEST_F(RamBlastTest, RefusedRamsStayAsTheyWere)
{
    // An empty id list means the RAM is refused without any message, and an empty text skips the
    // comparison of the message. The row names also steer the setup in the loop, so renaming a row
    // means changing the matching condition.
    struct Row {
        const char *name;
        std::vector<std::string> ids;
        std::string text;
    } rows[] = {
        {"2**31 bits", {"VDB-1054"}, "ram 'm' with size larger than 2**31 bits is not supported for blasting"},
        {"2**31-1 bits without a type", {}, ""},
        {"two clocks", {"VDB-1058"}, "RAM 'm' is driven from mixed clocked regions; not supported for blasting"},
        {"a buffer drives the RAM", {"VDB-1022"}, "unexpected driver found on RAM net; expected a write-port"},
        {"a buffer reads the RAM", {"VDB-1024"}, "unexpected sink found on RAM net; expected a read-port"},
        {"partial variable address", {"VDB-1052"},
         "partial non-constant address in write-port is not yet supported for blasting"},
        {"no type", {}, ""},
        // A naming style that does not take a name and an index cannot name the bits.
        {"bad naming style", {}, ""},
    };
    for (const Row &row : rows) {
        Libset::Reset();
        std::string name = row.name;
        TypeRange *type = Words(0, 3, 3, 0);
        uint64_t bits = 0;
        // The two sizes sit on both sides of the limit: 2**31 reports VDB-1054, while 2**31 - 1
        // gets past the size check and is refused silently, just like the row without a type.
        if (name == "2**31 bits") bits = (uint64_t)1 << 31;
        if (name == "2**31-1 bits without a type") bits = ((uint64_t)1 << 31) - 1;
        RamCase rc("t", type, bits);
        // The rows with an explicit size lose their type as well, because the 16-bit type would
        // contradict it.
        if (bits || name == "no type") rc.Ram()->SetTypeRange(nullptr);
        // The loop itself does not reset the runtime variables, so this row stands last and its
        // style cannot reach another row.
        if (name == "bad naming style") RuntimeVariables::SetString("db_array_naming_style", "%d_%s");
        rc.Write(1, "p1", 0, 2, 4);
        rc.Read("p1", 2, 4);
        if (name == "two clocks") {
            Instance *w = rc.Write(1, "p2", 0, 2, 4);
            // Moves the second write from its clock to clk2. Its process differs as well, but two
            // processes alone are accepted; it is the second clock that causes the refusal.
            w->Disconnect(w->View()->GetClock());
            w->Connect(w->View()->GetClock(), rc.Input("clk2"));
        } else if (name == "a buffer drives the RAM" || name == "a buffer reads the RAM") {
            Instance *buf = rc.Top()->AddInst(new Instance("b", PrimBuf::Get(), 0));
            unsigned drives = name == "a buffer drives the RAM";
            // Connects only one side of the buffer to the RAM net: the output makes an extra
            // driver, the input an extra reader. Neither is a RAM port, which is what the two
            // messages complain about.
            buf->Connect(drives ? PrimBuf::Get()->GetOutput() : PrimBuf::Get()->GetInput(), rc.Ram());
        } else if (name == "partial variable address") {
            // Words of 4 elements of 2 bits: the address covers the word and one element bit.
            Libset::Reset();
            // Builds its own RAM in place of rc, so this branch repeats the checks and leaves the
            // iteration with continue. The write has 3 address bits, 2 for the word and 1 for the
            // element, and 4 data bits for two elements. The element bit is a variable here; with
            // a constant in that place blasting works, as the partial write rows further down
            // show.
            RamCase wide("t", new TypeRangeArray(3, 0, 3, nullptr, Words(0, 3, 1, 0)));
            wide.Write(1, "p1", 0, 3, 4);
            wide.Read("p1", 2, 8);
            Shape shape = ShapeOf(wide);
            ClearMessages();
            EXPECT_EQ(wide.Ram()->BlastRamNet(), 0u) << row.name;
            EXPECT_EQ(Ids(), row.ids) << row.name;
            EXPECT_TRUE(ShapeOf(wide) == shape) << row.name;
            continue;
        }
        // Taken after the last change to the netlist, so a difference can only come from the
        // refused call.
        Shape shape = ShapeOf(rc);
        ClearMessages();
        EXPECT_EQ(rc.Ram()->BlastRamNet(), 0u) << row.name;
        EXPECT_EQ(Ids(), row.ids) << row.name;
        if (!row.text.empty() && !RecordedMessages().empty()) {
            EXPECT_EQ(RecordedMessages()[0].text, row.text);
        }
        EXPECT_TRUE(ShapeOf(rc) == shape) << row.name;
    }
}

// Calls the two port functions directly, without BlastRamNet around them, to reach the checks they
// make on their own connection to the RAM.
TEST_F(RamBlastTest, PortsBlastedAloneReportMiswiring)
{
    RamCase rc("t", Words(0, 3, 3, 0));
    Instance *w = rc.Write(1, "p1", 0, 2, 4);
    Instance *r = rc.Read("p1", 2, 4);
    Net *plain = rc.Top()->AddNet(new Net("plain", 0));
    // A write port reaches its RAM through its output and a read port through its Cin. Both are
    // moved to an ordinary net, so neither port finds a RAM there.
    w->Disconnect(w->View()->GetOutput());
    w->Connect(w->View()->GetOutput(), plain);
    r->Disconnect(r->View()->GetCin());
    r->Connect(r->View()->GetCin(), plain);
    Map data(NUMBER_HASH), enable(NUMBER_HASH);
    ClearMessages();
    EXPECT_EQ(w->BlastWritePort(&data, &enable, nullptr), 0u);
    Array bits;
    r->BlastReadPort(&bits, nullptr, nullptr, nullptr);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"VDB-1023", "VDB-1025"}));
    // The failed write port must not have stored anything in the map its caller passed in.
    EXPECT_EQ(data.Size(), 0u);
}

// Two different clocks are refused with VDB-1058, but one clocked and one unclocked write in
// separate processes are not: the RAM is blasted and VDB-1040 is the only message.
TEST_F(RamBlastTest, MixedClockedAndUnclockedWritesOfTwoProcessesOnlyWarn)
{
    RamCase rc("t", Words(0, 3, 3, 0));
    rc.Write(1, "p1", 0, 2, 4);
    rc.Write(0, "p2", 0, 2, 4);
    ClearMessages();
    EXPECT_EQ(rc.Ram()->BlastRamNet(), 1u);
    EXPECT_EQ(Ids(), std::vector<std::string>{"VDB-1040"});
}

// ---- Initial values ----

TEST_F(RamBlastTest, InitialValuesOfTheBits)
{
    // 32 characters, each a different pattern: position p holds '1' when p is in the set.
    std::string bits32(32, '0');
    // For words 0 to 3, position p belongs to word p / 8 and bit 7 - p % 8. So 0 is m[0][7], 7 is
    // m[0][0], 8 and 9 are m[1][7] and m[1][6], and 31 is m[3][0].
    for (unsigned p : {0u, 8u, 9u, 31u}) bits32[p] = '1';
    bits32[7] = 'x';
    std::string underscored;
    // Adds an underscore after every fourth digit, which makes 40 characters for 32 bits. The row
    // that uses it expects the same bits as before, so underscores must not count as positions.
    for (unsigned i = 0; i < 32; i++) underscored += std::string(1, bits32[i]) + (i % 4 == 3 ? "_" : "");
    struct Row {
        const char *name;
        int word_left, word_right;
        std::string value;
        // The character '0' is a known zero, while the number 0 means that no initial value was
        // set. The rows with a malformed or too short text expect the latter for the bits they
        // list: such a text sets nothing rather than a part.
        std::vector<std::pair<std::string, char>> expect;  // bit net, value
    } rows[] = {
        {"'b", 0, 3, "'b" + bits32, {{"m[0][7]", '1'}, {"m[0][0]", 'x'}, {"m[1][7]", '1'}, {"m[1][6]", '1'}, {"m[3][0]", '1'}, {"m[2][3]", '0'}}},
        {"word level 3 downto 0", 3, 0, "'b" + bits32, {{"m[3][7]", '1'}, {"m[3][0]", 'x'}, {"m[2][7]", '1'}, {"m[0][0]", '1'}}},
        {"quoted with underscores", 0, 3, "\"" + underscored + "\"", {{"m[0][7]", '1'}, {"m[0][0]", 'x'}, {"m[1][6]", '1'}, {"m[3][0]", '1'}}},
        {"32'b prefix", 0, 3, "32'b" + bits32, {{"m[0][7]", '1'}, {"m[0][0]", 'x'}, {"m[3][0]", '1'}}},
        {"no apostrophe or quote", 0, 3, bits32, {{"m[0][7]", 0}, {"m[0][0]", 0}, {"m[3][0]", 0}}},
        {"too short", 0, 3, "'b" + bits32.substr(1), {{"m[0][7]", 0}, {"m[3][0]", 0}}},
        // Words -2..1 in the order of the text: word -2 first.
        {"words -2 to 1", -2, 1, "'b" + bits32, {{"m[-2][7]", '1'}, {"m[-2][0]", 'x'}, {"m[-1][7]", '1'}, {"m[1][0]", '1'}, {"m[0][7]", '0'}}},
    };
    for (const Row &row : rows) {
        Libset::Reset();
        RamCase rc("t", Words(row.word_left, row.word_right, 7, 0));
        rc.Ram()->SetInitialValue(Strings::dup(row.value.c_str()));
        rc.Write(1, "p1", 0, 2, 8);
        ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u) << row.name;
        for (auto &e : row.expect) {
            Net *net = rc.Top()->GetNet(e.first.c_str());
            ASSERT_NE(net, nullptr) << row.name << " " << e.first;
            EXPECT_EQ(net->InitValue(), e.second) << row.name << " " << e.first;
        }
    }
}

TEST_F(RamBlastTest, InitialValuesOfStructWordsAreLeftUnset)
{
    // The walk runs over array levels; a type with a struct level cannot be walked that
    // way: no bit gets a value (and nothing fails).
    Map *members = new Map(STRING_HASH, 2);
    members->Insert(Strings::dup("hi"), new TypeRangeArray(3, 1, 0, nullptr, nullptr));
    members->Insert(Strings::dup("lo"), new TypeRangeArray(3, 1, 0, nullptr, nullptr));
    TypeRange *word = new TypeRangeStruct(members, TYPE_RANGE_STRUCT, 3, "w_t");
    RamCase rc("t", new TypeRangeArray(3, 0, 1, nullptr, word));
    rc.Ram()->SetInitialValue(Strings::dup("'b11111111"));
    rc.Write(1, "p1", 0, 1, 4);
    ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
    Net *bit = rc.Top()->GetNet("m[0].hi[1]");
    ASSERT_NE(bit, nullptr);
    EXPECT_EQ(bit->InitValue(), 0);
}

// Only the walk over the type is tested, so SetBlastedNetInitValues is called directly with two
// hand-made nets instead of blasting a RAM with 300 indices in its names.
TEST_F(RamBlastTest, InitialValuesOfATypeDeeperThan256Levels)
{
    // 300 levels of one index each, then a word of 2 bits.
    TypeRange *type = new TypeRangeArray(3, 1, 0, nullptr, nullptr);
    // Wraps the type from the inside out, so the 2-bit range stays innermost. The one-index levels
    // add depth but no bits, and the RAM remains 2 bits in size.
    for (unsigned i = 0; i < 300; i++) type = new TypeRangeArray(3, 0, 0, nullptr, type);
    Netlist *n = NewUserNetlist("t");
    RamNet *ram = static_cast<RamNet *>(n->AddNet(new RamNet("m", 2, 0)));
    ram->SetTypeRange(type);
    ram->SetInitialValue(Strings::dup("'b1x"));
    Net *low = n->AddNet(new Net("low", 0)), *high = n->AddNet(new Net("high", 0));
    Array nets;
    // The array starts with the lowest bit, whereas the text starts with the left one. The '1' of
    // 1x therefore goes to high, the last entry, and the x to low.
    nets.InsertLast(low);
    nets.InsertLast(high);
    ram->SetBlastedNetInitValues(&nets);
    EXPECT_EQ(high->InitValue(), '1');
    EXPECT_EQ(low->InitValue(), 'x');
}

// ---- The function kept ----

struct ProofRow {
    // A row holds functions instead of objects: the type and the ports are made only when Prove
    // reaches the row, for the RamCase of that row.
    std::string name;
    std::function<void(RamCase &)> build;
    std::function<TypeRange *()> type;
    unsigned steps = 4;
};

// Blasting changes the netlist in place, so the file with the RAM ports has to be written before
// it and the other one after it. The rows are only collected in the loop; one proof run at the end
// covers them. A failed assertion leaves this function early, and then no proof runs.
void Prove(const std::vector<ProofRow> &rows)
{
    RamProofs proofs;
    for (const ProofRow &row : rows) {
        RamCase rc(proofs.Next().c_str(), row.type());
        row.build(rc);
        ASSERT_TRUE(proofs.Write(rc.Top(), 0)) << row.name;
        ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u) << row.name;
        ASSERT_TRUE(proofs.Write(rc.Top(), 1)) << row.name;
        proofs.Add(row.name, row.steps);
    }
    std::string log;
    EXPECT_TRUE(proofs.Prove(&log)) << log;
}

TEST_F(RamBlastTest, BlastingKeepsTheFunction)
{
    // The bounds are captured by value because the inner function is called long after this one
    // has returned.
    auto words = [](int l, int r, int wl, int wr) { return [=]() { return Words(l, r, wl, wr); }; };
    std::vector<ProofRow> rows = {
        {"16x8, one clocked write, two reads", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 4, 8);
             rc.Read("p2", 4, 8);
             rc.Read("p3", 4, 8);
         }, words(0, 15, 7, 0)},
        {"two clocked writes of one process", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 4);
             rc.Write(1, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(0, 3, 3, 0)},
        {"writes of two processes", [](RamCase &rc) {
             // The second process writes only while the first does not.
             Net *we0 = rc.Input("e0"), *we1 = rc.Input("e1");
             rc.Write(1, "p1", 0, 2, 4, nullptr, we0);
             // The order in which two processes write in the same clock is not defined, so
             // overlapping writes would have no single result to prove. The second enable becomes
             // e1 and not e0.
             rc.Write(1, "p2", 0, 2, 4, nullptr, rc.Top()->And(we1, rc.Top()->Inv(we0, 0), 0));
             rc.Read("p3", 2, 4);
         }, words(0, 3, 3, 0)},
        {"unclocked writes only", [](RamCase &rc) {
             rc.Write(0, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(0, 3, 3, 0)},
        {"clocked and unclocked", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 4);
             rc.Write(0, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(0, 3, 3, 0)},
        {"a blocking write before a read", [](RamCase &rc) {
             // The read in p1 comes after a blocking write of the same process and must see the
             // new data at once; the read in p2 belongs to another process. Both views of the
             // memory have to survive blasting.
             rc.Write(1, "p1", 1, 2, 4);
             rc.Read("p1", 2, 4);
             rc.Read("p2", 2, 4);
         }, words(0, 3, 3, 0)},
        {"bounds -2 to 1", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(-2, 1, 3, 0)},
        {"word level -2 to 1", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(0, 3, -2, 1)},
        {"word level 2 downto -1", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(0, 3, 2, -1)},
        {"ascending words", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 4);
             rc.Read("p2", 2, 4);
         }, words(3, 0, 0, 3)},
        {"partial write with a constant element prefix", [](RamCase &rc) {
             // Words of 4 elements of 2 bits; the second write's address is the word and the
             // high element bit, constant 1: it writes elements 2 and 3. (The whole-word write
             // gives every bit a driver: a bit that no write reaches would be left undriven.)
             rc.Write(1, "p1", 0, 2, 8);
             // The address array runs from the most significant bit down: two word bits, then the
             // constant for the element. The constant must be appended last, or it would select a
             // word instead.
             Array *wa = AddBusPorts(rc.Top(), "pa", 2, DIR_IN);
             wa->InsertLast(rc.Top()->Pwr());
             // 3 address bits leave one of the two element bits open, so the data cover two
             // elements of 2 bits, which is 4 bits.
             rc.Write(1, "p1", 0, 3, 4, nullptr, nullptr, wa);
             // The array still belongs to the caller after Write and is deleted here.
             delete wa;
             rc.Read("p2", 2, 8);
         }, []() { return new TypeRangeArray(3, 3, 0, nullptr, Words(3, 0, 1, 0)); }},
    };
    Prove(rows);
}

// Ascending levels with a partial write, against hand-written RTL of the same memory: word
// a at bits (3-a)*8, element e of a word at (3-e)*2, so elements 2 and 3 are its low bits.
TEST_F(RamBlastTest, AscendingPartialWriteAgainstRtl)
{
    // The port names are fixed by the order of the calls below: writes and reads share one
    // counter, so the two writes get 0 and 1 and the read gets 2. Reordering the calls breaks the
    // match with this text.
    const char *gold = R"(module ram_asc (clk, we0, wa0, wd0, pa, we1, wd1, ra2, q2);
input clk, we0, we1;
input [1:0] wa0, pa, ra2;
input [7:0] wd0;
input [3:0] wd1;
output [7:0] q2;
reg [31:0] m;
always @(posedge clk) begin
  if (we0) m[(3-wa0)*8 +: 8] <= wd0;
  if (we1) m[(3-pa)*8 +: 4] <= wd1;
end
assign q2 = m[(3-ra2)*8 +: 8];
endmodule
)";
    ToolDir dir;
    // With ascending elements, element 2 starts at bit 2 of its word and element 3 at bit 0. The
    // partial write therefore covers bits 0 to 3, the 4-bit part select at (3-pa)*8 in the text
    // above.
    RamCase rc("ram_asc", new TypeRangeArray(3, 0, 3, nullptr, Words(0, 3, 1, 0)));
    rc.Write(1, "p1", 0, 2, 8);
    Array *pa = AddBusPorts(rc.Top(), "pa", 2, DIR_IN);
    pa->InsertLast(rc.Top()->Pwr());
    rc.Write(1, "p1", 0, 3, 4, nullptr, nullptr, pa);
    delete pa;
    rc.Read("p2", 2, 8);
    ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
    std::string gold_path = dir.File("gold.v"), gate = dir.File("gate.v"), log;
    ASSERT_TRUE(WriteFile(gold_path, gold));
    ASSERT_TRUE(WriteVerilog(rc.Top(), gate, 1));
    EXPECT_TRUE(ProveEquivalent(dir, {{"ascending partial", gold_path, gate, "ram_asc", 4}}, &log)) << log;
}

// A partial write (the word address and a constant prefix of the element index) into
// words of elements, proven against hand-written RTL: after a whole-word write, written
// with the RAM ports as statements and written after blasting; alone (the memory's only
// write port), written as an instance of the port's cell with its body.
struct PartialWriteRow {
    // The rows are filled by position. For example 0, 1, 2, 2, 1, 1 means descending words,
    // ascending elements of 2 bits, 4 elements per word, and 1 prefix bit of value 1, hence
    // elements 2 and 3.
    std::string name;
    unsigned words_up, elements_up;  // ascending word / element ranges
    unsigned element_bits;           // E
    unsigned index_bits;             // elements per word: 1 << index_bits
    // prefix_bits must not exceed index_bits, since their unsigned difference is used as a shift
    // count, and prefix must fit in prefix_bits.
    unsigned prefix_bits, prefix;    // constant low address bits and their value
};

// Gold RTL of the row: word a at (3-a)*W (ascending) or a*W, element e of a word at
// (C-1-e)*E (ascending) or e*E; the partial write covers elements prefix*k .. prefix*k+k-1.
// The ports are named as RamCase names them: with the whole-word write first or without it.
std::string PartialWriteGold(const std::string &top, const PartialWriteRow &r, bool whole_word_write)
{
    unsigned count = 1u << r.index_bits, word = count * r.element_bits;
    // k is the number of elements written and first the lowest of them. For 8 elements of 2 bits
    // with the 2-bit prefix 1, k is 2 and first is 2. Ascending elements count from the top, so
    // low is (8 - 2 - 2) * 2 = 8; descending it would be 2 * 2 = 4.
    unsigned k = 1u << (r.index_bits - r.prefix_bits), first = r.prefix * k;
    unsigned low = r.elements_up ? (count - first - k) * r.element_bits : first * r.element_bits;
    // Gives the bit position of a word, for example (3-wa0)*8. The unsized numbers make Verilog
    // compute it in at least 32 bits, so the product is not cut to the 2 bits of the address.
    auto at = [&](const std::string &a) { return std::string(r.words_up ? "(3-" : "(") + a + ")*" + std::to_string(word); };
    std::string w = std::to_string(word), part = std::to_string(k * r.element_bits);
    std::string we = whole_word_write ? "we1" : "we0", wd = whole_word_write ? "wd1" : "wd0";
    std::string ra = whole_word_write ? "ra2" : "ra1", q = whole_word_write ? "q2" : "q1";
    std::string text = "module " + top + " (clk, " + (whole_word_write ? "we0, wa0, wd0, " : "") + "pa, " + we +
                       ", " + wd + ", " + ra + ", " + q + ");\ninput clk, " + we + ";\ninput [1:0] pa, " + ra +
                       ";\ninput [" + part + "-1:0] " + wd + ";\noutput [" + w + "-1:0] " + q + ";\n";
    if (whole_word_write) text += "input we0;\ninput [1:0] wa0;\ninput [" + w + "-1:0] wd0;\n";
    text += "reg [4*" + w + "-1:0] m;\nalways @(posedge clk) begin\n";
    if (whole_word_write) text += "  if (we0) m[" + at("wa0") + " +: " + w + "] <= wd0;\n";
    // Stands after the whole-word write in the same block, so on a common address the partial
    // write wins for its own bits, as it does for the ports, which are added in that order.
    text += "  if (" + we + ") m[" + at("pa") + "+" + std::to_string(low) + " +: " + part + "] <= " + wd + ";\n";
    return text + "end\nassign " + q + " = m[" + at(ra) + " +: " + w + "];\nendmodule\n";
}

// The row's memory with its partial write (and a whole-word write before it).
void BuildPartialWrite(RamCase &rc, const PartialWriteRow &r, bool whole_word_write)
{
    unsigned count = 1u << r.index_bits;
    if (whole_word_write) rc.Write(1, "p1", 0, 2, count * r.element_bits);
    Array *pa = AddBusPorts(rc.Top(), "pa", 2, DIR_IN);
    // Appends the prefix with its highest bit first, behind the word address. A 2-bit prefix of 1
    // becomes ground, then power.
    for (unsigned b = r.prefix_bits; b-- > 0;) pa->InsertLast((r.prefix >> b) & 1 ? rc.Top()->Pwr() : rc.Top()->Gnd());
    // The data width has to equal the part width in the gold text: 8 elements with 2 prefix bits
    // of 2-bit elements give (8 >> 2) * 2 = 4.
    rc.Write(1, "p1", 0, 2 + r.prefix_bits, (count >> r.prefix_bits) * r.element_bits, nullptr, nullptr, pa);
    delete pa;
    rc.Read("p2", 2, count * r.element_bits);
}

// The RAM has 4 words in all rows. The 2-bit addresses and the constant 3 in the gold text depend
// on that number.
TypeRange *PartialWriteType(const PartialWriteRow &r)
{
    int count = 1 << r.index_bits, bits = (int)r.element_bits;
    TypeRange *elements = r.elements_up ? Words(0, count - 1, bits - 1, 0) : Words(count - 1, 0, bits - 1, 0);
    return new TypeRangeArray(3, r.words_up ? 0 : 3, r.words_up ? 3 : 0, nullptr, elements);
}

// The rows proven in one Yosys run; the table is split over several tests so that the runs
// go in parallel.
static void ProvePartialWrites(const std::vector<PartialWriteRow> &rows)
{
    ToolDir dir;
    std::vector<EquivCase> cases;
    for (size_t i = 0; i < rows.size(); i++) {
        const PartialWriteRow &r = rows[i];
        // The gold module and the module to be compared are looked up under one name, so these
        // names go both into the gold text and into the RamCase.
        std::string top = std::string("ram_") + std::to_string(i), alone = top + "_alone";
        std::string gold = dir.File(top + "_gold.v"), ports = dir.File(top + "_ports.v"),
                    blasted = dir.File(top + "_blasted.v"), alone_gold = dir.File(alone + "_gold.v"),
                    cell = dir.File(alone + "_cell.v");
        ASSERT_TRUE(WriteFile(gold, PartialWriteGold(top, r, true))) << r.name;
        ASSERT_TRUE(WriteFile(alone_gold, PartialWriteGold(alone, r, false))) << r.name;
        {
            // This block gives the lone RAM a scope of its own, so its RamCase is gone before the
            // next reset clears the library for the second one.
            Libset::Reset();
            RuntimeVariables::Reset();
            RamCase rc(alone.c_str(), PartialWriteType(r));
            BuildPartialWrite(rc, r, false);
            ASSERT_TRUE(WriteVerilog(rc.Top(), cell, 1)) << r.name;
            // Makes sure that the write port was really written as a cell. Without this check the
            // case could end up proving inline statements a second time.
            ASSERT_NE(ReadFile(cell).find("ClockedWritePort_"), std::string::npos) << r.name;
        }
        Libset::Reset();
        RuntimeVariables::Reset();
        // Switches the writer to RAM ports as statements. It comes after the resets and after the
        // lone RAM, which has to be written without it.
        InlinePorts();
        RamCase rc(top.c_str(), PartialWriteType(r));
        BuildPartialWrite(rc, r, true);
        ASSERT_TRUE(WriteVerilog(rc.Top(), ports, 1)) << r.name;
        // The ports file is already written at this point; from here on the same netlist holds the
        // bits instead of the RAM.
        ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u) << r.name;
        ASSERT_TRUE(WriteVerilog(rc.Top(), blasted, 1)) << r.name;
        cases.push_back({r.name + ", port cell", alone_gold, cell, alone, 4});
        cases.push_back({r.name + ", port statements", gold, ports, top, 4});
        cases.push_back({r.name + ", blasted", gold, blasted, top, 4});
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, cases, &log)) << log;
}

TEST_F(RamBlastTest, PartialWritesAgainstRtlTwoBitElements)
{
    // These rows cross the direction of the words with that of the elements, because the two
    // choose their offsets independently: one by the word term, the other by low.
    ProvePartialWrites({
        {"ascending, elements 2 and 3 of 2 bits", 1, 1, 2, 2, 1, 1},
        {"ascending, elements 0 and 1 of 2 bits", 1, 1, 2, 2, 1, 0},
        {"ascending elements in descending words", 0, 1, 2, 2, 1, 1},
        {"descending elements in ascending words", 1, 0, 2, 2, 1, 1},
    });
}

TEST_F(RamBlastTest, PartialWritesAgainstRtlDescending)
{
    // The 3-bit rows fix both element bits, so exactly one element is written. Element 1
    // descending and element 2 ascending both start at bit 3 of the word: 1 * 3 and (4 - 2 - 1) *
    // 3.
    ProvePartialWrites({
        {"descending, elements 2 and 3 of 2 bits", 0, 0, 2, 2, 1, 1},
        {"descending, element 1 of 3 bits", 0, 0, 3, 2, 2, 1},
        {"ascending, element 2 of 3 bits", 1, 1, 3, 2, 2, 2},
    });
}

TEST_F(RamBlastTest, PartialWritesAgainstRtlEightElements)
{
    ProvePartialWrites({
        {"ascending, elements 4 to 7 of 1 bit", 1, 1, 1, 3, 1, 1},
        {"ascending, elements 2 and 3 of 8", 1, 1, 2, 3, 2, 1},
    });
}

TEST_F(RamBlastTest, PartialWritesAgainstRtlEightWideElements)
{
    // Words of 24 bits with a 12-bit partial write. Ascending elements 4 to 7 are the lower half
    // of the word, so the write starts at bit 0.
    ProvePartialWrites({
        {"ascending, elements 4 to 7 of 3 bits", 1, 1, 3, 3, 1, 1},
    });
}

TEST_F(RamBlastTest, StructWordsWithMemberOffsets)
{
    auto struct_words = []() {
        Map *members = new Map(STRING_HASH, 2);
        members->Insert(Strings::dup("hi"), new TypeRangeArray(3, 1, 0, nullptr, nullptr));
        // lo is one bit wider than hi, so a mix-up of the two members or of their offsets changes
        // the widths: 2 and 3 bits, together the 5 bits of a word port.
        members->Insert(Strings::dup("lo"), new TypeRangeArray(3, 2, 0, nullptr, nullptr));
        TypeRange *word = new TypeRangeStruct(members, TYPE_RANGE_STRUCT, 3, "w_t");
        word->SetPacked(1);
        return static_cast<TypeRange *>(new TypeRangeArray(3, 0, 3, nullptr, word));
    };
    // Static, because the build functions below capture nothing and still take the addresses of
    // these arrays. The resets keep a repeated run of the test in one process from adding entries
    // twice.
    static Array hi, lo;
    hi.Reset();
    lo.Reset();
    // The entry is the member's position stored as a pointer value, in the order of insertion
    // above: 0 is hi and 1 is lo.
    hi.InsertLast((void *)0);
    lo.InsertLast((void *)1);
    std::vector<ProofRow> rows = {
        {"member writes, word reads", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 2, &hi);
             rc.Write(1, "p1", 0, 2, 3, &lo);
             rc.Read("p2", 2, 5);
         }, struct_words},
        {"word write, member reads", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 5);
             rc.Read("p2", 2, 2, &hi);
             rc.Read("p2", 2, 3, &lo);
         }, struct_words},
    };
    Prove(rows);
}

TEST_F(RamBlastTest, RandomRamsKeepTheFunction)
{
    // The fixed seed gives the same eight RAMs in each run, so a failing row can be reproduced by
    // its name. One more draw in the loop would change the parameters that come after it.
    std::mt19937 random(27);
    std::vector<ProofRow> rows;
    for (unsigned k = 0; k < 8; k++) {
        int words = 2 + (int)(random() % 3);  // 2..4 address bits
        int count = 1 << words;
        // Half of the RAMs, on average, have indices around zero: with 8 words the range is either
        // -4 to 3 or 0 to 7.
        int low = random() % 2 ? -(count / 2) : 0;
        int width = 1 + (int)(random() % 4);
        unsigned up = random() % 2;
        unsigned writes = 1 + random() % 3, reads = 1 + random() % 2;
        unsigned two_processes = random() % 2;
        unsigned blocking = random() % 2;
        ProofRow row;
        row.name = std::string("random ") + std::to_string(k);
        row.type = [=]() {
            return Words(up ? low : low + count - 1, up ? low + count - 1 : low, width - 1, 0);
        };
        // Captures by value, since the function runs in Prove, after this iteration's variables
        // are gone.
        row.build = [=](RamCase &rc) {
            Net *first = nullptr;
            for (unsigned w = 0; w < writes; w++) {
                // Only the last write can move to p2, and only if there is an earlier one, so p1
                // has at least one write.
                const char *process = two_processes && w == writes - 1 && w ? "p2" : "p1";
                Net *enable = rc.Input((std::string("e") + std::to_string(w)).c_str());
                // By now first is the OR of the enables of the p1 writes. Masking with its inverse
                // keeps the two processes from writing in the same clock, where the result would
                // depend on their order. It is not null here, as write 0 belongs to p1.
                if (process[1] == '2') enable = rc.Top()->And(enable, rc.Top()->Inv(first, 0), 0);
                else if (!first) first = enable;
                else first = rc.Top()->Or(first, enable, 0);
                rc.Write(1, process, blocking, (unsigned)words, (unsigned)width, nullptr, enable);
                // Placed between the writes: with blocking writes this read must see write 0 but
                // not the later ones of its process.
                if (w == 0) rc.Read("p1", (unsigned)words, (unsigned)width);
            }
            for (unsigned r = 0; r < reads; r++) rc.Read("p9", (unsigned)words, (unsigned)width);
        };
        rows.push_back(row);
    }
    Prove(rows);
}

// Checks the proof itself: a netlist with a known mistake must be told apart from the RAM, or the
// passing proofs above would mean nothing.
TEST_F(RamBlastTest, ASwappedRegisterInputIsNotEquivalent)
{
    ToolDir dir;
    InlinePorts();
    RamCase rc("ram_mut", Words(0, 3, 3, 0));
    rc.Write(1, "p1", 0, 2, 4);
    rc.Read("p2", 2, 4);
    std::string before = dir.File("before.v"), after = dir.File("after.v");
    ASSERT_TRUE(WriteVerilog(rc.Top(), before, 1));
    ASSERT_EQ(rc.Ram()->BlastRamNet(), 1u);
    Instance *a = rc.Top()->GetNet("m[1][2]")->Driver();
    Instance *b = rc.Top()->GetNet("m[1][3]")->Driver();
    ASSERT_TRUE(a && b);
    Port *d = a->View()->GetInput();
    // Both nets are fetched before the disconnects, which would lose them. The port comes from the
    // view of a and is used on b too, so both registers must be of the same kind.
    Net *da = a->GetNet(d), *db = b->GetNet(d);
    a->Disconnect(d);
    b->Disconnect(d);
    // After the swap, bit 2 of word 1 stores the data of bit 3 and the other way round. A write to
    // word 1 with these two data bits different, then a read, shows it.
    a->Connect(d, db);
    b->Connect(d, da);
    ASSERT_TRUE(WriteVerilog(rc.Top(), after, 1));
    std::string log;
    EXPECT_FALSE(ProveEquivalent(dir, {{"swapped", before, after, "ram_mut", 4}}, &log));
}

}  // namespace
