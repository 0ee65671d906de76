// Constant evaluation through the library: the parameter value tables and their brackets,
// the elaboration flags around a sized evaluation, replacement of expressions by literal
// expressions, mixed assignment patterns, unsupported system functions, default elements,
// and the size and sign of expressions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Array.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "parse_fixture.h"

namespace {

using Value = std::unique_ptr<VeriBaseValue>;

// Takes over a string allocated by the library: copies it, frees it and returns the copy. Pass
// only strings the caller owns, never a borrowed name. A null becomes "(null)" and so fails a
// comparison readably.
std::string Take(char *text)
{
    std::string s = text ? text : "(null)";
    Strings::free(text);
    return s;
}

// The answer "(none)" stands for no value at all, while "(null)" from Take stands for a value that
// gave no bit string. The most significant bit comes first, so 6 in three bits is 110.
std::string Bits(const VeriBaseValue *value) { return value ? Take(value->GetBinaryString()) : "(none)"; }

// Module has to be called first in a test: it analyses the body and leaves its scope in scope_,
// from which Id and Init then read. Calling Module again moves both to the new unit.
class ConstEval : public ParseFixture {
protected:
    ConstEval() : ParseFixture("const_eval") {}

    void TearDown() override
    {
        // The parameter table is static and keyed by identifiers of this test's tree, so it is
        // emptied before the base class TearDown and nothing of it reaches the next test.
        VeriParamValueTable::Clear(1);
        ParseFixture::TearDown();
    }

    // Analyses the module body (clean) and answers its scope.
    VeriScope *Module(const std::string &body)
    {
        // The counter gives each call within a test a unit name of its own: m1, m2 and so on. It
        // belongs to the fixture object, so every test starts at m1 again.
        const std::string name = "m" + std::to_string(++units_);
        const std::string text = "module " + name + ";\n" + body + "\nendmodule\n";
        const std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        // This has to be an EXPECT: the ASSERT macros return without a value and can stand only in
        // void functions. A failure is recorded and the caller's own ASSERT_TRUE on the scope
        // decides whether to go on.
        EXPECT_EQ(Errors(messages), 0u) << text << Join(messages);
        VeriModule *unit = Unit(name.c_str());
        scope_ = unit ? unit->LocalScope() : nullptr;
        return scope_;
    }

    VeriIdDef *Id(const char *name) const
    {
        VeriIdDef *id = scope_ ? scope_->FindLocal(name) : nullptr;
        // A missing name is recorded as a failure here, but null is still returned, so callers
        // have to test the pointer before they use it.
        EXPECT_NE(id, nullptr) << name;
        return id;
    }

    const VeriExpression *Init(const char *name) const
    {
        VeriIdDef *id = Id(name);
        // Null means either an unknown name or an identifier declared without a value; only the
        // first is reported by Id.
        return id ? id->GetInitialValue() : nullptr;
    }

    VeriScope *scope_ = nullptr;
    unsigned units_ = 0;
};

// P has three possible values, tried in this order: the local registration 7, the persistent one
// 5, and the 1 written in the source. The test adds and removes the layers and evaluates a
// reference to P at each stage.
TEST_F(ConstEval, LocalRegistrationHidesPersistentUntilRestore)
{
    ASSERT_TRUE(Module("localparam P = 1;"));
    VeriIdDef *p = Id("P");
    ASSERT_TRUE(p);
    VeriIdRef ref(p);
    // The table is given plain pointers and these two owners keep the objects alive. The pointer
    // comparisons below also show that GetValue hands back the registered object itself and not a
    // copy.
    Value persistent(new VeriInteger(5)), local(new VeriInteger(7));
    // The last argument chooses the layer, 1 for persistent and 0 for local; Clear takes the same
    // choice.
    VeriParamValueTable::Register(p, persistent.get(), nullptr, 1);
    EXPECT_EQ(VeriParamValueTable::GetValue(p), persistent.get());

    // The bracket begins here: the current local maps are fetched, Clear(0) starts an empty local
    // layer, and Restore later puts the fetched maps back. They must be fetched before the Clear,
    // or there would be nothing to hand to Restore.
    Map *saved_values = VeriParamValueTable::GetLocalValues();
    Map *saved_constraints = VeriParamValueTable::GetLocalConstraints();
    VeriParamValueTable::Clear(0);
    VeriParamValueTable::Register(p, local.get(), nullptr, 0);
    EXPECT_EQ(VeriParamValueTable::GetValue(p), local.get());
    // The evaluation makes a new value for the caller, so it goes into an owner of its own;
    // registered values are read through GetValue without taking them over.
    Value seen(ref.StaticEvaluate(0, nullptr, nullptr, 0));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Integer(), 7);

