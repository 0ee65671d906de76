// Selection operators with constant selects: decoder and N-to-1 multiplexer reductions,
// and the case selector (layout, cell names, skipped data bits, simulated selection).
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Library.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "netlist_equiv_helpers.h"

namespace {

// Drives the netlist's decoder, multiplexer and case-selector builders with select or data bits
// fixed to constants or defaults, then checks which instance, cell view and net connections
// result. Each test starts from a reset database with a new user netlist, so the expected instance
// numbers and library cells depend on that test's own calls. Bit arrays run most significant first
// throughout: element 0 of a four-output decoder stands for value 3.
class OperSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseForTest();
        _n = NewUserNetlist("n");
    }
    void TearDown() override { ResetDatabaseForTest(); }

    Net *NewNet(const char *name) { return _n->AddNet(new Net(name, 0)); }
    static Netlist *CellView(const char *name)
    {
        // Lookup only: the result is null when the cell has not been created, so a comparison with
        // an instance's view also shows that the operator cell was registered under that name.
        Cell *cell = Library::Operators()->GetCell(name, 1);
        return cell ? cell->GetNetlist("INTERFACE", 1) : nullptr;
    }
    // Keeps the order given, and a null entry still counts as an element; the case layout test
    // uses this to build a one-choice list.
    static Array Vector(std::initializer_list<Net *> nets)
    {
        Array out;
        for (Net *net : nets) out.InsertLast(net);
        return out;
    }
    // The net of a wired group that holds a constant driver (the group resolved first).
    static unsigned MergedWith(Net *net, unsigned type)
    {
        // Wired nets form a ring through WiredNext. The walk ends on returning to the starting
        // net, or on null for a net that is in no ring; without the first check a ring with no
        // matching driver would loop forever.
        for (Net *member = net; member;) {
            Instance *driver = member->Driver();
            if (driver && driver->Type() == type) return 1;
            member = member->WiredNext();
            if (member == net) break;
        }
        return 0;
    }

    Netlist *_n = nullptr;
};

TEST_F(OperSelectTest, DecoderDropsAConstantInputBit)
{
    Net *s = NewNet("s");
    Net *o[4] = {NewNet("o3"), NewNet("o2"), NewNet("o1"), NewNet("o0")};
    // The high input bit is 1, so the input value is 2 + s. Only o3 (s = 1) and o2 (s = 0) can be
    // active, which leaves a one-input decoder on s and grounds o1 and o0.
    Array in = Vector({_n->CreatePwr(0), s});
    Array out = Vector({o[0], o[1], o[2], o[3]});
    Instance *dec = _n->AddDecoder(&in, &out, 0);
    ASSERT_TRUE(dec);
    EXPECT_EQ(dec->View(), CellView("Decoder_1"));
    Netlist *view = dec->View();
    EXPECT_EQ(dec->GetNet(view->GetInputBit(0)), s);
    EXPECT_EQ(dec->GetNet(view->GetOutputBit(0)), o[0]);
    EXPECT_EQ(dec->GetNet(view->GetOutputBit(1)), o[1]);
    EXPECT_TRUE(MergedWith(o[2], PRIM_GND));
    EXPECT_TRUE(MergedWith(o[3], PRIM_GND));
    EXPECT_FALSE(MergedWith(o[0], PRIM_GND));
}

TEST_F(OperSelectTest, DecoderOfConstantsMakesNoInstance)
{
    Net *o[4] = {NewNet("o3"), NewNet("o2"), NewNet("o1"), NewNet("o0")};
    // The bits 0,1 give the value 1, so o1, held at index 2, goes to power and the other three
    // outputs to ground.
    Array in = Vector({_n->CreateGnd(0), _n->CreatePwr(0)});
    Array out = Vector({o[0], o[1], o[2], o[3]});
    EXPECT_EQ(_n->AddDecoder(&in, &out, 0), nullptr);
    EXPECT_TRUE(MergedWith(o[2], PRIM_PWR));
    EXPECT_TRUE(MergedWith(o[0], PRIM_GND));
    EXPECT_TRUE(MergedWith(o[1], PRIM_GND));
    EXPECT_TRUE(MergedWith(o[3], PRIM_GND));
    // The folded decoder must not use up an instance number: the next real one is still Decoder_0.
    // Its null output array shows that outputs are optional.
    Array plain = Vector({NewNet("x")});
    Instance *next = _n->AddDecoder(&plain, nullptr, 0);
    ASSERT_TRUE(next);
    EXPECT_STREQ(next->Name(), "Decoder_0");
}

