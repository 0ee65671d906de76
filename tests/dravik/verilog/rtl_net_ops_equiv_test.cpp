// Every operator of the net-value tables on port nets (widths 1 to 6 and 8, signed and
// unsigned, with and without word-level cells): the written netlist is proven equal to the
// one-line reference "assign y = a OP b;" by Yosys (the power operator, which Yosys cannot
// prove, by exhaustive Icarus simulation). A wrong reference and an inverted output bit are
// refused by the same judge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "rtl_helpers.h"

namespace {

// Builds one small netlist for each operator, width, signedness and cell style, and pairs it with
// a reference module written from a Verilog expression. The tests are tables of OpRow; Prove
// expands a table, AddRow builds a netlist and records its proof, and a single Yosys run judges
// the whole batch. The shape of a row decides the width of b and of the result, so that netlist
// and reference have the same ports. Power goes through simulation instead, and the last test
// checks that wrong circuits are refused.
enum Shape { ARITH, COMPARE, SHIFT, UNARY, REDUCE, CONCAT };

// The name becomes part of the module name, so it must be unique within a table; the token alone
// does not fix the operator, since the shape selects the unary or the binary call.
struct OpRow {
    const char *name;
    unsigned token;
    Shape shape;
    const char *reference;  // the expression of a and b
};

// Seven widths, two signednesses and two cell styles make 28 netlists for each row.
const std::vector<unsigned> kWidths = {1, 2, 3, 4, 5, 6, 8};

class RtlNetOpsEquivTest : public RtlFixture {
protected:
    // Builds the netlist of one row at one width and records its proof.
    void AddRow(const OpRow &row, unsigned width, unsigned is_signed, unsigned wide, std::vector<EquivCase> *proofs,
                std::vector<Netlist *> *tops = nullptr)
    {
        const unsigned wa = width;
        // Shift counts get 1 to 3 bits: width 5 gives 1 + 5 % 3 = 3, so counts up to 7 also shift
        // past the end of a. Zero means there is no operand b.
        const unsigned wb = row.shape == SHIFT ? 1 + width % 3 : row.shape == UNARY || row.shape == REDUCE ? 0 : width;
        // Netlist and reference share this name, for example t_add_4sw for a signed, word-level,
        // four-bit add.
        const std::string name = std::string("t_") + row.name + "_" + std::to_string(width) + (is_signed ? "s" : "u") +
                                 (wide ? "w" : "b");
        NewTop(name);
        RuntimeVariables::SetInt("db_infer_wide_operators", wide);
        VeriNonConstVal *a = Input("a", wa, is_signed);
        // Verilog reads a shift count as unsigned even when a is signed, so b is declared unsigned
        // here and in the reference ports below.
        VeriNonConstVal *b = wb ? Input("b", wb, row.shape == SHIFT ? 0 : is_signed) : nullptr;
        VeriValue *y = nullptr;
        unsigned wy = 0;
        switch (row.shape) {
        case UNARY:
        case REDUCE:
            y = a->UnaryOperation(Op(row.token));
            wy = row.shape == UNARY ? wa : 1;
            break;
        default:
            y = a->BinaryOperation(Op(row.token), b);
            // For width 4, a comparison gives 1 bit, a shift 4, a concatenation 8 and the
            // remaining operators 4.
            wy = row.shape == COMPARE ? 1 : row.shape == SHIFT ? wa : row.shape == CONCAT ? wa + wb : wa > wb ? wa : wb;
            break;
        }
        // Switched off before the assertions, because a failing ASSERT returns from AddRow and
        // would leave the setting on for the next row.
        RuntimeVariables::SetInt("db_infer_wide_operators", 0);
        ASSERT_TRUE(y) << name;
        // Brings the result to the width of port y, so a product, for instance, is compared in its
        // low bits, as the assignment in the reference truncates it.
        y->Resize(wy);
        ASSERT_EQ(y->Size(), wy) << name;
        Output(y);
        std::vector<RefPort> ports = {{"a", wa, 'i', is_signed}};
        if (wb) ports.push_back({"b", wb, 'i', row.shape == SHIFT ? 0u : is_signed});
        ports.push_back({"y", wy, 'o'});
        const std::string gold = RefModule(name, ports, std::string("  assign y = ") + row.reference + ";");
        // Case is given no netlist and goes with the current top, so it has to run before the next
        // NewTop.
        proofs->push_back(Case(gold));
        if (tops) tops->push_back(Top());
    }