    // The 7 goes with the local layer and the persistent 5, which was never removed, shows through
    // again.
    VeriParamValueTable::Restore(saved_values, saved_constraints);
    EXPECT_EQ(VeriParamValueTable::GetValue(p), persistent.get());
    seen.reset(ref.StaticEvaluate(0, nullptr, nullptr, 0));
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->Integer(), 5);

    VeriParamValueTable::Clear(1);
    EXPECT_EQ(VeriParamValueTable::GetValue(p), nullptr);
    seen.reset(ref.StaticEvaluate(0, nullptr, nullptr, 0));
    ASSERT_TRUE(seen);
    // With both layers empty the reference falls back on the initial value in the declaration,
    // localparam P = 1.
    EXPECT_EQ(seen->Integer(), 1);
}

// Both elaboration flags come back as they were, whatever the evaluation gives: a value,
// none, a warning or an error from a constant function.
TEST_F(ConstEval, SizedEvaluationRestoresBothModeFlags)
{
    // A is plain arithmetic, B divides by zero, C calls a function that recurses without an end, D
    // replicates by an unknown count and E is real. Between them they leave the evaluation by
    // different ways, and each way has to put the flags back.
    ASSERT_TRUE(Module("function automatic integer f(input integer n); return f(n + 1); endfunction\n"
                       "localparam A = 2 + 3;\nlocalparam B = 8'd7 / 0;\nlocalparam C = f(1);\n"
                       "localparam D = {1'bx{2'b01}};\nlocalparam E = 1.5;"));
    // The flags are static members shared by all evaluations, so their values are kept here and
    // put back after the loops.
    const int saved_static = VeriNode::_static_elab_mode, saved_rtl = VeriNode::_rtl_elab_mode;
    for (const char *name : {"A", "B", "C", "D", "E"}) {
        const VeriExpression *init = Init(name);
        ASSERT_TRUE(init) << name;
        // Four flag settings by three sizes make twelve evaluations for each name. Trying both
        // values of each flag catches a restore that writes a fixed value instead of the former
        // one.
        for (int is_static : {0, 1}) {
            for (int is_rtl : {0, 1}) {
                // A negative size asks for a signed result, so -40 means 40 bits signed, 8 means 8
                // bits unsigned, and 0 imposes no size.
                for (int size : {0, 8, -40}) {
                    SCOPED_TRACE(std::string(name) + " static " + std::to_string(is_static) + " rtl " +
                                 std::to_string(is_rtl) + " size " + std::to_string(size));
                    MessageCollector collector;
                    VeriNode::_static_elab_mode = is_static;
                    VeriNode::_rtl_elab_mode = is_rtl;
                    Value value(init->StaticEvaluateSized(size));
                    EXPECT_EQ(VeriNode::IsStaticElabMode(), is_static);
                    EXPECT_EQ(VeriNode::IsRtlElabMode(), is_rtl);
                    // B does give a value in spite of the division by zero; only the endless
                    // recursion in C and the unknown replication count in D give none.
                    EXPECT_EQ(value == nullptr, name[0] == 'C' || name[0] == 'D');
                    // Messages are expected for some of the names but are not what is tested, so
                    // they are taken and dropped.
                    collector.Take();
                }
            }
        }
    }
    VeriNode::_static_elab_mode = saved_static;
    VeriNode::_rtl_elab_mode = saved_rtl;
}

