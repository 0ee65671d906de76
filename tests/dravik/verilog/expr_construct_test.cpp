// Expression nodes as the parser builds them: the checks their constructors make, their
// class identifiers, what deleting them takes with it, and the child setters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Array.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "expr_helpers.h"
#include "tree_test_support.h"

using namespace expr_test;

namespace {

// Builds expression nodes by hand, in the order a parser would, and checks what their constructors
// report, which class and function ids they answer, and what their destructors and setters free. A
// TreeBuilder carries the language mode, the current source line and a scope for declared
// identifiers, and its helpers make the names, numbers, ranges and lists that go into a node. A
// node handed to a parent is released through that parent, so the tests delete only roots. The
// mode, the clocking event records and the collected messages are shared beyond a single node, so
// the order of building, deleting and clearing matters.
class ExprConstructTest : public TreeBaseTest {};

// $name(args) with the args the parser hands over.
VeriExpression *SysCall(const char *name, Array *args) { return new VeriSystemFunctionCall(TreeBuilder::Str(name), args); }

// @(posedge clk): a control with one event.
VeriExpression *AtPosedge(TreeBuilder &b, const char *clk)
{
    // The delay and the count before the event list are null, so the result is a pure event
    // control. The caller gets a raw pointer and must either hand it to a parent node or delete
    // it.
    return new VeriDelayOrEventControl(nullptr, nullptr,
                                       TreeBuilder::List({new VeriEventExpression(VERI_POSEDGE, b.Ref(clk), nullptr)}));
}

// ---- Constructor checks: the source table ----

TEST_F(ExprConstructTest, ConstructorChecksOfTheSourceTable)
{
    // A row holds the source text, the language mode, a function that builds the node, and the
    // messages expected in order; an empty list means the construction must stay silent. The same
    // text recurs with other modes, such as f(,) in modes 1 and 3, so text alone does not identify
    // a row.
    const SourceRow rows[] = {
        // Empty arguments outside SystemVerilog; reports are counted where the call has no
        // location (a repeat at one location is printed once).
        {"f(,)", 1,
         [](TreeBuilder &b) -> VeriExpression * {
             b.At(0);
             // Braces make C++ evaluate the constructor arguments from left to right, so the child
             // nodes are created in source order. Parentheses would leave that order unspecified.
             return new VeriFunctionCall{b.Ref("f"), b.List({nullptr, nullptr})};
         },
         {"ERROR: empty arguments are allowed only in SystemVerilog (VERI-1829)",
          "ERROR: empty arguments are allowed only in SystemVerilog (VERI-1829)"}},
        {"f(a,,b)", 1,
         [](TreeBuilder &b) -> VeriExpression * {
             // Only the middle one of three arguments is null, so a single error is expected even
             // though nothing is folded here. It shows that the check counts the gaps and not the
             // arguments.
             b.At(0);
             return new VeriFunctionCall{b.Ref("f"), b.List({b.Ref("a"), nullptr, b.Ref("b")})};
         },
         {"ERROR: empty arguments are allowed only in SystemVerilog (VERI-1829)"}},
        {"f(.x())", 1,
         [](TreeBuilder &b) -> VeriExpression * {
             // A named connection without an actual is a real node, not a null element, yet it
             // counts as an empty argument. The check therefore has to look inside port
             // connections as well as at the list elements.
             return new VeriFunctionCall{b.Ref("f"), b.List({new VeriPortConnect(b.Str("x"), nullptr)})};
         },
         {"test.v(1): ERROR: empty arguments are allowed only in SystemVerilog (VERI-1829)"}},
        {"f()", 1, [](TreeBuilder &b) -> VeriExpression * { return new VeriFunctionCall{b.Ref("f"), b.List({nullptr})}; },
         {}},
        {"f(,)", 1, [](TreeBuilder &b) -> VeriExpression * { return new VeriFunctionCall{b.Ref("f"), b.List({nullptr, nullptr})}; },
         {"test.v(1): ERROR: empty arguments are allowed only in SystemVerilog (VERI-1829)"}},
        {"f(,)", 3, [](TreeBuilder &b) -> VeriExpression * { return new VeriFunctionCall{b.Ref("f"), b.List({nullptr, nullptr})}; },
         {}},
        {"f(a,,b)", 5,
         [](TreeBuilder &b) -> VeriExpression * {
             // Same call as the located-free row above, but in mode 5, where the gap is accepted
             // without a message.
             return new VeriFunctionCall{b.Ref("f"), b.List({b.Ref("a"), nullptr, b.Ref("b")})};
         },
         {}},
        {"f(.x())", 2,
         [](TreeBuilder &b) -> VeriExpression * {
             return new VeriFunctionCall{b.Ref("f"), b.List({new VeriPortConnect(b.Str("x"), nullptr)})};
         },
         {}},
        // A system task used as a function.
        {"$display(a)", 1, [](TreeBuilder &b) { return SysCall("display", b.List({b.Ref("a")})); },
         {"test.v(1): WARNING: expected a system function, not system task '$display' (VERI-1620)"}},
        {"$foo(a)", 1, [](TreeBuilder &b) { return SysCall("foo", b.List({b.Ref("a")})); }, {}},
        {"$psprintf(\"%d\", a)", 3,
         [](TreeBuilder &b) { return SysCall("psprintf", b.List({b.String("%d"), b.Ref("a")})); },
         {"test.v(1): WARNING: system function call '$psprintf' is not IEEE standard (VERI-2461)"}},
        // The clocking argument of the sampled-value functions (the argument on line 1,
        // the call closing on line 2).
        {"$past(a,2,en,clk\n)", 3,
         [](TreeBuilder &b) {
             Array *args = b.List({b.Ref("a"), b.Int(2), b.Ref("en"), b.Ref("clk")});
             b.At(2);
             return SysCall("past", args);
         },
         {"test.v(1): ERROR: clocking argument for past is not of type event control (VERI-1976)"}},
        {"$rose(a,clk\n)", 3,
         [](TreeBuilder &b) {
             // For $rose the clocking argument is the second one, where $past has it fourth. A
             // plain reference in that position is refused in both; the rows below show that an
             // event control, or leaving the argument out, passes.
             Array *args = b.List({b.Ref("a"), b.Ref("clk")});
             b.At(2);
             return SysCall("rose", args);
         },
         {"test.v(1): ERROR: clocking argument for rose is not of type event control (VERI-1976)"}},
        {"$past(a,2,en,@(posedge clk))", 3,
         [](TreeBuilder &b) { return SysCall("past", b.List({b.Ref("a"), b.Int(2), b.Ref("en"), AtPosedge(b, "clk")})); },
         {}},
        {"$past(a,2,en)", 3, [](TreeBuilder &b) { return SysCall("past", b.List({b.Ref("a"), b.Int(2), b.Ref("en")})); },
         {}},
        {"$rose(a)", 3, [](TreeBuilder &b) { return SysCall("rose", b.List({b.Ref("a")})); }, {}},
        // Keyed and positional pattern items mixed (one item a line).
        {"'{a:1,\n2}", 3,
         [](TreeBuilder &b) -> VeriExpression * {
             VeriExpression *keyed = new VeriConcatItem{b.Ref("a"), b.Int(1)};
             b.At(2);
             return new VeriAssignmentPattern{nullptr, b.List({keyed, b.Int(2)})};
         },
         {"test.v(2): ERROR: positional notation should not be mixed with other types of notation (VERI-1741)"}},
        {"'{1,\nb:2,\nc:3}", 3,
         [](TreeBuilder &b) -> VeriExpression * {
             VeriExpression *first = b.Int(1);
             b.At(2);
             VeriExpression *second = new VeriConcatItem{b.Ref("b"), b.Int(2)};
             b.At(3);
             return new VeriAssignmentPattern{nullptr, b.List({first, second, new VeriConcatItem{b.Ref("c"), b.Int(3)}})};
         },
         {"test.v(2): ERROR: positional notation should not be mixed with other types of notation (VERI-1741)"}},
        {"'{1, 2}", 3,
         [](TreeBuilder &b) -> VeriExpression * { return new VeriAssignmentPattern{nullptr, b.List({b.Int(1), b.Int(2)})}; },
         {}},
        {"'{a:1, default:0}", 3,
         [](TreeBuilder &b) -> VeriExpression * {
             // A default item is keyed too, with a keyword node in place of a name, so it combines
             // with a:1 without a report.
             return new VeriAssignmentPattern{nullptr, b.List({new VeriConcatItem{b.Ref("a"), b.Int(1)},
                                                               new VeriConcatItem{new VeriKeyword(VERI_DEFAULT), b.Int(0)}})};
         },
         {}},
        // Dialect checks of ranges and event controls.
        {"x[i +: 4]", 0,
         [](TreeBuilder &b) -> VeriExpression * {
             // Mode 0 is Verilog 95 here, as the message says. This is only a warning, and the
             // same tree built in mode 1 by the next row gives no message at all.
             return new VeriIndexedId{b.Ref("x"), new VeriRange{b.Ref("i"), b.Int(4), VERI_PARTSELECT_UP}};
         },
         {"test.v(1): WARNING: fixed width part select is not allowed in Verilog 95 mode (VERI-1867)"}},
        {"x[i +: 4]", 1,
         [](TreeBuilder &b) -> VeriExpression * {
             return new VeriIndexedId{b.Ref("x"), new VeriRange{b.Ref("i"), b.Int(4), VERI_PARTSELECT_UP}};
         },
         {}},
        {"@*", 0, [](TreeBuilder &b) -> VeriExpression * { return new VeriDelayOrEventControl{nullptr, nullptr, b.List({})}; },
         {"test.v(1): ERROR: @* is not allowed in this dialect; use Verilog-2K mode instead (VERI-1373)"}},
        {"@(a)", 0,
         [](TreeBuilder &b) -> VeriExpression * {
             // A list with one event is accepted in mode 0, whereas the empty list in the row
             // above stands for @* and is refused. The length of the list is all that tells the
             // two forms apart, as delay and count are null in both.
             return new VeriDelayOrEventControl{nullptr, nullptr,
                                                b.List({new VeriEventExpression{0, b.Ref("a"), nullptr}})};
         },
         {}},
        // Edges on the global clock; edge descriptors without 'edge'.
        {"@(posedge $global_clock)", 4,
         [](TreeBuilder &) -> VeriExpression * {
             // The error depends on the edge: the same $global_clock call with edge 0 passes in
             // the next row. The call gets a null argument array because the source has no
             // parentheses.
             return new VeriEventExpression{VERI_POSEDGE, SysCall("global_clock", nullptr), nullptr};
         },
         {"test.v(1): ERROR: syntax error near '$global_clock' (VERI-1137)"}},
        {"@($global_clock)", 4,
         [](TreeBuilder &) -> VeriExpression * { return new VeriEventExpression{0, SysCall("global_clock", nullptr), nullptr}; },
         {}},
        {"$setup(posedge [01] clk, d, 1)", 1,
         [](TreeBuilder &b) -> VeriExpression * { return new VeriTimingCheckEvent{b.Ref("clk"), VERI_POSEDGE, nullptr, b.Str("01")}; },
         {"test.v(1): ERROR: edge descriptors are invalid here (VERI-1194)"}},
        {"$setup(edge [01, 10] clk, d, 1)", 1,
         [](TreeBuilder &b) -> VeriExpression * { return new VeriTimingCheckEvent{b.Ref("clk"), VERI_EDGE, nullptr, b.Str("01, 10")}; },
         {}},
        // Data-type checks.
        {"int unsigned", 1, [](TreeBuilder &b) -> VeriExpression * { return b.Type(VERI_INT, VERI_UNSIGNED); },
         {"test.v(1): WARNING: keyword 'unsigned' is not allowed here in this mode of Verilog (VERI-1411)"}},
        {"int unsigned", 3, [](TreeBuilder &b) -> VeriExpression * { return b.Type(VERI_INT, VERI_UNSIGNED); }, {}},
        {"int signed", 0, [](TreeBuilder &b) -> VeriExpression * { return b.Type(VERI_INT, VERI_SIGNED); }, {}},
        {"t unsigned", 1,
         [](TreeBuilder &b) -> VeriExpression * { return new VeriTypeRef{b.Str("t"), (unsigned)VERI_UNSIGNED, nullptr}; },
         {"test.v(1): WARNING: keyword 'unsigned' is not allowed here in this mode of Verilog (VERI-1411)"}},
        {"interconnect logic n", 4,
         [](TreeBuilder &b) -> VeriExpression * { return new VeriNetDataType{VERI_INTERCONNECT, b.Type(VERI_LOGIC)}; },
         {"test.v(1): ERROR: generic interconnect must not specify any data type (VERI-2016)"}},
        {"interconnect n", 4,
         [](TreeBuilder &) -> VeriExpression * { return new VeriNetDataType{VERI_INTERCONNECT, nullptr}; }, {}},
        {"wire logic n", 4, [](TreeBuilder &b) -> VeriExpression * { return new VeriNetDataType{VERI_WIRE, b.Type(VERI_LOGIC)}; },
         {}},
        // The identifier list of an inline constraint.
        {"randomize() with (a.b, c)", 3,
         [](TreeBuilder &b) -> VeriExpression * {
             // The list with a single null is the form used for empty parentheses, so it must not
             // count as an empty argument.
             VeriExpression *call = new VeriFunctionCall{b.Ref("randomize"), b.List({nullptr})};
             // Only the dotted name is at fault; the plain reference c in the same list adds no
             // message. The error names 'b', the last part of the dotted name, not its prefix.
             return new VeriInlineConstraint{call, b.List({new VeriSelectedName{b.Ref("a"), b.Str("b")}, b.Ref("c")}),
                                             nullptr};
         },
         {"test.v(1): ERROR: syntax error near 'b' (VERI-1137)"}},
        {"randomize() with (a[0])", 3,
         [](TreeBuilder &b) -> VeriExpression * {
             // An indexed name is refused like a dotted one, but the error names 'a', the base of
             // the index, because an index has no name of its own to quote.
             VeriExpression *call = new VeriFunctionCall{b.Ref("randomize"), b.List({nullptr})};
             return new VeriInlineConstraint{call, b.List({new VeriIndexedId{b.Ref("a"), b.Int(0)}}), nullptr};
         },
         {"test.v(1): ERROR: syntax error near 'a' (VERI-1137)"}},
        {"obj.randomize() with (a, b) { a < b; }", 3,
         [](TreeBuilder &b) -> VeriExpression * {
             // The dotted name is now the function being called and not an entry of the identifier
             // list, so it is allowed. The list holds two plain references and the constraint
             // block one comparison, hence no message.
             VeriExpression *call = new VeriFunctionCall{new VeriSelectedName{b.Ref("obj"), b.Str("randomize")}, b.List({nullptr})};
             return new VeriInlineConstraint{call, b.List({b.Ref("a"), b.Ref("b")}),
                                             b.List({new VeriBinaryOperator{VERI_LT, b.Ref("a"), b.Ref("b")}})};
         },
         {}},
    };
    for (const SourceRow &row : rows) RunSourceRow(row);
}

// Covers the argument array a call ends up with, and the function ids found from system names,
// dotted method names and built-in method names.
TEST_F(ExprConstructTest, CallsKeepTheirArgumentsAndIds)
{
    TreeBuilder b(1);
    // A list holding one null is what f() produces, and the constructor reduces it to an empty
    // array, so the size is 0 and not 1. Code that walks the arguments can rely on this for a call
    // without any.
    VeriFunctionCall *none = new VeriFunctionCall(b.Ref("f"), b.List({nullptr}));
    ASSERT_NE(none->GetArguments(), nullptr);
    EXPECT_EQ(none->GetArguments()->Size(), 0u);
    // Without parentheses there is no array at all, and the null is kept. A caller can therefore
    // tell f from f(), but has to test for null before asking for the size.
    VeriFunctionCall *bare = new VeriFunctionCall(b.Ref("f"), nullptr);
    EXPECT_EQ(bare->GetArguments(), nullptr);
    delete none;
    delete bare;

    // Expected id for each system name, with 0 for a name that has none. Here push_back gives 0
    // although it is a method name with an id of its own further down, while size has an id as a
    // system function.
    const struct {
        const char *name;
        unsigned id;
    } calls[] = {{"display", 1000}, {"fopen", 1035}, {"push_back", 0}, {"foo", 0}, {"size", 1243}, {"past", 1222}};
    for (const auto &c : calls) {
        // The arguments are null, so the id can come from the name alone.
        VeriExpression *call = SysCall(c.name, nullptr);
        EXPECT_EQ(call->GetFunctionType(), c.id) << c.name;
        delete call;
    }
    // Using $display as a function gives a warning, as the table in the first test shows. This
    // test is about ids, so the messages gathered so far are dropped.
    ClearMessages();

    // A dotted method name keeps its method id in SystemVerilog only.
    for (unsigned mode : {1u, 3u}) {
        // Only the construction of this builder matters. The nodes below come from b, which was
        // made with mode 1, yet the id follows the mode given here, so the mode is state shared
        // between builders.
        TreeBuilder sv(mode);
        VeriExpression *name = new VeriSelectedName(b.Ref("q"), b.Str("push_back"));
        // The dotted q.push_back gives 1289 in mode 3 and 0 in mode 1.
        EXPECT_EQ(name->GetFunctionType(), mode == 3 ? 1289u : 0u) << mode;
        VeriExpression *call = new VeriFunctionCall(b.Ref("push_back"), nullptr);
        EXPECT_EQ(call->GetFunctionType(), 0u) << mode;   // an undotted method name is no call id
        delete name;
        delete call;
    }
    // This node and the keyword below live on the stack, so their destructors run at the end of
    // the test and neither may be deleted or handed to a parent.
    VeriBuiltInMethodName method(b.Str("randomize"));
    EXPECT_EQ(method.GetFunctionType(), 1293u);
    // The constructor gets just the token, and the text "local" has to be derived from it.
    VeriKeyword keyword(VERI_LOCAL);
    EXPECT_STREQ(keyword.GetName(), "local");
    EXPECT_EQ(keyword.GetKeywordToken(), (unsigned)VERI_LOCAL);
}

// ---- Every concrete class ----

struct ClassCase {
    // Expected class name, compared with the name found for the node's class id; it also serves as
    // the key that exposes duplicate rows.
    const char *name;
    // Builds the node with its children filled in, so that its destructor has something to
    // release.
    std::function<VeriExpression *(TreeBuilder &)> full;
    // Builds the same class with null children and zero tokens where it takes any, so constructor
    // and destructor must cope with absent parts. Classes without children, such as VeriDollar,
    // are simply built the same way twice.
    std::function<VeriExpression *(TreeBuilder &)> empty;
};

// Runs each class twice, once filled and once empty, and checks the class id before deletion. A
// new expression class needs a row here and a higher count at the end of the test.
TEST_F(ExprConstructTest, EveryClassAnswersItsClassIdAndDeletesWhatItOwns)
{
    auto ref = [](TreeBuilder &b) { return b.Ref("x"); };
    // The null in the middle makes destructors and constructors step over gaps in a list. Each
    // call makes a fresh Array, which is needed because the node that receives it takes it over;
    // sharing one between rows would free it twice.
    auto list = [](TreeBuilder &b) { return b.List({b.Ref("a"), nullptr, b.Int(1)}); };
    const ClassCase cases[] = {
        {"VeriIdRef", ref, [](TreeBuilder &) { return new VeriIdRef((char *)nullptr); }},
        {"VeriBuiltInMethodName", [](TreeBuilder &b) { return new VeriBuiltInMethodName(b.Str("size")); },
         [](TreeBuilder &) { return new VeriBuiltInMethodName(nullptr); }},
        {"VeriKeyword", [](TreeBuilder &) { return new VeriKeyword(VERI_THIS); }, [](TreeBuilder &) { return new VeriKeyword(0); }},
        {"VeriIndexedId", [](TreeBuilder &b) { return new VeriIndexedId(b.Ref("x"), b.Range(3, 0)); },
         [](TreeBuilder &) { return new VeriIndexedId((VeriName *)nullptr, nullptr); }},
        {"VeriIndexedMemoryId", [list](TreeBuilder &b) { return new VeriIndexedMemoryId(b.Ref("m"), list(b)); },
         [](TreeBuilder &) { return new VeriIndexedMemoryId((VeriName *)nullptr, nullptr); }},
        {"VeriSelectedName", [](TreeBuilder &b) { return new VeriSelectedName(b.Ref("a"), b.Str("b")); },
         [](TreeBuilder &) { return new VeriSelectedName(nullptr, nullptr); }},
        {"VeriScopeName",
         [](TreeBuilder &b) {
             // The trailing name is not a constructor parameter and has to be set afterwards. With
             // it the node holds four separate parts to release: prefix, suffix text, parameter
             // list and trailing name.
             VeriScopeName *name = new VeriScopeName(b.Ref("C"), b.Str("x"), b.List({b.Int(8)}));
             name->SetTrailingName(b.Ref("m"));
             return name;
         },
         [](TreeBuilder &) { return new VeriScopeName(nullptr, nullptr, nullptr); }},
        {"VeriFunctionCall", [list](TreeBuilder &b) { return new VeriFunctionCall(b.Ref("f"), list(b)); },
         [](TreeBuilder &) { return new VeriFunctionCall(nullptr, nullptr); }},
        {"VeriSystemFunctionCall",
         [list](TreeBuilder &b) {
             // The auxiliary node is attached by a setter too, and the call then owns it, so
             // deleting the call must also release the type.
             VeriExpression *call = SysCall("bits", list(b));
             call->SetAuxiliaryNode(b.Type(VERI_INT));
             return call;
         },
         [](TreeBuilder &) { return SysCall("bits", nullptr); }},
        {"VeriUnaryOperator", [](TreeBuilder &b) { return new VeriUnaryOperator(VERI_MINUS, b.Ref("a")); },
         [](TreeBuilder &) { return new VeriUnaryOperator(0, nullptr); }},
        {"VeriAssignInSequence", [list](TreeBuilder &b) { return new VeriAssignInSequence(b.Ref("s"), list(b)); },
         [](TreeBuilder &) { return new VeriAssignInSequence(nullptr, nullptr); }},
        {"VeriClockedSequence", [](TreeBuilder &b) { return new VeriClockedSequence(AtPosedge(b, "clk"), b.Ref("s")); },
         [](TreeBuilder &) { return new VeriClockedSequence(nullptr, nullptr); }},
        {"VeriDistOperator",
         [](TreeBuilder &b) {
             return new VeriDistOperator(b.Ref("a"), b.List({new VeriBinaryOperator(VERI_COLON_EQUAL, b.Int(1), b.Int(2))}));
         },
         [](TreeBuilder &) { return new VeriDistOperator(nullptr, nullptr); }},
        {"VeriBinaryOperator", [](TreeBuilder &b) { return new VeriBinaryOperator(VERI_PLUS, b.Ref("a"), b.Int(1)); },
         [](TreeBuilder &) { return new VeriBinaryOperator(0, nullptr, nullptr); }},
        {"VeriSequenceConcat", [](TreeBuilder &b) { return new VeriSequenceConcat(b.Ref("a"), b.Range(1, 3), b.Ref("b")); },
         [](TreeBuilder &) { return new VeriSequenceConcat(nullptr, nullptr, nullptr); }},
        {"VeriQuestionColon", [](TreeBuilder &b) { return new VeriQuestionColon(b.Ref("c"), b.Ref("a"), b.Ref("b")); },
         [](TreeBuilder &) { return new VeriQuestionColon(nullptr, nullptr, nullptr); }},
        {"VeriIfOperator", [](TreeBuilder &b) { return new VeriIfOperator(b.Ref("c"), b.Ref("p"), b.Ref("q")); },
         [](TreeBuilder &) { return new VeriIfOperator(nullptr, nullptr, nullptr); }},
        {"VeriCaseOperator", [](TreeBuilder &b) { return new VeriCaseOperator(b.Ref("s"), b.List({new TestItem()})); },
         [](TreeBuilder &) { return new VeriCaseOperator(nullptr, nullptr); }},
        {"VeriConcat", [list](TreeBuilder &b) { return new VeriConcat(list(b)); },
         [](TreeBuilder &) { return new VeriConcat(nullptr); }},
        {"VeriAssignmentPattern", [list](TreeBuilder &b) { return new VeriAssignmentPattern(b.Type(VERI_INT), list(b)); },
         [](TreeBuilder &) { return new VeriAssignmentPattern(nullptr, nullptr); }},
        {"VeriStreamingConcat", [list](TreeBuilder &b) { return new VeriStreamingConcat(VERI_LSHIFT, b.Int(8), list(b)); },
         [](TreeBuilder &) { return new VeriStreamingConcat(0, nullptr, nullptr); }},
        {"VeriMultiConcat", [list](TreeBuilder &b) { return new VeriMultiConcat(b.Int(2), list(b)); },
         [](TreeBuilder &) { return new VeriMultiConcat(nullptr, nullptr); }},
        {"VeriMultiAssignmentPattern",
         [list](TreeBuilder &b) { return new VeriMultiAssignmentPattern(b.Type(VERI_INT), b.Int(2), list(b)); },
         [](TreeBuilder &) { return new VeriMultiAssignmentPattern(nullptr, nullptr, nullptr); }},
        {"VeriConcatItem", [](TreeBuilder &b) { return new VeriConcatItem(b.Ref("m"), b.Int(1)); },
         [](TreeBuilder &) { return new VeriConcatItem(nullptr, nullptr); }},
        {"VeriCast", [](TreeBuilder &b) { return new VeriCast(b.Int(8), b.Ref("x")); },
         [](TreeBuilder &) { return new VeriCast(nullptr, nullptr); }},
        {"VeriMinTypMaxExpr", [](TreeBuilder &b) { return new VeriMinTypMaxExpr(b.Int(1), b.Int(2), b.Int(3)); },
         [](TreeBuilder &) { return new VeriMinTypMaxExpr(nullptr, nullptr, nullptr); }},
        {"VeriRange", [](TreeBuilder &b) { return b.Range(7, 0, b.Range(3, 0)); },
         [](TreeBuilder &) { return new VeriRange(nullptr, nullptr); }},
        {"VeriDollar", [](TreeBuilder &) { return new VeriDollar(); }, [](TreeBuilder &) { return new VeriDollar(); }},
        {"VeriNull", [](TreeBuilder &) { return new VeriNull(); }, [](TreeBuilder &) { return new VeriNull(); }},
        {"VeriPortOpen", [](TreeBuilder &) { return new VeriPortOpen(); }, [](TreeBuilder &) { return new VeriPortOpen(); }},
        {"VeriDotStar", [](TreeBuilder &) { return new VeriDotStar(); }, [](TreeBuilder &) { return new VeriDotStar(); }},
        {"VeriNew", [list](TreeBuilder &b) { return new VeriNew(b.Int(4), list(b)); },
         [](TreeBuilder &) { return new VeriNew(nullptr, nullptr); }},
        {"VeriTaggedUnion", [](TreeBuilder &b) { return new VeriTaggedUnion(b.Ref("m"), b.Int(1)); },
         [](TreeBuilder &) { return new VeriTaggedUnion(nullptr, nullptr); }},
        {"VeriPatternMatch",
         [](TreeBuilder &b) {
             // The scope has no parent and is not deleted here: the node takes it over together
             // with the pattern identifier declared in it. The reference to p inside the pattern
             // is a separate node.
             VeriScope *scope = new VeriScope(nullptr, nullptr);
             scope->Declare(new VeriPatternId(b.Str("p"), b.Type(VERI_INT)));
             return new VeriPatternMatch(b.Ref("x"), b.Ref("p"), scope);
         },
         [](TreeBuilder &) { return new VeriPatternMatch(nullptr, nullptr, nullptr); }},
        {"VeriCondPredicate", [](TreeBuilder &b) { return new VeriCondPredicate(b.Ref("a"), b.Ref("b")); },
         [](TreeBuilder &) { return new VeriCondPredicate(nullptr, nullptr); }},
        {"VeriIndexedExpr", [](TreeBuilder &b) { return new VeriIndexedExpr(new VeriConcat(b.List({b.Ref("a")})), b.Int(0)); },
         [](TreeBuilder &) { return new VeriIndexedExpr(nullptr, nullptr); }},
        {"VeriEventExpression", [](TreeBuilder &b) { return new VeriEventExpression(VERI_NEGEDGE, b.Ref("clk"), b.Ref("en")); },
         [](TreeBuilder &) { return new VeriEventExpression(0, nullptr, nullptr); }},
        {"VeriDelayOrEventControl",
         [](TreeBuilder &b) {
             return new VeriDelayOrEventControl(b.Int(5), b.Int(2), b.List({new VeriEventExpression(0, b.Ref("a"), nullptr)}));
         },
         [](TreeBuilder &) { return new VeriDelayOrEventControl(nullptr, nullptr, nullptr); }},
        {"VeriTimingCheckEvent",
         [](TreeBuilder &b) { return new VeriTimingCheckEvent(b.Ref("clk"), VERI_EDGE, b.Ref("en"), b.Str("01")); },
         [](TreeBuilder &) { return new VeriTimingCheckEvent(nullptr, 0, nullptr, nullptr); }},
        {"VeriPathPulseVal", [](TreeBuilder &b) { return new VeriPathPulseVal(b.Int(1), b.Int(2)); },
         [](TreeBuilder &) { return new VeriPathPulseVal(nullptr, nullptr); }},
        {"VeriPortConnect", [](TreeBuilder &b) { return new VeriPortConnect(b.Str("a"), b.Ref("x")); },
         [](TreeBuilder &) { return new VeriPortConnect(nullptr, nullptr); }},
        {"VeriDotName", [](TreeBuilder &b) { return new VeriDotName(b.Ref("a")); },
         [](TreeBuilder &) { return new VeriDotName(nullptr); }},
        {"VeriAnsiPortDecl",
         [](TreeBuilder &b) {
             // The port is declared in the builder's scope, so it does not belong to the
             // declaration and must survive its deletion. This uses the overload for a single
             // identifier; the empty form below casts its null to Array to choose the list
             // overload.
             return new VeriAnsiPortDecl(VERI_INPUT, b.Type(VERI_LOGIC), b.Declare(new VeriVariable(b.Str("p"))));
         },
         [](TreeBuilder &) { return new VeriAnsiPortDecl(0, nullptr, (Array *)nullptr); }},
        {"VeriDataType", [](TreeBuilder &b) { return b.Type(VERI_LOGIC, VERI_SIGNED, b.Range(7, 0)); },
         [](TreeBuilder &) { return new VeriDataType(0); }},
        {"VeriNetDataType", [](TreeBuilder &b) { return new VeriNetDataType(VERI_WIRE, b.Type(VERI_LOGIC)); },
         [](TreeBuilder &) { return new VeriNetDataType(0, nullptr); }},
        {"VeriTypeRef", [](TreeBuilder &b) { return new VeriTypeRef(b.Str("t"), 0, b.Range(3, 0)); },
         [](TreeBuilder &) { return new VeriTypeRef(0, (VeriName *)nullptr); }},
        {"VeriStructUnion",
         [](TreeBuilder &b) {
             // The member is reachable by two routes, through the scope and through the identifier
             // list of its declaration, but it is one object. Deleting the struct must free it
             // once.
             VeriScope *scope = new VeriScope(nullptr, nullptr);
             VeriVariable *member = new VeriVariable(b.Str("m"));
             scope->Declare(member);
             TestItem *decl = new TestItem();
             decl->ids = new Array(1);
             decl->ids->InsertLast(member);
             return new VeriStructUnion(VERI_STRUCT, 0, b.Range(1, 0), b.List({decl}), scope);
         },
         [](TreeBuilder &) { return new VeriStructUnion(VERI_UNION, 0, nullptr, nullptr, nullptr); }},
        {"VeriEnum",
         [](TreeBuilder &b) {
             // The literals are declared in the builder's scope and only referred to by the enum,
             // which gets no scope of its own. Deleting the enum must leave them in place.
             Array *ids = b.List({b.Declare(new VeriParamId(b.Str("A"))), b.Declare(new VeriParamId(b.Str("B")))});
             return new VeriEnum(VERI_LOGIC, 0, b.Range(1, 0), ids, nullptr);
         },
         [](TreeBuilder &) { return new VeriEnum(0, 0, nullptr, nullptr, nullptr); }},
        {"VeriTypeOperator", [](TreeBuilder &b) { return new VeriTypeOperator(b.Ref("x")); },
         [](TreeBuilder &) { return new VeriTypeOperator(nullptr); }},
        {"VeriDefaultBinValue", [](TreeBuilder &b) { return new VeriDefaultBinValue(VERI_SEQUENCE, b.Ref("en")); },
         [](TreeBuilder &) { return new VeriDefaultBinValue(0, nullptr); }},
        {"VeriOpenRangeBinValue",
         [](TreeBuilder &b) { return new VeriOpenRangeBinValue(b.List({b.Int(1), b.Range(2, 5)}), b.Ref("en"), b.Ref("w")); },
         [](TreeBuilder &) { return new VeriOpenRangeBinValue((Array *)nullptr, nullptr, nullptr); }},
        {"VeriSelectBinValue", [](TreeBuilder &b) { return new VeriSelectBinValue(b.Ref("s"), b.Ref("en")); },
         [](TreeBuilder &) { return new VeriSelectBinValue(nullptr, nullptr); }},
        {"VeriTransBinValue",
         [](TreeBuilder &b) {
             // Three levels are nested here: a range list with a repeat count inside a set inside
             // the bin value. Deleting the outermost node has to reach all of them.
             VeriExpression *step = new VeriTransRangeList(b.List({b.Int(1)}), b.Int(3));
             return new VeriTransBinValue(b.List({new VeriTransSet(b.List({step}))}), b.Ref("en"));
         },
         [](TreeBuilder &) { return new VeriTransBinValue(nullptr, nullptr); }},
        {"VeriTransSet", [](TreeBuilder &b) { return new VeriTransSet(b.List({new VeriTransRangeList(nullptr, nullptr)})); },
         [](TreeBuilder &) { return new VeriTransSet(nullptr); }},
        {"VeriTransRangeList", [](TreeBuilder &b) { return new VeriTransRangeList(b.List({b.Int(1), b.Int(2)}), b.Int(2)); },
         [](TreeBuilder &) { return new VeriTransRangeList(nullptr, nullptr); }},
        {"VeriSelectCondition", [](TreeBuilder &b) { return new VeriSelectCondition(b.Ref("cp"), b.List({b.Int(1)})); },
         [](TreeBuilder &) { return new VeriSelectCondition(nullptr, nullptr); }},
        {"VeriConstraintSet", [list](TreeBuilder &b) { return new VeriConstraintSet(list(b)); },
         [](TreeBuilder &) { return new VeriConstraintSet(nullptr); }},
        {"VeriSolveBefore", [](TreeBuilder &b) { return new VeriSolveBefore(b.List({b.Ref("a")}), b.List({b.Ref("b")})); },
         [](TreeBuilder &) { return new VeriSolveBefore(nullptr, nullptr); }},
        {"VeriWithExpr", [](TreeBuilder &b) { return new VeriWithExpr(new VeriFunctionCall(b.Ref("find"), nullptr), b.Ref("item")); },
         [](TreeBuilder &) { return new VeriWithExpr(nullptr, nullptr); }},
        {"VeriInlineConstraint",
         [list](TreeBuilder &b) { return new VeriInlineConstraint(b.Ref("r"), b.List({b.Ref("a")}), list(b)); },
         [](TreeBuilder &) { return new VeriInlineConstraint(nullptr, nullptr); }},
        {"VeriForeachOperator",
         [](TreeBuilder &b) {
             // The loop variable sits in both the scope and the index list, as struct members do
             // above. The null before it is a skipped dimension, as in foreach (arr[,i]), and must
             // be tolerated.
             VeriScope *scope = new VeriScope(nullptr, nullptr);
             VeriVariable *i = new VeriVariable(b.Str("i"));
             scope->Declare(i);
             return new VeriForeachOperator(b.Ref("arr"), b.List({nullptr, i}), b.Ref("c"), scope);
         },
         [](TreeBuilder &) { return new VeriForeachOperator(nullptr, nullptr, nullptr, nullptr); }},
        {"VeriConstVal", [](TreeBuilder &b) { return b.Based("'hFF", 8); },
         [](TreeBuilder &) { return new VeriConstVal(nullptr, VERI_BASED_NUM); }},
        {"VeriIntVal", [](TreeBuilder &b) { return b.Int(7); }, [](TreeBuilder &b) { return b.Int(0); }},
        {"VeriRealVal", [](TreeBuilder &) { return new VeriRealVal(2.5); }, [](TreeBuilder &) { return new VeriRealVal(0); }},
        {"VeriTimeLiteral", [](TreeBuilder &b) { return new VeriTimeLiteral(b.Str("10ns")); },
         [](TreeBuilder &) { return new VeriTimeLiteral(nullptr); }},
    };
    std::set<std::string> seen;
    for (const ClassCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The insertion reports false if the name is already there, so a row copied without
        // changing its name fails here and does not merely lower the final count.
        EXPECT_TRUE(seen.insert(c.name).second);
        // A new builder for each row gives a new scope, so names such as p declared by one row
        // cannot meet those of another. Mode 3 is SystemVerilog, which many of these classes need.
        TreeBuilder b(3);
        // The filled variant runs first and both use the same builder, so identifiers that outlive
        // the filled node are still declared while the empty one is built.
        for (const auto &make : {c.full, c.empty}) {
            VeriExpression *node = make(b);
            EXPECT_EQ(ClassName(node->GetClassId()), c.name);
            // Deletion goes through the base pointer and relies on the virtual destructor. No
            // expectation in this loop watches it, so a leak or double free shows only as a crash
            // or under a memory checker.
            delete node;
        }
    }
    // Guards against a row being removed unnoticed; it must change together with the table.
    EXPECT_EQ(seen.size(), 65u);
    ClearMessages();
}

// ---- What deleting a node takes with it ----

TEST_F(ExprConstructTest, DeletingLeavesDeclaredIdentifiersAlive)
{
    TreeBuilder b(3);
    // An ANSI port declaration: the ports stay declared, without its type.
    VeriVariable *p = static_cast<VeriVariable *>(b.Declare(new VeriVariable(b.Str("p"))));
    VeriVariable *q = static_cast<VeriVariable *>(b.Declare(new VeriVariable(b.Str("q"))));
    // Only p is passed to the constructor; q joins through the setter below. Both must end up with
    // the same direction, port mark and type, whichever way they came in.
    VeriAnsiPortDecl *ports = new VeriAnsiPortDecl(VERI_OUTPUT, b.Type(VERI_LOGIC), b.List({p}));
    ports->AddPortId(q);
    // A null is ignored and not stored, which is why the list is expected to hold 2 entries and
    // not 3.
    ports->AddPortId(nullptr);
    EXPECT_EQ(p->GetDir(), (unsigned)VERI_OUTPUT);
    EXPECT_EQ(q->GetDir(), (unsigned)VERI_OUTPUT);
    EXPECT_TRUE(p->IsAnsiPort() && q->IsAnsiPort());
    // Pointer equality: the port refers to the declaration's own type node and not to a copy. That
    // is why the deletion below has to reset it.
    EXPECT_EQ(p->GetDataType(), ports->GetDataType());
    EXPECT_EQ(ports->GetIds()->Size(), 2u);
    delete ports;
    EXPECT_EQ(b.Scope()->FindLocal("p"), p);
    // The type was freed with the declaration, so the ports' pointers to it must have been cleared
    // or they would dangle. The direction checked below is a plain value and stays as it was.
    EXPECT_EQ(p->GetDataType(), nullptr);
    EXPECT_EQ(q->GetDataType(), nullptr);
    EXPECT_EQ(p->GetDir(), (unsigned)VERI_OUTPUT);

    // An enum: its literals stay, without type.
    VeriParamId *a = static_cast<VeriParamId *>(b.Declare(new VeriParamId(b.Str("A"))));
    // The constructor links the literal back to the enum, and this link is what the next two
    // checks see. The destructor must undo it, since the literal lives on in the builder's scope.
    VeriEnum *e = new VeriEnum(0, 0, nullptr, b.List({a}), nullptr);
    EXPECT_EQ(a->GetDataType(), e);
    EXPECT_TRUE(a->IsEnumLiteral());
    delete e;
    EXPECT_EQ(a->GetDataType(), nullptr);
    EXPECT_FALSE(a->IsEnumLiteral());
}

// A declaration and an identifier that record their deletion.
struct CountingDecl : TestItem {
    // The counter belongs to the test and is only pointed to, so it must outlive the declaration.
    explicit CountingDecl(int *deleted) : _deleted(deleted) {}
    ~CountingDecl() override { ++*_deleted; }
    VeriDataType *GetDataType() const override { return data_type; }
    // Null unless a test sets it; the getter above returns it without taking ownership, and the
    // destructor does not free it.
    VeriDataType *data_type = nullptr;
    int *_deleted;
};

struct CountingVar : VeriVariable {
    // The identifier is given its own copy of the name, because the literal passed in must not be
    // freed.
    CountingVar(const char *name, int *deleted) : VeriVariable(Strings::dup(name)), _deleted(deleted) {}
    ~CountingVar() override { ++*_deleted; }
    int *_deleted;
};

// Uses the counting types to prove that a struct frees its declarations and members exactly once,
// and checks the lookups it offers before that.
TEST_F(ExprConstructTest, StructsDeleteTheirMembersAndScope)
{
    TreeBuilder b(3);
    int decls = 0, members = 0;
    VeriScope *scope = new VeriScope(nullptr, nullptr);
    CountingDecl *decl = new CountingDecl(&decls);
    decl->ids = new Array(2);
    for (const char *name : {"x", "y"}) {
        CountingVar *member = new CountingVar(name, &members);
        scope->Declare(member);
        // Each member is entered in the scope and in the declaration's list. With two members,
        // freeing by both routes would count 4 or crash; the expected count is 2.
        decl->ids->InsertLast(member);
    }
    VeriStructUnion *s = new VeriStructUnion(VERI_STRUCT, 0, nullptr, b.List({decl}), scope);
    EXPECT_TRUE(scope->GetFlags() & 4u);   // a struct scope
    EXPECT_EQ(s->GetIds()->Size(), 2u);
    EXPECT_TRUE(static_cast<VeriIdDef *>(s->GetIds()->At(0))->IsVariableBit25());
    // The struct collects its members from the declarations into a list and a map by name, so y is
    // found through the map and x as the first list entry.
    EXPECT_NE(s->GetMemberMap()->GetValue("y"), nullptr);
    EXPECT_EQ(s->FindMember("x"), s->GetIds()->At(0));
    EXPECT_EQ(s->BaseWidth(), 0u);
    delete s;
    EXPECT_EQ(decls, 1);
    EXPECT_EQ(members, 2);
}

// Two static records in VeriNode point at event controls they do not own, and a call owns one
// auxiliary node. The test checks that deletion and replacement keep these pointers valid.
TEST_F(ExprConstructTest, ClockingEventRecordAndAuxiliaryNode)
{
    TreeBuilder b(3);
    VeriExpression *event = AtPosedge(b, "clk");
    VeriExpression *other = b.Ref("x");
    VeriNode::_present_clocking_event = event;
    // Deleting an unrelated node must leave the record alone, so the destructor has to compare
    // addresses before clearing it. Deleting the recorded event just below must reset it, or the
    // static pointer would dangle into later tests.
    delete other;
    EXPECT_EQ(VeriNode::_present_clocking_event, event);
    delete event;
    EXPECT_EQ(VeriNode::_present_clocking_event, nullptr);

    // The global clocking record forgets a control that is deleted.
    VeriDelayOrEventControl *global = static_cast<VeriDelayOrEventControl *>(AtPosedge(b, "gclk"));
    VeriNode::SetGlobalClockingEvent(global);
    delete global;
    EXPECT_EQ(VeriNode::GetGlobalClockingEvent(), nullptr);

    int deleted = 0;
    VeriExpression *call = SysCall("bits", b.List({b.Ref("x")}));
    CountingDecl *first = new CountingDecl(&deleted);
    call->SetAuxiliaryNode(first);
    call->SetAuxiliaryNode(first);   // the node it holds: nothing happens
    EXPECT_EQ(deleted, 0);
    // A different node replaces the first one, which is deleted on the spot, so the count goes
    // from 0 to 1. The second goes with the call and brings it to 2.
    call->SetAuxiliaryNode(new CountingDecl(&deleted));
    EXPECT_EQ(deleted, 1);
    delete call;
    EXPECT_EQ(deleted, 2);
}

// ---- Child setters ----

TEST_F(ExprConstructTest, ChildSettersStoreOrReplace)
{
    TreeBuilder b(3);
    // SetLeft keeps the old operand alive: the caller built it into the new one.
    VeriBinaryOperator *sum = new VeriBinaryOperator(VERI_PLUS, b.Ref("a"), b.Ref("b"));
    VeriExpression *old_left = sum->GetLeft();
    // The new operator adopts the old left operand while the sum still points to it. Had the
    // setter below freed the old operand, the new one would hold a dangling child.
    VeriExpression *wrapped = new VeriUnaryOperator(VERI_MINUS, old_left);
    sum->SetLeft(wrapped);
    // Setting the operand it already holds must change nothing.
    sum->SetLeft(wrapped);
    EXPECT_EQ(sum->GetLeft(), wrapped);
    EXPECT_EQ(wrapped->GetArg(), old_left);
    VeriExpression *old_arg = wrapped->GetArg();
    // The same wrapping one level down, through SetArg. The tree is then -(~a) + b, and deleting
    // the sum releases all of it, the operand a included, once.
    VeriExpression *paren = new VeriUnaryOperator(VERI_REDNOT, old_arg);
    wrapped->SetArg(paren);
    EXPECT_EQ(Dump(sum), "BinaryOperator('+' UnaryOperator('-' UnaryOperator('~' IdRef(a))) IdRef(b))");
    delete sum;

    // The root deletes what it is handed (no leak, no double delete).
    VeriIdRef *leaf = b.Ref("x");
    // A plain reference has no slot for these children, so the inherited setters take over each
    // node and delete it. The caller must therefore not use or delete an argument after the call.
    leaf->SetLeft(b.Ref("y"));
    leaf->SetRight(b.Ref("z"));
    leaf->SetArg(b.Ref("w"));
    leaf->SetPrefix(b.Ref("v"));
    leaf->SetIffCondition(b.Ref("u"));
    leaf->SetActual(b.Ref("t"));
    // The result 0 says that the type was not stored, in contrast to the cast further down, which
    // returns 1 when it takes one.
    EXPECT_EQ(leaf->SetTargetType(b.Type(VERI_INT)), 0u);
    EXPECT_EQ(leaf->SetArguments(b.List({b.Ref("s")})), nullptr);
    leaf->SetTrailingName(b.Ref("r"));
    // A scope name made from a reference takes the reference as its prefix.
    VeriName *scoped = leaf->CreateScopeName(b.List({b.Int(8)}));
    EXPECT_EQ(scoped->GetClassId(), (unsigned)ID_VeriScopeName);
    EXPECT_EQ(scoped->GetPrefix(), leaf);
    // Called on a node that is already a scope name, it returns that same node and makes no second
    // layer. The new list is handed over all the same.
    EXPECT_EQ(scoped->CreateScopeName(b.List({b.Int(4)})), scoped);
    EXPECT_EQ(Dump(scoped), "ScopeName(IdRef(x) ::*)");
    // The reference is now the prefix of the scope name and is freed with it, so leaf has no
    // delete of its own and must not be used after this.
    delete scoped;
    ClearMessages();

    // The replacing setters delete the child they replace.
    VeriSelectedName *sel = new VeriSelectedName(b.Ref("a"), b.Str("b"));
    VeriIdDef *c = b.Declare(new VeriVariable(b.Str("c")));
    // TakePrefix detaches the child, so handing it straight back neither frees it nor leaves two
    // owners.
    sel->SetPrefix(sel->TakePrefix());
    // The prefix a is replaced and freed. The new one is a reference bound to the identifier c;
    // GetSuffixId then answers c, while the name remains the suffix text b.
    sel->SetPrefix(b.Ref(c));
    EXPECT_EQ(sel->GetSuffixId(), c);
    EXPECT_STREQ(sel->GetName(), "b");
    VeriPortConnect *connect = new VeriPortConnect(b.Str("p"), b.Ref("x"));
    connect->SetActual(b.Ref("y"));
    // Passing the connection it already holds must not free it; the check on the name y would
    // otherwise read freed memory.
    connect->SetActual(connect->GetConnection());
    EXPECT_STREQ(connect->GetConnection()->GetName(), "y");
    VeriCast *cast = new VeriCast(b.Int(8), b.Ref("x"));
    // A null type is refused with 0 and leaves the cast as it is. The next call returns 1 and
    // replaces the 8 by 4.
    EXPECT_EQ(cast->SetTargetType(nullptr), 0u);
    EXPECT_EQ(cast->SetTargetType(b.Int(4)), 1u);
    EXPECT_EQ(cast->GetTargetType()->Integer(), 4);
    VeriEventExpression *ev = new VeriEventExpression(0, b.Ref("a"), b.Ref("en"));
    ev->SetIffCondition(b.Ref("en2"));
    EXPECT_STREQ(ev->GetIffCondition()->GetName(), "en2");
    VeriFunctionCall *call = new VeriFunctionCall(b.Ref("f"), b.List({b.Ref("a"), b.Ref("b")}));
    // Elements carried into the new argument Array stay alive.
    VeriExpression *kept = static_cast<VeriExpression *>(call->GetArguments()->At(1));
    // The element b is in both the old and the new Array. The setter may delete only the old
    // elements that are not carried over, so a is freed, b survives and c is added.
    call->SetArguments(b.List({kept, b.Ref("c")}));
    EXPECT_EQ(Dump(call), "FunctionCall(IdRef(f) [IdRef(b) IdRef(c)])");
    // The pointers have different types, so the list type is spelled out to convert them to the
    // common base; a plain braced list would not deduce.
    for (VeriExpression *e : std::initializer_list<VeriExpression *>{sel, connect, cast, ev, call}) delete e;
}

// ---- Deep trees ----

TEST_F(ExprConstructTest, DeepTreesDeleteInBoundedStack)
{
    // Trees a million levels deep must be built, queried and deleted without recursion that grows
    // with depth. Even 16 bytes of stack a level would come to 16 MB, more than the usual 8 MB
    // stack on Linux.
    TreeBuilder b(1);
    b.At(0);
    const unsigned n = 1000000;
    // a + a + ... + a, left-deep as parity trees are generated.
    VeriExpression *sum = b.Ref("a");
    // Starts at 1 because the first operand already exists: n operands need n - 1 operators, so
    // 999999 nodes hang on the left side.
    for (unsigned i = 1; i < n; i++) sum = new VeriBinaryOperator(VERI_REDXOR, sum, b.Ref("a"));
    EXPECT_FALSE(sum->IsConstExpr());
    // False is right only if no node below holds a dollar, so the answer covers the full depth and
    // must not recurse along it either.
    EXPECT_FALSE(sum->HasDollar());
    delete sum;

    // A dimension chain.
    VeriRange *chain = nullptr;
    // Each new range takes the previous one as its next dimension, with null bounds. The depth
    // lies in that link and not in the operands, so range deletion needs the same care.
    for (unsigned i = 0; i < n; i++) chain = new VeriRange(nullptr, nullptr, VERI_NONE, chain);
    delete chain;

    // c ? a : c ? a : ... and a nest of concatenations.
    VeriExpression *choice = b.Int(0);
    // Nests through the last operand, where the sum nested through the first. All leaves are
    // numbers, so the constant check has to answer true for the whole depth.
    for (unsigned i = 0; i < n; i++) choice = new VeriQuestionColon(b.Int(1), b.Int(2), choice);
    EXPECT_TRUE(choice->IsConstExpr());
    delete choice;
    VeriExpression *nest = b.Ref("a");
    // Here the depth runs through Array elements, as each concatenation holds a list with one
    // entry. Deletion must avoid recursion across the lists too, not only across direct child
    // pointers.
    for (unsigned i = 0; i < n; i++) nest = new VeriConcat(b.List({nest}));
    delete nest;
}

} // namespace
