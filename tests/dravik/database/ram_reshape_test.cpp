// Reshaping RAM nets: runs of element writes merged into word writes, and a RAM of three
// levels split into one RAM per outer index with its ports; each proven equivalent to the
// netlist written before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "database_fixture.h"
#include "netlist_equiv_helpers.h"
#include "ram_helpers.h"

namespace {

using RamReshapeTest = DatabaseTest;

// Each outer index covers the inner array of 16 words of 8 bits, 128 bits, so an outer range of
// 0..3 makes 512 bits in all.
TypeRange *ThreeLevels(int outer_left, int outer_right)
{
    return new TypeRangeArray(3, outer_left, outer_right, nullptr, Words(0, 15, 7, 0));
}

// The vector keeps the order in which the net table is walked. Tests compare entry i with the i-th
// expected name or initial value, so they rely on that order being the name order.
std::vector<RamNet *> RamsOf(Netlist *n)
{
    std::vector<RamNet *> rams;
    MapIterator iter;
    NetTableIterator net_iter;
    for (net_iter.First(n->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        Net *net = static_cast<Net *>(item->Value());
        if (net->IsRamNet()) rams.push_back(static_cast<RamNet *>(net));
    }
    return rams;
}

std::string Attr(const Net *net, const char *name)
{
    const char *value = net->GetAttValue(name);
    return value ? value : "<none>";
}

// ---- Dimension reduction ----

TEST_F(RamReshapeTest, ThreeLevelsBecomeOneRamPerOuterIndex)
{
    // For 0..3 the suffix is the index itself. For -2..1 the expected suffixes run _2, _3, _4, _5:
    // the sign becomes an underscore and the number grows by one per RAM, so the names don't
    // repeat the indices -1, 0 and 1.
    struct Row {
        int left, right;
        std::vector<std::string> names;
    } rows[] = {
        {0, 3, {"m_0", "m_1", "m_2", "m_3"}},
        {-2, 1, {"m__2", "m__3", "m__4", "m__5"}},
    };
    for (const Row &row : rows) {
        Libset::Reset();
        RamCase rc("t", ThreeLevels(row.left, row.right));
        // Two address bits choose one of the four outer indices, and the 128 data bits are a whole
        // inner array of 16 x 8.
        rc.Write(1, "p1", 0, 2, 128);
        rc.Read("p1", 2, 128);
        ASSERT_EQ(rc.Ram()->ReduceRamSize(), 1u);
        std::vector<RamNet *> rams = RamsOf(rc.Top());
        ASSERT_EQ(rams.size(), 4u);
        // This type exists only to print the two inner levels, the text FULL_RANGE must hold. The
        // image outlives the type and is released separately, after the last comparison.
        TypeRange *element = Words(0, 15, 7, 0);
        char *image = element->Image();
        delete element;
        for (unsigned i = 0; i < 4; i++) {
            EXPECT_EQ(std::string(rams[i]->Name()), row.names[i]);
            EXPECT_EQ(rams[i]->Size(), 128u);
            EXPECT_EQ(Attr(rams[i], "FULL_RANGE"), image);
            EXPECT_EQ(Attr(rams[i], "ORIG_DEPTH"), "16");
            EXPECT_EQ(Attr(rams[i], "ORIG_WIDTH"), "8");
            EXPECT_EQ(Attr(rams[i], "ORIG_DEPTH_RANGE"), "0 to 15");
            EXPECT_EQ(Attr(rams[i], "ORIG_WIDTH_RANGE"), "7 downto 0");
            // Each takes a write and a read per depth element.
            EXPECT_EQ(rams[i]->NumOfPortRefs(), 32u);
        }
        Strings::free(image);
        // Nothing of the old ports is left behind.
        InstTableIterator inst_iter;
        for (inst_iter.First(rc.Top()->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            // The range test relies on the RAM port types lying next to each other in the operator
            // numbering, from the read port to the clocked write port.
            if (inst->Type() < OPER_READ_PORT || inst->Type() > OPER_CLOCKED_WRITE_PORT) continue;
            // A read port holds its RAM on the carry-in net, while a write port holds it on its
            // output. A port still tied to the removed RAM would show a null or ordinary net here.
            Net *ram = inst->Type() == OPER_READ_PORT ? inst->GetCinNet() : inst->GetOutput();
            EXPECT_TRUE(ram && ram->IsRamNet()) << inst->Name();
        }
    }
}

// With only depth and width there is no outer index to split over, so the call must answer 0 and
// leave the same net object under the name "m".
TEST_F(RamReshapeTest, TwoLevelsStay)
{
    RamCase rc("t", Words(0, 15, 7, 0));
    rc.Write(1, "p1", 0, 4, 8);
    EXPECT_EQ(rc.Ram()->ReduceRamSize(), 0u);
    EXPECT_EQ(RamsOf(rc.Top()).size(), 1u);
    EXPECT_EQ(rc.Top()->GetNet("m"), rc.Ram());
}

TEST_F(RamReshapeTest, InitialValueSlices)
{
    // Four outer indices of 4 words of 2 bits: 32 characters, slice i made of 'a'+i... but
    // only bit characters may appear: slice i is the binary of i repeated.
    std::string slices[4] = {"00000000", "01010101", "10101010", "11111111"};
    std::string plain = slices[0] + slices[1] + slices[2] + slices[3];
    std::string underscored;
    // An underscore follows each slice, the last one too, so 32 bits take 36 characters. Slicing
    // by raw position would start slice 1 at character 8, which is an underscore.
    for (const std::string &s : slices) underscored += s + "_";
    // The first characters belong to the left index. For 3 downto 0 the first slice therefore goes
    // to m_3, and in name order the slices appear reversed. Quotes are kept around each slice,
    // while a base prefix such as 32'b is dropped. A value of 31 bits gives no RAM an initial
    // value, yet the split itself still succeeds.
    struct Row {
        const char *name;
        int left, right;
        std::string value;
        std::vector<std::string> expect;  // the initial values of the RAMs in name order
    } rows[] = {
        {"unquoted", 0, 3, "32'b" + plain, {slices[0], slices[1], slices[2], slices[3]}},
        {"quoted", 0, 3, "\"" + underscored + "\"",
         {"\"" + slices[0] + "\"", "\"" + slices[1] + "\"", "\"" + slices[2] + "\"", "\"" + slices[3] + "\""}},
        {"3 downto 0", 3, 0, "'b" + plain, {slices[3], slices[2], slices[1], slices[0]}},
        {"too short", 0, 3, "'b" + plain.substr(1), {"<none>", "<none>", "<none>", "<none>"}},
    };
    for (const Row &row : rows) {
        Libset::Reset();
        RamCase rc("t", new TypeRangeArray(3, row.left, row.right, nullptr, Words(0, 3, 1, 0)));
        rc.Ram()->SetInitialValue(Strings::dup(row.value.c_str()));
        ASSERT_EQ(rc.Ram()->ReduceRamSize(), 1u) << row.name;
        std::vector<RamNet *> rams = RamsOf(rc.Top());
        ASSERT_EQ(rams.size(), 4u);
        for (unsigned i = 0; i < 4; i++) {
            const char *value = rams[i]->GetInitialValue();
            EXPECT_EQ(value ? std::string(value) : "<none>", row.expect[i]) << row.name << " " << rams[i]->Name();
        }
    }
}

// A 3-level RAM: whole words of the outer level (16 x 8 bits) and single depth elements
// (8 bits) written and read, before and after the split.
TEST_F(RamReshapeTest, SplitKeepsTheFunction)
{
    // Four address bits are two for the outer index and two for the depth, reaching one 4-bit
    // word. Two address bits name only the outer index, so the data are 4 x 4 = 16 bits. The mixed
    // rows need the wide port divided to fit ports that address single elements.
    struct Row {
        const char *name;
        void (*build)(RamCase &);
    } rows[] = {
        {"element writes and reads", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 4, 4);
             rc.Read("p2", 4, 4);
         }},
        {"word write, element read", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 2, 16);
             rc.Read("p2", 4, 4);
         }},
        {"element write, word read", [](RamCase &rc) {
             rc.Write(1, "p1", 0, 4, 4);
             rc.Read("p2", 2, 16);
         }},
    };
    RamProofs proofs;
    for (const Row &row : rows) {
        for (int negative = 0; negative < 2; negative++) {
            // Outer 0..3 (or -2..1), depth 0..3, words of 4 bits.
            RamCase rc(proofs.Next().c_str(), new TypeRangeArray(3, negative ? -2 : 0, negative ? 1 : 3, nullptr,
                                                                 Words(0, 3, 3, 0)));
            row.build(rc);
            // The split changes the netlist in place, so the reference has to be written before
            // it. Both files must exist before the next round, since Next() starts the database
            // afresh.
            ASSERT_TRUE(proofs.Write(rc.Top(), 0)) << row.name;
            ASSERT_EQ(rc.Ram()->ReduceRamSize(), 1u) << row.name;
            ASSERT_TRUE(proofs.Write(rc.Top(), 1)) << row.name;
            proofs.Add(std::string(row.name) + (negative ? " -2..1" : ""));
        }
    }
    std::string log;
    EXPECT_TRUE(proofs.Prove(&log)) << log;
}