    void Prove(const std::vector<OpRow> &rows)
    {
        // An ASSERT that fails in AddRow ends only that row; the others are still collected and
        // proven.
        std::vector<EquivCase> proofs;
        for (const OpRow &row : rows)
            for (unsigned width : kWidths)
                for (unsigned is_signed = 0; is_signed < 2; is_signed++)
                    for (unsigned wide = 0; wide < 2; wide++) AddRow(row, width, is_signed, wide, &proofs);
        std::string log;
        EXPECT_TRUE(ProveEquivalent(_dir, proofs, &log)) << log;
    }
};

TEST_F(RtlNetOpsEquivTest, Arithmetic)
{
    Prove({
        {"add", VERI_PLUS, ARITH, "a + b"},
        {"sub", VERI_MINUS, ARITH, "a - b"},
        {"mul", VERI_MUL, ARITH, "a * b"},
        {"div", VERI_DIV, ARITH, "a / b"},
        {"mod", VERI_MOD, ARITH, "a % b"},
        {"addas", VERI_PLUS_ASSIGN, ARITH, "a + b"},
        {"cat", VERI_COMMA, CONCAT, "{a, b}"},
    });
}

TEST_F(RtlNetOpsEquivTest, ComparisonsAndEquality)
{
    // Signedness matters here: 4'b1111 < 4'b0001 holds for signed operands (-1 < 1) but not for
    // unsigned ones (15 < 1).
    Prove({
        {"lt", VERI_LT, COMPARE, "a < b"},
        {"le", VERI_LEQ, COMPARE, "a <= b"},
        {"gt", VERI_GT, COMPARE, "a > b"},
        {"ge", VERI_GEQ, COMPARE, "a >= b"},
        {"eq", VERI_LOGEQ, COMPARE, "a == b"},
        {"ne", VERI_LOGNEQ, COMPARE, "a != b"},
        {"ceq", VERI_CASEEQ, COMPARE, "a === b"},
        {"cne", VERI_CASENEQ, COMPARE, "a !== b"},
        // Port nets hold no x or z: the wildcard forms compare as == and !=.
        {"weq", VERI_WILDEQUALITY, COMPARE, "a == b"},
        {"wne", VERI_WILDINEQUALITY, COMPARE, "a != b"},
    });
}

TEST_F(RtlNetOpsEquivTest, BitwiseAndLogical)
{
    // ARITH stands for a result of full width, so the bitwise operators use it too. The logical
    // ones test for nonzero: a = 2 and b = 1 are equivalent although a == b is false.
    Prove({
        {"and", VERI_REDAND, ARITH, "a & b"},
        {"or", VERI_REDOR, ARITH, "a | b"},
        {"xor", VERI_REDXOR, ARITH, "a ^ b"},
        {"xnor", VERI_REDXNOR, ARITH, "a ~^ b"},
        {"land", VERI_LOGAND, COMPARE, "a && b"},
        {"lor", VERI_LOGOR, COMPARE, "a || b"},
        {"imp", VERI_RIGHTARROW, COMPARE, "!a || b"},
        {"equiv", VERI_LOG_EQUIVALENCE, COMPARE, "(!a || b) && (!b || a)"},
    });
}

TEST_F(RtlNetOpsEquivTest, Shifts)
{
    // Only >>> depends on the sign of a: 4'b1000 >>> 1 is 4'b1100 when signed and 4'b0100 when
    // unsigned.
    Prove({
        {"shl", VERI_LSHIFT, SHIFT, "a << b"},
        {"shr", VERI_RSHIFT, SHIFT, "a >> b"},
        {"ashl", VERI_ARITLSHIFT, SHIFT, "a <<< b"},
        {"ashr", VERI_ARITRSHIFT, SHIFT, "a >>> b"},
        {"shlas", VERI_LSHIFT_ASSIGN, SHIFT, "a << b"},
    });
}

TEST_F(RtlNetOpsEquivTest, UnaryAndReductions)
{
    // Results of UNARY rows keep the width of a, so incrementing 4'b1111 wraps to 0; REDUCE rows
    // give one bit.
    Prove({
        {"pos", VERI_PLUS, UNARY, "+a"},
        {"neg", VERI_MINUS, UNARY, "-a"},
        {"inv", VERI_REDNOT, UNARY, "~a"},
        {"inc", VERI_INC_OP, UNARY, "a + 1'b1"},
        {"dec", VERI_DEC_OP, UNARY, "a - 1'b1"},
        {"lnot", VERI_LOGNOT, REDUCE, "!a"},
        {"rand", VERI_REDAND, REDUCE, "&a"},
        {"ror", VERI_REDOR, REDUCE, "|a"},
        {"rxor", VERI_REDXOR, REDUCE, "^a"},
        {"rnand", VERI_REDNAND, REDUCE, "~&a"},
        {"rnor", VERI_REDNOR, REDUCE, "~|a"},
        {"rxnor", VERI_REDXNOR, REDUCE, "~^a"},
    });
}

TEST_F(RtlNetOpsEquivTest, PowerBySimulation)
{
    const OpRow row = {"pow", VERI_POWER, ARITH, "a ** b"};
    for (unsigned width : {1u, 2u, 3u, 4u, 5u, 6u, 8u}) {
        for (unsigned is_signed = 0; is_signed < 2; is_signed++) {
            for (unsigned wide = 0; wide < 2; wide++) {
                // Word-level cells are simulated only up to width 4, leaving 14 bit-level and 8
                // word-level netlists.
                if (width > 4 && wide) continue;
                std::vector<EquivCase> written;
                std::vector<Netlist *> tops;
                AddRow(row, width, is_signed, wide, &written, &tops);
                std::string log;
                EXPECT_TRUE(SimulationEqual(_dir, tops[0], written[0].gold, written[0].gate, &log))
                    << written[0].name << "\n" << log;
            }
        }
    }
}

TEST_F(RtlNetOpsEquivTest, WrongReferenceAndInvertedBitAreRefused)
{
    // The reference of another operator.
    std::vector<EquivCase> wrong;
    // Adds in the netlist but subtracts in the reference: a = 0 and b = 1 give 1 against 15.
    AddRow({"mut_ref", VERI_PLUS, ARITH, "a - b"}, 4, 0, 0, &wrong);
    std::string log;
    EXPECT_FALSE(ProveEquivalent(_dir, wrong, &log));
    // The right reference, one output bit inverted in the netlist.
    NewTop("mut_bit");
    VeriNonConstVal *a = Input("a", 4), *b = Input("b", 4);
    VeriNonConstVal *sum = static_cast<VeriNonConstVal *>(a->BinaryOperation(Op(VERI_PLUS), b));
    // Bit 2 is now wrong for every input; 0 + 0 gives 4'b0100.
    sum->SetNet(2, Top()->Inv(sum->GetNet(2), 0));
    Output(sum);
    const std::string gold = RefModule("mut_bit", {{"a", 4, 'i'}, {"b", 4, 'i'}, {"y", 4, 'o'}}, "  assign y = a + b;");
    EXPECT_FALSE(ProveEquivalent(_dir, {Case(gold)}, &log));
}

} // namespace