// The printed forms show the declared type at work. P is 5 fitted to four bits, R is -3 as eight
// signed bits, S stays real and T stays a string. Q has no declared type and prints as a decimal
// in parentheses.
TEST_F(ConstEval, ExpressionsReplacedByLiterals)
{
    ASSERT_TRUE(Module("parameter logic [3:0] P = 2 + 3;\nparameter Q = -5;\nparameter signed [7:0] R = -3;\n"
                       "parameter real S = 1.5 * 2;\nparameter string T = \"ab\";"));
    struct Row {
        const char *name;
        const char *printed;
    } rows[] = {{"P", "4'b0101"}, {"Q", "(-5)"}, {"R", "8'sb11111101"}, {"S", "3.0"}, {"T", "\"ab\""}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        VeriIdDef *id = Id(row.name);
        const VeriExpression *init = id ? id->GetInitialValue() : nullptr;
        ASSERT_TRUE(init);
        VeriBaseValue *fitted = nullptr;
        // Passing the identifier makes the result fit its declaration: 2 + 3 is computed in 32
        // bits, yet the literal for P has four. The fitted value comes back through the pointer
        // argument.
        std::unique_ptr<VeriExpression> literal(init->StaticEvaluateToExpression(0, nullptr, nullptr, id, 0, &fitted, 0));
        // The value handed out through fitted belongs to the caller; keep frees it at the end of
        // each pass, also when an assertion below returns early.
        Value keep(fitted);
        ASSERT_TRUE(literal);
        EXPECT_EQ(Take(literal->PrettyPrintToString()), row.printed);
        EXPECT_TRUE(fitted);
        // The second way to a literal takes no identifier, so only its success is checked and not
        // the printed form.
        std::unique_ptr<VeriExpression> again(init->EvaluateToExpressionInStaticMode(0, nullptr, 0));
        EXPECT_TRUE(again);
    }
}

// U adds a dimension to a type that is itself a parameter, so evaluation has to replace T by its
// type and join the two dimensions.
TEST_F(ConstEval, PackedDimensionOverTypeParameter)
{
    ASSERT_TRUE(Module("parameter type T = logic [3:0];\nparameter type U = T[7:0];"));
    const VeriExpression *init = Init("U");
    ASSERT_TRUE(init);
    std::unique_ptr<VeriExpression> type(init->StaticEvaluateToExpression(0, nullptr, nullptr, nullptr, 0, nullptr, 0));
    ASSERT_TRUE(type);
    std::string printed = Take(type->PrettyPrintToString());
    while (!printed.empty() && printed.back() == ' ') printed.pop_back();
    // The dimension written on T goes in front of T's own: eight elements of four bits each, and
    // not logic [3:0][7:0].
    EXPECT_EQ(printed, "logic [7:0][3:0]");
}

// A pattern mixing a keyed and a positional item, which analysis refuses, made directly.
TEST_F(ConstEval, MixedPatternIsRefused)
{
    // The valid pattern of S is there for its surroundings only: S supplies the struct type as the
    // target, and its initial value lends the hand-made pattern a source position.
    ASSERT_TRUE(Module("typedef struct packed { logic [3:0] a; logic [3:0] b; } s_t;\nlocalparam s_t S = '{a: 1, b: 2};"));
    VeriIdDef *s = Id("S");
    ASSERT_TRUE(s);
    std::unique_ptr<VeriConstraint> target(s->CreateConstraintDispatch(nullptr, nullptr, 0));
    ASSERT_TRUE(target);
    Array *items = new Array(2);
    items->InsertLast(new VeriConcatItem(new VeriIdRef(Strings::dup("a")), new VeriIntVal(1)));
    items->InsertLast(new VeriIntVal(2));
    VeriAssignmentPattern pattern(nullptr, items);
    pattern.SetLinefile(Init("S")->GetLinefile());
    MessageCollector collector;
    Value value(pattern.StaticEvaluate(0, nullptr, target.get(), 0));
    EXPECT_FALSE(value);
    const std::vector<std::string> messages = collector.Take();
    // The text is matched along with the id, so another message under the same number would not
    // satisfy the test.
    EXPECT_EQ(Count(messages, "VERI-1476 elements of assignment pattern cannot be mixed ordered and named"), 1u)
        << Join(messages);
}