// ---- Write-port merging ----

// Single-bit element writes of one process: address = word (2 bits) + the element number
// as constant bits (2 bits); the words are [3:0] or [0:3].
struct ElementWrites {
    RamCase rc;
    // One enable net is shared by the element writes, so they differ in address and data but not
    // in the condition under which they write.
    Net *enable;
    Array *word;
    explicit ElementWrites(const char *name, unsigned ascending)
        : rc(name, ascending ? Words(0, 3, 0, 3) : Words(0, 3, 3, 0))
    {
        enable = rc.Input("en");
        word = AddBusPorts(rc.Top(), "wa", 2, DIR_IN);
    }
    // The word array is owned here, which is why copying is disabled: two copies would delete it
    // twice. A case that swaps the array must put the original back before the end.
    ~ElementWrites() { delete word; }
    ElementWrites(const ElementWrites &) = delete;
    ElementWrites &operator=(const ElementWrites &) = delete;
    // The address runs from the most significant bit: the two word bits, element bit 1, then
    // element bit 0. Element 2 gives wa, 1, 0. A low_bit net replaces the last constant, so that
    // write can hit either element of a pair.
    Instance *Element(unsigned element, const char *process = "p1", Net *low_bit = nullptr)
    {
        Array address(4);
        address.Append(word);
        address.InsertLast((element & 2) ? rc.Top()->Pwr() : rc.Top()->Gnd());
        address.InsertLast(low_bit ? low_bit : ((element & 1) ? rc.Top()->Pwr() : rc.Top()->Gnd()));
        return rc.Write(1, process, 0, 4, 1, nullptr, enable, &address);
    }
};

