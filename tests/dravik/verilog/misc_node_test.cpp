// Small nodes and the services of the module-item root: attribute maintenance, the
// pending pragma attributes every new item takes, comment placement, time literals,
// compiler-directive nodes, qualifiers and closing labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Map.h"
#include "Strings.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "items_helpers.h"
#include "veri_lex.h"
#include "veri_yacc.h"

namespace {

class MiscNodeTest : public ItemTest {};

using B = ItemBuilder;

// Returns a heap spec that belongs to no instance yet. The tests hand it to AddSpec, which makes
// the instance its owner.
VeriAttributeSpec *Spec(const char *name, int value)
{
    return new VeriAttributeSpec(B::Ref(name), B::Int(value));
}

// The names of an instance's specs in Map order.
std::vector<std::string> SpecNames(const VeriAttributeInstance &instance)
{
    std::vector<std::string> names;
    // The walk shows a name once for each spec that carries it, so duplicates and their order are
    // visible to the caller.
    MapIterator iter;
    for (iter.First(instance.GetSpecs()); MapItem *item = iter.Item(); iter.Next())
        names.push_back(static_cast<const char *>(item->Key()));
    return names;
}

TEST_F(MiscNodeTest, AttributeSpecsOfOneNameAreKeptAndFoundNewestFirst)
{
    VeriAttributeInstance instance("a", B::Int(1));
    VeriAttributeSpec *second = Spec("a", 2);
    EXPECT_EQ(instance.AddSpec(second), 1u);
    EXPECT_EQ(instance.AddSpec(nullptr), 0u);
    EXPECT_EQ(instance.NumSpecs(), 2u);
    // The spec given at construction, a = 1, is still there, but a lookup by name answers the one
    // added last.
    EXPECT_EQ(instance.GetSpec("a"), second);
    EXPECT_EQ(second->GetOwner(), &instance);

    // Only the newest takes a new value; a null value changes nothing.
    EXPECT_EQ(instance.SetSpecValue("a", B::Int(20)), 1u);
    EXPECT_EQ(second->GetValue()->Integer(), 20);
    // The result tells whether the name was found, not whether a value changed.
    EXPECT_EQ(instance.SetSpecValue("a", nullptr), 1u);
    EXPECT_EQ(second->GetValue()->Integer(), 20);
    VeriExpression *kept = B::Int(5);
    // With no spec named b the value is not taken over, so the test must delete it. After a
    // successful call the instance holds the value.
    EXPECT_EQ(instance.SetSpecValue("b", kept), 0u);   // still the caller's
    delete kept;
    EXPECT_EQ(instance.SetSpecValue("b", nullptr), 0u);
    EXPECT_EQ(instance.GetSpec(nullptr), nullptr);
    EXPECT_EQ(instance.GetSpec("b"), nullptr);

    // Removing every spec of the name deletes the empty Map.
    EXPECT_EQ(instance.RemoveSpecs("a"), 2u);
    EXPECT_EQ(instance.GetSpecs(), nullptr);
    EXPECT_EQ(instance.RemoveSpecs("a"), 0u);
    EXPECT_EQ(instance.RemoveSpecs(nullptr), 0u);
    // Counting must also work now that the instance has no Map.
    EXPECT_EQ(instance.NumSpecs(), 0u);
}

TEST_F(MiscNodeTest, RemovingOneSpecCompactsTheMapInOrder)
{
    VeriAttributeInstance instance("a", B::Int(1));
    VeriAttributeSpec *b = Spec("b", 2);
    instance.AddSpec(b);
    instance.AddSpec(Spec("c", 3));
    instance.AddSpec(Spec("b", 4));
    // The spec is found by its pointer, not its name, so the newer b with value 4 stays.
    EXPECT_EQ(instance.RemoveSpec(b), 1u);   // the older of the two b's
    // The removal leaves no hole in the Map, which is what keeps the walk below at a, c, b.
    EXPECT_FALSE(instance.GetSpecs()->HasGarbage());
    EXPECT_EQ(SpecNames(instance), (std::vector<std::string>{"a", "c", "b"}));
    EXPECT_EQ(instance.GetSpec("b")->GetValue()->Integer(), 4);

    // Same name as a spec in the instance but a different object. It must be refused and left
    // alone, as it lives on the stack.
    VeriAttributeSpec stranger(B::Ref("a"), nullptr);
    EXPECT_EQ(instance.RemoveSpec(&stranger), 0u);
    EXPECT_EQ(instance.RemoveSpec(nullptr), 0u);
    EXPECT_EQ(instance.NumSpecs(), 3u);
}

TEST_F(MiscNodeTest, ImplicitValuesAndInternalInstances)
{
    // A spec without a value reads as 1. The explicit 1 beside it gives the same integer, so only
    // HasImplicitValue tells them apart.
    VeriAttributeSpec implicit(B::Ref("keep"), nullptr);
    VeriAttributeSpec explicit_one(B::Ref("keep"), B::Int(1));
    EXPECT_EQ(implicit.GetValue()->Integer(), 1);
    EXPECT_TRUE(implicit.HasImplicitValue());
    EXPECT_FALSE(explicit_one.HasImplicitValue());
    EXPECT_STREQ(implicit.GetAttributeName(), "keep");

    // An instance of the kernel's own attributes adds nothing to its node's signature.
    VeriNullStatement plain, internal, user;
    // The name begins with a space, which a plain Verilog identifier cannot contain. This
    // attribute counts as internal, while keep on the next node counts as the user's.
    internal.AddAttribute(" is_list", nullptr);
    user.AddAttribute("keep", nullptr);
    const VeriAttributeInstance *own = static_cast<VeriAttributeInstance *>(internal.GetAttributes()->At(0));
    EXPECT_TRUE(own->IsInternalOnly());
    EXPECT_EQ(own->CalculateSignature(), 0u);
    EXPECT_EQ(internal.CalculateSignature(), plain.CalculateSignature());
    EXPECT_NE(user.CalculateSignature(), plain.CalculateSignature());
    // The cast picks the constructor that takes a Map. With no specs at all the instance still
    // counts as internal.
    VeriAttributeInstance empty(static_cast<Map *>(nullptr));
    EXPECT_TRUE(empty.IsInternalOnly());
}

TEST_F(MiscNodeTest, PendingPragmasGoToTheFirstItemOnOrAfterTheirLine)
{
    PendingPragma("keep", nullptr, 5);
    PendingPragma("dont_touch", "1", 5);
    AtLine(4);
    VeriNullStatement before;   // starts before the pragma's line
    AtLine(5);
    VeriNullStatement first;
    VeriNullStatement second;
    EXPECT_EQ(before.GetAttributes(), nullptr);
    ASSERT_NE(first.GetAttributes(), nullptr);
    EXPECT_EQ(second.GetAttributes(), nullptr);
    ASSERT_EQ(first.GetAttributes()->Size(), 1u);
    const VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(first.GetAttributes()->At(0));
    EXPECT_EQ(instance->Linefile(), 0u);
    EXPECT_TRUE(instance->GetSpec("keep")->HasImplicitValue());
    EXPECT_EQ(first.GetAttribute("dont_touch")->Integer(), 1);
    // The first node emptied the store, so taking again gives null.
    EXPECT_EQ(veri_lex::TakePragmaAttributes(), nullptr);
    EXPECT_EQ(veri_yacc::GetLastItemLine(), 5u);
}

TEST_F(MiscNodeTest, PragmaValuesBecomeLiterals)
{
    // '// pragma p = <text>' as the scanner records it.
    struct Case {
        const char *text;
        // Both are 0 for a based literal such as 8'hFF, which is neither a plain integer nor a
        // string.
        unsigned is_int, is_string;
        int value;
        const char *shown;   // the literal's text
    } cases[] = {
        {"7", 1, 0, 7, nullptr},
        {"2147483647", 1, 0, 2147483647, nullptr},
        {"2147483648", 0, 1, 0, "\"2147483648\""},   // past 31 bits: kept as text
        {"99999999999999999999", 0, 1, 0, "\"99999999999999999999\""},
        {"8'hFF", 0, 0, 255, "8'hFF"},
        {"\"abc\"", 0, 1, 0, "\"abc\""},
        {"abc", 0, 1, 0, "\"abc\""},
        {"1abc", 0, 1, 0, "\"1abc\""},
        {nullptr, 1, 0, 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text ? c.text : "<no value>");
        // The key and the value put in are heap copies. The Map is handed to
        // MakeAttributesFromPragmas, and the test does not delete it.
        Map *pragmas = new Map(STRING_NOCASE_HASH);
        pragmas->Insert(Strings::dup("p"), Strings::dup(c.text));
        Array *instances = VeriNode::MakeAttributesFromPragmas(pragmas);
        ASSERT_NE(instances, nullptr);
        VeriNullStatement node;
        node.AddAttributeInstances(instances, 0);
        const VeriExpression *value = node.GetAttribute("p");
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->IsIntVal(), c.is_int);
        EXPECT_EQ(value->IsStringLiteral(), c.is_string);
        // Text rows are skipped here because their value column is only a filler. The based
        // literal is still compared: 8'hFF must give 255.
        if (c.is_int || !c.is_string) {
            EXPECT_EQ(value->Integer(), c.value);
        }
        if (c.shown) {
            // Text with and without quotes ends in the same form: abc and "abc" both print as
            // "abc". A digit in front is not enough for a number, so 1abc stays text.
            char *text = value->ToString();
            EXPECT_STREQ(text, c.shown);
            Strings::free(text);
        }
    }
    EXPECT_EQ(VeriNode::MakeAttributesFromPragmas(nullptr), nullptr);
}