TEST_F(OperSelectTest, DecoderAfterAnAdderTiesOffImpossibleValues)
{
    // With a1 = 0, a is at least binary 101 = 5. Adding the constant carry-in of 1 makes the
    // smallest sum 6, and the largest is 7 + 7 + 1 = 15.
    Array a = Vector({_n->CreatePwr(0), NewNet("a1"), _n->CreatePwr(0)});
    Array b = Vector({NewNet("b2"), NewNet("b1"), NewNet("b0")});
    Array sum;
    Net *cout = nullptr;
    _n->AddAdder(_n->CreatePwr(0), &a, &b, &sum, &cout, 0);
    // The carry goes in front as the top bit, so the decoder sees the full four-bit sum and not
    // the sum modulo 8.
    Array in = Vector({cout});
    in.Append(&sum);
    Array out;
    for (unsigned i = 0; i < 16; i++) out.InsertLast(NewNet((std::string("d") + std::to_string(15 - i)).c_str()));
    Instance *dec = _n->AddDecoder(&in, &out, 0);
    ASSERT_TRUE(dec);
    unsigned connected = 0;
    for (unsigned i = 0; i < 16; i++) connected += dec->GetNet(dec->View()->GetOutputBit(i)) ? 1 : 0;
    // Values 6 to 15 stay reachable, which is 10 outputs. Values 0 to 5 lose their connection, and
    // their entries in out must read as ground.
    EXPECT_EQ(connected, 10u);
    for (unsigned value = 0; value < 6; value++) {
        EXPECT_EQ(dec->GetNet(dec->View()->GetOutputBit(15 - value)), nullptr) << value;
        EXPECT_TRUE(static_cast<Net *>(out.At(15 - value))->IsGnd()) << value;
    }
    EXPECT_NE(dec->GetNet(dec->View()->GetOutputBit(15 - 6)), nullptr);
}

TEST_F(OperSelectTest, MultiplexerDropsConstantSelectBits)
{
    Net *s = NewNet("s");
    Net *d[4] = {NewNet("d3"), NewNet("d2"), NewNet("d1"), NewNet("d0")};
    // With the high select bit at 0 only values 1 and 0 can be chosen, so the nets named d1 and d0
    // (indexes 2 and 3) remain. The call shrinks the caller's sel and data arrays in place.
    Array sel = Vector({_n->CreateGnd(0), s});
    Array data = Vector({d[0], d[1], d[2], d[3]});
    Instance *mux = _n->AddNto1Mux(&sel, &data, nullptr, 0);
    ASSERT_TRUE(mux);
    EXPECT_EQ(mux->View(), CellView("Mux_1u_2u"));
    ASSERT_EQ(sel.Size(), 1u);
    EXPECT_EQ(sel.At(0), s);
    ASSERT_EQ(data.Size(), 2u);
    EXPECT_EQ(data.At(0), d[2]);
    EXPECT_EQ(data.At(1), d[3]);

    // Every select bit constant: a multiplexer primitive passes the one data input left.
    Array one = Vector({_n->CreatePwr(0)});
    // Select value 1 picks the first element, d[0], because data is also most significant first.
    Array two = Vector({d[0], d[1]});
    Net *y = nullptr;
    Instance *prim = _n->AddNto1Mux(&one, &two, &y, 0);
    ASSERT_TRUE(prim);
    EXPECT_EQ(prim->Type(), (unsigned)PRIM_MUX);
    EXPECT_EQ(prim->GetNet(prim->View()->GetInput1()), d[0]);
    EXPECT_EQ(prim->GetOutput(), y);
    // The library is expected to hold the zero-select cell even though the instance placed is a
    // primitive.
    EXPECT_NE(CellView("Mux_0u_1u"), nullptr);
    // New arrays are needed because the earlier calls may have reduced theirs. The name Mux_2
    // shows that the primitive took a number, unlike a fully folded decoder.
    Array sel2 = Vector({s});
    Array data2 = Vector({d[0], d[1]});
    EXPECT_STREQ(_n->AddNto1Mux(&sel2, &data2, nullptr, 0)->Name(), "Mux_2");
}

