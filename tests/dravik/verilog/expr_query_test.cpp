// Expression queries: constant-ness, ports, events, shapes and dimensions, names and
// implicit nets, data-type questions, pattern keys, texts and the system call ids.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriSystemCallSets.h"
#include "VeriTokens.h"
#include "expr_helpers.h"
#include "tree_test_support.h"

using namespace expr_test;

namespace {

// Shared fixture name for the tests below. Most of them build small expression trees by hand
// through a TreeBuilder, ask them questions and compare the answers, so no source text is parsed;
// the source strings in the tables are labels for failure output.
class ExprQueryTest : public TreeBaseTest {};

// Takes the name without the leading $, so "bits" stands for $bits. A null args builds a call with
// no argument list, as the $time row does.
VeriExpression *SysCall(const char *name, Array *args) { return new VeriSystemFunctionCall(TreeBuilder::Str(name), args); }

// A query of a built tree, with the source text it stands for.
struct QueryRow {
    // Used as the trace label of the row and not parsed, so it has to be kept in step with build
    // by hand.
    const char *source;
    // Hands a newly allocated tree to the runner, which deletes it. Identifiers the tree refers to
    // are made through the builder and must not be deleted by the row.
    std::function<VeriExpression *(TreeBuilder &)> build;
    // Returns unsigned so that yes/no answers, token values and widths can share one expected
    // column. Some rows pack two answers into one number.
    std::function<unsigned(const VeriExpression *)> query;
    unsigned expected;
};

// Gives each row its own TreeBuilder, so names declared by one row, such as the many P and v
// parameters and variables, can't meet those of another. The default mode 3 is the one the tables
// in this document run with.
void RunQueryRows(const QueryRow *rows, size_t count, unsigned mode = 3)
{
    for (size_t i = 0; i < count; i++) {
        const QueryRow &row = rows[i];
        SCOPED_TRACE(row.source);
        TreeBuilder b(mode);
        // The tree is deleted inside the iteration, before b goes out of scope, because its
        // references point at identifiers declared through b.
        VeriExpression *tree = row.build(b);
        EXPECT_EQ(row.query(tree), row.expected);
        delete tree;
    }
}

// Kept at namespace scope so the rows can name it as their query; each row wraps it in its own
// std::function.
auto IsConst = [](const VeriExpression *e) { return e->IsConstExpr(); };

// Constant-ness follows the operands: a parameter or genvar counts as constant, a variable or an
// unresolved name does not, and one non-constant operand turns P + 1 into a 0 like v + 1. System
// calls differ by name: $bits(x) is constant even with x unresolved, $time and $random are not,
// and $clog2 depends on its argument, with a type such as int accepted.
TEST_F(ExprQueryTest, ConstantExpressions)
{
    // Edge cases worth keeping: a conditional whose last branch is null answers 0 although its two
    // other operands are constants, while an empty concatenation answers 1. The min:typ:max row
    // has the unresolved t in the middle and still expects 1, so an unresolved typical value does
    // not spoil the result. P[1:0] is constant but P[i] is not, because the index is checked as
    // well as the prefix. In the cast row x is declared as a parameter.
    const QueryRow rows[] = {
        {"$bits(x)", [](TreeBuilder &b) { return SysCall("bits", b.List({b.Ref("x")})); }, IsConst, 1},
        {"$time", [](TreeBuilder &) { return SysCall("time", nullptr); }, IsConst, 0},
        {"$clog2(P)", [](TreeBuilder &b) { return SysCall("clog2", b.List({b.Ref(b.Param("P", b.Int(8)))})); }, IsConst, 1},
        {"$clog2(v)", [](TreeBuilder &b) { return SysCall("clog2", b.List({b.Ref(b.Var("v"))})); }, IsConst, 0},
        {"$clog2(int)", [](TreeBuilder &b) { return SysCall("clog2", b.List({b.Type(VERI_INT)})); }, IsConst, 1},
        {"$random(s)", [](TreeBuilder &b) { return SysCall("random", b.List({b.Ref("s")})); }, IsConst, 0},
        {"c ? a :", [](TreeBuilder &b) { return new VeriQuestionColon(b.Int(1), b.Int(2), nullptr); }, IsConst, 0},
        {"1 ? 2 : 3", [](TreeBuilder &b) { return new VeriQuestionColon(b.Int(1), b.Int(2), b.Int(3)); }, IsConst, 1},
        {"P + 1", [](TreeBuilder &b) { return new VeriBinaryOperator(VERI_PLUS, b.Ref(b.Param("P")), b.Int(1)); }, IsConst, 1},
        {"v + 1", [](TreeBuilder &b) { return new VeriBinaryOperator(VERI_PLUS, b.Ref(b.Var("v")), b.Int(1)); }, IsConst, 0},
        {"-a (unresolved)", [](TreeBuilder &b) { return new VeriUnaryOperator(VERI_MINUS, b.Ref("a")); }, IsConst, 0},
        {"{1, P}", [](TreeBuilder &b) { return new VeriConcat(b.List({b.Int(1), b.Ref(b.Param("P"))})); }, IsConst, 1},
        {"{}", [](TreeBuilder &) { return new VeriConcat(nullptr); }, IsConst, 1},
        {"{P{1}}", [](TreeBuilder &b) { return new VeriMultiConcat(b.Ref(b.Param("P")), b.List({b.Int(1)})); }, IsConst, 1},
        {"1:2:3", [](TreeBuilder &b) { return new VeriMinTypMaxExpr(b.Int(1), b.Ref("t"), b.Int(3)); }, IsConst, 1},
        {"$", [](TreeBuilder &) { return new VeriDollar(); }, IsConst, 1},
        {"[P:0]", [](TreeBuilder &b) { return new VeriRange(b.Ref(b.Param("P")), b.Int(0)); }, IsConst, 1},
        {"[v:0]", [](TreeBuilder &b) { return new VeriRange(b.Ref(b.Var("v")), b.Int(0)); }, IsConst, 0},
        {"P[1:0]",
         [](TreeBuilder &b) { return new VeriIndexedId(b.Ref(b.Param("P")), new VeriRange(b.Int(1), b.Int(0))); }, IsConst,
         1},
        {"P[i]", [](TreeBuilder &b) { return new VeriIndexedId(b.Ref(b.Param("P")), b.Ref(b.Var("i"))); }, IsConst, 0},
        {"g (genvar)", [](TreeBuilder &b) { return b.Ref(b.Declare(new VeriGenVarId(b.Str("g")))); }, IsConst, 1},
        {"T (type parameter)",
         [](TreeBuilder &b) {
             // The mark is what changes the answer: a reference to an ordinary parameter is
             // expected to be constant, but a parameter that holds a type has no value to be
             // constant.
             VeriParamId *t = b.Param("T");
             t->SetTypeParam();
             return b.Ref(t);
         },
         IsConst, 0},
        {"8'(x)", [](TreeBuilder &b) { return new VeriCast(b.Int(8), b.Ref(b.Param("x"))); }, IsConst, 1},
        {".p(1)", [](TreeBuilder &b) { return new VeriPortConnect(b.Str("p"), b.Int(1)); }, IsConst, 1},
        {"f(1) (unresolved)", [](TreeBuilder &b) { return new VeriFunctionCall(b.Ref("f"), b.List({b.Int(1)})); }, IsConst,
         0},
        {"4'b1x", [](TreeBuilder &b) { return b.Based("'b1x", 4); }, IsConst, 1},
    };
    // The element count is computed from the array, so a row can be added without touching this
    // call.
    RunQueryRows(rows, sizeof rows / sizeof rows[0]);
}

// Both halves check that an answer is found by following a chain of bindings, and that a chain
// which closes on itself ends with 0.
TEST_F(ExprQueryTest, SequenceFormalsAndParameterDollars)
{
    TreeBuilder b(3);
    // A formal bound to a constant, and one bound to another formal.
    VeriSeqPropertyFormal *f = static_cast<VeriSeqPropertyFormal *>(b.Declare(new VeriSeqPropertyFormal(b.Str("f"))));
    // Both formals have to exist before either is bound, because g is bound to a reference to f
    // and f is later rebound to a reference to g.
    VeriSeqPropertyFormal *g = static_cast<VeriSeqPropertyFormal *>(b.Declare(new VeriSeqPropertyFormal(b.Str("g"))));
    // Actuals are built through Keep and are not deleted by the test, since the formals go on
    // pointing at them through the rebinding below.
    VeriExpression *one = b.Keep(b.Int(1));
    VeriExpression *to_f = b.Keep(b.Ref(f));
    f->SetActualType(one);
    g->SetActualType(to_f);
    // The walk goes g, then f, then the literal 1, and the constant at the end decides the answer.
    VeriIdRef ref_g(g);
    EXPECT_TRUE(ref_g.IsConstExpr());
    // A cycle between two formals answers 0 instead of recursing.
    VeriExpression *to_g = b.Keep(b.Ref(g));
    // Rebinding f closes the loop g -> f -> g. The same ref_g is asked again, so the earlier
    // answer of 1 must not have been remembered.
    f->SetActualType(to_g);
    EXPECT_FALSE(ref_g.IsConstExpr());

    // A parameter whose value is $, directly and through another parameter; a loop of
    // parameters answers 0.
    VeriParamId *p = b.Param("P", new VeriDollar());
    VeriParamId *q = b.Param("Q", b.Ref(p));
    // Q has the value P and P has the value $, so the answer lies two steps away from the
    // reference.
    VeriIdRef ref_q(q);
    EXPECT_TRUE(ref_q.IsDollar());
    EXPECT_TRUE(ref_q.HasDollar());
    // R is made without a value first, because S needs a reference to R and R then needs one to S.
    // The loop can be closed only by setting the initial value afterwards.
    VeriParamId *r = b.Param("R");
    VeriParamId *s = b.Param("S", b.Ref(r));
    r->SetInitialValueField(b.Ref(s));
    VeriIdRef ref_r(r);
    EXPECT_FALSE(ref_r.IsDollar());
    // The null literal is seen through a parameter in the same way as $ is.
    VeriParamId *n = b.Param("N", new VeriNull());
    EXPECT_TRUE(VeriIdRef(n).IsNull());
}

// A concatenation combines the directions of its elements: equal directions are kept, input with
// output or inout gives VERI_INOUT, and one illegal element makes the whole answer 0. An answer of
// 0 comes with an error for a resolved non-port or a literal, but an unresolved name answers 0
// silently. An open port counts as input.
TEST_F(ExprQueryTest, PortExpressionDirections)
{
    const struct {
        const char *source;
        std::function<VeriExpression *(TreeBuilder &)> build;
        unsigned dir;
        // The complete expected text of the messages. An empty list is a check too: it demands
        // that the query reports nothing.
        std::vector<std::string> messages;
    } rows[] = {
        {"{a, b} (input a, output b)",
         [](TreeBuilder &b) {
             // Neither direction alone covers both elements, so input and output together are
             // expected to give VERI_INOUT.
             return new VeriConcat(b.List({b.Ref(b.Var("a", nullptr, VERI_INPUT)), b.Ref(b.Var("b", nullptr, VERI_OUTPUT))}));
         },
         VERI_INOUT, {}},
        {"{a, a} (input a)",
         [](TreeBuilder &b) {
             // One identifier is declared and referenced twice, so the row shows that repeating a
             // port does not alter its direction.
             VeriVariable *a = b.Var("a", nullptr, VERI_INPUT);
             return new VeriConcat(b.List({b.Ref(a), b.Ref(a)}));
         },
         VERI_INPUT, {}},
        {"{a, c} (input a, inout c)",
         [](TreeBuilder &b) {
             return new VeriConcat(b.List({b.Ref(b.Var("a", nullptr, VERI_INPUT)), b.Ref(b.Var("c", nullptr, VERI_INOUT))}));
         },
         VERI_INOUT, {}},
        {"(open port)", [](TreeBuilder &) { return new VeriPortOpen(); }, VERI_INPUT, {}},
        {"a[3:0] (output a)",
         [](TreeBuilder &b) { return new VeriIndexedId(b.Ref(b.Var("a", nullptr, VERI_OUTPUT)), b.Range(3, 0)); }, VERI_OUTPUT,
         {}},
        {".p(a) (inout a)", [](TreeBuilder &b) { return new VeriPortConnect(b.Str("p"), b.Ref(b.Var("a", nullptr, VERI_INOUT))); },
         VERI_INOUT, {}},
        {"w (not a port)", [](TreeBuilder &b) { return b.Ref(b.Var("w")); }, 0,
         {"test.v(1): ERROR: 'w' in port-expression is not a port (VERI-1115)"}},
        {"1'b0", [](TreeBuilder &b) { return b.Based("'b0", 1); }, 0,
         {"test.v(1): ERROR: illegal port expression (VERI-1048)"}},
        {"{a, 1} (input a)", [](TreeBuilder &b) { return new VeriConcat(b.List({b.Ref(b.Var("a", nullptr, VERI_INPUT)), b.Int(1)})); },
         0, {"test.v(1): ERROR: illegal port expression (VERI-1048)"}},
        {"u (unresolved)", [](TreeBuilder &b) { return b.Ref("u"); }, 0, {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.source);
        // Messages gather in shared state, so they are cleared before each row; otherwise the
        // error of one row would be compared against the list of the next.
        ClearMessages();
        TreeBuilder b(3);
        VeriExpression *port = row.build(b);
        EXPECT_EQ(port->PortExprDirection(), row.dir);
        // Joining both lists into one string compares number, order and text of the messages
        // together, and a failure prints them whole.
        EXPECT_EQ(Join(Messages()), Join(row.messages));
        delete port;
    }
    // The last rows may leave messages behind, and the buffer outlives the loop.
    ClearMessages();
}

// An edge argument of 0 asks for an edge of either kind: posedge clk answers 1 to it, plain clk
// answers 0. An event control with a single event passes edge and name questions on to that event.
// A concatenation is zero when its elements are, also under replication, and it is empty both with
// a null list and with a list holding just a null.
TEST_F(ExprQueryTest, EventsEdgesAndShapes)
{
    auto posedge_clk = [](TreeBuilder &b) { return new VeriEventExpression(VERI_POSEDGE, b.Ref("clk"), nullptr); };
    // The event becomes the single entry of the control's event list, with the two leading
    // operands null, which gives the tree of @(event). The control takes the event over, so the
    // runner's one delete of the tree is enough.
    auto control = [](TreeBuilder &b, VeriExpression *event) {
        return new VeriDelayOrEventControl(nullptr, nullptr, b.List({event}));
    };
    // Rows expecting 3 pack two yes/no answers as first * 2 + second, so 3 means both hold. The
    // width rows probe the int limits: [2147483647:-2147483648] spans 4294967296 values, one more
    // than 32 unsigned bits hold, and expects 0 from both width queries added together.
    // [2147483647:1] gives 2147483647, and the lone size -2147483648 gives its magnitude,
    // 2147483648. The lowest int is written -2147483647 - 1 because 2147483648 does not fit an int
    // literal.
    const QueryRow rows[] = {
        {"posedge clk vs negedge", posedge_clk, [](const VeriExpression *e) { return e->IsEdgeSensitive(VERI_NEGEDGE); }, 0},
        {"posedge clk vs posedge", posedge_clk, [](const VeriExpression *e) { return e->IsEdgeSensitive(VERI_POSEDGE); }, 1},
        {"posedge clk vs any edge", posedge_clk, [](const VeriExpression *e) { return e->IsEdgeSensitive(0); }, 1},
        {"clk vs any edge", [](TreeBuilder &b) { return new VeriEventExpression(0, b.Ref("clk"), nullptr); },
         [](const VeriExpression *e) { return e->IsEdgeSensitive(0); }, 0},
        {"@(posedge clk) vs posedge", [=](TreeBuilder &b) { return control(b, posedge_clk(b)); },
         [](const VeriExpression *e) { return e->IsEdgeSensitive(VERI_POSEDGE); }, 1},
        {"@(posedge clk) edge", [=](TreeBuilder &b) { return control(b, posedge_clk(b)); },
         [](const VeriExpression *e) { return e->GetEdge(); }, VERI_POSEDGE},
        {"@(posedge clk) name", [=](TreeBuilder &b) { return control(b, posedge_clk(b)); },
         [](const VeriExpression *e) { return (unsigned)Strings::equal(e->GetName(), "clk"); }, 1},
        {"@(a or b) edge",
         [](TreeBuilder &b) {
             // With two events there is no single edge or expression to report, even though both
             // are posedge. The query adds 1 when GetExpr is not null, so the expected 0 requires
             // both answers to be empty.
             return new VeriDelayOrEventControl(nullptr, nullptr,
                                                b.List({new VeriEventExpression(VERI_POSEDGE, b.Ref("a"), nullptr),
                                                        new VeriEventExpression(VERI_POSEDGE, b.Ref("b"), nullptr)}));
         },
         [](const VeriExpression *e) { return e->GetEdge() + (e->GetExpr() ? 1u : 0u); }, 0},
        {"{0, 'b0} zero", [](TreeBuilder &b) { return new VeriConcat(b.List({b.Int(0), b.Based("'b0")})); },
         [](const VeriExpression *e) { return e->IsZero(); }, 1},
        {"{0, 1} zero", [](TreeBuilder &b) { return new VeriConcat(b.List({b.Int(0), b.Int(1)})); },
         [](const VeriExpression *e) { return e->IsZero(); }, 0},
        {"{2{0}} zero", [](TreeBuilder &b) { return new VeriMultiConcat(b.Int(2), b.List({b.Int(0)})); },
         [](const VeriExpression *e) { return e->IsZero(); }, 1},
        {"{} empty", [](TreeBuilder &) { return new VeriConcat(nullptr); },
         [](const VeriExpression *e) { return e->IsEmptyConcat(); }, 1},
        {"{<null>} empty", [](TreeBuilder &b) { return new VeriConcat(b.List({nullptr})); },
         [](const VeriExpression *e) { return e->IsEmptyConcat(); }, 1},
        {"8'(x) sized", [](TreeBuilder &b) { return new VeriCast(b.Int(8), b.Ref("x")); },
         [](const VeriExpression *e) { return e->IsSized(); }, 1},
        {"signed'(x) sized", [](TreeBuilder &b) { return new VeriCast(b.Type(0, VERI_SIGNED), b.Ref("x")); },
         [](const VeriExpression *e) { return e->IsSized(); }, 0},
        {"[] dynamic", [](TreeBuilder &) { return new VeriRange(nullptr, nullptr, VERI_NONE); },
         [](const VeriExpression *e) { return e->AsRange()->IsDynamicRange() * 2 + e->AsRange()->IsEmptyDimension(); }, 3},
        {"[$:3] dynamic", [](TreeBuilder &b) { return new VeriRange(new VeriDollar(), b.Int(3)); },
         [](const VeriExpression *e) { return e->AsRange()->IsDynamicRange(); }, 1},
        {"[*] dynamic", [](TreeBuilder &) { return new VeriRange(nullptr, nullptr, VERI_MUL); },
         [](const VeriExpression *e) { return e->AsRange()->IsDynamicRange(); }, 1},
        {"[int] dynamic", [](TreeBuilder &b) { return new VeriRange(nullptr, b.Type(VERI_INT), VERI_NONE); },
         [](const VeriExpression *e) { return e->AsRange()->IsDynamicRange() * 2 + e->AsRange()->IsTypeIndexedOrEmpty(); }, 3},
        {"[7:0] dynamic", [](TreeBuilder &b) { return b.Range(7, 0); },
         [](const VeriExpression *e) { return e->AsRange()->IsDynamicRange(); }, 0},
        {"[N] size only", [](TreeBuilder &b) { return new VeriRange(b.Ref("N"), nullptr, VERI_NONE); },
         [](const VeriExpression *e) { return e->HasSizeOnlyDimension(); }, 1},
        {"[7:0][N] size only", [](TreeBuilder &b) { return b.Range(7, 0, new VeriRange(b.Ref("N"), nullptr, VERI_NONE)); },
         [](const VeriExpression *e) { return e->HasSizeOnlyDimension(); }, 1},
        {"[i +: 4] width", [](TreeBuilder &b) { return new VeriRange(b.Ref("i"), b.Int(4), VERI_PARTSELECT_UP); },
         [](const VeriExpression *e) { return e->GetConstantWidth(); }, 4},
        {"[0:7] width", [](TreeBuilder &b) { return b.Range(0, 7); }, [](const VeriExpression *e) { return e->GetConstantWidth(); },
         8},
        {"[2147483647:-2147483648] width", [](TreeBuilder &b) { return b.Range(2147483647, -2147483647 - 1); },
         [](const VeriExpression *e) { return e->GetConstantWidth() + e->AsRange()->WidthFromBoundValues(); }, 0},
        {"[2147483647:1] width", [](TreeBuilder &b) { return b.Range(2147483647, 1); },
         [](const VeriExpression *e) { return e->GetConstantWidth(); }, 2147483647},
        {"[-2147483648 -: 2] width", [](TreeBuilder &b) { return new VeriRange(b.Int(-2147483647 - 1), b.Int(2), VERI_PARTSELECT_DOWN); },
         [](const VeriExpression *e) { return e->AsRange()->WidthFromBoundValues(); }, 2},
        {"[-2147483648] width", [](TreeBuilder &b) { return new VeriRange(b.Int(-2147483647 - 1), nullptr, VERI_NONE); },
         [](const VeriExpression *e) { return e->AsRange()->WidthFromBoundValues(); }, 2147483648u},
    };
    RunQueryRows(rows, sizeof rows / sizeof rows[0]);
}

// ---- Dimensions of names and data types ----

TEST_F(ExprQueryTest, DimensionCountsOfNames)
{
    TreeBuilder b(3);
    // logic [3:0][1:0] x [5]
    VeriVariable *x = b.Var("x", b.Type(VERI_LOGIC, 0, b.Range(3, 0, b.Range(1, 0))), 0,
                            new VeriRange(b.Int(5), nullptr, VERI_NONE));
    // Worked through for x: x[2] uses up [5] and leaves 2 packed; x[2][1] also uses up [3:0] and
    // leaves 1; x[2][1][0] leaves none. In x[2][3:2] the range narrows [3:0] without removing it,
    // so the count stays 2.
    const struct {
        const char *source;
        VeriExpression *name;
        unsigned packed, unpacked;
    } rows[] = {
        {"x", b.Ref(x), 2, 1},
        {"x[2]", new VeriIndexedId(x, b.Int(2)), 2, 0},
        {"x[2][1]", new VeriIndexedMemoryId(x, b.List({b.Int(2), b.Int(1)})), 1, 0},
        {"x[2][1][0]", new VeriIndexedMemoryId(x, b.List({b.Int(2), b.Int(1), b.Int(0)})), 0, 0},
        {"x[2][3:2]", new VeriIndexedMemoryId(x, b.List({b.Int(2), b.Range(3, 2)})), 2, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(row.name->PackedDimensionCount(), row.packed);
        EXPECT_EQ(row.name->UnpackedDimensionCount(), row.unpacked);
        // The names were allocated while the table was built and belong to the test. They are
        // freed here, but x stays, as later checks use it.
        delete row.name;
    }

    // The identifier's own view: dimension 0 the unpacked one, then the packed ones.
    EXPECT_EQ(x->DimensionCount(), 1u);
    EXPECT_EQ(x->PackedDimensionCount(), 2u);
    // The two calls must return the same object and not just an equal range.
    EXPECT_EQ(x->GetDimensionAt(0), x->GetDimensions());
    EXPECT_EQ(x->GetDimensionAt(1)->GetLeft()->Integer(), 3);
    EXPECT_EQ(x->GetDimensionAt(2)->GetLeft()->Integer(), 1);
    // x has one unpacked and two packed dimensions, so indices 0 to 2 are valid and 3 is the first
    // one past the end, which answers null.
    EXPECT_EQ(x->GetDimensionAt(3), nullptr);

    // CollectDimensions: an index removes the first dimension, a part select stands for it.
    const struct {
        const char *source;
        VeriName *name;
        std::vector<int> lefts;   // left bound of each collected dimension (-1: none)
    } collected[] = {
        {"x", b.Ref(x), {5, 3, 1}},
        {"x[i]", new VeriIndexedId(x, b.Ref("i")), {3, 1}},
        {"x[9:6]", new VeriIndexedId(x, b.Range(9, 6)), {9, 3, 1}},
        {"x[i][j]", new VeriIndexedMemoryId(x, b.List({b.Ref("i"), b.Ref("j")})), {1}},
        {"x[i][9:6]", new VeriIndexedMemoryId(x, b.List({b.Ref("i"), b.Range(9, 6)})), {9, 1}},
        {"f(x)", new VeriFunctionCall(b.Ref("f"), nullptr), {}},
    };
    for (const auto &row : collected) {
        SCOPED_TRACE(row.source);
        // The 4 is the initial size given to the array; the entries themselves are counted by
        // Size, which starts at zero for each row. The collected dimensions are not deleted here.
        Array dims(4);
        // The returned count has to agree with what was put into the array. For x[i][9:6] the
        // index drops [5] and the part select replaces [3:0], leaving left bounds 9 and 1, so 2 is
        // returned.
        unsigned size = row.name->CollectDimensions(&dims);
        EXPECT_EQ(size, (unsigned)row.lefts.size());
        // Has to be an ASSERT, since the loop below indexes row.lefts with positions taken from
        // dims and would run past its end if dims were longer.
        ASSERT_EQ(dims.Size(), row.lefts.size());
        for (unsigned i = 0; i < dims.Size(); i++)
            EXPECT_EQ(static_cast<VeriExpression *>(dims.At(i))->GetLeft()->Integer(), row.lefts[i]) << i;
        delete row.name;
    }

    // ElementCount: the product of the packed dimensions.
    VeriVariable *word = b.Var("w", b.Type(VERI_LOGIC, 0, b.Range(3, 0, b.Range(7, 0))));
    // An integer has no written range. It counts as one element and not as 32 bits.
    VeriVariable *number = b.Var("n", b.Type(VERI_INTEGER));
    VeriIdRef ref_word(word), ref_number(number);
    // Both packed ranges are multiplied: [3:0] has 4 elements and [7:0] has 8, so 4 * 8 = 32.
    EXPECT_EQ(ref_word.ElementCount(), 32u);
    EXPECT_EQ(ref_number.ElementCount(), 1u);
    // The elements are added up: 32 for w, 1 for n and 1 for the unresolved u, which makes 34. An
    // unresolved name therefore counts as one element instead of making the sum 0.
    VeriConcat three(b.List({b.Ref(word), b.Ref(number), b.Ref("u")}));
    EXPECT_EQ(three.ElementCount(), 34u);
    // For w[3:2] the expected 2 is the size of the part select alone; the 8 elements of the [7:0]
    // below it are not multiplied in.
    VeriIndexedId select(word, b.Range(3, 2));
    EXPECT_EQ(select.ElementCount(), 2u);
}

// Covers what a data type says about itself without an identifier around it: its dimensions, base
// width, type token, sign and text.
TEST_F(ExprQueryTest, DataTypeQueries)
{
    TreeBuilder b(3);
    // logic [3:0][7:0] and merging of dimensions.
    VeriDataType *word = b.Keep(b.Type(VERI_LOGIC, 0, b.Range(3, 0, b.Range(7, 0))));
    // Dimension 0 is the leftmost range [3:0], so index 1 reaches [7:0] with left bound 7, and
    // index 2 is already past the end.
    EXPECT_EQ(word->GetDimensionAt(1)->GetLeft()->Integer(), 7);
    EXPECT_EQ(word->GetDimensionAt(2), nullptr);
    EXPECT_EQ(word->PackedDimensionCount(), 2u);
    VeriDataType *merged = b.Keep(b.Type(VERI_LOGIC, 0, b.Range(7, 0)));
    // A packed range that is added goes in front of the existing one: [7:0] followed by adding
    // [3:0] reads [3:0] [7:0].
    merged->AddDimensions(b.Range(3, 0));
    VeriRange *unpacked = b.Range(0, 9);
    // The mark has to be set before the range is added, because it decides whether the range is
    // placed and counted as packed or unpacked. Here it ends up last, prints with the suffix _u,
    // and raises the unpacked count to 1 while the packed count stays 2.
    unpacked->SetUnpackedDimension();
    merged->AddDimensions(unpacked);
    char *text = merged->ToString();
    EXPECT_STREQ(text, "logic [3:0] [7:0] [0:9]_u");
    // The text returned by ToString is owned by the caller and is released with Strings::free, not
    // with delete.
    Strings::free(text);
    EXPECT_EQ(merged->PackedDimensionCount(), 2u);
    EXPECT_EQ(merged->UnpackedDimensionCount(), 1u);
    EXPECT_EQ(merged->GetDimensionAt(2), unpacked);

    // The base width leaves out the ranges: enum logic [3:0] has base width 1, as its element is a
    // single bit, while byte has 8. An enum with neither base type nor range acts as a signed
    // 32-bit type; giving it just a range makes it unsigned with base width 1. A struct answers 0.
    // The token is that of the base type when an enum has one, and the net type for wire logic.
    const struct {
        const char *source;
        VeriDataType *type;
        unsigned base_width, type_token, is_signed;
    } types[] = {
        {"enum {A}", new VeriEnum(0, 0, nullptr, nullptr, nullptr), 32, VERI_ENUM, 1},
        {"enum logic [3:0] {A}", new VeriEnum(VERI_LOGIC, 0, b.Range(3, 0), nullptr, nullptr), 1, VERI_LOGIC, 0},
        {"enum bit {A}", new VeriEnum(VERI_BIT, 0, nullptr, nullptr, nullptr), 1, VERI_BIT, 0},
        {"enum [3:0] {A}", new VeriEnum(0, 0, b.Range(3, 0), nullptr, nullptr), 1, VERI_ENUM, 0},
        {"struct {...}", new VeriStructUnion(VERI_STRUCT, 0, nullptr, nullptr, nullptr), 0, VERI_STRUCT, 0},
        {"byte", b.Type(VERI_BYTE), 8, VERI_BYTE, 1},
        {"byte unsigned", b.Type(VERI_BYTE, VERI_UNSIGNED), 8, VERI_BYTE, 0},
        {"integer", b.Type(VERI_INTEGER), 32, VERI_INTEGER, 1},
        {"signed [3:0]", b.Type(0, VERI_SIGNED, b.Range(3, 0)), 1, 0, 1},
        {"wire logic", new VeriNetDataType(VERI_WIRE, b.Type(VERI_LOGIC)), 1, VERI_WIRE, 0},
    };
    for (const auto &row : types) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(row.type->BaseWidth(), row.base_width);
        EXPECT_EQ(row.type->GetType(), row.type_token);
        EXPECT_EQ(row.type->IsSignedExpr(), row.is_signed);
        delete row.type;
    }
    // A type is implicit when it has no type token; the signed mark alone does not make it
    // explicit, as the contrast with VERI_LOGIC shows.
    VeriDataType *implicit = b.Keep(b.Type(0, VERI_SIGNED));
    EXPECT_TRUE(implicit->IsImplicitType());
    EXPECT_FALSE(b.Keep(b.Type(VERI_LOGIC))->IsImplicitType());
    EXPECT_TRUE(b.Keep(b.Type(VERI_REAL))->IsUnpackedDimension());
    EXPECT_TRUE(b.Keep(b.Type(VERI_WIRE))->IsNet());
    EXPECT_TRUE(b.Keep(b.Type(VERI_INTERCONNECT))->IsInterconnectType());

    // The text of data types.
    const struct {
        VeriDataType *type;
        const char *text;
    } texts[] = {
        {b.Type(VERI_INT, VERI_SIGNED, b.Range(3, 0)), "int signed [3:0]"},
        {b.Type(VERI_LOGIC, 0, new VeriRange(b.Int(4), nullptr, VERI_NONE)), "logic [0:3]"},
        {new VeriNetDataType(VERI_WIRE, b.Type(VERI_LOGIC)), "logic wire"},
        {new VeriEnum(0, 0, nullptr, b.List({b.Declare(new VeriParamId(b.Str("A"))), b.Declare(new VeriParamId(b.Str("B")))}),
                      nullptr),
         "enum(A,B)"},
        {new VeriTypeOperator(b.Int(3)), "(3)"},
    };
    for (const auto &row : texts) {
        char *printed = row.type->ToString();
        EXPECT_STREQ(printed, row.text);
        Strings::free(printed);
        // The types were allocated in the table, one per row, and are freed once their text has
        // been compared.
        delete row.type;
    }
}

// A type reference answers by asking the type its typedef stands for, step by step. A closed chain
// of typedefs has no such type, so the queries must notice the repetition and give an empty
// answer.
TEST_F(ExprQueryTest, TypeReferencesFollowTypedefsWithoutLooping)
{
    TreeBuilder b(3);
    // T2 -> T1 -> struct; Loop1 -> Loop2 -> Loop1.
    VeriTypeId *t1 = static_cast<VeriTypeId *>(b.Declare(new VeriTypeId(b.Str("T1"))));
    VeriTypeId *t2 = static_cast<VeriTypeId *>(b.Declare(new VeriTypeId(b.Str("T2"))));
    t1->SetDataType(b.Keep(new VeriStructUnion(VERI_STRUCT, 0, nullptr, nullptr, nullptr)));
    t2->SetDataType(b.Keep(new VeriTypeRef(t1, 0, nullptr)));
    // The struct is two typedefs away, T2 -> T1 -> struct, so one step of resolution would not be
    // enough for IsStructType.
    VeriTypeRef ref_t2(t2, 0, nullptr);
    EXPECT_TRUE(ref_t2.IsStructType());
    EXPECT_FALSE(ref_t2.IsUnionType());

    VeriTypeId *e1 = static_cast<VeriTypeId *>(b.Declare(new VeriTypeId(b.Str("E"))));
    VeriEnum *colors = b.Keep(new VeriEnum(0, 0, nullptr, b.List({b.Declare(new VeriParamId(b.Str("RED")))}), nullptr));
    e1->SetDataType(colors);
    VeriTypeRef ref_e(e1, 0, nullptr);
    // Pointer comparison: the reference hands out the enum's own literal map and identifier array,
    // not copies, so a caller must not free them.
    EXPECT_EQ(ref_e.GetEnumLiterals(), colors->GetEnumLiterals());
    EXPECT_EQ(ref_e.GetEnumIds(), colors->GetIds());
    EXPECT_TRUE(ref_e.IsEnumType());
    EXPECT_EQ(ref_e.BaseWidth(), 32u);

    // Both typedef names have to be declared before their types are set, since each type refers to
    // the other name.
    VeriTypeId *loop1 = static_cast<VeriTypeId *>(b.Declare(new VeriTypeId(b.Str("Loop1"))));
    VeriTypeId *loop2 = static_cast<VeriTypeId *>(b.Declare(new VeriTypeId(b.Str("Loop2"))));
    loop1->SetDataType(b.Keep(new VeriTypeRef(loop2, 0, nullptr)));
    loop2->SetDataType(b.Keep(new VeriTypeRef(loop1, 0, nullptr)));
    VeriTypeRef ref_loop(loop1, 0, nullptr);
    // On the loop, pointer queries answer null, yes/no type queries answer 0 and the base width is
    // 0. A plain recursive walk would not return from any of these calls.
    EXPECT_EQ(ref_loop.GetEnumLiterals(), nullptr);
    EXPECT_EQ(ref_loop.GetEnumIds(), nullptr);
    EXPECT_FALSE(ref_loop.IsStructType());
    EXPECT_FALSE(ref_loop.IsSignedExpr());
    EXPECT_EQ(ref_loop.BaseWidth(), 0u);
    // The caller supplies the set used to recognise types already being visited. ContainsMember
    // answers 1 for the loop, and the set must be empty again afterwards, so whatever is entered
    // during the walk is also removed and the set can be used for another query.
    Set visiting(POINTER_HASH);
    EXPECT_TRUE(ref_loop.ContainsMember(&visiting));
    EXPECT_EQ(visiting.Size(), 0u);
    // A reference prints the typedef name as written and not the enum behind it.
    char *text = ref_e.ToString();
    EXPECT_STREQ(text, "E");
    Strings::free(text);
}

// ---- Names, ports and implicit nets ----

TEST_F(ExprQueryTest, NamedPortsMatchByName)
{
    TreeBuilder b(3);
    // The ports are declared in a scope of their own, which is then passed to each call, so the
    // look-up doesn't depend on the builder's scope.
    VeriScope *unit = b.NewScope();
    VeriIdDef *a = b.Declare(new VeriVariable(b.Str("a")), unit);
    VeriIdDef *escaped = b.Declare(new VeriVariable(b.Str("bus")), unit);
    VeriPortConnect named(b.Str("a"), b.Ref("x"));
    VeriPortConnect upper(b.Str("A"), b.Ref("x"));
    // In C++ escapes this is the text \bus\, with a backslash at both ends, which has to be
    // stripped before bus is found.
    VeriPortConnect vhdl_name(b.Str("\\bus\\"), b.Ref("x"));
    VeriDotStar star;
    EXPECT_EQ(named.MatchPortByName("zz", 0, unit), a);   // its own formal name counts
    // Differs from the next call just in the flag: A against a fails at 0 and succeeds at 1.
    EXPECT_EQ(upper.MatchPortByName(nullptr, 0, unit), nullptr);
    EXPECT_EQ(upper.MatchPortByName(nullptr, 1, unit), a);
    EXPECT_EQ(vhdl_name.MatchPortByName(nullptr, 1, unit), escaped);
    EXPECT_EQ(star.MatchPortByName("a", 0, unit), a);
    // A .* has no formal name of its own, so it depends on the name passed in; with null there is
    // nothing to look for and the answer is null.
    EXPECT_EQ(star.MatchPortByName(nullptr, 1, unit), nullptr);
    EXPECT_EQ(star.MatchPortByName("a", 0, nullptr), nullptr);   // no scope in force
}

// A net type of VERI_NONE or 0 means that implicit declaration is off, so nothing is declared and
// no message is given. In mode 3 an implicit wire gets the type VERI_LOGIC with net kind
// VERI_WIRE, whereas in modes 0 and 1 the type is the net type itself.
TEST_F(ExprQueryTest, ImplicitNets)
{
    const struct {
        unsigned mode;
        unsigned net_type;
        unsigned declared, type_token;
    } rows[] = {
        {3, VERI_NONE, 0, 0}, {3, 0, 0, 0}, {3, VERI_WIRE, 1, VERI_LOGIC}, {1, VERI_WIRE, 1, VERI_WIRE},
        {0, VERI_TRI, 1, VERI_TRI},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.mode) + " " + VeriNode::PrintToken(row.net_type));
        ClearMessages();
        // The builder is made per row because the mode differs and because n must not yet be in
        // scope when the first reference asks for it.
        TreeBuilder b(row.mode);
        VeriIdRef ref(b.Str("n"));
        VeriIdDef *net = ref.DeclareImplicitNet(b.Scope(), row.net_type);
        EXPECT_EQ(net != nullptr, row.declared != 0);
        // Refusing to declare is silent as well; reporting an undeclared name is left to the
        // caller.
        EXPECT_TRUE(Messages().empty());
        // The remaining checks need a net, so rows with implicit nets switched off end here.
        if (!net) continue;
        EXPECT_EQ(b.Scope()->FindLocal("n"), net);
        EXPECT_EQ(net->GetType(), row.type_token);
        // Type and net kind are stored apart: for a mode 3 wire GetType gives VERI_LOGIC, and the
        // kind is what still says wire.
        EXPECT_EQ(net->GetNetKind(), row.net_type);
        EXPECT_TRUE(net->IsImplicitlyDeclared());
        EXPECT_TRUE(net->IsNet());
        EXPECT_EQ(ref.GetId(), nullptr);   // the reference stays unresolved
        // A name found in scope declares nothing.
        VeriIdRef again(b.Str("n"));
        // Null here means that nothing new was declared, not that the name is unknown: n is now in
        // scope from the step above. A caller can't take null as a failure.
        EXPECT_EQ(again.DeclareImplicitNet(b.Scope(), row.net_type), nullptr);
        // For m[0] the net is declared through the indexed name, so a select on an undeclared name
        // also creates its net.
        VeriIndexedId selected(new VeriIdRef(b.Str("m")), b.Int(0));
        EXPECT_NE(selected.DeclareImplicitNet(b.Scope(), row.net_type), nullptr);
    }
}