TEST_F(MiscNodeTest, TrailingCommentsStayBeforeTheNextNode)
{
    // Comments on lines 3 to 6 of the node's file, one in another file.
    LineFileWord here = LineFile::Encode("items.v", 4);
    LineFileWord elsewhere = LineFile::Encode("other.v", 4);
    VeriNullStatement node, next;
    node.SetLinefile(here);
    next.SetLinefile(LineFile::WithLineNumber(here, 4));
    std::vector<VeriCommentNode *> comments;
    for (unsigned line : {3u, 4u, 5u}) comments.push_back(new VeriCommentNode(LineFile::WithLineNumber(here, line)));
    // This comment has the node's own line number, 4, but another file, so neither call may take
    // it.
    comments.push_back(new VeriCommentNode(elsewhere));
    Array *list = new Array(4);
    for (VeriCommentNode *c : comments) list->InsertLast(c);
    // The next node starts on the same line: only the comment before it is taken.
    node.TakeTrailingComments(list, &next);
    ASSERT_NE(node.GetComments(), nullptr);
    EXPECT_EQ(node.GetComments()->Size(), 1u);
    EXPECT_EQ(node.GetComments()->At(0), comments[0]);
    // A taken comment leaves a null slot and the list does not shrink, so the indexes used below
    // stay valid.
    EXPECT_EQ(list->At(0), nullptr);
    // Without a next node the comments on or before the line go; later ones stay.
    node.TakeTrailingComments(list, nullptr);
    EXPECT_EQ(node.GetComments()->Size(), 2u);
    EXPECT_EQ(list->At(1), nullptr);
    EXPECT_EQ(list->At(2), comments[2]);
    EXPECT_EQ(list->At(3), comments[3]);
    // Frees the list with the two comments left in it. The taken slots are null, so the comments
    // that node now holds are not deleted here.
    VeriNode::DeleteNodeArray(list);
}

