// Operator cell layout and the creation helpers: port order, accessors, sizes, cell and
// instance names, shared cells, the size limits and the operand filtering of equality.
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "../containers/assert_recorder.h"
#include "../util/message_recorder.h"
#include "Array.h"
#include "Cell.h"
#include "CountedNames.h"
#include "HashKinds.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriWrite.h"
#include "netlist_equiv_helpers.h"

namespace {

// Checks the shape of operator cells in two ways: on Oper objects constructed directly, and on
// instances made by the Add helpers of a Netlist, whose views are looked up by name in the
// operator library. Nets supplies operand vectors, CellView fetches the view expected under a cell
// name and PortNames lists the ports in order. Reports and failed assertions are observed through
// recorders, so tests that loop over rows clear the recorded messages before each call. Switches
// in RuntimeVariables have to be set before an operator is created, because its body is built
// along with the cell.
class OperLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseForTest();
        // Some tests expect RecordedMessages() to be empty without clearing it first, so the
        // recording has to start fresh here.
        ResetMessagePrinterForTest();
    }
    void TearDown() override { ResetDatabaseForTest(); }

    // A netlist with width unnamed input nets per operand (most significant first).
    Array *Nets(Netlist *netlist, unsigned width)
    {
        // A width of 0 gives an empty vector, which the dual port RAM row uses.
        Array *nets = new Array(width);
        for (unsigned i = 0; i < width; i++) nets->InsertLast(netlist->AddNet(new Net(nullptr, 0)));
        // The fixture remembers the array, so the call can stand directly in an argument list
        // without anybody having to free the result.
        _owned.push_back(nets);
        return nets;
    }
    ~OperLayoutTest() override
    {
        // GoogleTest destroys the fixture after TearDown, so the nets may be gone by now. Only the
        // arrays are deleted; the pointers in them must not be followed.
        for (Array *a : _owned) delete a;
    }

    static std::vector<std::string> PortNames(const Netlist *cell)
    {
        std::vector<std::string> names;
        // The loop ends at the first null, which GetPortAt returns for a position past the last
        // port.
        for (unsigned i = 0; Port *port = cell->GetPortAt(i); i++) names.push_back(port->Name());
        return names;
    }

    static Netlist *CellView(const char *name)
    {
        // A name the library does not hold gives null. A test that compares this with the view of
        // a real instance then fails, so a misspelt cell name cannot pass unnoticed.
        Cell *cell = Library::Operators()->GetCell(name, 1);
        return cell ? cell->GetNetlist("INTERFACE", 1) : nullptr;
    }

    std::vector<Array *> _owned;
};

TEST_F(OperLayoutTest, AdderPortOrderAccessorsAndPositions)
{
    // One carry, three bits of a, five of b, five of the output and the carry out make 15 ports,
    // which puts cout at position 14. The output is as wide as the wider operand.
    OperAdder adder(3, 5);
    const std::vector<std::string> expected = {"cin",  "a[2]", "a[1]", "a[0]", "b[4]", "b[3]", "b[2]", "b[1]",
                                               "b[0]", "o[4]", "o[3]", "o[2]", "o[1]", "o[0]", "cout"};
    EXPECT_EQ(PortNames(&adder), expected);
    // Accessor positions count from the most significant bit: position 0 of a three-bit input is
    // a[2], and position 4 of the five-bit output is o[0].
    EXPECT_STREQ(adder.GetInput1Bit(0)->Name(), "a[2]");
    EXPECT_STREQ(adder.GetOutputBit(4)->Name(), "o[0]");
    // Position 3 is one past the end of a. It must give null and not run on to b[4], the next port
    // in the list.
    EXPECT_EQ(adder.GetInput1Bit(3), nullptr);
    EXPECT_EQ(adder.CoutIndex(), 14u);
    EXPECT_EQ(adder.GetPortAt(adder.CoutIndex()), adder.GetCout());
    EXPECT_EQ(adder.OutputSize(), 5u);
    EXPECT_EQ(adder.Type(), (unsigned)OPER_ADDER);
    EXPECT_EQ(adder.IsCommutative(), 1u);
}

TEST_F(OperLayoutTest, SizesAndFlagsByClass)
{
    // The four widths are separate questions to the cell. A decoder answers InputSize() and leaves
    // the two operand sizes at 0, while the two-operand classes do the reverse.
    struct Row {
        const char *what;
        Netlist *cell;
        unsigned type, output, input, input1, input2, is_signed;
    };
    // The signed quotient has one bit more than the dividend: -128 divided by -1 is 128, which
    // does not fit in eight signed bits but does in nine. The unsigned quotient keeps eight.
    OperDiv div_s(8, 4, 1), div_u(8, 4, 0);
    OperMod mod(8, 4, 1);
    OperRem rem(8, 4, 0);
    OperDecoder dec(3);
    OperEnabledDecoder edec(3);
    OperWideBinary xnor(OPER_WIDE_XNOR, 4);
    OperLessThan lt(4, 4);
    OperMult mult(8, 4, 1);
    OperNto1Mux nmux(2, 3);
    // Three select bits with an output of two bits need six data bits, which is the input2 value
    // in the row below.
    OperWideSelector wsel(3, 2);
    OperRotateLeft rol(8, 3, 1);
    // The type of the wide xnor is written as the number 66 and not as its enumerator, so a shift
    // in the enumeration would show up here.
    const Row rows[] = {
        {"signed div", &div_s, OPER_DIV, 9, 0, 8, 4, 1},
        {"unsigned div", &div_u, OPER_DIV, 8, 0, 8, 4, 0},
        {"mod", &mod, OPER_MOD, 4, 0, 8, 4, 1},
        {"rem", &rem, OPER_REM, 4, 0, 8, 4, 0},
        {"decoder", &dec, OPER_DECODER, 8, 3, 0, 0, 0},
        {"enabled decoder", &edec, OPER_ENABLED_DECODER, 8, 3, 0, 0, 0},
        {"wide xnor", &xnor, 66, 4, 0, 4, 4, 0},
        {"less than", &lt, OPER_LESS_THAN, 1, 0, 4, 4, 0},
        {"mult", &mult, OPER_MULT, 12, 0, 8, 4, 1},
        {"nto1 mux", &nmux, OPER_NTO1_MUX, 1, 0, 2, 3, 0},
        {"wide selector", &wsel, OPER_WIDE_SELECTOR, 2, 0, 3, 6, 0},
        {"rotate", &rol, OPER_ROTATE_LEFT, 8, 0, 8, 3, 1},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.cell->Type(), r.type) << r.what;
        EXPECT_EQ(r.cell->OutputSize(), r.output) << r.what;
        EXPECT_EQ(r.cell->InputSize(), r.input) << r.what;
        EXPECT_EQ(r.cell->Input1Size(), r.input1) << r.what;
        EXPECT_EQ(r.cell->Input2Size(), r.input2) << r.what;
        EXPECT_EQ(r.cell->IsSigned(), r.is_signed) << r.what;
        EXPECT_EQ(r.cell->IsOperator(), 1u) << r.what;
    }
    // The enable is the first port and is reached as the control. It is not counted in
    // InputSize(), which stays at 3 in the row above.
    EXPECT_STREQ(edec.GetPortAt(0)->Name(), "en");
    EXPECT_EQ(edec.GetControl(), edec.GetPortAt(0));
    // The data slice of the most significant branch comes first.
    EXPECT_STREQ(wsel.GetDataBit(0, 0)->Name(), "data[5]");
    // The first argument is the bit within the slice, the second the slice. Slice 2 covers data[1]
    // and data[0], and its bit 1 is data[0].
    EXPECT_STREQ(wsel.GetDataBit(1, 2)->Name(), "data[0]");
}