// Setters on the name classes move identifiers between a name, its prefix, its suffix and its
// trailing part. Each block builds one kind of name and checks which part received the identifier.
TEST_F(ExprQueryTest, NameBindingSetters)
{
    TreeBuilder b(3);
    VeriIdDef *v = b.Declare(new VeriVariable(b.Str("v")));
    VeriIdRef ref(b.Str("v"));
    ref.SetReferencedVariable(v);
    EXPECT_STREQ(ref.GetName(), "v");
    // Passing null removes the binding. The name must still be answered afterwards, because an
    // unbound reference has nothing but its text.
    ref.SetReferencedVariable(nullptr);
    EXPECT_STREQ(ref.GetName(), "v");   // the text stays
    EXPECT_STREQ(ref.SetName("w"), "w");

    // a.b: binding forwards to the prefix until the name has a suffix or an id.
    VeriSelectedName sel(b.Ref("a"), nullptr);
    // With no suffix the selected name stands for its prefix, so the identifier is stored there
    // and GetId reads it back from the same place.
    sel.SetReferencedVariable(v);
    EXPECT_EQ(sel.GetPrefix()->GetId(), v);
    EXPECT_EQ(sel.GetId(), v);
    VeriSelectedName member(b.Ref("a"), b.Str("b"));
    // The prefix a has no identifier yet, and setting the suffix id gives it v as well; both
    // queries below expect v.
    member.SetSuffixId(v);
    EXPECT_EQ(member.GetSuffixId(), v);
    EXPECT_EQ(member.GetPrefix()->GetId(), v);
    // Clears suffix and prefix together. The name keeps its parts, so it still counts as
    // hierarchical afterwards.
    member.ResetResolvedIds();
    EXPECT_EQ(member.GetSuffixId(), nullptr);
    EXPECT_EQ(member.GetPrefix()->GetId(), nullptr);
    EXPECT_TRUE(member.IsHierarchicalName());
    // The function type is kept in the low 29 bits: 0xffffffff is cut to 0x1fffffff. Bit 29, a
    // separate flag, must not be set by the overflow, which the next check confirms.
    member.SetFunctionType(0xffffffffu);
    EXPECT_EQ(member.GetFunctionType(), 0x1fffffffu);
    EXPECT_FALSE(member.IsSelectedNameFlag29());
    // The opposite direction: setting the flag must leave the 29 bits of the function type as they
    // were.
    member.SetSuffixIsKeyword();
    EXPECT_TRUE(member.IsSelectedNameFlag29());
    EXPECT_EQ(member.GetFunctionType(), 0x1fffffffu);

    // n.potential is constant.
    VeriSelectedName nature(b.Ref("n"), b.Str("potential"));
    // Derives the function type from the suffix text, here potential, which gives VERI_POTENTIAL.
    // The name is then constant although neither n nor the suffix is bound to an identifier.
    nature.SetNatureAccess();
    EXPECT_EQ(nature.GetFunctionType(), (unsigned)VERI_POTENTIAL);
    EXPECT_TRUE(nature.IsConstExpr());

    // A scope name with a trailing name answers through it.
    VeriScopeName scoped(b.Ref("C"), b.Str("x"), nullptr);
    scoped.SetTrailingName(b.Ref("m"));
    // With a trailing name present the identifier is passed on to it, and GetId of the outer name
    // returns that one.
    scoped.SetReferencedVariable(v);
    EXPECT_EQ(scoped.GetId(), v);
    EXPECT_EQ(scoped.GetTrailingName()->GetId(), v);

    // Parameter values on a name that cannot take them.
    ClearMessages();
    VeriFunctionCall call(b.Ref("f"), nullptr);
    // When parameter values can't be applied, the call returns the same object instead of a new
    // scope name, so the caller can go on with the result after the error is reported.
    EXPECT_EQ(call.CreateScopeName(b.List({b.Int(1)})), &call);
    EXPECT_EQ(Join(Messages()), Join({"test.v(1): ERROR: illegal use of 'f' #(params) (VERI-1861)"}));
    ClearMessages();

    // 'local::x' and 'local::x.y' are scoped references; 'a.b' and 'a::x' (a unit that is
    // no package or class) are not.
    VeriScopeName local(new VeriKeyword(VERI_LOCAL), b.Str("x"), nullptr);
    // The prefix decides: local::x.y counts as scoped because its prefix is local::x, while a.b
    // has a plain name there.
    VeriSelectedName through(new VeriScopeName(new VeriKeyword(VERI_LOCAL), b.Str("x"), nullptr), b.Str("y"));
    VeriSelectedName dotted(b.Ref("a"), b.Str("b"));
    VeriScopeName unknown(b.Ref("a"), b.Str("x"), nullptr);
    EXPECT_TRUE(local.IsScopedReference());
    EXPECT_TRUE(through.IsScopedReference());
    EXPECT_FALSE(dotted.IsScopedReference());
    EXPECT_FALSE(unknown.IsScopedReference());

    // Names collect their texts.
    Set names(STRING_HASH);
    // The three elements yield two names, p and q: the connection contributes its actual q but not
    // its formal f, and the literal adds nothing.
    VeriConcat concat(b.List({b.Ref("p"), new VeriPortConnect(b.Str("f"), b.Ref("q")), b.Int(1)}));
    concat.CollectNames(&names);
    EXPECT_EQ(names.Size(), 2u);
    EXPECT_NE(names.Get("q"), nullptr);
}