TEST_F(ConstEval, RandomIsNotConstant)
{
    ASSERT_TRUE(Module("integer x = $random;\ninteger y = $clog2(9);"));
    MessageCollector collector;
    Value value(Init("x")->StaticEvaluateSized(0));
    EXPECT_FALSE(value);
    const std::vector<std::string> messages = collector.Take();
    EXPECT_EQ(Count(messages, "VERI-1141 system function call '$random' is not supported"), 1u) << Join(messages);
    // The second evaluation shows that the refusal concerns $random and not system functions at
    // large: $clog2(9) is 4, since 8 is less than 9 and 16 is not.
    value.reset(Init("y")->StaticEvaluateSized(0));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->Integer(), 4);
}

// '{default: 0} over 100 elements is one default element, not 100 copies.
TEST_F(ConstEval, DefaultPatternKeepsOneElement)
{
    ASSERT_TRUE(Module("localparam int A [100] = '{default: 0};\nlocalparam int B [4] = '{1: 5, default: 3};"));
    VeriIdDef *a = Id("A");
    ASSERT_TRUE(a);
    VeriIdRef ref(a);
    Value value(ref.StaticEvaluateSized(0));
    // FitValueToId takes the value over, so it is released first. By the time reset runs the owner
    // is empty, and the object handed over is not deleted a second time.
    value.reset(value ? ref.FitValueToId(value.release(), a, 0, nullptr) : nullptr);
    ASSERT_TRUE(value);
    ASSERT_EQ(value->Type(), VeriBaseValue::ARRAY);
    EXPECT_EQ(value->NumOfElements(), 100u);
    ASSERT_TRUE(value->GetDefaultElement());
    EXPECT_EQ(value->GetDefaultElement()->Integer(), 0);
    // Counts the elements that have a value of their own. The element list may be missing
    // altogether, which counts as none held.
    unsigned held = 0;
    const Array *elements = value->GetElements();
    for (unsigned i = 0; elements && i < elements->Size(); i++) held += elements->At(i) != nullptr;
    EXPECT_EQ(held, 0u);
    // No element 99 is stored, so this read has to be answered from the default element.
    ASSERT_TRUE(value->GetElement(99));
    EXPECT_EQ(value->GetElement(99)->Integer(), 0);

    VeriIdDef *b = Id("B");
    ASSERT_TRUE(b);
    VeriIdRef bref(b);
    value.reset(bref.StaticEvaluateSized(0));
    ASSERT_TRUE(value);
    // The key 1 names the second element; indexes 0, 2 and 3 take the default 3.
    EXPECT_EQ(Take(value->CreatePrintImage()), "'{3,5,3,3}");
}

// Self-determined sizes (negative: signed) of analysed expressions.
TEST_F(ConstEval, SizeAndSignOfExpressions)
{
    ASSERT_TRUE(Module("logic [7:0] v;\nlogic signed [4:0] s;\nint i;\n"
                       "localparam A = 8'd1 + 16'sd2;\nlocalparam B = $signed(4'b1);\nlocalparam C = {2{3'b1}};\n"
                       "localparam D = 8'd1 < 16'd2;\nlocalparam E = 4'd1 << 40;\nlocalparam F = 1'b1 ? 8'sd1 : 4'sd1;\n"
                       "localparam G = 5'sd3 ** 8'd2;\nlocalparam H = -3;\nlocalparam I = 2'b10 * 3'sb1;\n"
                       "localparam J = $bits(v);\nlocalparam K = 1.5 + 1;\nlocalparam L = \"abc\";\n"
                       "localparam M = 4'b1 + 3'sb1 + 7'sd1;\nlocalparam N = {3'b1, 4'sd2};\nlocalparam O = &8'hff;"));
    struct Row {
        const char *name;
        int64_t size_sign;
    } rows[] = {{"A", 16}, {"B", -4}, {"C", 6},  {"D", 1},  {"E", 4},  {"F", -8}, {"G", -5}, {"H", -32}, {"I", 3},
                {"J", -32}, {"K", -64}, {"L", 24}, {"M", 7}, {"N", 7}, {"O", 1}};
    for (const Row &row : rows) {
        const VeriExpression *init = Init(row.name);
        ASSERT_TRUE(init) << row.name;
        EXPECT_EQ(StaticSizeSign(init, nullptr, nullptr), row.size_sign) << row.name;
        // The sign is also asked for directly, so that the two ways of finding it cannot drift
        // apart.
        EXPECT_EQ(init->IsSignedExpr() != 0, row.size_sign < 0) << row.name;
    }
}