// Operator instances take shared counted names ("add_<n>"), unnamed ones "i<n>", whose texts
// are written only when read. Scripts of steps run on a netlist of such instances and on a
// model netlist whose instances of the same views are given the same names as plain texts: user instances
// of a generated name before and after it, renames onto such names, deletions and names asked.
// After every step both walk the same names in the same order; an untouched name held stays
// unwritten (its hash found from its number), also through the writer, whose text is the
// same once every name is written (one renamed for a net of its name); at the end every name
// finds its own instance.
TEST_F(OperLayoutTest, CountedOperatorNamesAnswerAsTheirTextsWould)
{
    // kOp adds an adder, kUnnamed an instance without a name and kUser one with a given name. The
    // other three act on an instance that an earlier step created.
    enum Kind { kOp, kUnnamed, kUser, kRename, kDelete, kAsk };
    struct Step {
        Kind kind;
        // Counts created instances from 0, including those deleted since, as a deletion leaves an
        // empty slot. In the last script the 300 adders take 0 to 299, the two user instances 300
        // and 301, and the five later adders 302 to 306.
        unsigned index;   // kRename, kDelete, kAsk: the script's index of the instance
        // Null for the steps that take no name; the loop over the steps tests this before it
        // compares.
        const char *name; // kUser, kRename
        unsigned repeat;  // kOp, kUnnamed: how many
    };
    struct Script {
        const char *title;
        // Many steps aim at names in use or just given up. In the last script instance 7 is
        // deleted, 200 is renamed to the freed "add_7", and a user instance then takes the freed
        // "add_200".
        std::vector<Step> steps;
    } scripts[] = {
        {"user name after the operator's", {{kOp, 0, nullptr, 3}, {kUser, 0, "add_1", 1}, {kOp, 0, nullptr, 1}}},
        {"user name before the operator's", {{kUser, 0, "add_2", 1}, {kOp, 0, nullptr, 4}}},
        {"unnamed instances",
         {{kUnnamed, 0, nullptr, 3},
          {kOp, 0, nullptr, 2},
          {kUser, 0, "i3", 1},
          {kUnnamed, 0, nullptr, 4},
          {kRename, 1, "add_1", 1},
          {kDelete, 0, nullptr, 1},
          {kUnnamed, 0, nullptr, 1}}},
        {"renames and deletions",
         {{kOp, 0, nullptr, 3},
          {kRename, 0, "x", 1},
          {kOp, 0, nullptr, 1},
          {kRename, 1, "add_0", 1},
          {kDelete, 2, nullptr, 1},
          {kOp, 0, nullptr, 1},
          {kUser, 0, "add_4", 1},
          {kOp, 0, nullptr, 2}}},
        {"chains from six slots on",
         {{kOp, 0, nullptr, 8},
          {kDelete, 3, nullptr, 1},
          {kAsk, 5, nullptr, 1},
          {kUser, 0, "add_8", 1},
          {kOp, 0, nullptr, 2},
          {kRename, 8, "add_9", 1},
          {kOp, 0, nullptr, 1}}},
        {"a large table",
         {{kOp, 0, nullptr, 300},
          {kUser, 0, "add_150", 1},
          {kDelete, 7, nullptr, 1},
          {kRename, 200, "add_7", 1},
          {kUser, 0, "add_200", 1},
          {kOp, 0, nullptr, 5},
          {kRename, 302, "add_299", 1}}},
    };
    // The name as held, spelled without writing its text.
    auto spelled = [](const Instance *inst) {
        char spelling[CountedNames::SPELL_BYTES];
        const char *held = inst->HeldName();
        // HeldName() hands back what the instance stores, which may be a counted name without
        // text. Spelling that into a local buffer leaves it unwritten, whereas Name() would
        // produce the text and spoil what is being tested.
        if (!CountedNames::Unwritten(held)) return std::string(held);
        CountedNames::Spell(held, spelling);
        return std::string(spelling);
    };
    for (const Script &script : scripts) {
        SCOPED_TRACE(script.title);
        // Each script starts from an empty database, so counters, cells and names of the one
        // before cannot leak in.
        ResetDatabaseForTest();
        Netlist *sub = NewUserNetlist("sub");
        AddScalarPort(sub, "x", DIR_IN);
        Netlist *lazy = NewUserNetlist("lazy");
        Netlist *model = NewUserNetlist("model");
        // The operators' carry input: the ground cell first in both.
        lazy->Gnd();
        model->Gnd();
        std::vector<Instance *> insts[2]; // lazy, model; null once deleted
        std::vector<bool> untouched;      // a lazy operator's name unwritten and not read since
        unsigned ops = 0;
        for (const Step &step : script.steps) {
            // A user name meeting a counted one reads its text.
            for (unsigned k = 0; step.name && k < insts[0].size(); k++)
                if (insts[0][k] && spelled(insts[0][k]) == step.name) untouched[k] = false;
            for (unsigned r = 0; r < step.repeat; r++) {
                if (step.kind == kOp) {
                    // The carry comes from the ground net, and null for the sum and the carry out
                    // means the caller does not want the nets back.
                    Instance *op = lazy->AddAdder(lazy->Gnd(), Nets(lazy, 2), Nets(lazy, 2), nullptr, nullptr, 0);
                    ASSERT_TRUE(op);
                    insts[0].push_back(op);
                    // Stores what was found and does not demand it: an adder whose name met a user
                    // name may already hold a text.
                    untouched.push_back(CountedNames::Unwritten(op->HeldName()) != 0);
                    // Advances by one per adder whatever the user instances are called. This is
                    // the numbering the lazy netlist is expected to follow.
                    const std::string name = "add_" + std::to_string(ops++);
                    // Uses the view of the lazy adder, so the two instances differ only in how
                    // their name was given.
                    insts[1].push_back(model->AddInst(new Instance(name.c_str(), op->View(), 0)));
                } else if (step.kind == kUnnamed) {
                    // The model is given the name the instance took ("i<n>").
                    Instance *inst = lazy->AddInst(new Instance(nullptr, sub, 0));
                    insts[0].push_back(inst);
                    untouched.push_back(CountedNames::Unwritten(inst->HeldName()) != 0);
                    // Spelled and not asked through Name(), so the lazy instance is still
                    // untouched afterwards.
                    insts[1].push_back(model->AddInst(new Instance(spelled(inst).c_str(), sub, 0)));
                } else if (step.kind == kUser) {
                    for (unsigned m = 0; m < 2; m++) insts[m].push_back((m ? model : lazy)->AddInst(new Instance(step.name, sub, 0)));
                    untouched.push_back(false);
                } else {
                    // Catches a script whose index points past the instances made so far, before
                    // the vectors are accessed with it.
                    ASSERT_LT(step.index, insts[0].size());
                    // Renaming, deleting and asking each end the untouched state, so the later
                    // check leaves this instance out.
                    untouched[step.index] = false;
                    for (unsigned m = 0; m < 2; m++) {
                        // A reference to the slot, so that the deletion below can store null there
                        // for the later loops to skip.
                        Instance *&inst = insts[m][step.index];
                        ASSERT_TRUE(inst);
                        if (step.kind == kRename) inst->SetName(step.name);
                        if (step.kind == kAsk) {
                            // On the lazy netlist this call produces the text, and the result must
                            // match the name its twin in the model carries.
                            EXPECT_EQ(std::string(inst->Name()), spelled(insts[1][step.index]));
                        }
                        if (step.kind == kDelete) {
                            delete inst;
                            inst = nullptr;
                        }
                    }
                }
            }
            // Both walk the same names; every model instance has its twin at its place.
            std::vector<std::string> walked[2];
            // Collects the names in table order, so the comparison below fails on a different
            // order as well as on a different name.
            for (unsigned m = 0; m < 2; m++) {
                InstTableIterator iter;
                for (iter.First((m ? model : lazy)->GetInsts()); InstTableItem *item = iter.Item(); iter.Next())
                    walked[m].push_back(spelled(static_cast<Instance *>(item->Value())));
            }
            EXPECT_EQ(walked[0], walked[1]);
            for (unsigned k = 0; k < insts[0].size(); k++) {
                // Deletions hit both netlists at the same index, so a null here means the lazy
                // slot is null too.
                if (!insts[1][k]) continue;
                EXPECT_EQ(spelled(insts[0][k]), spelled(insts[1][k])) << k;
            }
        }
        // The untouched names stay unwritten; their hashes are those of their texts.
        auto check_untouched = [&](const char *when) {
            for (unsigned k = 0; k < insts[0].size(); k++) {
                if (!insts[0][k] || !untouched[k]) continue;
                // (A name taken over by a user instance was replaced.)
                const char *held = insts[0][k]->HeldName();
                if (!CountedNames::Holds(held)) continue;
                EXPECT_TRUE(CountedNames::Unwritten(held)) << when << " " << spelled(insts[0][k]);
                // The hash of an unwritten name must equal that of its text; otherwise a lookup by
                // plain text would search the wrong chain and miss the instance.
                EXPECT_EQ(CountedNames::HashOf(held), StringKeyHash(spelled(insts[0][k]).c_str())) << k;
            }
        };
        check_untouched("after the steps");
        // A net of an operator's name: the writer renames the instance, reading its text.
        lazy->AddNet(new Net("add_3", 0));
        bool renamed_by_net = false;
        // Not all scripts have such an instance: the one with unnamed instances makes only add_0
        // and add_1. The flag records whether the suffixed name is to be expected.
        for (unsigned k = 0; k < insts[0].size(); k++) {
            if (!insts[0][k] || spelled(insts[0][k]) != "add_3") continue;
            untouched[k] = false;
            renamed_by_net = true;
        }
        auto write = [&] {
            std::ostringstream os;
            VeriWrite writer;
            EXPECT_EQ(writer.WriteNetlist(os, lazy), 1u);
            return os.str();
        };
        // The first text is produced while the untouched names are still without a text. It is
        // kept for comparison with the one written later.
        const std::string spelled_text = write();
        check_untouched("after the writer");
        for (Instance *inst : insts[0]) {
            if (!inst) continue;
            // Asking for the name produces its text, so the second write runs with all names
            // written and must give an identical result.
            EXPECT_TRUE(inst->Name());
        }
        EXPECT_EQ(spelled_text, write());
        // Compares two truth values: the suffixed instance must appear if an add_3 existed and
        // must be absent if none did.
        EXPECT_EQ(spelled_text.find(" add_3_c (") != std::string::npos, renamed_by_net) << spelled_text;
        for (unsigned k = 0; k < insts[0].size(); k++) {
            if (!insts[0][k]) continue;
            // Searches by the plain text of the model's instance and must arrive at the lazy twin
            // of the same index, which proves that the table entry and the text belong together.
            EXPECT_EQ(lazy->GetInst(insts[1][k]->Name()), insts[0][k]) << insts[1][k]->Name();
            // The suffix exists only in the written Verilog. The instance itself is still called
            // add_3, so it has to be added here before searching the text.
            const std::string written = insts[0][k]->Name() + std::string(renamed_by_net && Strings::equal(insts[0][k]->Name(), "add_3") ? "_c" : "");
            EXPECT_NE(spelled_text.find(" " + written + " ("), std::string::npos)
                << insts[0][k]->Name() << "\n" << spelled_text;
        }
        delete lazy;
        delete model;
    }
}

