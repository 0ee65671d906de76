// Every operator class: the gate-level body written with full simulation off is proven
// equal to the behavioural body written with full simulation on, by a Yosys miter.
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "netlist_equiv_helpers.h"

namespace {

// Puts one operator at a time into a small top netlist, writes that netlist as two Verilog texts
// and checks that both compute the same. A test passes a table of cases to Prove or Simulate, and
// both send each case through AddCase, which builds the operand ports, calls the case's builder,
// turns the result nets into output ports and writes the gold and gate files into _dir. Prove then
// gives all collected pairs to a single ProveEquivalent call, while Simulate compares them one by
// one. Switches set through RuntimeVariables are global, so they must be in place before the
// builder or writer call they are meant to steer.
struct Operands {
    Netlist *top;
    Array *a;
    Array *b;
    Net *cin;
    Net *control;
};

// Builds the operator instance on the operands; returns its output nets (most significant
// first) or, for a one-bit output, fills *bit.
using Builder = std::function<void(Operands &, unsigned is_signed, Array *out, Net **bit)>;

// Rows are written as positional braces, so the order of the fields matters. The four numbers that
// close a row are with_signed, has_cin, has_control and steps: the adder's 0, 1, 0, 0 means
// unsigned only, a carry input, no control input and no cycles.
struct OperCase {
    const char *name;
    // Must deliver its result one way or the other: appended to out, which arrives empty, or
    // stored in *bit, which arrives null.
    Builder build;
    // First the width of a, then that of b. Both buses are created for each pair, so an operator
    // with one operand, such as the negation with {3, 1}, leaves b as an unused input.
    std::vector<std::pair<unsigned, unsigned>> widths;
    unsigned with_signed;   // also prove the signed form
    unsigned has_cin;
    unsigned has_control;
    // Copied unchanged into the EquivCase. The wide registers use 4, the other cases 0.
    unsigned steps;         // sequential cells: bounded cycles
};

class OperEquivTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    // Writes gold and gate for every width pair of the case into dir and adds the proofs.
    void AddCase(const OperCase &c, std::vector<EquivCase> *proofs, std::vector<Netlist *> *tops = nullptr)
    {
        // The bound is inclusive: with_signed 0 gives one unsigned pass and 1 gives a second pass
        // with s equal to 1. The same s is the is_signed argument of the builder.
        for (unsigned s = 0; s <= c.with_signed; s++) {
            for (auto [w1, w2] : c.widths) {
                // A signed division with widths {3, 2} becomes "t_div_3_2s". This one string names
                // the netlist and both files, so two cases of the same test need different names
                // or the later one would overwrite the files of the earlier.
                std::string top_name = std::string("t_") + c.name + "_" + std::to_string(w1) + "_" +
                                       std::to_string(w2) + (s ? "s" : "u");
                Netlist *top = NewUserNetlist(top_name.c_str());
                // Braced initialisation evaluates from left to right, so the ports of a are
                // created before those of b. The two null pointers stay null unless the case asks
                // for the scalar inputs below, so a builder that uses cin or control needs the
                // matching flag in its row.
                Operands ops{top, AddBusPorts(top, "a", w1, DIR_IN), AddBusPorts(top, "b", w2, DIR_IN), nullptr, nullptr};
                if (c.has_cin) ops.cin = AddScalarPort(top, "ci", DIR_IN);
                if (c.has_control) ops.control = AddScalarPort(top, "ctl", DIR_IN);
                Array out;
                Net *bit = nullptr;
                c.build(ops, s, &out, &bit);
                // A single-bit result joins the same array, so the port creation below handles
                // both kinds of builder alike.
                if (bit) out.InsertLast(bit);
                // Has to come before the first write: both files must show the same output ports
                // for the comparison to line them up.
                ExposeOutputs(top, &out);
                std::string gold = _dir.File(top_name + "_gold.v");
                std::string gate = _dir.File(top_name + "_gate.v");
                // The last argument selects full simulation, which gives the behavioural text used
                // as gold. A failed ASSERT returns from AddCase only: the remaining widths of this
                // case are skipped, while the caller's loop carries on with the next case.
                ASSERT_TRUE(WriteVerilog(top, gold, 1)) << top_name;
                // With _inline_gate both texts are written with full simulation on and differ only
                // in db_operator_inline. The switch goes back to 0 straight after the gate file,
                // because the gold file of the next width pair must again be written without it.
                if (_inline_gate) {
                    // The gate form prints the operators as continuous assignments.
                    RuntimeVariables::SetInt("db_operator_inline", 1);
                    ASSERT_TRUE(WriteVerilog(top, gate, 1)) << top_name;
                    RuntimeVariables::SetInt("db_operator_inline", 0);
                } else {
                    ASSERT_TRUE(WriteVerilog(top, gate, 0)) << top_name;
                }
                // Reached only when both files were written, so a collected entry names two
                // existing files.
                proofs->push_back({top_name, gold, gate, top_name, c.steps});
                // Pushed in step with proofs, which lets Simulate use one index for both vectors.
                if (tops) tops->push_back(top);
                // Frees just the arrays that AddBusPorts returned. The nets listed in them stay in
                // use as part of top, which Simulate still needs after this point.
                delete ops.a;
                delete ops.b;
            }
        }
    }