// Enumeration values made from their literals, and default values of declared types.
TEST_F(ConstEval, EnumerationLiteralsAndDefaults)
{
    // R counts from 0, G is set to 5 and B follows with 6, which is 110 in the three bits of the
    // base type.
    ASSERT_TRUE(Module("typedef enum logic [2:0] {R, G = 5, B} e_t;\nlocalparam e_t P = B;\nlocalparam Q = G + 1;"));
    VeriIdDef *b = Id("B");
    ASSERT_TRUE(b);
    VeriEnumVal literal(b);
    ASSERT_TRUE(literal.GetEnumValue());
    EXPECT_EQ(Bits(literal.GetEnumValue()), "110");
    Value q(Init("Q")->StaticEvaluateSized(0));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Integer(), 6);
}

// Literals without a value count on from the literal before: read out of order and again,
// after a written constant, after a parameter and after an unsized fill.
TEST_F(ConstEval, EnumerationLiteralsCountOnInAnyOrder)
{
    // In a_t the count restarts at the written 9, so A3 is 10 and A4 is 11. In b_t it starts from
    // the parameter W, giving 3, 4 and 5. In c_t the fill '0 counts as 0, C1 is 1, and C3 follows
    // the written 7 with 8.
    ASSERT_TRUE(Module("parameter W = 3;\ntypedef enum logic [3:0] {A0, A1, A2 = 9, A3, A4} a_t;\n"
                       "typedef enum logic [3:0] {B0 = W, B1, B2} b_t;\n"
                       "typedef enum logic [3:0] {C0 = '0, C1, C2 = 4'd7, C3} c_t;"));
    // written: the literal has a value in the source (and none is left on the others).
    struct Row {
        const char *name;
        const char *bits;
        bool written;
    } rows[] = {{"A4", "1011", false}, {"A1", "0001", false}, {"A3", "1010", false}, {"A0", "0000", false},
                {"A2", "1001", true},  {"A4", "1011", false}, {"B2", "0101", false}, {"B1", "0100", false},
                {"B0", "0011", true},  {"C3", "1000", false}, {"C1", "0001", false}, {"C0", "0000", true},
                {"C1", "0001", false}};
    // A4 is read before any literal it depends on and once more after them, and C1 likewise twice,
    // so the answer may not depend on what was evaluated earlier.
    for (const Row &row : rows) {
        VeriIdDef *id = Id(row.name);
        ASSERT_TRUE(id) << row.name;
        VeriEnumVal literal(id);
        ASSERT_TRUE(literal.GetEnumValue()) << row.name;
        EXPECT_EQ(Bits(literal.GetEnumValue()), row.bits) << row.name;
        // A value found by counting must not be stored as an initial value, or the literal would
        // look as if it had been written with one.
        EXPECT_EQ(id->GetInitialValue() != nullptr, row.written) << row.name;
    }
}