TEST_F(OperLayoutTest, NoBodyWhenOperatorsAreNotElaborated)
{
    // Set before the constructors run, as these would otherwise build the bodies. The ports are
    // still made: one carry in, three times four bits and one carry out give 14.
    RuntimeVariables::SetInt("db_do_not_elaborate_operators", 1);
    OperAdder adder(4, 4);
    EXPECT_EQ(adder.NumOfPorts(), 14u);
    EXPECT_EQ(adder.NumOfNets(), 0u);
    EXPECT_EQ(adder.NumOfInsts(), 0u);
    OperSelector empty(0);
    EXPECT_EQ(empty.NumOfPorts(), 1u); // only "o"
}

TEST_F(OperLayoutTest, InstanceNamesAndSharedCells)
{
    Netlist *n1 = NewUserNetlist("n1");
    Netlist *n2 = NewUserNetlist("n2");
    // The number is counted per netlist, so n2 starts again at add_0. The cell is shared: the same
    // widths lead to one view, whichever netlist asks.
    Instance *a0 = n1->AddAdder(n1->Gnd(), Nets(n1, 8), Nets(n1, 4), nullptr, nullptr, 0);
    Instance *a1 = n1->AddAdder(n1->Gnd(), Nets(n1, 8), Nets(n1, 4), nullptr, nullptr, 0);
    Instance *b0 = n2->AddAdder(n2->Gnd(), Nets(n2, 8), Nets(n2, 4), nullptr, nullptr, 0);
    ASSERT_TRUE(a0 && a1 && b0);
    EXPECT_STREQ(a0->Name(), "add_0");
    EXPECT_STREQ(a1->Name(), "add_1");
    EXPECT_STREQ(b0->Name(), "add_0");
    EXPECT_EQ(a0->View(), b0->View());
    EXPECT_EQ(a0->View(), CellView("add_8u_4u"));
    Array out;
    Instance *m = n1->AddMult(1, Nets(n1, 8), Nets(n1, 4), &out, 0);
    ASSERT_TRUE(m);
    EXPECT_STREQ(m->Name(), "mult_0");
    EXPECT_EQ(m->View(), CellView("mult_8s_4s"));
    // The empty vector was filled with new nets, one per product bit: 8 plus 4.
    EXPECT_EQ(out.Size(), 12u);
    // An output vector given shorter gets new nets; one given longer keeps the rest unconnected.
    Array longer(*Nets(n1, 3));
    longer.Append(Nets(n1, 3));
    n1->AddMinus(Nets(n1, 3), Nets(n1, 3), &longer, 0);
    // Three result bits use the first three of the six nets. The vector keeps its length, and
    // entry 4 has no port attached.
    EXPECT_EQ(longer.Size(), 6u);
    EXPECT_EQ(static_cast<Net *>(longer.At(4))->NumOfPortRefs(), 0u);
    // Separate counters: wide mux and wide N-to-1 mux both ask for mux_0.
    Instance *w = n1->AddWideMux(Nets(n1, 2), Nets(n1, 2), n1->Gnd(), nullptr, 0);
    Instance *wn = n1->AddWideNto1Mux(Nets(n1, 1), Nets(n1, 4), nullptr, 2, 0);
    ASSERT_TRUE(w && wn);
    EXPECT_STREQ(w->Name(), "mux_0");
    // The name mux_0 is already held by the wide mux, so the second instance gets a suffix and the
    // two stay distinct within the netlist.
    EXPECT_STREQ(wn->Name(), "mux_0_2");
    Instance *s1 = n1->AddSelector(Nets(n1, 2), Nets(n1, 2), nullptr, 0);
    Instance *s2 = n1->AddWideSelector(Nets(n1, 2), Nets(n1, 4), nullptr, 2, 0);
    // Select_0 and select_0 differ only in case. They count as different names, so neither takes a
    // suffix.
    EXPECT_STREQ(s1->Name(), "Select_0");
    EXPECT_STREQ(s2->Name(), "select_0");
    Instance *nand0 = n1->AddWideBinary(OPER_WIDE_NAND, Nets(n1, 16), Nets(n1, 16), nullptr, 0);
    Instance *nand1 = n1->AddWideBinary(OPER_WIDE_NAND, Nets(n1, 16), Nets(n1, 16), nullptr, 0);
    EXPECT_STREQ(nand0->Name(), "nand_0");
    EXPECT_STREQ(nand1->Name(), "nand_1");
    EXPECT_EQ(nand0->View(), CellView("nand_16"));
}