    // One output port per net, so every result bit is observed.
    static void ExposeOutputs(Netlist *top, const Array *nets)
    {
        for (unsigned i = 0; i < nets->Size(); i++) {
            // Numbers run downwards because the most significant net comes first. With three nets,
            // index 0 becomes y2 and index 2 becomes y0, so the number in the name is the weight
            // of the bit. The subtraction cannot wrap, as i stays below Size().
            std::string name = std::string("y") + std::to_string(nets->Size() - 1 - i);
            Port *port = top->AddPort(new Port(name.c_str(), DIR_OUT, 0));
            static_cast<Net *>(nets->At(i))->ConnectPort(port);
        }
    }

    // Gathers the files of all cases first and then asks for one verdict on the whole list. A
    // single failing pair therefore fails the one EXPECT, and the log is what tells the pairs
    // apart.
    void Prove(const std::vector<OperCase> &cases)
    {
        std::vector<EquivCase> proofs;
        for (const OperCase &c : cases) AddCase(c, &proofs);
        std::string log;
        EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
    }

    // For cells whose behavioural form Yosys cannot prove (the power operator): every
    // input combination simulated on both forms.
    void Simulate(const std::vector<OperCase> &cases)
    {
        std::vector<EquivCase> written;
        std::vector<Netlist *> tops;
        for (const OperCase &c : cases) AddCase(c, &written, &tops);
        for (size_t i = 0; i < written.size(); i++) {
            std::string log;
            // EXPECT rather than ASSERT, so a mismatch in one width pair does not hide the results
            // of those after it. The log is fresh for each pair, and the case name is printed with
            // it.
            EXPECT_TRUE(SimulationEqual(_dir, tops[i], written[i].gold, written[i].gate, &log))
                << written[i].name << "\n" << log;
        }
    }

    // One directory serves the whole test, including tests that call both Prove and Simulate; the
    // case names keep the files in it apart.
    ToolDir _dir;
    // Read by AddCase. GoogleTest makes a new fixture object for each test, so setting it in one
    // test does not change another.
    unsigned _inline_gate = 0;
};

// For operators that take a and b bit by bit or at one common width. Sizes 3 and 5 are there
// beside the powers of two, and 1 is the smallest bus.
const std::vector<std::pair<unsigned, unsigned>> kSame = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {8, 8}};
// Contains pairs where b is the wider operand, {2, 3}, as well as pairs where a is, {5, 3}, so the
// extension of the shorter operand is exercised on either side.
const std::vector<std::pair<unsigned, unsigned>> kMixed = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 3}, {8, 4}};

// The carry out is put in front of the sum after AddAdder has filled out, which makes it the top
// bit. For widths {3, 2} the sum has three bits, y2 to y0, and the carry appears as y3.
TEST_F(OperEquivTest, AdderMinusNegation)
{
    Prove({
        {"add", [](Operands &o, unsigned, Array *out, Net **) {
             Net *cout = nullptr;
             o.top->AddAdder(o.cin, o.a, o.b, out, &cout, 0);
             out->InsertFirst(cout);
         }, kMixed, 0, 1, 0, 0},
        {"sub", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddMinus(o.a, o.b, out, 0); }, kSame, 0, 0, 0, 0},
        {"neg", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddUnaryMinus(o.a, out, 0); },
         {{1, 1}, {3, 1}, {5, 1}}, 0, 0, 0, 0},
    });
}

