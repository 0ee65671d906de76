// Folding of the net-value builders: constants compute without cells, constant bits
// simplify the logic, and what must be built is counted by cell type; the non-trivial
// results are proven by Yosys against their one-line references (a mutant is refused).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignObj.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"

namespace {

class RtlFoldingTest : public RtlFixture {
protected:
    VeriNonConstVal *Apply(VeriNonConstVal *a, unsigned op, VeriNonConstVal *b)
    {
        return static_cast<VeriNonConstVal *>(a->BinaryOperation(Op(op), b));
    }
    VeriNonConstVal *Apply(VeriNonConstVal *a, unsigned op)
    {
        return static_cast<VeriNonConstVal *>(a->UnaryOperation(Op(op)));
    }
    std::string Result(VeriValue *value)
    {
        std::string text = value ? Text(value) : "null";
        delete value;
        return text;
    }
    // A value of the text's bits with 'a'..'d' for the bits of port nets a[0]..a[3] of a.
    VeriNonConstVal *Mixed(const std::string &bits, VeriNonConstVal *a)
    {
        Array *nets = new Array((unsigned)bits.size());
        for (char c : bits) {
            Net *net = c == '0' ? VeriNode::Gnd() : c == '1' ? VeriNode::Pwr() : c == 'x' ? VeriNode::X()
                       : c == 'z' ? VeriNode::Z() : a->GetNet((unsigned)(c - 'a'));
            nets->InsertLast(net);
        }
        return new VeriNonConstVal(nets);
    }
};

TEST_F(RtlFoldingTest, ConstantsFoldWithoutCells)
{
    MessageCollector messages;
    EXPECT_EQ(Result(Apply(Bits("0011"), VERI_PLUS, Bits("0101"))), "1000");
    EXPECT_EQ(Result(Apply(Bits("0011"), VERI_PLUS, Bits("01x1"))), "xxxx");
    EXPECT_EQ(Result(Apply(Bits("1001", 1), VERI_DIV, Bits("0100", 1))), "1111");  // -7 / 4 = -1
    EXPECT_EQ(Result(Apply(Bits("1001", 1), VERI_MOD, Bits("0100", 1))), "1101");  // -7 % 4 = -3
    EXPECT_EQ(Result(Apply(Bits("0110"), VERI_MUL, Bits("0011"))), "10010");       // 6 * 3 at the minimum sizes
    EXPECT_EQ(Result(Apply(Bits("1110", 1), VERI_MUL, Bits("0011", 1))), "1010");   // -2 * 3: -3 shifted
    EXPECT_EQ(Result(Apply(Bits("0011"), VERI_POWER, Bits("0011"))),
              std::string(59, '0') + "11011");  // 3 ** 3 in 64 bits
    EXPECT_EQ(Result(Apply(Bits("000"), VERI_LOGNOT)), "1");
    EXPECT_EQ(Result(Apply(Bits("1111", 1), VERI_LT, Bits("0000", 1))), "1");
    EXPECT_EQ(Result(Apply(Bits("1xxx"), VERI_LT, Bits("0000"))), "x");
    // Constants wider than 32 bits: the exact long division, and the power at the width.
    const std::string a = "1010101111001101111011110001001000110100";  // 40'habcdef1234
    const std::string b = "100110000111011001010100001100100001";      // 36'h987654321
    EXPECT_EQ(Result(Apply(Bits(a), VERI_DIV, Bits("0000" + b))), std::string(35, '0') + "10010");
    EXPECT_EQ(Result(Apply(Bits("11"), VERI_POWER, Bits("1" + std::string(39, '0')))), "01");  // 3 ** 2^39 mod 4
    EXPECT_EQ(Cells(), 0u);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{
                                   "W VERI-2145 result of this ** operation does not fit in 2 bits"});
    // Division and modulo by a zero constant: the warning and x.
    VeriNonConstVal *n = Input("n", 4);
    EXPECT_EQ(Result(Apply(n, VERI_DIV, Bits("0000"))), "xxxx");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"W VERI-1190 attempt to divide by 0; returning x"});
}