// Parameters whose values are literals read as their declared types make them, directly and
// through another parameter (read inside the evaluation of that one).
TEST_F(ConstEval, LiteralParametersReadAsTheirTypes)
{
    ASSERT_TRUE(Module("parameter [3:0] P = 5'h1f;\nparameter signed [7:0] S = 8'hff;\nparameter real R = 3;\n"
                       "parameter integer I = 2.6;\nparameter U = 2.5;\nparameter N = 7;\nlocalparam byte T = 200;\n"
                       "localparam A = P;\nlocalparam B = S + 0;\nlocalparam C = R;\nlocalparam D = I;\n"
                       "localparam E = U * 2;\nlocalparam F = N / 4;\nlocalparam G = T;\n"
                       "localparam A2 = A;\nlocalparam B2 = B;\nlocalparam E2 = E;\nlocalparam F2 = F;\nlocalparam G2 = G;"));
    // Reals are shown as decimals with the word real in front, so a value of the wrong kind cannot
    // pass for the right one; std::to_string writes six decimals, hence 3.000000.
    auto image = [](const VeriBaseValue *value) -> std::string {
        if (!value) return "(none)";
        if (value->Type() == VeriBaseValue::REAL) return "real " + std::to_string(value->Real());
        return Bits(value);
    };
    struct Row {
        const char *name;
        const char *image;
    } rows[] = {{"A", "1111"},
                {"B", "11111111111111111111111111111111"},
                {"C", "real 3.000000"},
                {"D", "00000000000000000000000000000011"},
                {"E", "real 5.000000"},
                {"F", "00000000000000000000000000000001"},
                {"G", "11001000"},
                {"A2", "1111"},
                {"B2", "11111111111111111111111111111111"},
                {"E2", "real 5.000000"},
                {"F2", "00000000000000000000000000000001"},
                {"G2", "11001000"}};
    for (const Row &row : rows) {
        const VeriExpression *init = Init(row.name);
        ASSERT_TRUE(init) << row.name;
        Value value(init->StaticEvaluateSized(0));
        EXPECT_EQ(image(value.get()), row.image) << row.name;
    }
}


// Assignment operators and increments inside constant functions write their identifiers
// back (post-increment answers the value before, pre-increment the value after), alone
// and under a chain of operators.
TEST_F(ConstEval, AssignmentOperatorsInConstantFunctions)
{
    // For 5 the functions give: sum 0+1+2+3+4 = 10; mask 1 shifted to 32, less 1, is 31; post has
    // r = 5 and i = 6, so 56; pre has r = 6 and i back at 5, so 65; chain goes 15, 17 and then 8,
    // as integer division drops the half.
    ASSERT_TRUE(Module(
        "function automatic integer sum(input integer n); integer r, i; r = 0;\n"
        "  for (i = 0; i < n; i++) r += i; return r; endfunction\n"
        "function automatic integer mask(input integer n); integer r; r = 1; r <<= n; r -= 1; return r; endfunction\n"
        "function automatic integer post(input integer n); integer r, i; i = n; r = i++; return r * 10 + i; endfunction\n"
        "function automatic integer pre(input integer n); integer r, i; i = n; r = ++i; i--; return r * 10 + i; endfunction\n"
        "function automatic integer chain(input integer n); integer r; r = n; r *= 3; r = r + 1 - 2 + 3; r /= 2;\n"
        "  return r; endfunction\n"
        "localparam A = sum(5);\nlocalparam B = mask(5);\nlocalparam C = post(5);\nlocalparam D = pre(5);\n"
        "localparam E = chain(5);"));
    struct Row {
        const char *name;
        int64_t value;
    } rows[] = {{"A", 10}, {"B", 31}, {"C", 56}, {"D", 65}, {"E", 8}};
    for (const Row &row : rows) {
        const VeriExpression *init = Init(row.name);
        ASSERT_TRUE(init) << row.name;
        Value value(init->StaticEvaluateSized(0));
        ASSERT_TRUE(value) << row.name;
        EXPECT_EQ(value->Long(), row.value) << row.name;
    }
}