TEST_F(MiscNodeTest, AttachCommentsTakesWhatStandsBetweenTwoNodes)
{
    LineFileWord at = LineFile::Encode("items.v", 10);
    VeriNullStatement previous;
    previous.SetLinefile(LineFile::WithLineNumber(at, 5));
    VeriStatement *last = new VeriNullStatement;
    VeriSeqBlock block(nullptr, nullptr, B::Nodes({last}), nullptr);
    block.SetLinefile(at);
    Array *list = new Array(4);
    for (unsigned line : {4u, 7u, 10u, 12u}) list->InsertLast(new VeriCommentNode(LineFile::WithLineNumber(at, line)));
    block.AttachComments(list, &previous);
    EXPECT_NE(list->At(0), nullptr);   // before the previous node
    EXPECT_EQ(list->At(1), nullptr);   // between: the block's
    EXPECT_EQ(list->At(2), nullptr);   // on the block's line: its last statement's
    EXPECT_NE(list->At(3), nullptr);   // after the block
    ASSERT_NE(block.GetComments(), nullptr);
    EXPECT_EQ(block.GetComments()->Size(), 1u);
    ASSERT_NE(last->GetComments(), nullptr);
    EXPECT_EQ(last->GetComments()->Size(), 1u);

    // The null at the end must be passed over, so the last item is previous.
    Array *nodes = B::Nodes({&previous, nullptr});
    VeriCommentNode *comment = new VeriCommentNode(0);
    EXPECT_EQ(VeriTreeNode::AttachCommentToLastItem(nodes, comment), 1u);
    EXPECT_EQ(previous.GetComments()->At(0), comment);
    EXPECT_EQ(VeriTreeNode::AttachCommentToLastItem(nodes, nullptr), 0u);
    // Deletes the array alone, because previous lives on the stack.
    delete nodes;
    VeriNode::DeleteNodeArray(list);
}