TEST_F(RtlFoldingTest, ConstantBitsSimplifyTheLogic)
{
    MessageCollector messages;
    VeriNonConstVal *a = Input("a", 4);
    VeriNonConstVal *sum = Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_PLUS, static_cast<VeriNonConstVal *>(a->Copy()));
    EXPECT_EQ(sum->GetNet(0), Top()->Gnd());
    for (unsigned i = 0; i < 3; i++) EXPECT_EQ(sum->GetNet(i + 1), a->GetNet(i));
    delete sum;
    for (unsigned wide = 0; wide < 2; wide++) {
        RuntimeVariables::SetInt("db_infer_wide_operators", wide);
        EXPECT_EQ(Result(Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_MINUS, static_cast<VeriNonConstVal *>(a->Copy()))),
                  "0000");
        EXPECT_EQ(Result(Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_LT, static_cast<VeriNonConstVal *>(a->Copy()))),
                  "0");
    }
    RuntimeVariables::SetInt("db_infer_wide_operators", 0);
    // "^" of {a0, a0, a1} is a1; of {1, a0} a reduce-xor of the constant 1 and a0.
    VeriNonConstVal *repeated = Mixed("aab", a);
    VeriNonConstVal *parity = Apply(repeated, VERI_REDXOR);
    EXPECT_EQ(parity->GetNet(0), a->GetNet(1));
    delete parity;
    EXPECT_EQ(Cells(), 0u);
    delete Apply(Mixed("1a", a), VERI_REDXOR);
    EXPECT_EQ(Count(OPER_REDUCE_XOR), 1u);
    // "|" of 0x0a: the x is a don't care (1), or with veri_preserve_x stays out of the cell
    // before a (a alone) and goes into it after a.
    EXPECT_EQ(Result(Apply(Mixed("0x0a", a), VERI_REDOR)), "1");
    RuntimeVariables::SetInt("veri_preserve_x", 1);
    VeriNonConstVal *just_a = Apply(Mixed("0x0a", a), VERI_REDOR);
    EXPECT_EQ(just_a->GetNet(0), a->GetNet(0));
    delete just_a;
    delete Apply(Mixed("a0x0", a), VERI_REDOR);
    EXPECT_EQ(Count(OPER_REDUCE_OR), 1u);
    RuntimeVariables::SetInt("veri_preserve_x", 0);
    // A constant 1 against a constant 0 decides the equality without a comparator.
    RuntimeVariables::SetInt("db_infer_wide_operators", 1);
    VeriNonConstVal *b = Input("b", 4);
    EXPECT_EQ(Result(Apply(Mixed("d1ba", a), VERI_LOGEQ, Mixed("d0ba", b))), "0");
    EXPECT_EQ(Count(OPER_EQUAL), 0u);
    RuntimeVariables::SetInt("db_infer_wide_operators", 0);
    // Equalities with x and z, literal and as wildcards.
    EXPECT_EQ(Result(Apply(Bits("10x1"), VERI_LOGEQ, Bits("1001"))), "x");
    EXPECT_EQ(Result(Apply(Bits("10x1"), VERI_CASEEQ, Bits("1001"))), "0");
    EXPECT_EQ(Result(Apply(Bits("10x1"), VERI_CASENEQ, Bits("1001"))), "1");
    EXPECT_EQ(Result(Apply(Bits("1001"), VERI_WILDEQUALITY, Bits("10x1"))), "1");
    EXPECT_EQ(Result(Apply(Bits("10x1"), VERI_WILDEQUALITY, Bits("1001"))), "x");
    EXPECT_EQ(Result(Apply(Bits("10z1"), VERI_CASEEQ, Bits("10z1"))), "1");
    const std::vector<std::string> expected = {
        "W VERI-1955 case equality operator always evaluates to false due to comparison with 'x' or 'z'",
        "W VERI-1955 case inequality operator always evaluates to true due to comparison with 'x' or 'z'",
    };
    EXPECT_EQ(messages.Take(), expected);
    // A shift by the whole width.
    EXPECT_EQ(Result(Apply(Input("v", 8), VERI_LSHIFT, Bits("1000"))), "00000000");
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"W VERI-1959 left shift count >= width of value"});
    delete b;
    delete a;
}