TEST_F(OperEquivTest, MultiplierSignedAndUnsigned)
{
    // The product is as wide as both operands together, so {8, 3} exposes eleven output bits. Each
    // pair is proven twice, with s handed on as the signedness of both operands.
    Prove({{"mult", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddMult(s, o.a, o.b, out, 0); },
            {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 3}, {8, 3}}, 1, 0, 0, 0}});
}

TEST_F(OperEquivTest, DivisionModuloRemainder)
{
    // The three operators share the pairs but not the result width. For {5, 2}, mod and rem give
    // two bits, as wide as the divisor, while div gives five, or six when signed.
    const std::vector<std::pair<unsigned, unsigned>> widths = {{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 2}};
    Prove({
        {"div", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddDiv(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"mod", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddMod(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"rem", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRem(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
    });
}

// Here s is the sign of the base alone; the second argument, the sign of the exponent, stays 0.
// The output is one bit wider than the base, so {3, 2} yields four output ports.
TEST_F(OperEquivTest, PowerUnsignedAndSignedBase)
{
    Simulate({
        {"pow", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddPow(s, 0, o.a, o.b, out, o.a->Size() + 1, 0); },
         {{1, 1}, {2, 2}, {3, 2}, {2, 3}, {4, 1}}, 1, 0, 0, 0},
    });
}

// The exponent is signed in both passes and s again switches the sign of the base. The output is
// exactly as wide as the base.
TEST_F(OperEquivTest, PowerSignedExponent)
{
    Simulate({
        {"pows", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddPow(s, 1, o.a, o.b, out, o.a->Size(), 0); },
         {{2, 2}, {3, 2}, {2, 3}}, 1, 0, 0, 0},
    });
}

// The comparisons return their result through bit, so out stays empty until AddCase adds that one
// net. The carry input of the less-than is a free port, which means both of its values are covered
// by the proof.
TEST_F(OperEquivTest, Comparisons)
{
    Prove({
        {"lt", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddLessThan(o.cin, o.a, o.b, bit, 0); },
         {{1, 1}, {3, 3}, {5, 5}}, 0, 1, 0, 0},
        {"eq", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddEqual(o.a, o.b, bit, 0); }, kSame, 0, 0, 0, 0},
        {"ne", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddNotEqual(o.a, o.b, bit, 0); }, kSame, 0, 0, 0, 0},
    });
}

TEST_F(OperEquivTest, ShiftsAndRotations)
{
    // Some amounts reach past the width of the value: with {8, 4} an eight-bit value meets amounts
    // up to 15. {5, 3} and {6, 4} add values whose width is not a power of two, where a rotation
    // cannot just drop the upper amount bits.
    const std::vector<std::pair<unsigned, unsigned>> widths = {{1, 1}, {3, 2}, {4, 2}, {5, 3}, {8, 4}, {8, 3}, {6, 4}};
    Prove({
        {"shl", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddShiftLeft(s, o.cin, o.a, o.b, out, 0); },
         widths, 1, 1, 0, 0},
        {"shr", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddShiftRight(s, o.cin, o.a, o.b, out, 0); },
         widths, 1, 1, 0, 0},
        {"rol", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRotateLeft(s, o.a, o.b, out, 0); }, widths, 1,
         0, 0, 0},
        {"ror", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRotateRight(s, o.a, o.b, out, 0); }, widths,
         1, 0, 0, 0},
    });
}

TEST_F(OperEquivTest, ReductionsUnderStructureOnly)
{
    // Reduce modules are written (with behavioural bodies) only with structure_only.
    RuntimeVariables::SetInt("db_verilog_writer_structure_only", 1);
    using Add = Instance *(Netlist::*)(const Array *, Net **, LineFileWord);
    // The six helpers have one signature, so a table of member pointers and a single lambda cover
    // them. The pointer is captured by value because the builder runs later, inside Prove.
    const std::pair<const char *, Add> kinds[] = {
        {"rand", &Netlist::AddReduceAnd}, {"ror_", &Netlist::AddReduceOr},   {"rxor", &Netlist::AddReduceXor},
        {"rnand", &Netlist::AddReduceNand}, {"rnor", &Netlist::AddReduceNor}, {"rxnor", &Netlist::AddReduceXnor}};
    std::vector<OperCase> cases;
    for (auto [name, add] : kinds)
        cases.push_back({name, [add](Operands &o, unsigned, Array *, Net **bit) { (o.top->*add)(o.a, bit, 0); },
                         {{1, 1}, {2, 1}, {5, 1}, {8, 1}}, 0, 0, 0, 0});
    Prove(cases);
}