TEST_F(OperLayoutTest, CellNamesOfTheFamily)
{
    Netlist *n = NewUserNetlist("n");
    // Cell names carry the widths and signs, instance names only a prefix and a number. For
    // example, pow_3s_2u_6 is a signed three-bit base, an unsigned two-bit exponent and six output
    // bits.
    struct Row {
        const char *cell;
        Instance *inst;
        const char *inst_name;
    };
    Net *gnd = n->Gnd();
    // All instances go into one netlist, and yet each ends in 0, because no two rows share a
    // prefix.
    const Row rows[] = {
        {"div_4s_2s", n->AddDiv(1, Nets(n, 4), Nets(n, 2), nullptr, 0), "div_0"},
        {"mod_4u_2u", n->AddMod(0, Nets(n, 4), Nets(n, 2), nullptr, 0), "mod_0"},
        {"rem_3s_3s", n->AddRem(1, Nets(n, 3), Nets(n, 3), nullptr, 0), "rem_0"},
        {"pow_3s_2u_6", n->AddPow(1, 0, Nets(n, 3), Nets(n, 2), nullptr, 6, 0), "pow_0"},
        {"shift_left_4u_2u", n->AddShiftLeft(0, gnd, Nets(n, 4), Nets(n, 2), nullptr, 0), "shift_left_0"},
        {"rotate_right_4s_3s", n->AddRotateRight(1, Nets(n, 4), Nets(n, 3), nullptr, 0), "rotate_right_0"},
        {"LessThan_2u_2u", n->AddLessThan(gnd, Nets(n, 2), Nets(n, 2), nullptr, 0), "LessThan_0"},
        {"not_equal_2", n->AddNotEqual(Nets(n, 2), Nets(n, 2), nullptr, 0), "not_equal_0"},
        {"reduce_xnor_3", n->AddReduceXnor(Nets(n, 3), nullptr, 0), "reduce_xnor_0"},
        {"unary_minus_3", n->AddUnaryMinus(Nets(n, 3), nullptr, 0), "unary_minus_0"},
        {"tri_2", n->AddWideTristate(gnd, Nets(n, 2), nullptr, 0), "tri_0"},
        {"Mux_2u_4u", n->AddNto1Mux(Nets(n, 2), Nets(n, 4), nullptr, 0), "Mux_0"},
        {"Decoder_2", n->AddDecoder(Nets(n, 2), nullptr, 0), "Decoder_0"},
        {"EnabledDecoder_2", n->AddEnabledDecoder(gnd, Nets(n, 2), nullptr, 0), "EnabledDecoder_0"},
        {"wide_dffrs_2", n->AddWideDffrs(Nets(n, 2), Nets(n, 2), Nets(n, 2), gnd, nullptr, 0), "dffrs_0"},
        {"wide_prio_select_2_4", n->AddWidePrioSelector(Nets(n, 2), Nets(n, 2), Nets(n, 4), nullptr, 0), "prio_select_0"},
        {"DualPortRam_2_3", n->AddDualPortRam(gnd, Nets(n, 2), Nets(n, 3), Nets(n, 2), Nets(n, 0), 0), "ram_0"},
    };
    for (const Row &r : rows) {
        ASSERT_TRUE(r.inst) << r.cell;
        // Comparing the view with the one found under the cell's name checks two things at once:
        // that the name is right and that the cell is in the operator library.
        EXPECT_EQ(r.inst->View(), CellView(r.cell)) << r.cell;
        EXPECT_STREQ(r.inst->Name(), r.inst_name) << r.cell;
    }
}