TEST_F(RtlFoldingTest, MultiplicationDivisionByConstantsAndAdderRuns)
{
    VeriNonConstVal *a = Input("a", 8);
    // a * 8 is a shift, a * 0 is 0.
    VeriNonConstVal *times8 = Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_MUL, Bits("00001000"));
    EXPECT_EQ(Count(OPER_MULT), 0u);
    EXPECT_EQ(times8->GetNet(3), a->GetNet(0));
    EXPECT_EQ(times8->GetNet(2), Top()->Gnd());
    delete times8;
    EXPECT_EQ(Result(Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_MUL, Bits("0"))), "00000000");
    // Unsigned a / 4 drops the two least significant bits.
    VeriNonConstVal *quarter = Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_DIV, Bits("100"));
    ASSERT_EQ(quarter->Size(), 6u);
    EXPECT_EQ(quarter->GetNet(0), a->GetNet(2));
    delete quarter;
    EXPECT_EQ(Cells(), 0u);
    // With veri_minimize_incrementor, a + 1 needs an adder over the three upper bits only.
    VeriNonConstVal *n = Input("n", 4);
    for (unsigned minimize = 0; minimize < 2; minimize++) {
        RuntimeVariables::SetInt("veri_minimize_incrementor", minimize);
        delete Apply(static_cast<VeriNonConstVal *>(n->Copy()), VERI_PLUS, Bits("0001"));
    }
    RuntimeVariables::SetInt("veri_minimize_incrementor", 0);
    std::vector<unsigned> adder_widths;
    InstTableIterator inst_iter;
    for (inst_iter.First(Top()->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        const Instance *inst = static_cast<Instance *>(item->Value());
        if (inst->Type() == OPER_ADDER) adder_widths.push_back(inst->View()->Input1Size());
    }
    EXPECT_EQ(adder_widths, (std::vector<unsigned>{4, 3}));
    // A shift by a non-constant one-bit amount is one shifter.
    delete Apply(n, VERI_LSHIFT, Input("s", 1));
    EXPECT_EQ(Count(OPER_SHIFT_LEFT), 1u);
    delete a;
}