TEST_F(OperEquivTest, ReductionsInlineGatesEqualStructure)
{
    // Default settings print reductions as gates in the parent; gold is the same netlist
    // written with structure_only (behavioural reduce modules).
    std::vector<EquivCase> proofs;
    using Add = std::function<Instance *(Netlist *, const Array *, Net **)>;
    // The position in this list becomes the digit in the names: entry 2, the exclusive or, is
    // written as t_red2.
    const std::vector<Add> adds = {
        [](Netlist *n, const Array *a, Net **y) { return n->AddReduceAnd(a, y, 0); },
        [](Netlist *n, const Array *a, Net **y) { return n->AddReduceOr(a, y, 0); },
        [](Netlist *n, const Array *a, Net **y) { return n->AddReduceXor(a, y, 0); },
        [](Netlist *n, const Array *a, Net **y) { return n->AddReduceNand(a, y, 0); },
        [](Netlist *n, const Array *a, Net **y) { return n->AddReduceNor(a, y, 0); },
        [](Netlist *n, const Array *a, Net **y) { return n->AddReduceXnor(a, y, 0); }};
    for (unsigned k = 0; k < adds.size(); k++) {
        std::string name = std::string("t_red") + std::to_string(k);
        Netlist *top = NewUserNetlist(name.c_str());
        Array *a = AddBusPorts(top, "a", 4, DIR_IN);
        // Unlike in AddCase, the output net exists before the operator is added. The helper gets
        // the address of a pointer that is not null, so the reduction is connected to the net of
        // port y.
        Net *y = AddScalarPort(top, "y", DIR_OUT);
        adds[k](top, a, &y);
        delete a;
        std::string gold = _dir.File(name + "_gold.v"), gate = _dir.File(name + "_gate.v");
        // The same netlist is written twice with full simulation on, and only this switch changes
        // in between. It must be 0 again before the gate file, or both files would hold the same
        // text and the proof would show nothing.
        RuntimeVariables::SetInt("db_verilog_writer_structure_only", 1);
        ASSERT_TRUE(WriteVerilog(top, gold, 1));
        RuntimeVariables::SetInt("db_verilog_writer_structure_only", 0);
        ASSERT_TRUE(WriteVerilog(top, gate, 1));
        proofs.push_back({name, gold, gate, name, 0});
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
}

// The selector takes as many data bits as select bits. The multiplexer's pairs {2, 3} and {3, 5}
// offer fewer data bits than the select can address, so select values without a data input take
// part too. The decoders turn n inputs into 2**n outputs: width 3 gives eight ports.
TEST_F(OperEquivTest, SelectorsDecodersMultiplexers)
{
    Prove({
        {"sel", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddSelector(o.a, o.b, bit, 0); },
         {{1, 1}, {3, 3}, {5, 5}}, 0, 0, 0, 0},
        {"psel", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddPrioSelector(o.cin, o.a, o.b, bit, 0); },
         {{1, 1}, {3, 3}, {4, 4}}, 0, 1, 0, 0},
        {"dec", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddDecoder(o.a, out, 0); },
         {{1, 1}, {2, 1}, {3, 1}}, 0, 0, 0, 0},
        {"edec", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddEnabledDecoder(o.cin, o.a, out, 0); },
         {{1, 1}, {2, 1}, {3, 1}}, 0, 1, 0, 0},
        {"nmux", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddNto1Mux(o.a, o.b, bit, 0); },
         {{1, 2}, {2, 3}, {2, 4}, {3, 5}, {3, 8}}, 0, 0, 0, 0},
    });
}