// A reference holds its written text, its identifier, or both where the text differs from
// the identifier's name; every change of binding keeps the text the queries and the print
// answer.
TEST_F(ExprQueryTest, ReferenceTextAndIdentifierThroughBindings)
{
    TreeBuilder b(3);
    VeriIdDef *v = b.Declare(new VeriVariable(b.Str("v")));
    VeriIdDef *upper = b.Declare(new VeriVariable(b.Str("V")));
    // A generated block carries two names, g_0 and the original g. That makes it possible to tell
    // apart the name a reference answers from the one it prints.
    VeriIdDef *block = b.Declare(new VeriBlockId(b.Str("g_0")));
    block->SetGeneratedName();
    block->SetOriginalName("g");
    // Prints into a string stream so the written form can be compared next to GetName.
    auto printed = [](const VeriIdRef &ref) {
        std::ostringstream os;
        ref.PrettyPrint(os, 0);
        return os.str();
    };
    // The three setters differ in what happens to the text. After BindParsed or SetId the
    // reference still answers what was written, even for v bound to V. SetReferencedVariable drops
    // a differing text, so x bound to v becomes v; with null it drops the identifier and the text
    // remains. For the generated block, dropping the text shows in the print, which changes from
    // g_0 to g while the name stays g_0.
    const struct {
        const char *what;
        const char *text;
        std::function<void(VeriIdRef &)> step;
        const char *name;
        VeriIdDef *id;
        const char *print;
    } rows[] = {
        {"unbound", "v", [](VeriIdRef &) {}, "v", nullptr, "v"},
        {"bound as parsed, same name", "v", [&](VeriIdRef &r) { r.BindParsed(v); }, "v", v, "v"},
        {"bound as parsed, other case", "v", [&](VeriIdRef &r) { r.BindParsed(upper); }, "v", upper, "v"},
        {"bound as parsed, generated block", "g_0", [&](VeriIdRef &r) { r.BindParsed(block); }, "g_0", block, "g_0"},
        {"generated block, text dropped", "g_0",
         [&](VeriIdRef &r) {
             r.BindParsed(block);
             // The second binding is to the same identifier, so its effect is just to drop the
             // written text; the print then falls back to the block's original name.
             r.SetReferencedVariable(block);
         },
         "g_0", block, "g"},
        {"bound keeping other text", "x", [&](VeriIdRef &r) { r.SetId(v); }, "x", v, "x"},
        {"text dropped on binding", "x",
         [&](VeriIdRef &r) {
             r.SetId(v);
             // The identifier doesn't change here, but the text x does: the name is taken from v
             // from now on.
             r.SetReferencedVariable(v);
         },
         "v", v, "v"},
        {"renamed while bound", "v",
         [&](VeriIdRef &r) {
             r.BindParsed(v);
             // Renaming changes the reference alone. It stays bound to v, whose own name is
             // untouched, so text and identifier now differ.
             r.SetName("w");
         },
         "w", v, "w"},
        {"unbound from text and id", "x",
         [&](VeriIdRef &r) {
             r.SetId(v);
             r.SetReferencedVariable(nullptr);
         },
         "x", nullptr, "x"},
        {"unbound from id alone", "v",
         [&](VeriIdRef &r) {
             r.BindParsed(v);
             // The text has to come back from the identifier's name when the binding is removed,
             // or the reference would be left without a name.
             r.SetReferencedVariable(nullptr);
         },
         "v", nullptr, "v"},
        {"rebound from text and id", "x",
         [&](VeriIdRef &r) {
             r.SetId(upper);
             // A text that was kept through the first binding must survive the second one as well:
             // x stays although the identifier moves from V to v.
             r.SetId(v);
         },
         "x", v, "x"},
    };
    for (const auto &row : rows) {
        // A new reference per row, since the steps change it; the identifiers are shared by the
        // rows and are not modified by them.
        VeriIdRef ref(b.Str(row.text));
        row.step(ref);
        EXPECT_STREQ(ref.GetName(), row.name) << row.what;
        EXPECT_EQ(ref.GetId(), row.id) << row.what;
        EXPECT_EQ(printed(ref), row.print) << row.what;
        // A copy with no identifier mapped keeps both.
        VeriMapForCopy map(POINTER_HASH, 2);
        VeriName *copy = ref.CopyName(map);
        // An ASSERT, because the checks below dereference the copy.
        ASSERT_NE(copy, nullptr) << row.what;
        EXPECT_STREQ(copy->GetName(), row.name) << row.what;
        EXPECT_EQ(copy->GetId(), row.id) << row.what;
        EXPECT_EQ(printed(*static_cast<VeriIdRef *>(copy)), row.print) << row.what;
        delete copy;
    }

    // Bound to an identifier alone, the reference answers its name; a copy mapped to another
    // identifier of another name keeps the text it was written with.
    VeriIdRef bound(b.Str("v"));
    bound.BindParsed(v);
    VeriIdDef *other = b.Declare(new VeriVariable(b.Str("u")));
    VeriMapForCopy map(POINTER_HASH, 2);
    // Tells the copy to use u wherever the original refers to v. The text v then no longer matches
    // the identifier, so the copy has to hold it itself.
    map.Insert(v, other);
    VeriName *copy = bound.CopyName(map);
    EXPECT_STREQ(copy->GetName(), "v");
    EXPECT_EQ(copy->GetId(), other);
    delete copy;
    // Done last, since the checks above rely on v having its first name. The reference holds no
    // text of its own and follows the rename.
    v->SetName("v2");
    EXPECT_STREQ(bound.GetName(), "v2");
}