// A narrow operand extended beside a constant whose upper bits are ones: every upper sum
// bit inverts the same carry. An unsigned sum shares one inverter among them; a signed one
// keeps distinct bits, whose minimum size (what the truncation warning reads) stays the
// whole width. The results are proven against their references.
TEST_F(RtlFoldingTest, UpperBitsOfExtendedSumsShareTheInvertedCarry)
{
    struct Row {
        const char *name;
        unsigned op;
        const char *constant;  // 12 bits
        unsigned is_signed;
        unsigned inverters, minimum;
        const char *reference;
    } rows[] = {
        {"sub5", VERI_MINUS, "000000000101", 0, 1, 12, "{8'b0, a} - 12'd5"},
        {"addneg", VERI_PLUS, "111111110011", 0, 1, 12, "{8'b0, a} + 12'hff3"},
        {"inc", VERI_PLUS, "000000000001", 0, 0, 5, "{8'b0, a} + 12'd1"},
        {"sub5s", VERI_MINUS, "000000000101", 1, 8, 12, "$signed({8'b0, a}) - 12'sd5"},
        {"addnegs", VERI_PLUS, "111111110011", 1, 8, 12, "$signed({8'b0, a}) + 12'shff3"},
    };
    std::vector<EquivCase> proofs;
    for (const Row &row : rows) {
        const std::string name = std::string("x_") + row.name;
        NewTop(name);
        VeriNonConstVal *a = Input("a", 4);
        a->Resize(12);
        if (row.is_signed) a->SetSigned();
        VeriNonConstVal *y = Apply(a, row.op, Bits(row.constant, row.is_signed));
        ASSERT_TRUE(y) << name;
        EXPECT_EQ(Count(PRIM_INV), row.inverters) << name;
        EXPECT_EQ(y->MinimumSize(), row.minimum) << name;
        Output(y);
        proofs.push_back(Case(RefModule(name, {{"a", 4, 'i'}, {"y", 12, 'o'}}, std::string("  assign y = ") + row.reference + ";")));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
}

// Subtractions of one net: a bit of it that only an adder cell reads is inverted once for all
// of them (elimination would keep only the first inverter). A bit whose inverse becomes a sum
// bit (its carry in equals its left bit), a subtrahend with a repeated bit (a sign extension
// keeps distinct inverted bits), one of inverted nets, and subtractions where no elimination
// follows (switched off, or a package's netlist) keep what each subtraction builds. The
// inverters are counted before elimination; the results are proven.
TEST_F(RtlFoldingTest, SubtractionsOfOneNetShareItsInverters)
{
    enum Subtrahend { PLAIN, EXTENDED, INVERTED };
    enum Elimination { CSE, NO_CSE, PACKAGE };
    struct Row {
        const char *name;
        const char *left;  // both left operands: 'a'..'d' the bits of that port, MSB first
        Subtrahend subtrahend;
        Elimination elimination;
        unsigned inverters;
        const char *reference;  // of y1 (left bits of a) and y2 (of c)
    } rows[] = {
        {"plain", "dcba", PLAIN, CSE, 4, "assign y1 = a - b; assign y2 = c - b;"},
        {"sum_bit", "dcb1", PLAIN, CSE, 5, "assign y1 = {a[3:1], 1'b1} - b; assign y2 = {c[3:1], 1'b1} - b;"},
        {"extended", "ddcba", EXTENDED, CSE, 10,
         "assign y1 = {a[3], a} - {b[3], b}; assign y2 = {c[3], c} - {b[3], b};"},
        {"inverted", "dcba", INVERTED, CSE, 4, "assign y1 = a - ~b; assign y2 = c - ~b;"},
        {"no_cse", "dcba", PLAIN, NO_CSE, 8, "assign y1 = a - b; assign y2 = c - b;"},
        {"package", "dcba", PLAIN, PACKAGE, 8, "assign y1 = a - b; assign y2 = c - b;"},
    };
    std::vector<EquivCase> proofs;
    for (const Row &row : rows) {
        const std::string name = std::string("s_") + row.name;
        NewTop(name);
        RuntimeVariables::SetInt("db_cse", row.elimination != NO_CSE);
        if (row.elimination == PACKAGE) Top()->AddAtt(new Att(" package", "1"));
        VeriNonConstVal *a = Input("a", 4), *c = Input("c", 4), *b = Input("b", 4);
        const unsigned width = (unsigned)Strings::len(row.left);
        if (row.subtrahend == EXTENDED) {
            VeriNonConstVal *extended = Mixed("ddcba", b);
            delete b;
            b = extended;
        }
        if (row.subtrahend == INVERTED) b = Apply(b, VERI_REDNOT);
        VeriNonConstVal *y1 = Apply(Mixed(row.left, a), VERI_MINUS, static_cast<VeriNonConstVal *>(b->Copy()));
        VeriNonConstVal *y2 = Apply(Mixed(row.left, c), VERI_MINUS, b);
        RuntimeVariables::SetInt("db_cse", 1);
        ASSERT_TRUE(y1 && y2) << name;
        EXPECT_EQ(Count(PRIM_INV), row.inverters) << name;
        if (row.elimination == PACKAGE) Top()->RemoveAtt(" package");
        delete a;
        delete c;
        Output(y1, "y1");
        Output(y2, "y2");
        proofs.push_back(Case(RefModule(name, {{"a", 4, 'i'}, {"c", 4, 'i'}, {"b", 4, 'i'}, {"y1", width, 'o'}, {"y2", width, 'o'}},
                                        std::string("  ") + row.reference)));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
}

// An inverter that is gone, or that inverts another net since, is not taken again.
TEST_F(RtlFoldingTest, SubtractionsTakeOnlyInvertersThatStillInvertTheirNet)
{
    for (unsigned rewire = 0; rewire < 2; rewire++) {
        const std::string name = std::string("g_") + (rewire ? "rewired" : "deleted");
        NewTop(name);
        VeriNonConstVal *a = Input("a", 4), *c = Input("c", 4), *b = Input("b", 4);
        Net *other = Signal("other");
        delete Apply(a, VERI_MINUS, static_cast<VeriNonConstVal *>(b->Copy()));
        std::vector<Instance *> inverters;
        InstTableIterator inst_iter;
        for (inst_iter.First(Top()->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
            Instance *inst = static_cast<Instance *>(item->Value());
            if (inst->Type() == PRIM_INV) inverters.push_back(inst);
        }
        ASSERT_EQ(inverters.size(), 4u) << name;
        for (Instance *inst : inverters) {
            if (!rewire) {
                delete inst;
                continue;
            }
            Port *input = inst->View()->GetInput();
            inst->Disconnect(input);
            inst->Connect(input, other);
        }
        VeriNonConstVal *y = Apply(c, VERI_MINUS, b);
        EXPECT_EQ(Count(PRIM_INV), rewire ? 8u : 4u) << name;
        Output(y);
        std::string log;
        EXPECT_TRUE(ProveEquivalent(_dir, {Case(RefModule(name, {{"a", 4, 'i'}, {"c", 4, 'i'}, {"b", 4, 'i'}, {"y", 4, 'o'}},
                                                          "  assign y = c - b;"))},
                                    &log))
            << name << log;
    }
}

// Reductions of the same nets: the second takes the cell the first built (elimination would
// keep only the first), a logical negation the reduce-nor of a "~|". Another kind, another
// order of the nets, and reductions where no elimination follows (switched off, or a
// package's netlist) build their own. The cells are counted before elimination; the results
// are proven.
TEST_F(RtlFoldingTest, ReductionsOfTheSameNetsShareTheirCell)
{
    enum Elimination { CSE, NO_CSE, PACKAGE };
    struct Row {
        const char *name;
        unsigned op1, op2;
        const char *bits2;  // the second reduction's nets: 'a'..'d' the bits of a, MSB first
        Elimination elimination;
        unsigned cells;     // reduction cells built
        const char *reference;
    } rows[] = {
        {"or", VERI_REDOR, VERI_REDOR, "dcba", CSE, 1, "assign y1 = |a; assign y2 = |a;"},
        {"xnor", VERI_REDXNOR, VERI_REDXNOR, "dcba", CSE, 1, "assign y1 = ~^a; assign y2 = ~^a;"},
        {"not_nor", VERI_LOGNOT, VERI_REDNOR, "dcba", CSE, 1, "assign y1 = !a; assign y2 = ~|a;"},
        {"and_or", VERI_REDAND, VERI_REDOR, "dcba", CSE, 2, "assign y1 = &a; assign y2 = |a;"},
        {"reordered", VERI_REDXOR, VERI_REDXOR, "abcd", CSE, 2, "assign y1 = ^a; assign y2 = ^a;"},
        {"fewer", VERI_REDAND, VERI_REDAND, "cba", CSE, 2, "assign y1 = &a; assign y2 = &a[2:0];"},
        {"no_cse", VERI_REDOR, VERI_REDOR, "dcba", NO_CSE, 2, "assign y1 = |a; assign y2 = |a;"},
        {"package", VERI_REDOR, VERI_REDOR, "dcba", PACKAGE, 2, "assign y1 = |a; assign y2 = |a;"},
    };
    const unsigned kinds[] = {OPER_REDUCE_AND, OPER_REDUCE_OR, OPER_REDUCE_XOR, OPER_REDUCE_NAND, OPER_REDUCE_NOR,
                              OPER_REDUCE_XNOR};
    std::vector<EquivCase> proofs;
    for (const Row &row : rows) {
        const std::string name = std::string("r_") + row.name;
        NewTop(name);
        RuntimeVariables::SetInt("db_cse", row.elimination != NO_CSE);
        if (row.elimination == PACKAGE) Top()->AddAtt(new Att(" package", "1"));
        VeriNonConstVal *a = Input("a", 4);
        VeriNonConstVal *y1 = Apply(Mixed("dcba", a), row.op1);
        VeriNonConstVal *y2 = Apply(Mixed(row.bits2, a), row.op2);
        RuntimeVariables::SetInt("db_cse", 1);
        ASSERT_TRUE(y1 && y2) << name;
        unsigned cells = 0;
        for (unsigned kind : kinds) cells += Count(kind);
        EXPECT_EQ(cells, row.cells) << name;
        if (row.elimination == PACKAGE) Top()->RemoveAtt(" package");
        delete a;
        Output(y1, "y1");
        Output(y2, "y2");
        proofs.push_back(Case(RefModule(name, {{"a", 4, 'i'}, {"y1", 1, 'o'}, {"y2", 1, 'o'}}, std::string("  ") + row.reference)));
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
}

// A reduction cell that is gone, or that reads another net since, is not taken again; one
// that is taken leaves the names of later cells and nets as building it would have.
TEST_F(RtlFoldingTest, ReductionsTakeOnlyCellsThatStillReadTheirNets)
{
    for (unsigned rewire = 0; rewire < 2; rewire++) {
        const std::string name = std::string("q_") + (rewire ? "rewired" : "deleted");
        NewTop(name);
        VeriNonConstVal *a = Input("a", 4);
        Net *other = Signal("other");
        VeriNonConstVal *first = Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_REDOR);
        Instance *cell = first->GetNet(0)->Driver();
        delete first;
        ASSERT_TRUE(cell && cell->Type() == OPER_REDUCE_OR) << name;
        Port *input = cell->View()->GetInputBit(3);
        if (rewire) {
            cell->Disconnect(input);
            cell->Connect(input, other);
        } else {
            delete cell;
        }
        VeriNonConstVal *y = Apply(a, VERI_REDOR);
        EXPECT_EQ(Count(OPER_REDUCE_OR), rewire ? 2u : 1u) << name;
        Output(y);
        std::string log;
        EXPECT_TRUE(ProveEquivalent(_dir, {Case(RefModule(name, {{"a", 4, 'i'}, {"y", 1, 'o'}}, "  assign y = |a;"))}, &log))
            << name << log;
    }
    std::vector<std::string> names[2];
    for (unsigned cse = 0; cse < 2; cse++) {
        NewTop(std::string("names") + (cse ? "_cse" : ""));
        RuntimeVariables::SetInt("db_cse", cse);
        VeriNonConstVal *a = Input("a", 4), *c = Input("c", 4);
        delete Apply(static_cast<VeriNonConstVal *>(a->Copy()), VERI_REDOR);
        delete Apply(a, VERI_REDOR);
        VeriNonConstVal *later = Apply(c, VERI_REDOR);
        RuntimeVariables::SetInt("db_cse", 1);
        Net *out = later->GetNet(0);
        names[cse] = {out->Name(), out->Driver()->Name()};
        delete later;
    }
    EXPECT_EQ(names[1], names[0]);
}

// Constant operands of the arithmetic builders, proven against the reference.
TEST_F(RtlFoldingTest, ConstantOperandsProven)
{
    struct Row {
        const char *name;
        unsigned op;
        const char *constant;  // the right operand, signed as a
        unsigned is_signed;
        const char *reference;
    } rows[] = {
        {"mul8", VERI_MUL, "00001000", 0, "a * 8'd8"},       {"mulm2", VERI_MUL, "11111110", 1, "a * -8'sd2"},
        {"mulm8", VERI_MUL, "11111000", 1, "a * -8'sd8"},    {"mul3", VERI_MUL, "00000011", 0, "a * 8'd3"},
        {"div4", VERI_DIV, "00000100", 0, "a / 8'd4"},       {"div4s", VERI_DIV, "00000100", 1, "a / 8'sd4"},
        {"divm4", VERI_DIV, "11111100", 1, "a / -8'sd4"},    {"divm1", VERI_DIV, "11111111", 1, "a / -8'sd1"},
        {"div5", VERI_DIV, "00000101", 1, "a / 8'sd5"},      {"mod8", VERI_MOD, "00001000", 0, "a % 8'd8"},
        {"mod8s", VERI_MOD, "00001000", 1, "a % 8'sd8"},     {"modm8", VERI_MOD, "11111000", 1, "a % -8'sd8"},
        {"pow0", VERI_POWER, "00000000", 0, "8'd1"},         {"pow2", VERI_POWER, "00000010", 1, "a * a"},
        {"add1", VERI_PLUS, "00000001", 0, "a + 8'd1"},      {"subm3", VERI_MINUS, "11111101", 1, "a - -8'sd3"},
        {"shl3", VERI_LSHIFT, "00000011", 0, "a << 3"},      {"ashr2", VERI_ARITRSHIFT, "00000010", 1, "a >>> 2"},
    };
    std::vector<EquivCase> proofs;
    for (const Row &row : rows) {
        for (unsigned wide = 0; wide < 2; wide++) {
            const std::string name = std::string("c_") + row.name + (wide ? "w" : "b");
            NewTop(name);
            RuntimeVariables::SetInt("db_infer_wide_operators", wide);
            VeriNonConstVal *a = Input("a", 8, row.is_signed);
            VeriNonConstVal *k = Bits(row.constant, row.op == VERI_LSHIFT || row.op == VERI_ARITRSHIFT ? 0 : row.is_signed);
            VeriValue *y = a->BinaryOperation(Op(row.op), k);
            RuntimeVariables::SetInt("db_infer_wide_operators", 0);
            ASSERT_TRUE(y) << name;
            y->Resize(8);
            Output(y);
            proofs.push_back(Case(RefModule(name, {{"a", 8, 'i', row.is_signed}, {"y", 8, 'o'}},
                                            std::string("  assign y = ") + row.reference + ";")));
        }
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
    // The judge refuses a constant folded the wrong way.
    NewTop("c_mutant");
    VeriNonConstVal *a = Input("a", 8, 1);
    VeriValue *y = a->BinaryOperation(Op(VERI_DIV), Bits("00000100", 1));
    y->Resize(8);
    Output(y);
    EXPECT_FALSE(ProveEquivalent(_dir, {Case(RefModule("c_mutant", {{"a", 8, 'i', 1}, {"y", 8, 'o'}},
                                                       "  assign y = a >>> 2;"))},
                                 &log));
}

} // namespace