TEST_F(OperEquivTest, BusWideGatesAndMultiplexers)
{
    std::vector<OperCase> cases;
    // Relies on the six kinds having consecutive values from OPER_WIDE_AND to OPER_WIDE_XNOR. The
    // name chain ends in "wxnor" for whatever it did not match, and kind is captured by value
    // since the loop is over when the builders run.
    for (unsigned kind = OPER_WIDE_AND; kind <= OPER_WIDE_XNOR; kind++)
        cases.push_back({kind == OPER_WIDE_AND ? "wand" : kind == OPER_WIDE_OR ? "wor" : kind == OPER_WIDE_XOR ? "wxor"
                         : kind == OPER_WIDE_NAND ? "wnand" : kind == OPER_WIDE_NOR ? "wnor" : "wxnor",
                         [kind](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideBinary(kind, o.a, o.b, out, 0); },
                         {{1, 1}, {3, 3}}, 0, 0, 0, 0});
    cases.push_back({"wbuf", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideBuffer(o.a, out, 0); },
                     {{1, 1}, {4, 1}}, 0, 0, 0, 0});
    cases.push_back({"winv", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideInv(o.a, out, 0); },
                     {{1, 1}, {4, 1}}, 0, 0, 0, 0});
    cases.push_back({"wmux", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideMux(o.a, o.b, o.control, out, 0); },
                     {{1, 1}, {4, 4}}, 0, 0, 1, 0});
    cases.push_back({"wnmux", [](Operands &o, unsigned, Array *out, Net **) {
                         // The number of data slices is two to the select width. With {2, 8} that
                         // is four slices of two bits each, with {2, 4} four slices of one bit.
                         o.top->AddWideNto1Mux(o.a, o.b, out, 1u << o.a->Size(), 0);
                     }, {{1, 4}, {2, 8}, {2, 4}}, 0, 0, 0, 0});
    cases.push_back({"wsel", [](Operands &o, unsigned, Array *out, Net **) {
                         // One slice per select bit, so b must be a multiple of a: {3, 6} gives
                         // three slices of two bits and {1, 3} a single slice of three.
                         o.top->AddWideSelector(o.a, o.b, out, o.a->Size(), 0);
                     }, {{2, 4}, {3, 6}, {1, 3}}, 0, 0, 0, 0});
    Prove(cases);
}

TEST_F(OperEquivTest, WidePriorityAndTristateSimulateLikeTheirGates)
{
    // These keep their structural body under full simulation: both forms are one netlist,
    // so this proves that the written gate level is readable and self-consistent.
    Prove({
        {"wpsel", [](Operands &o, unsigned, Array *out, Net **) {
             // The carry vector is cut from a copy of b, so it shares nets with the data. Two
             // select bits over four data bits make slices of two bits, and Resize(2) brings the
             // carry to that width.
             Array carry(*o.b);
             carry.Resize(2);
             Array data(*o.b);
             o.top->AddWidePrioSelector(&carry, o.a, &data, out, 0);
         }, {{2, 4}}, 0, 0, 0, 0},
    });
}

TEST_F(OperEquivTest, WideRegisters)
{
    using Add = Instance *(Netlist::*)(const Array *, const Array *, const Array *, Net *, Array *, LineFileWord);
    const std::pair<const char *, Add> kinds[] = {{"wdff", &Netlist::AddWideDff}, {"wdffrs", &Netlist::AddWideDffrs}};
    std::vector<OperCase> cases;
    for (auto [name, add] : kinds)
        cases.push_back({name, [add](Operands &o, unsigned, Array *out, Net **) {
                             // The operand a serves as the first two vectors and this copy of b as
                             // the third, so the pairs must have equal widths. The control port
                             // fills the single Net argument, and the closing 4 in the row is the
                             // number of cycles.
                             Array half(*o.b);
                             (o.top->*add)(o.a, o.a, &half, o.control, out, 0);
                         }, {{1, 1}, {3, 3}}, 0, 0, 1, 4});
    Prove(cases);
}