TEST_F(MiscNodeTest, TimeLiteralComparison)
{
    // 400 nines exceed the largest double, about 1.8e308, so a conversion would not give a finite
    // number to scale.
    std::string long_number(400, '9');
    std::string huge = long_number + "ns";
    struct Case {
        const char *first, *second;
        // 1 when the second literal is strictly longer than the first. 100ps against 1ns compares
        // 100 with 1000 and gives 1; 1ns against 1000ps is equal and gives 0.
        unsigned longer;
    } cases[] = {
        {"100ps", "1ns", 1},
        {"1ns", "1000ps", 0},
        {"1000ps", "1ns", 0},
        {"100ms", "1s", 1},
        {"1s", "100ms", 0},
        {"10ns", "100ns", 1},
        {"1.5us", "2us", 1},
        {"1fs", "1ps", 1},
        {"1ns", "10", 0},       // no unit
        {"0ns", "1ns", 0},      // not positive
        {"1ns", nullptr, 0},
        {huge.c_str(), "1ns", 0},   // beyond a double: at once, not forever
        {"1ns", huge.c_str(), 0},
    };
    for (const Case &c : cases) {
        // Cut to 12 characters so that the 402-character literal does not flood the trace.
        SCOPED_TRACE(std::string(c.first ? c.first : "<null>").substr(0, 12) + " vs " +
                     std::string(c.second ? c.second : "<null>").substr(0, 12));
        EXPECT_EQ(VeriNode::IsGreaterTimeLiteral(c.first, c.second), c.longer);
    }
}

TEST_F(MiscNodeTest, TimeUnitLiteralChecks)
{
    struct Case {
        const char *text;
        // Changes the wording alone: timeprecision for 1, timeunit for 0.
        unsigned is_precision;
        // The whole part and the fraction are judged apart. 1.5ns has the allowed whole part 1 and
        // gets one message; 2.5 fails on both and gets two. 4294967296 is 2^32, which is replaced
        // by 0, and that 0 is then reported as well.
        std::vector<std::string> messages;
    } cases[] = {
        {"1", 0, {}},
        {"10ns", 0, {}},
        {"100ps", 1, {}},
        {"1.0ns", 0, {}},
        {"0.1ns", 0, {}},
        {"0.01", 0, {}},
        {"0.10", 0, {}},
        {"2ns", 0, {"VERI-2237 time literal 2ns must have value 1, 10 or 100"}},
        {"0", 0, {"VERI-2237 time literal 0 must have value 1, 10 or 100"}},
        {"1.5ns", 0, {"VERI-1662 timeunit literal is not a power of 10"}},
        {"10.1", 1, {"VERI-1662 timeprecision literal is not a power of 10"}},
        {"0.0", 0, {"VERI-1662 timeunit literal is not a power of 10"}},
        {"0.5", 0, {"VERI-1662 timeunit literal is not a power of 10"}},
        {"2.5", 0,
         {"VERI-2237 time literal 2.5 must have value 1, 10 or 100", "VERI-1662 timeunit literal is not a power of 10"}},
        {"-1ns", 0, {"VERI-1662 timeunit literal is not a power of 10"}},
        {"4294967296ns", 0,
         {"VERI-1401 decimal constant 4294967296ns should be smaller than 2147483648; using 0 instead",
          "VERI-2237 time literal 4294967296ns must have value 1, 10 or 100"}},
    };
    VeriNullStatement node;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The printer keeps its messages between calls, so each row starts from an empty one.
        ResetMessagePrinterForTest();
        VeriNode::CheckTimeLiteral(c.text, c.is_precision, &node);
        EXPECT_EQ(Texts(), c.messages);
    }
    // A null text or a null node must be accepted without a crash; nothing else is checked here.
    VeriNode::CheckTimeLiteral(nullptr, 0, &node);
    VeriNode::CheckTimeLiteral("2", 0, nullptr);
}