// && and || of two-state operands decide without their bit strings; x and z bits, reals and
// chains of them keep the four-state answers, in a constant function's loop too.
TEST_F(ConstEval, LogicalOperatorsOfTwoAndFourStateOperands)
{
    // A single 1 bit makes an operand true whatever the others are, so 4'b10x0 is true while
    // 4'b00x0 is unknown. A 0 decides && and a 1 decides || even against x, as in A2, A3 and B1.
    // The function any ORs the lowest n bits of v, so any(2, 4'b1100) sees two zeros and gives 0.
    ASSERT_TRUE(Module(
        "function automatic logic any(input integer n, input logic [3:0] v); integer i; logic r; r = 0;\n"
        "  for (i = 0; i < n; i++) r = r || (v[i] && i >= 0); return r; endfunction\n"
        "localparam A0 = 4'b0100 && 2'b01;\nlocalparam A1 = 1'bx && 1'b1;\nlocalparam A2 = 1'bx && 1'b0;\n"
        "localparam A3 = 1'b1 || 1'bx;\nlocalparam A4 = 1'b0 || 1'bz;\nlocalparam A5 = 4'b10x0 && 1;\n"
        "localparam A6 = 5 && -1;\nlocalparam A7 = 0 || 0;\nlocalparam A8 = 0.5 && 1;\nlocalparam A9 = 0.0 || 0;\n"
        "localparam B0 = 1 && 2 && 3 && 1'bx;\nlocalparam B1 = 0 || 0 || 1'bz || 1;\nlocalparam B2 = 4'b00x0 || 0;\n"
        "localparam B3 = 1 && 4'b0000;\nlocalparam B4 = any(4, 4'b0100);\nlocalparam B5 = any(4, 4'b0x00);\n"
        "localparam B6 = any(2, 4'b1100);\nlocalparam B7 = 8'sb1000_0000 && 1'sb1;"));
    struct Row {
        const char *name;
        const char *bits;
    } rows[] = {{"A0", "1"}, {"A1", "x"}, {"A2", "0"}, {"A3", "1"}, {"A4", "x"}, {"A5", "1"},
                {"A6", "1"}, {"A7", "0"}, {"A8", "1"}, {"A9", "0"}, {"B0", "x"}, {"B1", "1"},
                {"B2", "x"}, {"B3", "0"}, {"B4", "1"}, {"B5", "x"}, {"B6", "0"}, {"B7", "1"}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const VeriExpression *init = Init(row.name);
        ASSERT_TRUE(init);
        Value value(init->StaticEvaluateSized(0));
        // The results are compared as bit strings because a number could not tell x from 0 or 1.
        EXPECT_EQ(Bits(value.get()), row.bits);
    }
}

// Strings that constant functions build, and the string methods of call results: a string
// appended to in a loop grows at every pass, "" is the empty string, and a method may be
// called on what a constant function or $sformatf gives, or on an element of a string array.
TEST_F(ConstEval, StringsOfConstantFunctionsAndMethodsOfCallResults)
{
    // Worked values: rep(3) is ababab and its substr(1, 4) is baba, with length 4 and first
    // character b. The toupper result AB has B at index 1, and compare gives 0 for equal strings.
    // In E the empty string adds nothing, so the length is 1 and not 2.
    ASSERT_TRUE(Module(
        "function automatic string rep(input int n); string s; s = \"\";\n"
        "  for (int i = 0; i < n; i++) s = {s, \"ab\"}; return s; endfunction\n"
        "function automatic string pre(input int n); string s; s = \"\";\n"
        "  repeat (n) s = {\"x\", s}; return s; endfunction\n"
        "localparam string S = rep(3);\nlocalparam int LS = S.len();\nlocalparam string P = pre(4);\n"
        "localparam string E = {\"\", \"b\"};\nlocalparam int LE = E.len();\n"
        "localparam int LR = rep(5).len();\nlocalparam int LF = $sformatf(\"%0d\", 12345).len();\n"
        "localparam int LC = rep(3).substr(1, 4).len();\nlocalparam int GC = rep(3).substr(1, 4).getc(0);\n"
        "localparam int CU = $sformatf(\"%s\", \"ab\").toupper().getc(1);\n"
        "localparam int CM = rep(1).compare(\"ab\");\n"
        "localparam string N [2] = '{\"ab\", \"xyz\"};\nlocalparam int LN = N[1].len();\n"
        "localparam int GN = N[0].getc(1);\nlocalparam string UN = N[1].toupper();"));
    struct Row {
        const char *name;
        const char *text;   // the string, or null for a number
        int64_t value;
    } rows[] = {{"S", "ababab", 0}, {"P", "xxxx", 0}, {"LS", nullptr, 6}, {"LE", nullptr, 1},
                {"LR", nullptr, 10}, {"LF", nullptr, 5}, {"LC", nullptr, 4}, {"GC", nullptr, 'b'},
                {"CU", nullptr, 'B'}, {"CM", nullptr, 0}, {"LN", nullptr, 3}, {"GN", nullptr, 'b'},
                {"UN", "XYZ", 0}};
    for (const Row &row : rows) {
        const VeriExpression *init = Init(row.name);
        ASSERT_TRUE(init) << row.name;
        Value value(init->StaticEvaluateSized(0));
        ASSERT_TRUE(value) << row.name;
        if (row.text) {
            // The kind is asserted before the text, since a bit vector holding the same characters
            // would not be a string.
            ASSERT_EQ(value->Type(), (unsigned)VeriBaseValue::STRING) << row.name;
            EXPECT_EQ(Take(value->Image()), row.text) << row.name;
        } else {
            EXPECT_EQ(value->Long(), row.value) << row.name;
        }
    }
}