// Operators of one shape share a view found by cell type and widths; shapes that differ in
// one width or the sign get their own cell, and a cell taken out of the library (kept
// alive or deleted) is not handed out again.
TEST_F(OperLayoutTest, ViewsOfShapesMetBefore)
{
    enum Kind { ADD, LESS, SHR, SHL, MUX, RED_OR, RED_AND, INV, BUF };
    struct Row {
        const char *cell;
        Kind kind;
        unsigned a, b, is_signed;
    };
    // Neighbouring rows differ in a single respect: swapped widths for the adders, the sign for
    // the right shifts, the direction for the shifts, the kind for the reductions. A lookup that
    // ignored one of these would return the wrong cell.
    const Row rows[] = {
        {"add_4u_2u", ADD, 4, 2, 0},          {"add_2u_4u", ADD, 2, 4, 0},
        {"LessThan_4u_4u", LESS, 4, 4, 0},    {"shift_right_4u_2u", SHR, 4, 2, 0},
        {"shift_right_4s_2s", SHR, 4, 2, 1},  {"shift_left_4u_2u", SHL, 4, 2, 0},
        {"Mux_2u_4u", MUX, 2, 4, 0},          {"Mux_3u_8u", MUX, 3, 8, 0},
        {"reduce_or_4", RED_OR, 4, 0, 0},     {"reduce_and_4", RED_AND, 4, 0, 0},
        {"inv_4", INV, 4, 0, 0},              {"buf_4", BUF, 4, 0, 0},
    };
    // Kinds with one operand ignore b, and kinds without a sign ignore is_signed; their rows carry
    // 0 there.
    auto make = [&](const Row &r, Netlist *m) -> Instance * {
        Net *gnd = m->Gnd();
        switch (r.kind) {
        case ADD: return m->AddAdder(gnd, Nets(m, r.a), Nets(m, r.b), nullptr, nullptr, 0);
        case LESS: return m->AddLessThan(gnd, Nets(m, r.a), Nets(m, r.b), nullptr, 0);
        case SHR: return m->AddShiftRight(r.is_signed, gnd, Nets(m, r.a), Nets(m, r.b), nullptr, 0);
        case SHL: return m->AddShiftLeft(r.is_signed, gnd, Nets(m, r.a), Nets(m, r.b), nullptr, 0);
        case MUX: return m->AddNto1Mux(Nets(m, r.a), Nets(m, r.b), nullptr, 0);
        case RED_OR: return m->AddReduceOr(Nets(m, r.a), nullptr, 0);
        case RED_AND: return m->AddReduceAnd(Nets(m, r.a), nullptr, 0);
        case INV: return m->AddWideInv(Nets(m, r.a), nullptr, 0);
        case BUF: return m->AddWideBuffer(Nets(m, r.a), nullptr, 0);
        }
        return nullptr;
    };
    Netlist *n = NewUserNetlist("n");
    for (const Row &r : rows) {
        Instance *first = make(r, n);
        // The second call meets a shape that is already known and must return the same view, not a
        // second cell.
        Instance *again = make(r, n);
        ASSERT_TRUE(first && again) << r.cell;
        EXPECT_EQ(first->View(), CellView(r.cell)) << r.cell;
        EXPECT_EQ(again->View(), first->View()) << r.cell;
    }
    // The instances go with their netlist; then the first two cells leave the library, the
    // first kept alive, the second deleted.
    Cell *user = n->Owner();
    user->Owner()->RemoveCell(user);
    delete user;
    Library *operators = Library::Operators();
    Netlist *m = NewUserNetlist("m");
    for (unsigned deleted = 0; deleted < 2; deleted++) {
        const Row &r = rows[deleted];
        // Fetched before the removal, because the library can no longer find the cell by name
        // afterwards.
        Netlist *old_view = CellView(r.cell);
        ASSERT_TRUE(old_view) << r.cell;
        Cell *old_cell = old_view->Owner();
        operators->RemoveCell(old_cell);
        // In the second round the view found earlier ceases to exist here, so a remembered pointer
        // to it would dangle and must not be handed out by the next call.
        if (deleted) delete old_cell;
        Instance *fresh = make(r, m);
        ASSERT_TRUE(fresh) << r.cell;
        EXPECT_EQ(fresh->View(), CellView(r.cell)) << r.cell;
        ASSERT_TRUE(fresh->View()->Owner()) << r.cell;
        // From the view to its cell and on to the library: the new cell has to be registered where
        // CellView looks, not merely exist.
        EXPECT_EQ(fresh->View()->Owner()->Owner(), operators) << r.cell;
        // The pointers are compared only while the old cell is alive. After a deletion a new view
        // could be placed at the same address, and the comparison would say nothing.
        if (!deleted) {
            EXPECT_NE(fresh->View(), old_view) << r.cell;
            delete old_cell;
        }
    }
}

TEST_F(OperLayoutTest, MultiplierSizeGuard)
{
    Netlist *n = NewUserNetlist("n");
    struct Row {
        unsigned limit, lsize, rsize, reports;
    };
    // The limit is a power of two of the summed widths: 2**4 = 16.
    const Row rows[] = {{4, 8, 8, 1}, {4, 8, 7, 0}, {4, 15, 1, 1}, {10, 600, 500, 1}, {10, 600, 500, 1}};
    for (const Row &r : rows) {
        RuntimeVariables::SetInt("db_max_multiplier_size", r.limit);
        // Cleared for each row, so the count below refers to this one call.
        RecordedMessages().clear();
        Instance *m = n->AddMult(0, Nets(n, r.lsize), Nets(n, r.rsize), nullptr, 0);
        ASSERT_TRUE(m);
        if (!r.reports) {
            EXPECT_TRUE(RecordedMessages().empty()) << r.lsize << "x" << r.rsize;
            EXPECT_GT(m->View()->NumOfInsts(), 0u);
            continue;
        }
        ASSERT_EQ(RecordedMessages().size(), 1u) << r.lsize << "x" << r.rsize;
        EXPECT_EQ(RecordedMessages()[0].id, "VDB-1042");
        EXPECT_EQ(RecordedMessages()[0].text, std::string("multiplier size is larger than 2**") + std::to_string(r.limit) + " bits");
        // The instance and its view exist in spite of the report; only the inside of the cell is
        // left out.
        EXPECT_EQ(m->View()->NumOfInsts(), 0u) << "no body for an oversized multiplier";
    }
    RuntimeVariables::SetInt("db_do_not_elaborate_operators", 1);
    RecordedMessages().clear();
    // With elaboration switched off there is no body to limit, so the same order of size passes
    // without a message. Width 501 makes a shape the rows above did not use.
    n->AddMult(0, Nets(n, 600), Nets(n, 501), nullptr, 0);
    EXPECT_TRUE(RecordedMessages().empty());
}