// Two topics: giving the keys of an assignment pattern a member suffix, and the text form of
// expressions, where null means that no text can be given.
TEST_F(ExprQueryTest, AssignmentPatternKeysAndTexts)
{
    TreeBuilder b(3);
    // '{a, '{b, 1}} with m: '{a.m, '{b.m, 1}}
    VeriAssignmentPattern pattern(nullptr, b.List({b.Ref("a"), new VeriAssignmentPattern(nullptr, b.List({b.Ref("b"), b.Int(1)}))}));
    // Plain names are wrapped in a selected name with the suffix m, and nested patterns are
    // entered. The literal 1 is not a name and stays as it is.
    pattern.ConvertAssignmentPatternKeys("m");
    EXPECT_EQ(Dump(&pattern),
              "AssignmentPattern(- [SelectedName(IdRef(a) .m) AssignmentPattern(- [SelectedName(IdRef(b) .m) IntVal(1)])])");
    // No result is compared for the null suffix or for the pattern without elements; these calls
    // exercise the two empty inputs.
    pattern.ConvertAssignmentPatternKeys(nullptr);
    VeriAssignmentPattern empty(nullptr, nullptr);
    empty.ConvertAssignmentPatternKeys("m");

    // An unresolved x has no text. The containers treat that differently: a concatenation leaves
    // the place blank and gives {1,}, while an assignment pattern or a unary minus gives null for
    // the whole expression. A pattern with a type prefix is also expected to give null.
    const struct {
        VeriExpression *expr;
        const char *text;
    } texts[] = {
        {new VeriMultiConcat(b.Int(2), b.List({b.Int(1), b.Int(0)})), "{2{1,0}}"},
        {new VeriConcat(nullptr), "{}"},
        {new VeriConcat(b.List({b.Int(1), b.Ref("x")})), "{1,}"},
        {new VeriAssignmentPattern(nullptr, b.List({b.Int(1), b.Ref("x")})), nullptr},
        {new VeriAssignmentPattern(b.Type(VERI_INT), b.List({b.Int(1)})), nullptr},
        {new VeriAssignmentPattern(nullptr, b.List({b.Int(1), new VeriDollar()})), "'{1,$}"},
        {new VeriMultiAssignmentPattern(nullptr, b.Int(3), b.List({b.Int(1)})), "'{3{1}}"},
        {new VeriMinTypMaxExpr(b.Int(1), b.Int(2), b.Int(3)), "(1:2:3)"},
        {new VeriUnaryOperator(VERI_MINUS, b.Int(4)), "-4"},
        {new VeriUnaryOperator(VERI_MINUS, b.Ref("x")), nullptr},
    };
    for (const auto &row : texts) {
        char *printed = row.expr->ToString();
        // Null in the table means that ToString must return null, which needs its own comparison
        // because EXPECT_STREQ is meant for the text rows.
        if (row.text) {
            EXPECT_STREQ(printed, row.text);
        } else {
            EXPECT_EQ(printed, nullptr);
        }
        Strings::free(printed);
        delete row.expr;
    }
    VeriIntVal one(1), other_one(1), two(2);
    VeriDollar dollar, other_dollar;
    // Separate objects are compared, so the answer must come from the value or the kind of
    // constant and not from the address.
    EXPECT_TRUE(one.IsSameConstant(&other_one));
    EXPECT_FALSE(one.IsSameConstant(&two));
    EXPECT_TRUE(dollar.IsSameConstant(&other_dollar));
}