// The switch is set before any builder runs, because an operator's body is made together with its
// cell. Prove and Simulate share one directory here, which works because "xpow" differs from the
// names proven before it.
TEST_F(OperEquivTest, BodiesWithWideOperatorInference)
{
    // Magnitudes and power factors are then built from wide negations and multiplexers,
    // and the outputs of every operator instance are gathered into net buses.
    RuntimeVariables::SetInt("db_infer_wide_operators", 1);
    const std::vector<std::pair<unsigned, unsigned>> widths = {{2, 2}, {4, 3}};
    Prove({
        {"xdiv", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddDiv(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"xmod", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddMod(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"xrem", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRem(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
    });
    Simulate({
        {"xpow", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddPow(s, 1, o.a, o.b, out, 4, 0); },
         {{2, 2}, {3, 2}}, 1, 0, 0, 0},
    });
}

TEST_F(OperEquivTest, InlineAssignmentsEqualOperatorModules)
{
    // Set before Prove, since AddCase reads it for each file pair. From here on gate holds the
    // operators as assignments and gold the operator modules, both behavioural.
    _inline_gate = 1;
    const std::vector<std::pair<unsigned, unsigned>> widths = {{1, 1}, {3, 2}, {4, 4}};
    Prove({
        {"iadd", [](Operands &o, unsigned, Array *out, Net **) {
             // As in the plain adder case, the carry is inserted in front once the sum is there,
             // so an assignment form that lost the carry would differ in the top output.
             Net *cout = nullptr;
             o.top->AddAdder(o.cin, o.a, o.b, out, &cout, 0);
             out->InsertFirst(cout);
         }, widths, 0, 1, 0, 0},
        {"isub", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddMinus(o.a, o.b, out, 0); }, kSame, 0, 0, 0, 0},
        {"ineg", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddUnaryMinus(o.a, out, 0); }, widths, 0, 0, 0, 0},
        {"imult", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddMult(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"idiv", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddDiv(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"imod", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddMod(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"irem", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRem(s, o.a, o.b, out, 0); }, widths, 1, 0, 0, 0},
        {"ishl", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddShiftLeft(s, o.cin, o.a, o.b, out, 0); },
         widths, 1, 1, 0, 0},
        {"ishr", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddShiftRight(s, o.cin, o.a, o.b, out, 0); },
         widths, 1, 1, 0, 0},
        {"irol", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRotateLeft(s, o.a, o.b, out, 0); }, widths, 1,
         0, 0, 0},
        {"iror", [](Operands &o, unsigned s, Array *out, Net **) { o.top->AddRotateRight(s, o.a, o.b, out, 0); }, widths,
         1, 0, 0, 0},
        {"ilt", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddLessThan(o.cin, o.a, o.b, bit, 0); }, kSame, 0, 1,
         0, 0},
        {"ieq", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddEqual(o.a, o.b, bit, 0); }, kSame, 0, 0, 0, 0},
        {"ine", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddNotEqual(o.a, o.b, bit, 0); }, kSame, 0, 0, 0, 0},
        {"isel", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddSelector(o.a, o.b, bit, 0); }, kSame, 0, 0, 0, 0},
        {"idec", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddDecoder(o.a, out, 0); }, {{1, 1}, {3, 1}}, 0, 0,
         0, 0},
        {"inmux", [](Operands &o, unsigned, Array *, Net **bit) { o.top->AddNto1Mux(o.a, o.b, bit, 0); },
         {{1, 2}, {2, 4}, {3, 8}}, 0, 0, 0, 0},
        {"iwmux", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideMux(o.a, o.b, o.control, out, 0); },
         kSame, 0, 0, 1, 0},
        {"iwnmux", [](Operands &o, unsigned, Array *out, Net **) {
             // Computed from the select width as before: {1, 4} means two slices of two bits, {2,
             // 8} four slices of two.
             o.top->AddWideNto1Mux(o.a, o.b, out, 1u << o.a->Size(), 0);
         }, {{1, 4}, {2, 8}}, 0, 0, 0, 0},
        {"iwsel", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideSelector(o.a, o.b, out, o.a->Size(), 0); },
         {{2, 4}, {3, 6}}, 0, 0, 0, 0},
        {"iwxnor", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideBinary(OPER_WIDE_XNOR, o.a, o.b, out, 0); },
         kSame, 0, 0, 0, 0},
        {"iwnand", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideBinary(OPER_WIDE_NAND, o.a, o.b, out, 0); },
         kSame, 0, 0, 0, 0},
        {"iwinv", [](Operands &o, unsigned, Array *out, Net **) { o.top->AddWideInv(o.a, out, 0); }, widths, 0, 0, 0, 0},
    });
}

} // namespace