// Division and power bodies grow with the product of their widths as the multiplier's does:
// past the same limit they are reported once and get no body, instead of exhausting memory
// (a 65536-bit division, an exponent of 65536 bits).
TEST_F(OperLayoutTest, DivisionAndPowerSizeGuard)
{
    Netlist *n = NewUserNetlist("n");
    enum Kind { DIV, MOD, REM, POW };
    struct Row {
        Kind kind;
        // osize matters only for the power rows; the division rows carry a 0 that is not read.
        unsigned is_signed, lsize, rsize, osize, reports;
        const char *cell;
    };
    // Limit 2**4 = 16. Division: the summed widths. Power: the widest square (base width
    // doubled per exponent bit, cut to the output) multiplied by itself, or exponent and
    // output widths summed.
    const Row rows[] = {
        {DIV, 0, 8, 7, 0, 0, "div_8u_7u"},         {DIV, 0, 8, 8, 0, 1, "div_8u_8u"},
        {DIV, 1, 15, 1, 0, 1, "div_15s_1s"},       {MOD, 0, 12, 4, 0, 1, "mod_12u_4u"},
        {REM, 1, 4, 11, 0, 0, "rem_4s_11s"},       {REM, 0, 1000, 1000, 0, 1, "rem_1000u_1000u"},
        {POW, 0, 2, 3, 4, 0, "pow_2u_3u_4"},       {POW, 0, 2, 4, 8, 1, "pow_2u_4u_8"},
        {POW, 0, 4, 2, 7, 0, "pow_4u_2u_7"},       {POW, 0, 8, 2, 8, 1, "pow_8u_2u_8"},
        {POW, 1, 3, 12, 3, 0, "pow_3s_12u_3"},     {POW, 0, 3, 14, 3, 1, "pow_3u_14u_3"},
        {POW, 0, 7, 1, 9, 0, "pow_7u_1u_9"},       {POW, 0, 1, 65536, 1, 1, "pow_1u_65536u_1"},
    };
    // One limit for all rows, 2**4 = 16, hence the fixed text in the message check below.
    RuntimeVariables::SetInt("db_max_multiplier_size", 4);
    for (const Row &r : rows) {
        RecordedMessages().clear();
        Array *a = Nets(n, r.lsize), *b = Nets(n, r.rsize);
        Instance *inst = r.kind == DIV   ? n->AddDiv(r.is_signed, a, b, nullptr, 0)
                         : r.kind == MOD ? n->AddMod(r.is_signed, a, b, nullptr, 0)
                         : r.kind == REM ? n->AddRem(r.is_signed, a, b, nullptr, 0)
                                         : n->AddPow(r.is_signed, 0, a, b, nullptr, r.osize, 0);
        ASSERT_TRUE(inst) << r.cell;
        EXPECT_EQ(inst->View(), CellView(r.cell)) << r.cell;
        if (!r.reports) {
            EXPECT_TRUE(RecordedMessages().empty()) << r.cell;
            EXPECT_GT(inst->View()->NumOfInsts(), 0u) << r.cell;
            continue;
        }
        ASSERT_EQ(RecordedMessages().size(), 1u) << r.cell;
        EXPECT_EQ(RecordedMessages()[0].id, "VDB-1042") << r.cell;
        // Division and power share the message and the wording of the multiplier, so the text
        // speaks of a multiplier here as well.
        EXPECT_EQ(RecordedMessages()[0].text, "multiplier size is larger than 2**4 bits") << r.cell;
        EXPECT_EQ(inst->View()->NumOfInsts(), 0u) << r.cell << ": no body";
    }
}

TEST_F(OperLayoutTest, RamPortsSizesAndHugeAddressWarning)
{
    // Four address bits select 16 words of eight bits, 128 bits in all, so the RAM port runs from
    // 127 down to 0.
    OperReadPort small(4, 8, nullptr, nullptr);
    Port *ram = small.GetInput();
    ASSERT_TRUE(ram);
    EXPECT_EQ(ram->LeftIndex(), 127);
    EXPECT_EQ(ram->RightIndex(), 0);
    EXPECT_TRUE(RecordedMessages().empty());
    // The largest address width accepted without a message: 2**32 words of one bit. The left index
    // 0xFFFFFFFF exceeds a signed 32-bit integer, so it is compared as a 64-bit value.
    OperReadPort boundary(32, 1, nullptr, nullptr);
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_EQ(boundary.GetInput()->LeftIndex(), (int64_t)0xFFFFFFFFll);
    // One address bit more brings a warning, and the left index is set to the largest signed
    // 64-bit number in place of a computed size.
    OperWritePort huge(33, 8, nullptr, nullptr);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VDB-1046");
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
    EXPECT_EQ(huge.GetOutput()->LeftIndex(), (int64_t)0x7FFFFFFFFFFFFFFFll);
    // The port for the RAM answers to both accessors of the write port.
    EXPECT_EQ(huge.GetCout(), huge.GetOutput());
    OperClockedWritePort clocked(2, 3, nullptr, nullptr);
    // Two address bits and three data bits, each group from the most significant down, between the
    // two control inputs and the RAM.
    const std::vector<std::string> expected = {"clk", "write_enable", "write_address[1]", "write_address[0]",
                                               "write_data[2]", "write_data[1]", "write_data[0]", "Ram"};
    EXPECT_EQ(PortNames(&clocked), expected);
    EXPECT_EQ(clocked.IsCombinational(), 0u);
}

TEST_F(OperLayoutTest, RamPortHelpersNeedARamNet)
{
    Netlist *n = NewUserNetlist("n");
    // The port helpers accept this net because it is a RamNet; the plain net further down is
    // refused.
    Net *ram = n->AddNet(new RamNet("mem", 32, 0));
    Array data(*Nets(n, 8));
    Instance *rd = n->AddReadPort(n->Pwr(), Nets(n, 2), &data, ram, 0);
    ASSERT_TRUE(rd);
    EXPECT_EQ(rd->View(), CellView("ReadPort_2_8"));
    EXPECT_STREQ(rd->Name(), "read_port_0");
    Array wdata(*Nets(n, 8));
    Instance *wr = n->AddWritePort(n->Pwr(), Nets(n, 2), &wdata, ram, 0);
    ASSERT_TRUE(wr);
    EXPECT_STREQ(wr->Name(), "write_port_0");
    EXPECT_EQ(wr->View(), CellView("WritePort_2_8"));
    // A null clock is allowed: the instance is made, and its clock port is left without a net,
    // which the check below confirms.
    Instance *cw = n->AddClockedWritePort(nullptr, n->Pwr(), Nets(n, 2), &wdata, ram, 0);
    ASSERT_TRUE(cw);
    EXPECT_STREQ(cw->Name(), "clk_write_port_0");
    EXPECT_EQ(cw->GetNet(cw->View()->GetClock()), nullptr);
    // Created only now, so it counts the failed assertion of the one refused call. That call
    // returns null.
    AssertRecorder asserts;
    Net *plain = n->AddNet(new Net("plain", 0));
    EXPECT_EQ(n->AddReadPort(n->Pwr(), Nets(n, 2), &data, plain, 0), nullptr);
    EXPECT_EQ(AssertRecorder::Failed().size(), 1u);
}