// The enum holds pointers to literals that a scope also holds, so deleting a literal on its own
// must remove it from the enum. Otherwise the map and the identifier array would keep a dangling
// pointer.
TEST_F(ExprQueryTest, EnumLiteralDeletedBeforeItsEnumLeavesItsMap)
{
    TreeBuilder b(3);
    VeriScope *scope = b.NewScope();
    VeriParamId *a = new VeriParamId(b.Str("A"));
    VeriParamId *a2 = new VeriParamId(b.Str("A"));
    VeriParamId *c = new VeriParamId(b.Str("C"));
    scope->Declare(a);
    b.Declare(a2);   // the second A lives in another scope
    scope->Declare(c);
    // Builds the literal map from the list A, A, C. Being entered in the map is what makes a
    // parameter an enum literal, so the second A is in the list but isn't marked as one.
    VeriEnum *e = b.Keep(new VeriEnum(0, 0, nullptr, b.List({a, a2, c}), nullptr));
    EXPECT_EQ(e->GetEnumLiterals()->GetValue("A"), a);   // the first A is kept
    EXPECT_TRUE(a->IsEnumLiteral());
    EXPECT_FALSE(a2->IsEnumLiteral());
    // Deletes the literal directly while the enum is still alive, which is the order of events
    // under test.
    delete a;
    // The name A is now free and not handed to a2, although a2 is still in the list with the same
    // name.
    EXPECT_EQ(e->GetEnumLiterals()->GetValue("A"), nullptr);
    // The slot is emptied and not removed: the size stays 3 and C keeps index 2, so positions in
    // the array remain valid. Code walking the array must expect null entries.
    EXPECT_EQ(e->GetIds()->At(0), nullptr);
    EXPECT_EQ(e->GetEnumLiterals()->GetValue("C"), c);
    EXPECT_EQ(e->GetIds()->Size(), 3u);
}