TEST_F(OperSelectTest, ConstantBehindABuffer)
{
    Net *buffered = _n->Buf(_n->CreateGnd(0), 0);
    Net *s = NewNet("s");
    Array sel = Vector({buffered, s});
    Array data = Vector({NewNet("d3"), NewNet("d2"), NewNet("d1"), NewNet("d0")});
    // The multiplexer reduction does not look through a buffer: it returns 0 and leaves both
    // arrays alone. The decoder reduction below does see the constant behind it.
    EXPECT_EQ(OperNto1Mux::ReduceConstantSelect(&sel, &data), 0u);
    EXPECT_EQ(sel.Size(), 2u);
    EXPECT_EQ(data.Size(), 4u);
    Array in = Vector({buffered, s});
    Array out, select, new_outs;
    EXPECT_EQ(OperDecoder::ReduceConstantInputs(&in, &out, &select, &new_outs, _n, nullptr), 1u);
    ASSERT_EQ(select.Size(), 1u);
    EXPECT_EQ(select.At(0), s);
    // One remaining select bit needs two new outputs, while out, passed in empty, is filled to the
    // original four values.
    EXPECT_EQ(new_outs.Size(), 2u);
    EXPECT_EQ(out.Size(), 4u);
}

TEST_F(OperSelectTest, CaseSelectorLayout)
{
    Array single = Vector({nullptr});
    Array pair;
    pair.InsertLast(nullptr);
    // A non-null entry marks a range, which takes two select values, low and high bound; a null
    // entry takes one. The pointer value serves only as a mark.
    pair.InsertLast(reinterpret_cast<void *>(1));
    Array empty;
    Array items;
    items.InsertLast(&single);
    items.InsertLast(&pair);
    items.InsertLast(&empty);
    OperWideCaseSelector cell(0, 2, 4, &items);
    // One value for the first item, one plus two for the second and none for the third make 4
    // values of 2 bits, or 8 bits.
    EXPECT_EQ(cell.Input1Size(), 8u);
    EXPECT_EQ(cell.NumOfCaseItems(), 3u);
    EXPECT_EQ(cell.NumOfChoices(1), 2u);
    EXPECT_EQ(cell.NumOfChoices(2), 0u);
    EXPECT_EQ(cell.NumOfChoices(7), 0u);
    Array first, second;
    // Item 1's range comes last in the packed input: bits 7:6 hold item 0's value, 5:4 item 1's
    // single value, then 3:2 and 1:0 the two bounds. Item or choice indexes past the end return 0.
    ASSERT_EQ(cell.GetChoicePorts(1, 1, &first, &second), 1u);
    ASSERT_EQ(first.Size(), 2u);
    ASSERT_EQ(second.Size(), 2u);
    EXPECT_STREQ(static_cast<Port *>(first.At(0))->Name(), "select_values[3]");
    EXPECT_STREQ(static_cast<Port *>(first.At(1))->Name(), "select_values[2]");
    EXPECT_STREQ(static_cast<Port *>(second.At(0))->Name(), "select_values[1]");
    EXPECT_STREQ(static_cast<Port *>(second.At(1))->Name(), "select_values[0]");
    EXPECT_EQ(cell.GetChoicePorts(1, 2, &first, &second), 0u);
    EXPECT_EQ(cell.GetChoicePorts(3, 0, &first, &second), 0u);
}

// A case selector over a 2-bit select: items {0}, {} (no choice), {2..3}, {1}; data 3 bits.
struct CaseFixture {
    // The layout holds the shape of the choices only; the values to compare with are passed
    // separately. It stores addresses of the sibling arrays, so the fixture has to outlive every
    // use of it.
    Array single, empty, range, layout;
    CaseFixture()
    {
        single.InsertLast(nullptr);
        range.InsertLast(reinterpret_cast<void *>(1));
        layout.InsertLast(&single);
        layout.InsertLast(&empty);
        layout.InsertLast(&range);
        layout.InsertLast(&single);
    }
};