// The port cell name carries the RAM's type: the bounds of each array level and, for the
// member that the structure offsets select, the structure's type name (or the RAM net's
// name) and the member name. Structures, unions and records all count as such levels, so
// accesses of different members get different cells.
TEST_F(OperLayoutTest, RamPortCellNamesCarryTheType)
{
    // Builds a new map per call, so that no two types share one. Its two members have the same
    // bounds, which leaves the member name as the only difference between their cells.
    auto members = [] {
        Map *m = new Map(STRING_HASH, 2);
        m->Insert(Strings::dup("a"), new TypeRangeArray(3, 3, 0, nullptr, nullptr));
        m->Insert(Strings::dup("b"), new TypeRangeArray(3, 3, 0, nullptr, nullptr));
        return m;
    };
    // Reading a name: 2 and 4 are the address and data widths, 0_3 the bounds of the outer array,
    // then the type and member name if a member is selected, and last the bounds 3_0 of the word
    // or member. The union has no type name, so the net's name mem stands in.
    struct Row {
        unsigned kind;  // structure kind, or 99 for a plain word
        const char *type_name;
        int offset;     // selected member, -1 for none
        const char *cell;
    } rows[] = {
        {99, nullptr, -1, "ReadPort_2_4_0_3_3_0"},
        {TYPE_RANGE_STRUCT, "s_t", 0, "ReadPort_2_4_0_3_s_t_a_3_0"},
        {TYPE_RANGE_STRUCT, "s_t", 1, "ReadPort_2_4_0_3_s_t_b_3_0"},
        {TYPE_RANGE_UNION, nullptr, 1, "ReadPort_2_4_0_3_mem_b_3_0"},
        {TYPE_RANGE_RECORD, "r_t", 1, "ReadPort_2_4_0_3_r_t_b_3_0"},
    };
    Netlist *n = NewUserNetlist("n");
    Net *ram = n->AddNet(new RamNet("mem", 32, 0));
    for (const Row &row : rows) {
        TypeRange *word = row.kind == 99 ? static_cast<TypeRange *>(new TypeRangeArray(3, 3, 0, nullptr, nullptr))
                                         : new TypeRangeStruct(members(), row.kind, 3, row.type_name);
        TypeRange *type = new TypeRangeArray(3, 0, 3, nullptr, word);
        Array offsets;
        // The entry is the member's position stored in the pointer itself, not an address, so it
        // must not be dereferenced. Position 0 is therefore a null entry and still selects a
        // member.
        if (row.offset >= 0) offsets.InsertLast(reinterpret_cast<void *>((uintptr_t)row.offset));
        Array data(*Nets(n, 4));
        // For the plain word the offsets are passed as null, since there is no member to select.
        Instance *rd = n->AddReadPort(n->Pwr(), Nets(n, 2), &data, ram, 0, type, row.offset >= 0 ? &offsets : nullptr);
        ASSERT_TRUE(rd) << row.cell;
        EXPECT_STREQ(rd->View()->CellName(), row.cell);
        delete type;
    }
}

TEST_F(OperLayoutTest, EqualityDropsConstantSelfPairsOnly)
{
    Netlist *n = NewUserNetlist("n");
    Array constants;
    constants.InsertLast(n->CreateGnd(0));
    constants.InsertLast(n->CreatePwr(0));
    constants.InsertLast(n->CreateX(0));
    Instance *eq = n->AddEqual(&constants, &constants, nullptr, 0);
    ASSERT_TRUE(eq);
    // All three pairs compare a constant with itself and are dropped, which leaves a comparison of
    // width 0.
    EXPECT_EQ(eq->View(), CellView("equal_0"));
    // The empty comparison drives its output (true).
    Port *out_port = eq->View()->GetOutput();
    ASSERT_TRUE(out_port && out_port->GetNet());
    EXPECT_TRUE(out_port->GetNet()->IsPwr());
    Array *plain = Nets(n, 3);
    // The same net on both sides is also equal to itself, but it is not a constant, so the pairs
    // are kept.
    Instance *kept = n->AddEqual(plain, plain, nullptr, 0);
    EXPECT_EQ(kept->View(), CellView("equal_3"));
    Instance *not_equal = n->AddNotEqual(&constants, &constants, nullptr, 0);
    // The inequality does no such filtering: the same three constants give a cell of width 3.
    EXPECT_EQ(not_equal->View(), CellView("not_equal_3"));
    // The ground pair is dropped and the pair of two different nets is kept, so one bit remains of
    // two.
    Array mixed;
    mixed.InsertLast(n->Gnd());
    mixed.InsertLast(plain->At(0));
    Array other;
    other.InsertLast(n->Gnd());
    other.InsertLast(plain->At(1));
    Instance *one = n->AddEqual(&mixed, &other, nullptr, 0);
    EXPECT_EQ(one->View(), CellView("equal_1"));
}

TEST_F(OperLayoutTest, EveryOutputOfAPowerIsDriven)
{
    // A one-bit exponent: the product (one factor of the base width) is narrower than the output.
    struct Row {
        unsigned base_signed, base, exponent, output;
    };
    // The first row has a three-bit product for eight outputs, which leaves five upper bits to be
    // filled. The third has no exponent bits at all, and the last a one-bit signed base.
    const Row rows[] = {{0, 3, 1, 8}, {1, 3, 1, 8}, {0, 2, 0, 4}, {1, 1, 2, 5}};
    for (const Row &r : rows) {
        // The constructor takes the base's sign fourth, while the row lists it first.
        OperPow pow(r.base, r.exponent, r.output, r.base_signed, 0);
        for (unsigned i = 0; i < r.output; i++) {
            Net *net = pow.GetOutputBit(i)->GetNet();
            ASSERT_TRUE(net) << "bit " << i;
            // A second port on the same net is accepted in place of a driving instance, for an
            // output that is tied directly to another port.
            EXPECT_TRUE(net->Driver() || net->NumOfPorts() > 1) << "bit " << i;
        }
    }
}

TEST_F(OperLayoutTest, SignedMultiplierWithAnEmptyOperand)
{
    // The widths add up to 3 + 0, so three product bits exist even though one operand has none.
    // Each needs a driver.
    OperMult mult(3, 0, 1);
    for (unsigned i = 0; i < 3; i++) {
        Net *net = mult.GetOutputBit(i)->GetNet();
        ASSERT_TRUE(net);
        EXPECT_TRUE(net->Driver() != nullptr);
    }
}