// CollectIds appends one entry per port expression and returns the new size of the array, so the
// return value is also the port's position counted from 1.
TEST_F(ExprQueryTest, PortListExpressionsBecomePortIds)
{
    TreeBuilder b(3);
    VeriModuleId *unit_id = new VeriModuleId(b.Str("m"));
    VeriScope *unit_scope = new VeriScope(nullptr, unit_id);
    VeriModule unit(unit_id, nullptr, nullptr, nullptr, unit_scope);
    // A static that the port ids made below depend on. It has to be set before the first
    // CollectIds call and reset at the end, as it would otherwise point to a scope of this test.
    VeriNode::_present_scope = unit_scope;
    VeriIdDef *in = b.Declare(new VeriVariable(b.Str("in")), unit_scope);
    in->SetDir(VERI_INPUT);
    // .p({in, in}) and an unnamed concatenation: port ids named by the formal or by their
    // position; an identifier reference and a .* stand for themselves.
    VeriPortConnect named(b.Str("p"), new VeriConcat(b.List({b.Ref(in), b.Ref(in)})));
    VeriConcat unnamed(b.List({b.Ref(in)}));
    VeriIdRef plain(in);
    VeriDotStar star;
    Array ids(4);
    EXPECT_EQ(named.CollectIds(&ids), 1u);
    EXPECT_EQ(plain.CollectIds(&ids), 2u);
    // This is the third port and has no name, so its id is called "number 3" after the returned
    // position.
    EXPECT_EQ(unnamed.CollectIds(&ids), 3u);
    EXPECT_EQ(star.CollectIds(&ids), 4u);
    const VeriIdDef *p = static_cast<VeriIdDef *>(ids.At(0));
    const VeriIdDef *number = static_cast<VeriIdDef *>(ids.At(2));
    // Asserted because the checks that follow dereference both ids.
    ASSERT_NE(p, nullptr);
    ASSERT_NE(number, nullptr);
    EXPECT_STREQ(p->Name(), "p");
    EXPECT_EQ(p->GetDir(), (unsigned)VERI_INPUT);
    // The port id refers back to the whole connection .p(...), not just to the concatenation
    // inside it.
    EXPECT_EQ(p->GetActualType(), &named);
    EXPECT_TRUE(p->IsSecondaryFlag17());
    EXPECT_STREQ(number->Name(), "number 3");
    // An identifier reference adds the identifier itself, without a new port id. The .* adds a
    // null, which keeps later ports at their proper positions.
    EXPECT_EQ(ids.At(1), in);
    EXPECT_EQ(ids.At(3), nullptr);
    // A port id made for a named port is entered in the module's port scope, which is also how the
    // second declaration below is recognised.
    EXPECT_EQ(unit.GetPortScope()->FindLocal("p"), p);

    // A named port declared twice.
    ClearMessages();
    VeriPortConnect again(b.Str("p"), b.Ref(in));
    // The rejected duplicate still takes a place, as a null, so the count goes on to 5 and
    // positions of later ports are unaffected.
    EXPECT_EQ(again.CollectIds(&ids), 5u);
    EXPECT_EQ(ids.At(4), nullptr);
    EXPECT_EQ(Join(Messages()), Join({"test.v(1): ERROR: explicitly declared port 'p' cannot be redeclared (VERI-2167)",
                                      "test.v(1): INFO: previous declaration of 'p' is from here (VERI-1967)"}));
    ClearMessages();
    VeriNode::_present_scope = nullptr;
}