TEST_F(OperSelectTest, CaseSelectorNamesSkippedBitsAndSimulation)
{
    CaseFixture f;
    Netlist *top = NewUserNetlist("cs");
    Array *sel = AddBusPorts(top, "sel", 2, DIR_IN);
    Array *def = AddBusPorts(top, "def", 3, DIR_IN);
    Array *y = AddBusPorts(top, "y", 3, DIR_OUT);
    // Condition values: 0; 2 and 3; 1 (2 bits each, most significant first).
    Array conds;
    // Pushes one 2-bit value. The calls follow layout order, and the empty item adds no value here
    // although it still has its own data entry below.
    auto constant = [&](unsigned value) {
        conds.InsertLast((value & 2) ? top->Pwr() : top->Gnd());
        conds.InsertLast((value & 1) ? top->Pwr() : top->Gnd());
    };
    constant(0);
    constant(2);
    constant(3);
    constant(1);
    // Data values 5, 6, 7, 2 for the four items; bit 1 of every item is the default's.
    Array data;
    const unsigned values[] = {5, 4, 7, 0};
    for (unsigned v : values) {
        data.InsertLast((v & 4) ? top->Pwr() : top->Gnd());
        data.InsertLast(def->At(1));
        data.InsertLast((v & 1) ? top->Pwr() : top->Gnd());
    }
    Instance *inst = top->AddWideCaseSelector(0, sel, &conds, &data, def, y, &f.layout, 0);
    ASSERT_TRUE(inst);
    EXPECT_EQ(inst->View(), CellView("wide_case_select_2_2_4_10_11_10"));
    // Bit 1 equals the default in every item, so the cell carries 2 of the 3 data bits.
    EXPECT_EQ(inst->View()->OutputSize(), 2u);
    EXPECT_EQ(std::string(inst->Name()).rfind("case_select_", 0), 0u) << inst->Name();
    top->ResolveWiredNets();
    ToolDir dir;
    for (unsigned full = 0; full <= 1; full++) {
        std::string design = dir.File(std::string("cs") + std::to_string(full) + ".v");
        ASSERT_TRUE(WriteVerilog(top, design, full));
        // The loop counter in the bench is an integer because a 2-bit one would wrap from 3 to 0
        // and never end the loop. The #1 delay lets the outputs settle before each line is
        // printed.
        std::string bench = dir.File("tb.v");
        // Expected: sel 0 -> item 0 (5 with bit 1 from def), 1 -> item 3 (0 | def bit 1),
        // 2 and 3 -> item 2 (7 with def bit 1); def = 010 makes bit 1 visible.
        WriteFile(bench, "module tb; reg [1:0] sel; reg [2:0] def; wire [2:0] y; integer i;\n"
                         "cs dut (.sel(sel), .def(def), .y(y));\n"
                         "initial begin def = 3'b010; for (i = 0; i < 4; i = i + 1) begin sel = i; #1 $display(\"%b\", y); end\n"
                         "$finish; end endmodule\n");
        std::string log;
        if (!full) {
            // The case selector has no gate-level body: only the behavioural form simulates.
            continue;
        }
        ASSERT_TRUE(IcarusSimulates(dir, {bench, design}, &log)) << log;
        EXPECT_EQ(log, "111\n010\n111\n111\n") << ReadFile(design);
        EXPECT_TRUE(YosysHierarchyOk(dir, design, "cs", &log)) << log;
    }
    delete sel;
    delete def;
    delete y;
}

TEST_F(OperSelectTest, CaseSelectorWithEveryBitDefault)
{
    CaseFixture f;
    Array select = Vector({NewNet("s1"), NewNet("s0")});
    Array def = Vector({NewNet("e1"), NewNet("e0")});
    Array conds;
    // Four choice values of 2 bits each. Their contents don't matter, since every item yields the
    // default.
    for (unsigned i = 0; i < 8; i++) conds.InsertLast(_n->Gnd());
    Array data;
    for (unsigned i = 0; i < 4; i++) data.Append(&def);
    Net *o1 = NewNet("o1");
    Array out = Vector({o1});
    EXPECT_EQ(_n->AddWideCaseSelector(0, &select, &conds, &data, &def, &out, &f.layout, 0), nullptr);
    // No data bit is left to select, so no instance is made. The existing output o1 is wired to a
    // net instead, and the missing second entry of out is filled with the default net e0 itself.
    ASSERT_EQ(out.Size(), 2u);
    EXPECT_EQ(out.At(1), def.At(1));
    EXPECT_TRUE(o1->IsWired());
}

} // namespace