TEST_F(OperLayoutTest, PositionGettersMatchTheAccessors)
{
    // The widths are small, so that the rows can name the last position of a group, such as output
    // 3 of a two-bit enabled decoder. An index that is off by one there would land on another port
    // or on none.
    OperLessThan lt(3, 3);
    OperEqual eq(2);
    OperShiftLeft shl(4, 2, 1);
    OperRotateRight ror(4, 2, 0);
    OperPrioSelector psel(3);
    OperEnabledDecoder edec(2);
    OperNto1Mux nmux(2, 4);
    OperWideTristate tri(3);
    OperWideMux mux(2);
    OperWideDffrs dffrs(2);
    OperWideInv inv(3);
    struct Row {
        const char *what;
        const Netlist *cell;
        unsigned index;
        Port *port;
    };
    // Each row pairs the index getter with the accessor for the same port. Both calculate the
    // position on their own terms, so the table ties them to the real port list.
    const Row rows[] = {
        {"lt cin", &lt, lt.CinIndex(), lt.GetCin()},
        {"lt b", &lt, lt.Input2BitIndex(2), lt.GetInput2Bit(2)},
        {"lt o", &lt, lt.OutputIndex(), lt.GetOutput()},
        {"eq o", &eq, eq.OutputIndex(), eq.GetOutput()},
        {"shl amount", &shl, shl.Input2BitIndex(1), shl.GetInput2Bit(1)},
        {"shl o", &shl, shl.OutputBitIndex(3), shl.GetOutputBit(3)},
        {"ror o", &ror, ror.OutputBitIndex(0), ror.GetOutputBit(0)},
        {"psel data", &psel, psel.Input2BitIndex(2), psel.GetInput2Bit(2)},
        {"psel o", &psel, psel.OutputIndex(), psel.GetOutput()},
        {"edec en", &edec, edec.ControlIndex(), edec.GetControl()},
        {"edec o", &edec, edec.OutputBitIndex(3), edec.GetOutputBit(3)},
        {"nmux o", &nmux, nmux.OutputIndex(), nmux.GetOutput()},
        {"tri c", &tri, tri.ControlIndex(), tri.GetControl()},
        {"tri o", &tri, tri.OutputBitIndex(2), tri.GetOutputBit(2)},
        {"mux cond", &mux, mux.ControlIndex(), mux.GetControl()},
        {"dffrs clock", &dffrs, dffrs.ClockIndex(), dffrs.GetClock()},
        {"dffrs reset", &dffrs, dffrs.Input2BitIndex(1), dffrs.GetInput2Bit(1)},
        {"dffrs q", &dffrs, dffrs.OutputBitIndex(0), dffrs.GetOutputBit(0)},
        {"inv o", &inv, inv.OutputBitIndex(1), inv.GetOutputBit(1)},
    };
    for (const Row &r : rows) {
        // Checked first, because two null pointers would otherwise compare as equal and let a
        // wrong pair pass.
        ASSERT_TRUE(r.port) << r.what;
        EXPECT_EQ(r.cell->GetPortAt(r.index), r.port) << r.what;
    }
    EXPECT_STREQ(tri.GetControl()->Name(), "c");
    EXPECT_STREQ(dffrs.GetClock()->Name(), "clock");
    EXPECT_STREQ(mux.GetControl()->Name(), "cond");
}

TEST_F(OperLayoutTest, CopyKeepsClassAndMembers)
{
    // Both signs are set, so a copy that lost either flag and fell back to 0 would be noticed.
    OperPow pow(3, 2, 5, 1, 1);
    Netlist *copy = pow.Copy(nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Type(), (unsigned)OPER_POW);
    EXPECT_EQ(copy->IsInput2Signed(), 1u);
    EXPECT_EQ(copy->IsSigned(), 1u);
    EXPECT_EQ(copy->OutputSize(), 5u);
    EXPECT_EQ(PortNames(copy), PortNames(&pow));
    // The copy belongs to no cell, so the test deletes it itself.
    EXPECT_EQ(copy->Owner(), nullptr);
    delete copy;
    Array offsets;
    offsets.InsertLast(reinterpret_cast<void *>(2));
    OperWritePort port(2, 4, nullptr, new Array(offsets));
    Netlist *port_copy = port.Copy(nullptr);
    ASSERT_TRUE(port_copy && port_copy->StructureOffsets());
    // The copy must have an offsets array of its own with the same contents; a shared one would
    // tie the lifetimes of the two ports together.
    EXPECT_NE(port_copy->StructureOffsets(), port.StructureOffsets());
    EXPECT_EQ(port_copy->StructureOffsets()->At(0), reinterpret_cast<void *>(2));
    // Two address bits and four data bits give 4 * 4 = 16 RAM bits, so the copied port still
    // begins at index 15.
    EXPECT_EQ(port_copy->GetOutput()->LeftIndex(), 15);
    delete port_copy;
    // The kind of a wide gate is a constructor argument and does not follow from the class, so the
    // copy has to carry it over.
    OperWideBinary nor(OPER_WIDE_NOR, 2);
    Netlist *nor_copy = nor.Copy(nullptr);
    EXPECT_EQ(nor_copy->Type(), (unsigned)OPER_WIDE_NOR);
    delete nor_copy;
}

TEST_F(OperLayoutTest, SvaOperatorNamesAndBody)
{
    Netlist *n = NewUserNetlist("n");
    n->Buf(n->Gnd(), 0); // two unnamed instances: i1 (constant), i2 (buffer)
    Array *left = Nets(n, 4);
    Array *right = Nets(n, 1);
    Instance *sva = n->AddSvaOperator(143, left, right, nullptr, 0);
    ASSERT_TRUE(sva);
    EXPECT_STREQ(sva->Name(), "sva_stable_2");
    EXPECT_EQ(sva->View(), CellView("sva_stable_4_1"));
    EXPECT_EQ(sva->View()->Type(), 143u);
    // The SVA instance took the counter's number: the next unnamed instance skips i3.
    Net *next = n->Buf(n->Gnd(), 0);
    EXPECT_STREQ(next->Driver()->Name(), "i4");
    Netlist *cell = sva->View();
    // The single right operand bit, which the loop below expects as the second input of each
    // counted instance.
    Net *shared = cell->GetInput2Bit(0)->GetNet();
    unsigned prims = 0;
    InstTableIterator inst_iter;
    for (inst_iter.First(cell->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *inst = static_cast<Instance *>(item->Value());
        // Other instances in the body are passed over; the number of matching ones is checked
        // after the loop.
        if (inst->Type() != 113) continue;
        prims++;
        EXPECT_EQ(inst->GetInput2(), shared);
    }
    // One for each of the four bits of the left operand.
    EXPECT_EQ(prims, 4u);
    AssertRecorder asserts;
    // Refused with null and one failed assertion. The recorder is created just before this, so the
    // count covers nothing earlier in the test.
    EXPECT_EQ(n->AddSvaOperator(142, left, Nets(n, 2), nullptr, 0), nullptr);
    EXPECT_EQ(AssertRecorder::Failed().size(), 1u);
}

} // namespace