// ---- System call ids by where the name stands ----

// The ids and look-up names of the system-call table, as its .def file lists them.
struct SystemCallName {
    unsigned id;
    const char *lookup_name;
};
// Defining the macro before the include turns each entry of the .def file into one initializer, so
// the tests read the table directly and need no hand-kept copy.
const SystemCallName kSystemCallNames[] = {
#define VERI_SYS_CALL(enumerator, code, text, lookup_name) {code, lookup_name},
#include "VeriSystemCalls.def"
#undef VERI_SYS_CALL
};

// The second argument of GetSystemFunctionId is the name in front of the call. Null, a plain
// reference and a dotted name can each give another answer: display is known only without a dot,
// push_back is refused after the undotted x, and size is accepted everywhere. The look-up respects
// case, so Display gives 0, and so does a null name.
TEST_F(ExprQueryTest, SystemFunctionIdsInContext)
{
    TreeBuilder b(3);
    VeriIdRef undotted(b.Str("x"));
    VeriSelectedName dotted(b.Ref("q"), b.Str("x"));
    const struct {
        const char *name;
        unsigned plain, in_undotted, in_dotted;
    } rows[] = {
        {"display", 1000, 1000, 0}, {"Display", 0, 0, 0},         {"push_back", 1289, 0, 1289},
        {"size", 1243, 1243, 1243}, {"units", 1339, 1339, 1339}, {"finish", 1057, 1057, 1057},
        {"bits", 1203, 1203, 0},    {nullptr, 0, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name ? row.name : "(null)");
        EXPECT_EQ(VeriNode::GetSystemFunctionId(row.name, nullptr), row.plain);
        EXPECT_EQ(VeriNode::GetSystemFunctionId(row.name, &undotted), row.in_undotted);
        EXPECT_EQ(VeriNode::GetSystemFunctionId(row.name, &dotted), row.in_dotted);
    }
    // The same rule is checked over the whole table by counting. An entry counts as found when its
    // name answers its own id, not merely some id.
    unsigned system = 0, method_only = 0, neither = 0;
    for (const SystemCallName &entry : kSystemCallNames) {
        if (!entry.lookup_name) continue;
        unsigned id = entry.id;
        const char *text = entry.lookup_name;
        unsigned is_system = VeriNode::IsSystemFunctionOrTaskId(id);
        unsigned in_dotted = VeriNode::GetSystemFunctionId(text, &dotted) == id;
        system += is_system;
        // Includes the five counted by neither, since those are found after a dotted name too;
        // hence the expected sum 88 + 5 = 93.
        method_only += !is_system && in_dotted;
        // Entries that are no system ids but are found after a dotted and an undotted name alike.
        neither += !is_system && in_dotted && VeriNode::GetSystemFunctionId(text, &undotted) == id;
    }
    EXPECT_EQ(system, 257u);
    EXPECT_EQ(method_only, 88u + 5u);   // the method ids that are no system ids, and the five of neither kind
    EXPECT_EQ(neither, 5u);             // abstol, access, ddt_nature, idt_nature, units
    const struct {
        const char *name;
        unsigned id;
    } methods[] = {{"randomize", 1293}, {"new", 1315}, {"srandom", 1227}, {"size", 0}, {"display", 0}, {nullptr, 0}};
    // GetClassMethodId has a narrower range than the look-up above: size has the id 1243 there but
    // is no class method, so it answers 0 here.
    for (const auto &row : methods) EXPECT_EQ(VeriNode::GetClassMethodId(row.name), row.id) << (row.name ? row.name : "");
}