// The ports come in reference order, and whatever isn't a read port counts as a write.
std::vector<Instance *> WritePorts(const RamNet *ram)
{
    std::vector<Instance *> ports;
    NetRefIterator iter;
    for (iter.First(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        if (inst->Type() != OPER_READ_PORT) ports.push_back(inst);
    }
    return ports;
}

// The list keeps the reference order, so it also shows where a merged port lands among the others.
// Data here are at most 4 bits wide, so a read coded as 104 can't be confused with a write.
std::vector<unsigned> Widths(const RamNet *ram)
{
    std::vector<unsigned> widths;
    NetRefIterator iter;
    for (iter.First(ram->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) {
        Instance *inst = static_cast<PortRef *>(item->Key())->GetInst();
        widths.push_back(inst->Type() == OPER_READ_PORT ? 100 + inst->View()->OutputSize() : inst->View()->Input2Size());
    }
    return widths;
}

TEST_F(RamReshapeTest, ElementWritesMergeIntoWordWrites)
{
    // Merging happens in aligned groups of two or four different elements, so a run of three stays
    // as three single writes. In the other rows something splits the run, and each part merges by
    // itself where it can.
    struct Row {
        const char *name;
        unsigned ascending;
        void (*build)(ElementWrites &);
        std::vector<unsigned> widths;  // per reference after merging: data width, 100 + width for a read
    } rows[] = {
        {"four elements", 0, [](ElementWrites &e) { for (unsigned k = 0; k < 4; k++) e.Element(k); }, {4}},
        {"four elements, ascending words", 1, [](ElementWrites &e) { for (unsigned k = 0; k < 4; k++) e.Element(k); }, {4}},
        {"three elements", 0, [](ElementWrites &e) { for (unsigned k = 0; k < 3; k++) e.Element(k); }, {1, 1, 1}},
        {"elements 2 and 3", 0, [](ElementWrites &e) { e.Element(2); e.Element(3); }, {2}},
        {"a repeated element", 0, [](ElementWrites &e) {
             // The later write of element 1 must win. The expected widths {1, 2} keep the earlier
             // write alone in front and join element 0 with the later one; the other pairing would
             // let old data overwrite new.
             e.Element(0);
             e.Element(1);
             e.Element(1);
         }, {1, 2}},
        {"a non-constant element bit", 0, [](ElementWrites &e) {
             // The write with x as its low bit may hit element 0 or 1, so it ends the run. The
             // pairs on both sides merge, and it stays between them: {2, 1, 2}.
             e.Element(0);
             e.Element(1);
             e.Element(0, "p1", e.rc.Input("x"));
             e.Element(2);
             e.Element(3);
         }, {2, 1, 2}},
        {"a read ends the run", 0, [](ElementWrites &e) {
             // The read keeps its place between the two pairs. One 4-bit write would move two
             // elements across it and change what it sees.
             e.Element(0);
             e.Element(1);
             e.rc.Read("p1", 2, 4);
             e.Element(2);
             e.Element(3);
         }, {2, 104, 2}},
        {"another process", 0, [](ElementWrites &e) {
             // The four writes are adjacent and cover a whole word, but a run stays within one
             // process, so two 2-bit ports remain.
             e.Element(0, "p1");
             e.Element(1, "p1");
             e.Element(2, "p2");
             e.Element(3, "p2");
         }, {2, 2}},
        {"a second run on other word nets", 0, [](ElementWrites &e) {
             // The reference upper address belongs to its run: the second run, of another
             // process and word, merges too.
             e.Element(0, "p1");
             e.Element(1, "p1");
             Array *other = AddBusPorts(e.rc.Top(), "wb", 2, DIR_IN);
             // The original array is put back before the case ends, because the destructor deletes
             // whatever word points to then.
             Array *saved = e.word;
             e.word = other;
             e.Element(2, "p2");
             e.Element(3, "p2");
             e.word = saved;
             delete other;
         }, {2, 2}},
    };
    RamProofs proofs;
    for (const Row &row : rows) {
        ElementWrites e(proofs.Next().c_str(), row.ascending);
        row.build(e);
        // This read gives the netlist outputs through which the proof can observe the RAM. It has
        // a process of its own and adds the closing 104 to the expected widths.
        e.rc.Read("p9", 2, 4);
        ASSERT_TRUE(proofs.Write(e.rc.Top(), 0)) << row.name;
        e.rc.Ram()->ProcessRamPorts();
        std::vector<unsigned> widths = row.widths;
        widths.push_back(104);
        EXPECT_EQ(Widths(e.rc.Ram()), widths) << row.name;
        ASSERT_TRUE(proofs.Write(e.rc.Top(), 1)) << row.name;
        proofs.Add(row.name);
    }
    std::string log;
    EXPECT_TRUE(proofs.Prove(&log)) << log;
}

TEST_F(RamReshapeTest, MergedDataFollowTheElementOrder)
{
    for (unsigned ascending = 0; ascending < 2; ascending++) {
        Libset::Reset();
        ElementWrites e("t", ascending);
        Instance *ports[4];
        Net *data[4];
        for (unsigned k = 0; k < 4; k++) {
            ports[k] = e.Element(k);
            // The data nets are noted before merging, since the single ports are replaced by the
            // merged one.
            data[k] = ports[k]->GetInput2Net(0);
        }
        // Only the port of element 3 is marked. With ascending words it is taken last, so the mark
        // must reach the merged port; otherwise element 0 is last and the process attribute is
        // checked instead.
        ports[3]->AddAtt(new Att("keep", "1"));
        e.rc.Ram()->ProcessRamPorts();
        std::vector<Instance *> merged = WritePorts(e.rc.Ram());
        ASSERT_EQ(merged.size(), 1u);
        Instance *port = merged[0];
        // Data of the port with low value 0 first for an ascending word, 3 first otherwise.
        for (unsigned k = 0; k < 4; k++) EXPECT_EQ(port->GetInput2Net(k), data[ascending ? k : 3 - k]) << k;
        // Four elements use up both constant element bits, leaving just the two word bits as the
        // address.
        ASSERT_EQ(port->View()->Input1Size(), 2u);
        EXPECT_EQ(port->GetInput1Bit(0), static_cast<Net *>(e.word->At(0)));
        EXPECT_EQ(port->GetInput1Bit(1), static_cast<Net *>(e.word->At(1)));
        EXPECT_EQ(port->GetControl(), e.enable);
        // The attributes of the last port taken.
        EXPECT_STREQ(port->GetAttValue(ascending ? "keep" : " PROCESS_ID"), ascending ? "1" : "p1");
    }
}

// Elements 2 and 3 are binary 10 and 11. Their low bit becomes the position in the 2-bit data,
// while the high bit, constant 1, stays as the third address bit and picks the upper pair of the
// word.
TEST_F(RamReshapeTest, TwoOfFourElementsKeepThePairBit)
{
    ElementWrites e("t", 0);
    e.Element(2);
    e.Element(3);
    e.rc.Ram()->ProcessRamPorts();
    std::vector<Instance *> merged = WritePorts(e.rc.Ram());
    ASSERT_EQ(merged.size(), 1u);
    ASSERT_EQ(merged[0]->View()->Input1Size(), 3u);
    EXPECT_TRUE(merged[0]->GetInput1Bit(2)->IsPwr());
    EXPECT_EQ(merged[0]->View()->Input2Size(), 2u);
}

// Comparing the reference pointers rather than widths shows that the very same ports stay in the
// same order, not equal ones built anew.
TEST_F(RamReshapeTest, NothingToMergeKeepsTheReferences)
{
    ElementWrites e("t", 0);
    e.Element(0);
    e.Element(1);
    e.Element(2);
    e.rc.Read("p1", 2, 4);
    std::vector<void *> before;
    NetRefIterator iter;
    for (iter.First(e.rc.Ram()->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) before.push_back(item->Key());
    e.rc.Ram()->ProcessRamPorts();
    std::vector<void *> after;
    for (iter.First(e.rc.Ram()->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) after.push_back(item->Key());
    EXPECT_EQ(before, after);
}

}  // namespace