// Range bounds `P - 1` and `P + 1` wrap at 32 bits where the operator is a signed 32-bit
// one, and count in the operator's own width otherwise: a parameter that reads as an
// integer but is 32 bits unsigned (X), or narrower (U), or real (R).
TEST_F(ConstEval, RangeBoundsOfParameterPlusOrMinusLiteral)
{
    // S - 1 and M + 1 step over the ends of the signed 32-bit range and come out at the other end.
    // X is 6 but unsigned, so X - 7 gives 4294967295 and not -1. U - 1 is 8, I + 1 is -2, and R +
    // 1 is 3.5, which rounds to 4.
    ASSERT_TRUE(Module("parameter W = 8;\nparameter [3:0] U = 4'd9;\nparameter S = -2147483648;\n"
                       "parameter M = 2147483647;\nlocalparam X = 4'd5 + 1;\nparameter integer I = -3;\n"
                       "parameter R = 2.5;\n"
                       "wire [W-1:0] a;\nwire [U-1:0] b;\nwire [S-1:0] c;\nwire [M+1:0] d;\nwire [X-7:0] e;\n"
                       "wire [I+1:0] f;\nwire [R+1:0] g;"));
    struct Row {
        const char *name;
        // Held in 64 bits because the bound of e, 4294967295, does not fit a signed 32-bit
        // integer.
        int64_t left;
    } rows[] = {{"a", 7},          {"b", 8},          {"c", 2147483647}, {"d", -2147483648LL},
                {"e", 4294967295LL}, {"f", -2},         {"g", 4}};
    // The bounds are evaluated with the static elaboration flag set, and the former value is put
    // back after the loop so that other tests do not inherit it.
    const int saved = VeriNode::_static_elab_mode;
    VeriNode::SetStaticElabMode();
    for (const Row &row : rows) {
        VeriIdDef *id = Id(row.name);
        const VeriDataType *type = id ? id->GetDataType() : nullptr;
        const VeriRange *range = type ? type->GetDimensions() : nullptr;
        ASSERT_TRUE(range) << row.name;
        int64_t left = 0, right = 0;
        // EvaluateBounds reports success through its result and writes the bounds through the
        // pointers. The right bound is the literal 0 in every row, so only the left one varies.
        EXPECT_TRUE(range->EvaluateBounds(&left, &right, nullptr)) << row.name;
        EXPECT_EQ(left, row.left) << row.name;
        EXPECT_EQ(right, 0) << row.name;
    }
    VeriNode::_static_elab_mode = saved;
}

} // namespace