// Every class method name of the system-call table answers its id, and its neighbours (one
// character longer or shorter, or doubled) answer the id the tables give them, 0 for a name
// that is no method: the quick rejection of other identifiers turns no method name away and
// lets no other name through.
TEST_F(ExprQueryTest, ClassMethodIdsOfEveryMethodNameAndItsNeighbours)
{
    // Plain linear search through the id list, so the expected values don't depend on any faster
    // test inside the code being checked.
    auto is_method = [](unsigned id) {
        for (unsigned method : VeriSystemCallSets::kClassMethodIds)
            if (method == id) return true;
        return false;
    };
    // The id a text names as a class method, from the tables alone.
    auto expected_id = [&](const std::string &text) {
        for (const SystemCallName &entry : kSystemCallNames)
            if (entry.lookup_name && text == entry.lookup_name) return is_method(entry.id) ? entry.id : 0u;
        return 0u;
    };
    unsigned methods = 0;
    for (const SystemCallName &entry : kSystemCallNames) {
        if (!entry.lookup_name || !is_method(entry.id)) continue;
        methods++;
        const std::string name = entry.lookup_name;
        EXPECT_EQ(VeriNode::GetClassMethodId(name.c_str()), entry.id) << name;
        // For new the neighbours are newx, ne and new_new. They share letters or length with a
        // real method name, which makes them likely to slip through a rejection that looks at part
        // of a name.
        for (const std::string &neighbour : {name + "x", name.substr(0, name.size() - 1), name + "_" + name})
            EXPECT_EQ(VeriNode::GetClassMethodId(neighbour.c_str()), expected_id(neighbour)) << neighbour;
    }
    // Counts table entries against the id list; a method id without a name in the table would make
    // the count fall short.
    EXPECT_EQ(methods, std::size(VeriSystemCallSets::kClassMethodIds)); // every method id has its name
}

// ---- Identifier questions ----

TEST_F(ExprQueryTest, IdentifierPortsTypesAndGuards)
{
    TreeBuilder b(3);
    VeriVariable *v = static_cast<VeriVariable *>(b.Declare(new VeriVariable(b.Str("v"))));
    // The trailing 0 stands for no direction and must turn the variable back into a non-port after
    // it has been one.
    const unsigned directions[] = {VERI_INPUT, VERI_OUTPUT, VERI_INOUT, VERI_REF, VERI_INTERFACE, VERI_CONST, 0};
    for (unsigned dir : directions) {
        v->SetDir(dir);
        EXPECT_EQ(v->GetDir(), dir);
        EXPECT_EQ(v->IsPort(), dir ? 1u : 0u);
    }
    v->SetDir(VERI_INPUT);
    EXPECT_TRUE(v->IsInput() && !v->IsOutput() && !v->IsInout());
    // With no net kind recorded so far, the type alone makes v a net.
    v->SetType(VERI_WIRE);
    EXPECT_TRUE(v->IsNet());
    // From here the two sources disagree: the type says wire, the net kind says reg. IsNet follows
    // the kind, and GetType goes on answering the type that was set.
    v->SetNetKind(VERI_REG);
    EXPECT_FALSE(v->IsNet());   // the recorded net kind decides
    EXPECT_EQ(v->GetType(), (unsigned)VERI_WIRE);

    // wire [3:0] a [0:7]
    VeriVariable *a = b.Var("a", b.Type(VERI_WIRE, 0, b.Range(3, 0)), 0, b.Range(0, 7));
    EXPECT_EQ(a->DimensionCount(), 1u);
    EXPECT_EQ(a->PackedDimensionCount(), 1u);
    // The unpacked [0:7] comes first with right bound 7, then the packed [3:0] of the data type
    // with left bound 3.
    EXPECT_EQ(a->GetDimensionAt(0)->GetRight()->Integer(), 7);
    EXPECT_EQ(a->GetDimensionAt(1)->GetLeft()->Integer(), 3);
    EXPECT_TRUE(a->HasUnpackedDimensions());
    EXPECT_FALSE(a->IsScalar());
    VeriVariable *bare = b.Var("bare");
    EXPECT_TRUE(bare->IsScalar());
    VeriDataType *data_type = a->GetDataType();
    // The argument names the type that is going away. A type other than the variable's own must
    // leave it alone; the matching one passed below resets it to null.
    a->RemoveDataType(b.Keep(b.Type(VERI_INT)));
    EXPECT_EQ(a->GetDataType(), data_type);
    a->RemoveDataType(data_type);
    EXPECT_EQ(a->GetDataType(), nullptr);

    // Type parameters keep their marks apart from value parameters.
    VeriParamId *t = b.Param("T", b.Type(VERI_BYTE), b.Type(VERI_TYPE));
    t->SetTypeParam();
    // For a type parameter the type that counts is its value, here byte, and not the declared
    // VERI_TYPE.
    EXPECT_EQ(t->GetEffectiveDataType(), t->GetInitialValue());
    EXPECT_FALSE(t->HasRecursionGuard());
    t->SetRecursionGuard();
    // Set twice on purpose: the guard nests on a type parameter, so after two sets one clear
    // leaves it on and the second one releases it. Each set therefore needs its own clear.
    t->SetRecursionGuard();
    EXPECT_TRUE(t->HasRecursionGuard());
    t->ClearRecursionGuard();
    EXPECT_TRUE(t->HasRecursionGuard());
    t->ClearRecursionGuard();
    EXPECT_FALSE(t->HasRecursionGuard());
    VeriParamId *p = b.Param("P", b.Int(1));
    // Kind, type and guard are set on one value parameter and read back after one another, so
    // storing one must not disturb the others.
    p->SetKind(VERI_LOCALPARAM);
    p->SetType(VERI_INTEGER);
    EXPECT_EQ(p->GetKind(), (unsigned)VERI_LOCALPARAM);
    EXPECT_EQ(p->GetType(), (unsigned)VERI_INTEGER);
    p->SetRecursionGuard();
    EXPECT_TRUE(p->HasRecursionGuard());
    p->ClearRecursionGuard();
    EXPECT_FALSE(p->HasRecursionGuard());

    // A prototype keeps its own direction and forwards the rest.
    VeriPrototypeId *proto = static_cast<VeriPrototypeId *>(b.Declare(new VeriPrototypeId(b.Str("pr"))));
    proto->SetDir(VERI_OUTPUT);
    EXPECT_EQ(proto->GetDir(), (unsigned)VERI_OUTPUT);
    // Without an actual identifier there is nothing to forward to, and the count is 0.
    EXPECT_EQ(proto->DimensionCount(), 0u);
    // Once bound to a, the prototype answers with the one unpacked dimension [0:7] of a.
    proto->SetActualId(a);
    EXPECT_EQ(proto->DimensionCount(), 1u);
}

} // namespace