TEST_F(MiscNodeTest, OptionalDirectivesAndDirectiveCopies)
{
    struct Case {
        const char *name;
        unsigned optional;
    } cases[] = {{"delay_mode_zero", 1}, {"default_decay_time", 1}, {"delay_mode_path", 1},
                 {"resetall", 0},        {"timescale", 0},          {"default_nettype", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriCompilerDirective directive(c.name);
        EXPECT_EQ(directive.IsOptionalDirective(), c.optional);
    }
    // The directive keeps a copy of the text it is given and answers that copy.
    char text[] = "1ns/1ps";
    VeriCompilerDirectiveString directive("timescale", text);
    text[0] = '9';
    EXPECT_STREQ(directive.GetStringValue(), "1ns/1ps");
    char next[] = "10ns/1ns";
    const char *answer = directive.SetStringValue(next);
    next[0] = '9';
    EXPECT_STREQ(answer, "10ns/1ns");
    // The answer is the stored text itself, not a further copy, so the caller must not free it.
    EXPECT_EQ(answer, directive.GetStringValue());
    // Null leaves the stored text in place and answers it again.
    EXPECT_EQ(directive.SetStringValue(nullptr), answer);
    VeriCompilerDirective plain("resetall");
    // A directive without a string has nowhere to keep one and answers null; its number reads as
    // 0.0.
    EXPECT_EQ(plain.SetStringValue("x"), nullptr);
    EXPECT_EQ(plain.GetDoubleValue(), 0.0);
}

TEST_F(MiscNodeTest, QualifierBitsAndTheirSharedBit)
{
    VeriNullStatement item;
    EXPECT_EQ(item.GetQualifier(0), 0u);
    // Token 0 stands for no qualifier. Setting it leaves the word empty instead of touching the
    // shared bit 0.
    item.SetQualifier(0);
    EXPECT_EQ(item.GetQualifierWord(), 0u);
    struct Case {
        unsigned token, bit;
    } cases[] = {{VERI_AUTOMATIC, 1}, {VERI_STATIC, 4}, {VERI_EXTERN, 5}, {VERI_VIRTUAL, 7}, {VERI_RANDC, 11},
                 {VERI_ALWAYS_FF, 18}, {VERI_TICK_PROTECTED, 25}, {VERI_GLOBAL, 29}, {VERI_INTERFACE, 0},
                 {VERI_WIRE, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(VeriNode::PrintToken(c.token));
        EXPECT_EQ(VeriModuleItem::QualifierBit(c.token), c.bit);
    }
    item.SetQualifier(VERI_INTERFACE);
    // Tokens outside the table share bit 0 with 'interface'.
    EXPECT_TRUE(item.GetQualifier(VERI_WIRE));
    // extern has bit 5 to itself, so setting bit 0 does not show there.
    EXPECT_FALSE(item.GetQualifier(VERI_EXTERN));
    item.SetQualifier(VERI_TICK_PROTECTED);
    // IsProtected answers from the qualifier word, so setting the token is enough.
    EXPECT_TRUE(item.IsProtected());
}

TEST_F(MiscNodeTest, ClosingLabels)
{
    struct Case {
        // Shown in the trace to name the row; it is not parsed. The columns after it describe what
        // the parser would pass on.
        const char *source;
        // Mode 3 accepts closing labels. In mode 1 the label itself is reported, and the mismatch
        // with m is then not reported too.
        unsigned mode;
        const char *own_name;      // the construct's identifier, or none
        unsigned is_block;
        // Counts for blocks alone: the always row also has lbl pending, yet its message expects
        // '<unnamed>'.
        const char *pending;       // the statement label the parser gives a block
        const char *label;
        std::vector<std::string> messages;
    } cases[] = {
        {"module m; endmodule : other", 3, "m", 0, nullptr, "other",
         {"VERI-1252 mismatch in closing label 'other'; expected 'm'"}},
        {"module m; endmodule : m", 3, "m", 0, nullptr, "m", {}},
        {"module m; endmodule : other", 1, "m", 0, nullptr, "other",
         {"VERI-2531 closing label :other is only allowed in SystemVerilog mode"}},
        {"lbl: begin end : lbl", 3, nullptr, 1, "lbl", "lbl", {}},
        {"lbl: begin end : x", 3, nullptr, 1, "lbl", "x", {"VERI-1252 mismatch in closing label 'x'; expected 'lbl'"}},
        {"begin end : x", 3, nullptr, 1, nullptr, "x", {"VERI-1252 mismatch in closing label 'x'; expected '<unnamed>'"}},
        {"always ... : x", 3, nullptr, 0, "lbl", "x", {"VERI-1252 mismatch in closing label 'x'; expected '<unnamed>'"}},
        {"module m; endmodule", 3, "m", 0, nullptr, nullptr, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.source) + " in mode " + std::to_string(c.mode));
        ResetMessagePrinterForTest();
        // The mode is kept outside the nodes, so it is set for each row and before anything is
        // built.
        VeriNode::SetAnalysisMode(c.mode);
        ItemBuilder b;
        VeriBlockId *pending = c.pending ? b.Declare(new VeriBlockId(Strings::dup(c.pending))) : nullptr;
        VeriModuleItem *item = nullptr;
        // The kind of node decides where the expected name comes from. A block has the pending
        // label, a task declaration has its own identifier and stands in for the module of the
        // source text, and an always construct has neither.
        if (c.is_block) item = new VeriSeqBlock(nullptr, nullptr, nullptr, nullptr);
        else if (c.own_name) item = new VeriTaskDecl(0, b.Declare(new VeriTaskId(Strings::dup(c.own_name))), nullptr, nullptr, nullptr, nullptr);
        else item = new VeriAlwaysConstruct(nullptr);
        b.Add(item);
        // Drops whatever building and adding the item reported, so that the list holds the
        // messages of the label check alone.
        ResetMessagePrinterForTest();
        // The label is passed as a heap copy made for this call; the last row has none and must
        // stay silent.
        item->CheckClosingLabel(Strings::dup(c.label), pending);
        EXPECT_EQ(Texts(), c.messages);
    }
}

TEST_F(MiscNodeTest, InsertionIntoContainerItems)
{
    VeriSeqBlock block(nullptr, nullptr, nullptr, nullptr);
    VeriStatement *a = new VeriNullStatement, *b = new VeriNullStatement, *c = new VeriNullStatement;
    // Positions count from 1 and 0 means at the end. The list goes from a to b, a and then to b,
    // a, c, since position 3 is just past the two already there.
    EXPECT_EQ(block.AddStatement(a, 0, 1), 1u);
    EXPECT_EQ(block.AddStatement(b, 1, 1), 1u);   // before the first
    EXPECT_EQ(block.AddStatement(c, 3, 1), 1u);   // one past the end
    EXPECT_EQ(block.AddStatement(new VeriNullStatement, 9, 1), 0u);   // deleted
    // A null statement counts as done even at a position out of range.
    EXPECT_EQ(block.AddStatement(nullptr, 9, 1), 1u);
    const Array *stmts = block.GetStatements();
    // The refused statement and the null one have left no slot behind.
    ASSERT_EQ(stmts->Size(), 3u);
    EXPECT_EQ(stmts->At(0), b);
    EXPECT_EQ(stmts->At(1), a);
    EXPECT_EQ(stmts->At(2), c);
    // Items without a list of their own refuse (and delete) what they are given.
    VeriNullStatement leaf;
    EXPECT_EQ(leaf.AddModuleItem(new VeriNullStatement, 0, 1), 0u);
}

TEST_F(MiscNodeTest, StrengthsAndSmallNodes)
{
    struct Case {
        unsigned token, is_1;
    } cases[] = {{VERI_HIGHZ1, 1}, {VERI_PULL1, 1}, {VERI_STRONG1, 1}, {VERI_SUPPLY1, 1}, {VERI_WEAK1, 1},
                 {VERI_STRONG0, 0}, {VERI_HIGHZ0, 0}, {VERI_WIRE, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(VeriNode::PrintToken(c.token));
        EXPECT_EQ(VeriStrength::IsStrength1(c.token), c.is_1);
    }
    VeriStrength charge(VERI_SMALL, 0);
    EXPECT_EQ(charge.GetRVal(), 0u);
    // Built with no direction and given one afterwards, as the setter must fill in what the
    // constructor left at 0.
    VeriClockingDirection skew(0, VERI_POSEDGE, nullptr);
    skew.SetDirection(VERI_INPUT);
    EXPECT_EQ(skew.GetDirection(), static_cast<unsigned>(VERI_INPUT));
    VeriPath path(B::Nodes({B::Ref("a")}), 0, VERI_LEADTO, B::Nodes({B::Ref("b")}));
    EXPECT_EQ(path.GetEdge(), 0u);
    EXPECT_EQ(path.GetDataSource(), nullptr);
    VeriCaseItem default_item(nullptr, new VeriNullStatement);
    // An array with room for one condition but none in it makes a default item, just like no array
    // at all.
    VeriCaseItem empty_conditions(new Array(1), nullptr);
    VeriCaseItem labelled(B::Nodes({B::Int(1)}), nullptr);
    EXPECT_TRUE(default_item.IsDefault());
    EXPECT_TRUE(empty_conditions.IsDefault());
    EXPECT_FALSE(labelled.IsDefault());
}

} // namespace
