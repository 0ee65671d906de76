// Verification and Verilog-AMS constructs as the parser builds them from analysed source:
// randsequence productions with their scopes, weights and code blocks; covergroups with
// their built-in option structures, coverage options, coverpoints, bins and crosses; the
// value ranges of AMS parameters; C function declarations; and damaged copies of one
// fixture per construct analysed to their end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "parse_fixture.h"
#include "print_helpers.h"
#include "tree_dump.h"

namespace {

// Feeds small HDL sources to the analyser through ParseFixture and compares what comes back: the
// messages, the unit looked up by name, and the nodes, scopes and identifiers under it. A typical
// test runs Analyse, checks the error count, takes a unit with Unit and digs out one item with
// FirstItem, then reads it through its getters or as the text DumpTree gives. Tests that analyse
// several sources in one body mostly call ResetReader between them. The node casts are unchecked
// static_casts, so a class id or a kind is often asserted before the cast result is used. The last
// tests care less for single nodes than for damaged input and for printed text that reads back.
class ParseVerif : public ParseFixture {
protected:
    ParseVerif() : ParseFixture("verif") {}
};

// The first item of the unit whose dump starts with the class name.
VeriTreeNode *FirstItem(VeriModule *unit, const std::string &class_name)
{
    // A null unit yields a null item list and so a null result, which lets callers pass Unit's
    // answer straight in and assert once on the item.
    const Array *items = unit ? unit->GetItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriTreeNode *item = static_cast<VeriTreeNode *>(items->At(i));
        // The whole class name has to match, not a prefix of it, and the first match in item order
        // wins. The caller picks the class to cast to from the name it asked for, so the two have
        // to agree.
        if (item && ClassNameOf(item->GetClassId()) == class_name) return item;
    }
    return nullptr;
}

// The members of a built-in option structure, "type name" each.
std::vector<std::string> OptionMembers(VeriScope *scope, const char *name)
{
    // An empty list stands for a missing scope, a missing name or an identifier of another class.
    // Since the expected lists in the tests are not empty, each of these shows up there as a
    // mismatch instead of a crash.
    std::vector<std::string> members;
    VeriIdDef *id = scope ? scope->FindLocal(name) : nullptr;
    // The class id check has to come before the cast to VeriCovgOptionId below, because
    // static_cast would accept any identifier declared under that name.
    if (!id || id->GetClassId() != ID_VeriCovgOptionId) return members;
    const VeriTreeNode *type = static_cast<VeriCovgOptionId *>(id)->GetDataTypeOrValue();
    const Array *decls = type ? static_cast<const VeriStructUnion *>(type)->GetDecls() : nullptr;
    for (unsigned i = 0; decls && i < decls->Size(); i++) {
        const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(i));
        // Only the first identifier of a declaration is read, so the built-in structures are
        // expected to declare one member per declaration. A second name in the same declaration
        // would not appear in the list.
        const VeriIdDef *member = decl->GetIds() ? static_cast<const VeriIdDef *>(decl->GetIds()->At(0)) : nullptr;
        // The type is printed from its token, which gives entries such as "int weight". A
        // declaration without an identifier gives "int ?", so it still takes its place in the
        // ordered comparison.
        members.push_back(std::string(VeriNode::PrintToken(decl->GetDataType()->GetType())) + " " +
                          (member ? member->Name() : "?"));
    }
    return members;
}

}  // namespace

// Each production has a scope of its own under the randsequence's, where its name is
// declared; a weight and a code block stay with their rule, and each code block and repeat
// has a scope of its own.
TEST_F(ParseVerif, RandsequenceProductionsKeepScopesWeightsAndCodeBlocks)
{
    // The five productions cover one feature each, and their order matters: the checks below take
    // them by index, 0 for main up to 4 for fourth, and the scopes vector uses the same indices.
    auto messages = Analyse("module m;\n"
                            "  int x;\n"
                            "  initial\n"
                            "    randsequence (main)\n"
                            "      main : first second := 3 { x = 5; } | second := (x) ;\n"
                            "      first : { int y; y = 1; } ;\n"
                            "      second : repeat (2) first ;\n"
                            "      void third (int k) : rand join (0.5) first second | rand join first second ;\n"
                            "      fourth : case (x) 0, 1 : first ; default : second ; endcase ;\n"
                            "    endsequence\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    // Joining the messages into the failure text shows what the analyser said when the count is
    // off.
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriTreeNode *initial = FirstItem(Unit("m"), "InitialConstruct");
    ASSERT_NE(initial, nullptr) << Join(messages);
    VeriStatement *stmt = static_cast<VeriModuleItem *>(initial)->GetStatement();
    ASSERT_NE(stmt, nullptr);
    // The class is asserted before the cast in the next line, which is itself unchecked.
    ASSERT_EQ(stmt->GetClassId(), (unsigned)ID_VeriRandsequence);
    VeriRandsequence *rs = static_cast<VeriRandsequence *>(stmt);
    ASSERT_NE(rs->LocalScope(), nullptr);
    ASSERT_NE(rs->GetProductions(), nullptr);
    ASSERT_EQ(rs->GetProductions()->Size(), 5u);
    // The start production comes from the name in the parentheses after randsequence and is held
    // as a reference, apart from the list of productions.
    EXPECT_EQ(DumpTree(rs->GetStartProduction()), "(IdRef main)");
    std::vector<VeriScope *> scopes;
    for (unsigned i = 0; i < rs->GetProductions()->Size(); i++) {
        VeriProduction *production = static_cast<VeriProduction *>(rs->GetProductions()->At(i));
        ASSERT_NE(production->GetId(), nullptr);
        // The lookup has to return the very identifier the production holds, not merely one of the
        // same name, so pointers are compared.
        EXPECT_EQ(rs->LocalScope()->FindLocal(production->GetId()->Name()), production->GetId());
        ASSERT_NE(production->LocalScope(), nullptr);
        // The parent link is what lets names inside a production reach the other productions, and
        // the owner link ties the scope back to the production's identifier.
        EXPECT_EQ(production->LocalScope()->Upper(), rs->LocalScope());
        EXPECT_EQ(production->LocalScope()->Owner(), production->GetId());
        // Kept by production index for the checks below: scopes[0] belongs to main, scopes[1] to
        // first and scopes[3] to third.
        scopes.push_back(production->LocalScope());
    }
    // main: a weight with a code block, then a parenthesised weight without one.
    VeriProduction *main = static_cast<VeriProduction *>(rs->GetProductions()->At(0));
    // An item of a production is one alternative between the bars, so main has two: "first second
    // := 3 { x = 5; }" and "second := (x)".
    ASSERT_EQ(main->GetItems()->Size(), 2u);
    VeriProductionItem *weighted = static_cast<VeriProductionItem *>(main->GetItems()->At(0));
    EXPECT_EQ(DumpTree(weighted->GetWeight()), "(IntVal 3)");
    ASSERT_NE(weighted->GetCodeBlock(), nullptr);
    ASSERT_NE(weighted->GetCodeBlock()->LocalScope(), nullptr);
    // The block after a weight hangs directly under the production's scope, which is scopes[0] for
    // main.
    EXPECT_EQ(weighted->GetCodeBlock()->LocalScope()->Upper(), scopes[0]);
    // The two items are the references to first and second. The weight and the code block are held
    // apart and do not count here.
    EXPECT_EQ(weighted->GetItems()->Size(), 2u);
    VeriProductionItem *plain = static_cast<VeriProductionItem *>(main->GetItems()->At(1));
    // The parentheses around the weight leave no node of their own, so the dump is the bare
    // reference to x.
    EXPECT_EQ(DumpTree(plain->GetWeight()), "(IdRef x)");
    EXPECT_EQ(plain->GetCodeBlock(), nullptr);
    // first: a code block as production statement, with its declaration in its own scope.
    VeriProduction *first = static_cast<VeriProduction *>(rs->GetProductions()->At(1));
    VeriProductionItem *rule = static_cast<VeriProductionItem *>(first->GetItems()->At(0));
    ASSERT_EQ(rule->GetItems()->Size(), 1u);
    VeriStatement *block = static_cast<VeriStatement *>(rule->GetItems()->At(0));
    // Here the block is an entry in the rule's item list, unlike the one in main, which is reached
    // through GetCodeBlock because it follows a weight.
    ASSERT_EQ(block->GetClassId(), (unsigned)ID_VeriCodeBlock);
    ASSERT_NE(block->LocalScope(), nullptr);
    // The two lookups belong together: y must be found in the block and must not have leaked into
    // the scope of the production around it.
    EXPECT_NE(block->LocalScope()->FindLocal("y"), nullptr);
    EXPECT_EQ(scopes[1]->FindLocal("y"), nullptr);
    // second: a repeat with a scope of its own.
    VeriProduction *second = static_cast<VeriProduction *>(rs->GetProductions()->At(2));
    // Two steps down: the first alternative of second, then the first production statement within
    // it, which is the repeat.
    VeriStatement *repeat =
        static_cast<VeriStatement *>(static_cast<VeriProductionItem *>(second->GetItems()->At(0))->GetItems()->At(0));
    ASSERT_EQ(repeat->GetClassId(), (unsigned)ID_VeriRepeat);
    EXPECT_NE(repeat->LocalScope(), nullptr);
    // third: a return type, a formal in the production's scope, rand join with and
    // without its expression.
    VeriProduction *third = static_cast<VeriProduction *>(rs->GetProductions()->At(3));
    EXPECT_EQ(DumpTree(third->GetDataType()), "(DataType void)");
    // The formal k is looked up in the scope of the production itself, since a formal has to be
    // visible to all its alternatives.
    EXPECT_NE(scopes[3]->FindLocal("k"), nullptr);
    VeriProductionItem *join = static_cast<VeriProductionItem *>(third->GetItems()->At(0));
    EXPECT_TRUE(join->IsRandJoin());
    // The expression in the parentheses after rand join is kept as a real value. The second
    // alternative omits it and gets null, although IsRandJoin is true for both.
    EXPECT_EQ(DumpTree(join->GetRandJoinExpr()), "(RealVal 0.5)");
    EXPECT_EQ(join->GetItems()->Size(), 2u);
    VeriProductionItem *bare_join = static_cast<VeriProductionItem *>(third->GetItems()->At(1));
    EXPECT_TRUE(bare_join->IsRandJoin());
    EXPECT_EQ(bare_join->GetRandJoinExpr(), nullptr);
    // fourth: a case production statement with a default item.
    VeriProduction *fourth = static_cast<VeriProduction *>(rs->GetProductions()->At(4));
    VeriStatement *case_stmt =
        static_cast<VeriStatement *>(static_cast<VeriProductionItem *>(fourth->GetItems()->At(0))->GetItems()->At(0));
    EXPECT_EQ(case_stmt->GetCaseStyle(), (unsigned)VERI_CASE);
    // A case item dumps its conditions first and its production last, so "0, 1 : first" shows two
    // values before the TaskEnable. The default item has no condition and shows the TaskEnable
    // alone.
    EXPECT_EQ(DumpTree(case_stmt), "(CaseStatement (IdRef x) (CaseItem (IntVal 0) (IntVal 1) (TaskEnable (IdRef first))) "
                                   "(CaseItem (TaskEnable (IdRef second))))");
}

// A production declared twice: the second is built without an identifier.
TEST_F(ParseVerif, RedeclaredProductionHasNoIdentifier)
{
    // The start name is left out of the parentheses, and b gets an empty code block so that the
    // references to it have a declaration. The repeated a is then the only thing to report.
    auto messages = Analyse("module m; initial randsequence () a : b ; a : b ; b : { } ; endsequence endmodule\n",
                            SYSTEM_VERILOG);
    // The clash gives a pair of messages, one for the second declaration and one pointing back to
    // the first. Each is expected once, so a repeated report would fail too.
    EXPECT_EQ(Count(messages, "'a' is already declared"), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "previous declaration of 'a' is from here"), 1u) << Join(messages);
}

// Randcase items each hold one weight; a streaming concatenation keeps its operator and
// slice size, and a signing in the slice size is reported.
TEST_F(ParseVerif, RandcaseAndStreamingConcatenations)
{
    struct Case {
        const char *expr;
        const char *dump;     // of the assigned value
        unsigned stream_operator;
        const char *message;  // or null
    };
    // A row either lists a dump and a stream operator or a message. In the dumps the slice size
    // follows the concatenated operands, as in "{<< byte {a, b}}", which gives a, b and then byte.
    // Some dumps stop inside a node, such as "(ScopeName", because they are searched for as a part
    // of the full text.
    const Case cases[] = {
        {"{<< byte {a, b}}", "(StreamingConcat (IdRef a) (IdRef b) (DataType byte))", VERI_LSHIFT, nullptr},
        {"{>> {a}}", "(StreamingConcat (IdRef a))", VERI_RSHIFT, nullptr},
        {"{<< 4 {a}}", "(StreamingConcat (IdRef a) (IntVal 4))", VERI_LSHIFT, nullptr},
        {"{<< byte signed {a}}", "", VERI_LSHIFT, "E VERI-2308 illegal use of sign in the slice size of a streaming concatenation"},
        // A slice size is a type or a constant expression.
        {"{<< T {a}}", "(StreamingConcat (IdRef a) (IdRef T))", VERI_LSHIFT, nullptr},
        {"{<< pair_t {a}}", "(StreamingConcat (IdRef a) (IdRef pair_t))", VERI_LSHIFT, nullptr},
        {"{<< sp::nib_t {a}}", "(StreamingConcat (IdRef a) (ScopeName", VERI_LSHIFT, nullptr},
        {"{<< P + $bits(b) {a}}", "(StreamingConcat (IdRef a) (BinaryOperator", VERI_LSHIFT, nullptr},
        {"{<< n {a}}", "", VERI_LSHIFT, "E VERI-2261 slice size must be a simple type or a constant expression"},
        {"{<< $urandom {a}}", "", VERI_LSHIFT, "E VERI-2261 slice size must be a simple type or a constant expression"},
        {"{>> q.size() {a}}", "", VERI_RSHIFT, "E VERI-2261 slice size must be a simple type or a constant expression"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expr);
        ResetReader();
        // The module declares what the rows need: T and pair_t as types, nib_t in a package, and P
        // as a constant. With P = 2 and b eight bits wide, "P + $bits(b)" is the constant 10. The
        // variable n and the queue q serve the rows that must be refused, where the slice size is
        // not constant.
        auto messages = Analyse(std::string("package sp; typedef logic [3:0] nib_t; endpackage\n"
                                            "module m #(parameter type T = byte, parameter P = 2)(input [7:0] a, b, output [15:0] y);\n"
                                            "  typedef logic [1:0] pair_t;\n  int n;\n  int q[$];\n  assign y = ") + c.expr +
                                    ";\nendmodule\n",
                                SYSTEM_VERILOG);
        // A row with a message ends here. Its tree is not looked at, so the dump and operator
        // given in that row play no part.
        if (c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
            continue;
        }
        EXPECT_EQ(Errors(messages), 0u) << Join(messages);
        VeriModuleItem *assign = static_cast<VeriModuleItem *>(FirstItem(Unit("m"), "ContinuousAssign"));
        std::string dump = DumpTree(assign);
        EXPECT_NE(dump.find(c.dump), std::string::npos) << dump;
        // The guards here and in the next line turn a missing assignment into a null value, which
        // the assertion below reports instead of the test crashing.
        const Array *assigns = assign ? assign->GetNetAssigns() : nullptr;
        const VeriExpression *value = assigns && assigns->Size() ? static_cast<VeriNetRegAssign *>(assigns->At(0))->GetRValue() : nullptr;
        ASSERT_NE(value, nullptr);
        ASSERT_EQ(value->GetClassId(), (unsigned)ID_VeriStreamingConcat);
        // The operator is not part of the dump, as the rows for "<<" and ">>" show no trace of it
        // there, so it has to be read from the node itself.
        EXPECT_EQ(static_cast<const VeriStreamingConcat *>(value)->GetStreamOperator(), c.stream_operator);
    }
    ResetReader();
    auto messages = Analyse("module m; int x; initial randcase 1: x = 1; 2: x = 2; endcase endmodule\n", SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriStatement *randcase = static_cast<VeriModuleItem *>(FirstItem(Unit("m"), "InitialConstruct"))->GetStatement();
    // A randcase is built as a case statement with a style of its own. Without a selector
    // expression, the dump below starts directly with the case items.
    EXPECT_EQ(randcase->GetCaseStyle(), (unsigned)VERI_RANDCASE);
    EXPECT_EQ(DumpTree(randcase), "(CaseStatement (CaseItem (IntVal 1) (BlockingAssign = (IdRef x) (IntVal 1))) "
                                  "(CaseItem (IntVal 2) (BlockingAssign = (IdRef x) (IntVal 2))))");
}

// The built-in structures of each level, the coverage-option name checks, bins dimensions,
// the cross warnings.
TEST_F(ParseVerif, CovergroupsDeclareTheirBuiltInsAndCheckOptions)
{
    // The source mixes options, coverpoints and a cross so that one analysis covers the three
    // levels. The cross has two bins that draw a warning, w for its wildcard and i for the index
    // in cp[1], while s selects a bin by name and draws none.
    auto messages = Analyse("module m(input clk, input [3:0] a, b);\n"
                            "  covergroup cg;\n"
                            "    option.per_instance = 1;\n"
                            "    type_option.weight = 2;\n"
                            "    cp: coverpoint a { bins lo[4] = {[0:15]}; bins hi[] = {1, 2}; option.weight = 3; }\n"
                            "    cpb: coverpoint b;\n"
                            "    cx: cross cp, cpb { wildcard bins w = binsof(cp); bins i = binsof(cp[1]);\n"
                            "                        bins s = binsof(cp.lo); }\n"
                            "  endgroup\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    // The two illegal forms in the cross are warnings and not errors, so the error count stays at
    // zero and the unit can be inspected.
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    EXPECT_EQ(Count(messages, "W VERI-1727 illegal wildcard in cross coverage"), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "W VERI-2338 illegal indexed name in bins expression"), 1u) << Join(messages);
    VeriModuleItem *cg = static_cast<VeriModuleItem *>(FirstItem(Unit("m"), "Covergroup"));
    ASSERT_NE(cg, nullptr) << Join(messages);
    ASSERT_NE(cg->GetItems(), nullptr);
    // The two options count as items besides the three coverage specs. That puts cp at index 2 and
    // cx at index 4, which the lookups below rely on.
    ASSERT_EQ(cg->GetItems()->Size(), 5u);
    VeriScope *scope = cg->LocalScope();
    ASSERT_NE(scope, nullptr);
    EXPECT_EQ(scope->Owner(), cg->GetId());
    // The comparison covers types, names and order. The levels differ on purpose: name,
    // per_instance and get_inst_coverage appear only for the covergroup, auto_bin_max is missing
    // from the cross, and cross_num_print_missing is missing from the coverpoint.
    EXPECT_EQ(OptionMembers(scope, "option"),
              (std::vector<std::string>{"string name", "int weight", "int goal", "string comment", "int at_least",
                                        "int auto_bin_max", "int cross_num_print_missing", "bit detect_overlap",
                                        "bit per_instance", "bit get_inst_coverage"}));
    EXPECT_EQ(OptionMembers(scope, "type_option"),
              (std::vector<std::string>{"int weight", "int goal", "string comment", "bit strobe", "bit merge_instances",
                                        "bit distribute_first"}));
    VeriModuleItem *cp = static_cast<VeriModuleItem *>(cg->GetItems()->At(2));
    ASSERT_EQ(cp->GetClassId(), (unsigned)ID_VeriCoverageSpec);
    EXPECT_TRUE(cp->IsCoverpoint());
    VeriScope *cp_scope = cp->LocalScope();
    ASSERT_NE(cp_scope, nullptr);
    // The coverpoint's scope lies inside the covergroup's, yet it declares an option structure of
    // its own, so an option set inside cp resolves to the shorter member list.
    EXPECT_EQ(cp_scope->Upper(), scope);
    EXPECT_EQ(OptionMembers(cp_scope, "option"),
              (std::vector<std::string>{"int weight", "int goal", "string comment", "int at_least", "int auto_bin_max",
                                        "bit detect_overlap"}));
    EXPECT_EQ(OptionMembers(cp_scope, "type_option"),
              (std::vector<std::string>{"int weight", "int goal", "string comment"}));
    EXPECT_NE(cp_scope->FindLocal("item"), nullptr);
    VeriIdDef *lo = cp_scope->FindLocal("lo");
    ASSERT_NE(lo, nullptr);
    // A bins dimension is held as a range with one bound, so lo[4] gives a Range holding 4, while
    // hi[] further down gives a Range with nothing in it.
    EXPECT_EQ(DumpTree(lo->GetDimensions()), "(Range (IntVal 4))");
    ASSERT_NE(lo->GetInitialValue(), nullptr);
    // The set in braces becomes the initial value of the bin's identifier, which is how a bin is
    // reached from its name to its values.
    EXPECT_EQ(lo->GetInitialValue()->GetClassId(), (unsigned)ID_VeriOpenRangeBinValue);
    VeriIdDef *hi = cp_scope->FindLocal("hi");
    ASSERT_NE(hi, nullptr);
    EXPECT_EQ(DumpTree(hi->GetDimensions()), "(Range)");
    VeriModuleItem *cx = static_cast<VeriModuleItem *>(cg->GetItems()->At(4));
    EXPECT_TRUE(cx->IsCross());
    VeriScope *cx_scope = cx->LocalScope();
    ASSERT_NE(cx_scope, nullptr);
    EXPECT_EQ(OptionMembers(cx_scope, "option"),
              (std::vector<std::string>{"int weight", "int goal", "string comment", "int at_least",
                                        "int cross_num_print_missing"}));
    EXPECT_NE(cx_scope->FindLocal("CrossValType"), nullptr);
    VeriIdDef *queue = cx_scope->FindLocal("CrossQueueType");
    ASSERT_NE(queue, nullptr);
    // The dollar as the only bound marks the dimension as that of a queue.
    EXPECT_EQ(DumpTree(queue->GetDimensions()), "(Range (Dollar))");
    VeriIdDef *w = cx_scope->FindLocal("w");
    ASSERT_NE(w, nullptr);
    // The wildcard warning does not drop the bin: w is declared and keeps its binsof selection.
    EXPECT_EQ(DumpTree(w->GetInitialValue()), "(SelectBinValue (SelectCondition (IdRef cp)))");

    struct Case {
        const char *option;
        const char *message;  // null: accepted
    };
    // The two refused forms are reported at different places. With "foo.weight" the prefix itself
    // is rejected, whereas a bare "weight" is only found wrong at the equals sign that follows it.
    const Case cases[] = {
        {"option.per_instance = 1;", nullptr},
        {"type_option.weight = 2;", nullptr},
        {"foo.weight = 2;", "E VERI-1137 syntax error near 'foo'"},
        {"weight = 2;", "E VERI-1137 syntax error near '='"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.option);
        ResetReader();
        auto run = Analyse(std::string("module m(input [3:0] a); covergroup cg; ") + c.option +
                               " coverpoint a; endgroup endmodule\n",
                           SYSTEM_VERILOG);
        if (!c.message) {
            EXPECT_EQ(Errors(run), 0u) << Join(run);
            VeriModuleItem *group = static_cast<VeriModuleItem *>(FirstItem(Unit("m"), "Covergroup"));
            ASSERT_NE(group, nullptr);
            // The accepted option stands before the coverpoint in the source, so it has to be the
            // first item.
            EXPECT_EQ(ClassNameOf(static_cast<VeriTreeNode *>(group->GetItems()->At(0))->GetClassId()), "CoverageOption");
        } else {
            EXPECT_EQ(Count(run, c.message), 1u) << Join(run);
        }
    }
}

// A cross's value type is a structure of a member per crossed item, named by the item's
// text and typed by it; its queue type holds those structures. An item crossed twice is
// refused (the unit is not kept). A variable crossed directly gets a coverpoint of its own
// that the covergroup keeps; that coverpoint, and one declared without bins, have the
// automatic bins "auto".
TEST_F(ParseVerif, CrossTypesHoldAMemberPerItem)
{
    struct Case {
        const char *items;
        std::vector<std::string> members;
        unsigned duplicates;  // VERI-2437 messages
        std::vector<std::string> implicit;  // the coverpoints made for crossed variables
    };
    // In the first row cp is a declared coverpoint and b a variable, so only b needs a coverpoint
    // made for it. The second row crosses both variables, and the implicit list follows the order
    // of crossing: b, then a. That cp and cq already cover a and b makes no difference, since the
    // cross names the variables and not the labels.
    const Case cases[] = {
        {"cp, b", {"cp", "b"}, 0, {"b"}},
        {"b, cp, a", {"b", "cp", "a"}, 0, {"b", "a"}},
        {"cp, cp, b", {}, 1, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        auto messages = Analyse(std::string("module m(input clk, input [3:0] a, input [1:0] b);\n"
                                            "  covergroup cg @(posedge clk);\n"
                                            "    cp: coverpoint a;\n"
                                            "    cq: coverpoint b { bins one = {1}; }\n"
                                            "    cx: cross ") +
                                    c.items + ";\n  endgroup\nendmodule\n",
                                SYSTEM_VERILOG);
        // Rows without a duplicate expect a count of zero, so the same check also guards against a
        // false report.
        EXPECT_EQ(Count(messages, "E VERI-2437 illegal duplicate member 'cp' appears in implicit structure type "
                                  "'CrossValType'"),
                  c.duplicates)
            << Join(messages);
        if (c.duplicates) continue;
        VeriModuleItem *cg = static_cast<VeriModuleItem *>(FirstItem(Unit("m"), "Covergroup"));
        ASSERT_NE(cg, nullptr) << Join(messages);
        // The cross is written last in the covergroup, after cp and cq, so it is taken from the
        // end of the item list.
        VeriModuleItem *cx = static_cast<VeriModuleItem *>(cg->GetItems()->At(cg->GetItems()->Size() - 1));
        ASSERT_TRUE(cx->IsCross());
        VeriIdDef *value = cx->LocalScope()->FindLocal("CrossValType");
        VeriIdDef *queue = cx->LocalScope()->FindLocal("CrossQueueType");
        ASSERT_NE(value, nullptr);
        ASSERT_NE(queue, nullptr);
        // The cross keeps the declarations of its two implicit types in a list of their own: the
        // value type first, the queue type second. Each identifier must point back to its
        // declaration in that order.
        const Array *decls = static_cast<VeriCoverageSpec *>(cx)->GetImplicitDecls();
        ASSERT_NE(decls, nullptr);
        ASSERT_EQ(decls->Size(), 2u);
        EXPECT_EQ(value->GetModuleItem(), decls->At(0));
        EXPECT_EQ(queue->GetModuleItem(), decls->At(1));
        const VeriDataType *type = value->GetDataType();
        ASSERT_NE(type, nullptr);
        ASSERT_EQ(type->GetClassId(), (unsigned)ID_VeriStructUnion);
        std::vector<std::string> members;
        const Array *fields = static_cast<const VeriStructUnion *>(type)->GetDecls();
        for (unsigned i = 0; fields && i < fields->Size(); i++) {
            const VeriModuleItem *field = static_cast<const VeriModuleItem *>(fields->At(i));
            const VeriIdDef *member = static_cast<const VeriIdDef *>(field->GetIds()->At(0));
            members.push_back(member->Name());
            // The member's type is written as a type operator and not as a copied data type, so a
            // member follows the type of the item it stands for.
            EXPECT_EQ(field->GetDataType()->GetClassId(), (unsigned)ID_VeriTypeOperator) << member->Name();
        }
        EXPECT_EQ(members, c.members);
        // CreateTypeInfo hands the object over to the caller, so it has to be deleted here before
        // the pointer is used again for the queue.
        VeriTypeInfo *info = value->CreateTypeInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->IsStruct());
        delete info;
        info = queue->CreateTypeInfo();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->IsQueue());
        // The element type is reached through the queue's info and is not deleted by itself. It
        // has to be examined before that info is freed.
        ASSERT_NE(info->GetElementType(), nullptr);
        EXPECT_TRUE(info->GetElementType()->IsStruct());
        delete info;

        std::vector<std::string> implicit;
        const Array *points = static_cast<VeriCovergroup *>(cg)->GetImplicitCoverpoints();
        for (unsigned i = 0; points && i < points->Size(); i++) {
            VeriModuleItem *point = static_cast<VeriModuleItem *>(points->At(i));
            ASSERT_TRUE(point->IsCoverpoint());
            const Array *exprs = point->GetPointList();
            ASSERT_TRUE(exprs && exprs->Size() == 1);
            // A made coverpoint holds one expression, the crossed variable, and is identified here
            // by that variable's name.
            implicit.push_back(static_cast<VeriExpression *>(exprs->At(0))->GetId()->Name());
            ASSERT_NE(point->LocalScope(), nullptr);
            // Although the covergroup holds the list of made coverpoints, their scopes hang under
            // the cross that caused them.
            EXPECT_EQ(point->LocalScope()->Upper(), cx->LocalScope());
            VeriIdDef *bins = point->LocalScope()->FindLocal("auto");
            ASSERT_NE(bins, nullptr);
            EXPECT_EQ(DumpTree(bins->GetDimensions()), "(Range)");
        }
        EXPECT_EQ(implicit, c.implicit);
        // The declared coverpoints: automatic bins only where none are declared.
        EXPECT_NE(static_cast<VeriModuleItem *>(cg->GetItems()->At(0))->LocalScope()->FindLocal("auto"), nullptr);
        // cq declares the bin "one", which is enough to suppress the automatic bins.
        EXPECT_EQ(static_cast<VeriModuleItem *>(cg->GetItems()->At(1))->LocalScope()->FindLocal("auto"), nullptr);
    }
}

// A sample function: its formals are declared in its own scope, which the covergroup
// searches after its own declarations.
TEST_F(ParseVerif, SampleFunctionFormalsAreVisibleInTheCovergroup)
{
    // The name v exists nowhere but among the formals of sample, so an analysis without errors
    // already shows that the coverpoint found it there.
    auto messages = Analyse("module m; covergroup cg with function sample(int v); coverpoint v; endgroup endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModuleItem *cg = static_cast<VeriModuleItem *>(FirstItem(Unit("m"), "Covergroup"));
    ASSERT_NE(cg, nullptr);
    VeriModuleItem *sample = cg->GetSampleFunction();
    ASSERT_NE(sample, nullptr);
    ASSERT_NE(sample->LocalScope(), nullptr);
    EXPECT_NE(sample->LocalScope()->FindLocal("v"), nullptr);
    // The scope of the function is attached as the base class scope of the covergroup, and this
    // link is what makes the formals reachable without declaring them a second time.
    EXPECT_EQ(cg->LocalScope()->GetBaseClassScope(), sample->LocalScope());
    ASSERT_NE(cg->GetItems(), nullptr);
    // The one item is the coverpoint. The sample function is reached through its own getter and is
    // not counted among the items.
    EXPECT_EQ(cg->GetItems()->Size(), 1u);
    ResetReader();
    auto other = Analyse("module m; covergroup cg with function other(int v); endgroup endmodule\n", SYSTEM_VERILOG);
    EXPECT_EQ(Count(other, "only predefined method samples can be overridden in a covergroup"), 1u) << Join(other);
}

// Value ranges of a parameter: bounds, open ends, kinds, infinity.
TEST_F(ParseVerif, AmsValueRangesKeepBoundsAndKinds)
{
    // The ranges of r cover an open lower bound with a closed upper one, a single excluded value
    // and an excluded interval open at both ends. Those of g put the infinity at the upper end.
    auto messages = Analyse("module m;\n"
                            "  parameter real r = 1.0 from (-inf:10] exclude 5 exclude (7:8);\n"
                            "  parameter real g = 2 from [0:inf);\n"
                            "endmodule\n",
                            VERILOG_AMS);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr) << Join(messages);
    struct Range {
        std::string low, high;
        unsigned low_open, high_open, kind;
    };
    // A parameter that is missing or of another class gives an empty list. The size assertions
    // after the calls catch that, since an ASSERT macro cannot be used inside a lambda that
    // returns a value.
    auto ranges_of = [&](const char *name) {
        std::vector<Range> ranges;
        VeriIdDef *id = m->LocalScope()->FindLocal(name);
        const Array *list = id && id->GetClassId() == ID_VeriParamId ? static_cast<VeriParamId *>(id)->GetValueRanges() : nullptr;
        for (unsigned i = 0; list && i < list->Size(); i++) {
            const VeriAmsRangeConstraint *c = static_cast<const VeriAmsRangeConstraint *>(list->At(i));
            ranges.push_back({DumpTree(c->GetLow()), DumpTree(c->GetHigh()), c->IsLowOpen(), c->IsHighOpen(),
                              c->GetRangeKind()});
        }
        return ranges;
    };
    std::vector<Range> r = ranges_of("r");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].low, "(AmsInf)");
    // The dump prints "(AmsInf)" without its sign, so the node itself is asked whether the
    // infinity is negative.
    EXPECT_TRUE(static_cast<const VeriAmsInf *>(
                    static_cast<const VeriAmsRangeConstraint *>(
                        static_cast<VeriParamId *>(m->LocalScope()->FindLocal("r"))->GetValueRanges()->At(0))
                        ->GetLow())
                    ->IsNegative());
    EXPECT_EQ(r[0].high, "(IntVal 10)");
    EXPECT_EQ(r[0].low_open, 1u);
    EXPECT_EQ(r[0].high_open, 0u);
    EXPECT_EQ(r[0].kind, (unsigned)VERI_FROM);
    EXPECT_EQ(r[1].low, "(IntVal 5)");
    // An excluded single value is stored as the lower bound, and the absent upper bound dumps as
    // an empty pair of parentheses.
    EXPECT_EQ(r[1].high, "()");
    EXPECT_EQ(r[1].kind, (unsigned)VERI_EXCLUDE);
    // Each flag is 0 or 1, so a sum of 2 means that both ends of (7:8) are open.
    EXPECT_EQ(r[2].low_open + r[2].high_open, 2u);
    EXPECT_EQ(r[2].kind, (unsigned)VERI_EXCLUDE);
    std::vector<Range> g = ranges_of("g");
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].high, "(AmsInf)");
    EXPECT_EQ(g[0].low_open, 0u);
    EXPECT_EQ(g[0].high_open, 1u);
}

// Disciplines, natures, branches, analog functions, paramsets, connect rules and modules.
TEST_F(ParseVerif, AmsUnitsAndItemsAreBuilt)
{
    // Vsub refers to electrical.potential before the discipline electrical is declared, and no
    // error is expected for it. The paramset fast in turn builds on the module res that precedes
    // it.
    auto messages = Analyse("nature Voltage; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
                            "nature Current; units = \"A\"; access = I; abstol = 1e-12; endnature\n"
                            "nature Vsub : electrical.potential; endnature\n"
                            "discipline electrical; potential Voltage; flow Current; potential.abstol = 1e-3;\n"
                            "domain continuous; enddiscipline\n"
                            "module res(inout electrical p, inout electrical n);\n"
                            "  parameter real r = 1.0;\n"
                            "  branch (p, n) b1, b2;\n"
                            "  analog function real twice; input x; real x; twice = 2 * x; endfunction\n"
                            "  analog V(b1) <+ r * I(b1);\n"
                            "endmodule\n"
                            "paramset fast res; parameter real rr = 3; .r = rr; endparamset\n"
                            "connectrules cr; connect a2d split; connect electrical, electrical resolveto exclude;\n"
                            "endconnectrules\n"
                            "connectmodule cm(a, b); input a; output b; endmodule\n",
                            VERILOG_AMS);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *res = Unit("res");
    ASSERT_NE(res, nullptr) << Join(messages);
    VeriTreeNode *branch = FirstItem(res, "AmsBranchDecl");
    ASSERT_NE(branch, nullptr);
    // The two terminals come first and both branch names follow in the same node, so one
    // declaration with two names stays one item.
    EXPECT_EQ(DumpTree(branch), "(AmsBranchDecl (IdRef p) (IdRef n) (AmsBranchId b1) (AmsBranchId b2))");
    VeriTreeNode *function = FirstItem(res, "FunctionDecl");
    ASSERT_NE(function, nullptr);
    EXPECT_NE(res->LocalScope()->FindLocal("twice"), nullptr);
    // The analog function is an ordinary FunctionDecl with a scope of its own. Its formal x is
    // looked up there, while the name twice belongs to the module.
    EXPECT_NE(static_cast<VeriModuleItem *>(function)->LocalScope()->FindLocal("x"), nullptr);
    EXPECT_NE(DumpTree(FirstItem(res, "AmsAnalogBlock")).find("(AmsBranchContribution (FunctionCall (IdRef V) (IdRef b1))"),
              std::string::npos);
    VeriModule *fast = Unit("fast");
    ASSERT_NE(fast, nullptr);
    // A paramset and a connect module are found by name like modules, so their class ids are
    // needed to tell them apart.
    EXPECT_EQ(fast->GetClassId(), (unsigned)ID_VeriAmsParamSet);
    EXPECT_NE(fast->LocalScope()->FindLocal("rr"), nullptr);
    ASSERT_NE(static_cast<VeriAmsParamSet *>(fast)->GetParamsetStatements(), nullptr);
    // The one statement is ".r = rr". The parameter declaration before it does not count as a
    // statement.
    EXPECT_EQ(static_cast<VeriAmsParamSet *>(fast)->GetParamsetStatements()->Size(), 1u);
    VeriModule *cm = Unit("cm");
    ASSERT_NE(cm, nullptr);
    EXPECT_EQ(cm->GetClassId(), (unsigned)ID_VeriAmsConnectModule);
    // Natures, disciplines and connect rules are not fetched as units here. They are searched for
    // in the dump of the compilation unit that holds them.
    VeriModule *root = CompilationUnit();
    ASSERT_NE(root, nullptr);
    std::string dump = DumpTree(root);
    // The fragments stop inside their nodes, so only the kind, the name and the start of the
    // contents are fixed, and later attributes can change without touching this test.
    for (const char *part : {"(AmsNature (AmsNatureId Voltage) (AmsNatureAttr (IdRef units)",
                             "(AmsNature (AmsNatureId Vsub) (SelectedName potential",
                             "(AmsDomainBinding", "(AmsConnectRule (AmsConnectRuleId cr) (AmsConnectInsertion"})
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
}

// The C function form: a warning for the first declaration, nothing for the same one
// again, syntax errors for a bad access mode and C type; C pointers and open arrays.
TEST_F(ParseVerif, CFunctionDeclarations)
{
    // The third declaration packs the argument forms together: a C pointer, an open array, an
    // array with bounds and an output without a name.
    auto messages = Analyse("extern \"C\" void f(int a);\n"
                            "extern \"C\" void f(int a);\n"
                            "extern \"A\" int g(pointer p, bit [] b, input bit array [3:0] arr, output reg);\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Count(messages, "W VERI-1726 illegal extern function declaration 'f'"), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "W VERI-1726 illegal extern function declaration 'g'"), 1u) << Join(messages);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *root = CompilationUnit();
    ASSERT_NE(root, nullptr);
    std::string dump = DumpTree(root);
    // The first and the last occurrence coincide, so the repeated declaration of f has not added a
    // second identifier to the tree.
    EXPECT_EQ(dump.find("FunctionId f"), dump.rfind("FunctionId f")) << dump;
    // A pointer argument is built as an int, and an argument written without a direction becomes
    // an input.
    EXPECT_NE(dump.find("(AnsiPortDecl input (DataType int) (Variable p))"), std::string::npos) << dump;
    // The open dimension belongs to the type and is marked with a dollar. In the array form
    // checked next, the bounds [3:0] go to the variable arr and the type stays a plain bit.
    EXPECT_NE(dump.find("(AnsiPortDecl input (DataType bit (Range (Dollar))) (Variable b))"), std::string::npos) << dump;
    EXPECT_NE(dump.find("(AnsiPortDecl input (DataType bit) (Variable arr (Range (IntVal 3) (IntVal 0))))"),
              std::string::npos)
        << dump;
    // The argument has no name, so the node ends after its data type and holds no Variable.
    EXPECT_NE(dump.find("(AnsiPortDecl output (DataType reg))"), std::string::npos) << dump;

    ResetReader();
    // Three broken declarations stand in one source, and each must give its own error, so the
    // parser has to recover at the next declaration after each of the first two. The last one uses
    // "arrays" to show that only the exact word "array" is taken.
    auto bad = Analyse("extern \"Z\" int g(int a);\nextern handle h();\nextern void k(input bit arrays [1:0] x);\n",
                       SYSTEM_VERILOG);
    for (const char *text : {"syntax error near 'Z'", "syntax error near 'handle'", "syntax error near 'arrays'"})
        EXPECT_EQ(Count(bad, text), 1u) << text << "\n" << Join(bad);
}

// Damaged copies of one fixture per construct (cut short, a token deleted or doubled) are
// analysed to their end; the sanitizers watch for leaks and bad accesses.
TEST_F(ParseVerif, DamagedSourcesAnalyseToTheirEnd)
{
    struct Fixture {
        std::string text;
        unsigned mode;
    };
    const std::string data = std::string(HDLX2_TEST_DATA_DIR) + "/print/";
    // Three fixtures come from the data directory of the print tests and one is written inline,
    // which adds streaming, randcase, C functions, transition bins and a cross with matches to the
    // forms to be damaged.
    const Fixture fixtures[] = {
        {ReadFile(data + "randseq.sv"), SYSTEM_VERILOG},
        {ReadFile(data + "coverage.sv"), SYSTEM_VERILOG},
        {ReadFile(data + "ams.vams"), VERILOG_AMS},
        {"module s(input [7:0] a, output [7:0] y, z);\n  assign y = {<< byte {a}};\n  assign z = {>> 4 {a, a}};\n"
         "  int x; initial randcase 1: x = 1; 2: x = {<< {a}}; endcase\nendmodule\n"
         "paramset ps s; parameter real q = 1 from (-inf:3] exclude 2; .x = q; endparamset\n"
         "extern \"C\" int f(input bit [3:0] a, bit array [1:0] b);\nextern \"C\" int f(input bit [3:0] a);\n"
         "module c(input clk, input [3:0] a); covergroup g @(posedge clk) with function sample(int v);\n"
         "  option.weight = 1; x: coverpoint a iff (clk) { bins t = (1 => 2 [* 2] => 3), (4 => 5);\n"
         "  wildcard bins w = {4'b1??1}; ignore_bins d = default; }\n"
         "  y: cross x, a { bins s = binsof(x) intersect {1} matches 2; option.weight = 2; } endgroup endmodule\n",
         VERILOG_AMS},
    };
    // The fixed seed makes the sequence of damaged copies the same in each run, so a failure can
    // be repeated as long as the fixtures stay unchanged.
    std::mt19937 random(20261218u);
    unsigned analysed = 0;
    for (const Fixture &fixture : fixtures) {
        // An empty text, for example from a file that could not be read, would lead to a division
        // by zero in the remainders taken below.
        ASSERT_FALSE(fixture.text.empty());
        // Tokens: runs of word characters, or single other characters.
        std::vector<std::string> tokens;
        // White space is kept as tokens too, so joining all tokens gives back the fixture exactly.
        // Operators are split into characters: "a <= 1" becomes "a", " ", "<", "=", " ", "1", and
        // a deletion can leave half an operator behind.
        for (size_t i = 0; i < fixture.text.size();) {
            size_t j = i + 1;
            // The cast to unsigned char is needed because isalnum is undefined for negative
            // values, which a plain char outside ASCII may have.
            if (isalnum((unsigned char)fixture.text[i]) || fixture.text[i] == '_')
                while (j < fixture.text.size() && (isalnum((unsigned char)fixture.text[j]) || fixture.text[j] == '_')) j++;
            tokens.push_back(fixture.text.substr(i, j - i));
            i = j;
        }
        for (unsigned round = 0; round < 40; round++) {
            // The length lies between 0 and one less than the full size, so the copy is really cut
            // short and may even be empty.
            std::vector<std::string> variants = {fixture.text.substr(0, random() % fixture.text.size())};
            for (unsigned change = 0; change < 2; change++) {
                size_t at = random() % tokens.size();
                std::string damaged;
                for (size_t i = 0; i < tokens.size(); i++) {
                    // The first pass drops the chosen token and the second writes it twice. With
                    // the tokens a, b, c and position 1, the results are "ac" and "abbc". The
                    // position is drawn anew for each pass.
                    if (i != at) damaged += tokens[i];
                    else if (change) damaged += tokens[i] + tokens[i];
                }
                variants.push_back(damaged);
            }
            for (const std::string &variant : variants) {
                ResetReader();
                // The returned messages are ignored on purpose, since any report is acceptable for
                // damaged text. What counts is that the call returns.
                Analyse(variant, fixture.mode);
                // Registering the top units also walks through whatever survived the damage, which
                // is a further chance for a dangling node to show.
                veri_file::RegisterTopUnits();
                analysed++;
            }
        }
    }
    // Four fixtures with 40 rounds of three variants each make 480 analyses. A change to the
    // number of fixtures, rounds or variants has to be repeated here.
    EXPECT_EQ(analysed, 4u * 40 * 3);
}

// A coverpoint or cross header that the recovery reads again opens its body's scope once:
// the scope the first reading left is dropped, so the items after the damage are declared in
// the covergroup (the syntax error made a warning keeps the unit), and the covergroup's end
// frees no scope their labels live in.
TEST_F(ParseVerif, ReReadCoverageHeadersLeaveNoScopeOpen)
{
    // In both sources the brace of the first cross is not closed before the coverpoints follow.
    // The second source adds a bins declaration without a value, so the damage starts inside the
    // body and not right after its opening.
    const char *const sources[] = {
        "module m; logic clk; logic [1:0] a, b;\ncovergroup cg @(posedge clk);\n  x: cross a, b {\n"
        "  pa: coverpoint a;\n  pb: coverpoint b;\n  y: cross pa, pb;\nendgroup\nendmodule\n",
        "module m; logic clk; logic [1:0] a, b;\ncovergroup cg @(posedge clk);\n  x: cross a, b { bins s = ;\n"
        "  pa: coverpoint a;\n  pb: coverpoint b;\n  y: cross pa, pb;\nendgroup\nendmodule\n",
    };
    for (const char *source : sources) {
        SCOPED_TRACE(source);
        ResetReader();
        // The damaged cross keeps too few points, and the later cross names a coverpoint
        // the damage swallowed: those errors made warnings too.
        MessagePrinter::SetTypeOfId("VERI-1137", MESSAGE_WARNING);
        // The severities are set on MessagePrinter itself and not on one analysis, so they are
        // cleared directly after the call, before any assertion can leave the test early.
        MessagePrinter::SetTypeOfId("VERI-2417", MESSAGE_WARNING);
        MessagePrinter::SetTypeOfId("VERI-1128", MESSAGE_WARNING);
        std::vector<std::string> m = Analyse(source, SYSTEM_VERILOG);
        MessagePrinter::ClearTypeOfId("VERI-1137");
        MessagePrinter::ClearTypeOfId("VERI-2417");
        MessagePrinter::ClearTypeOfId("VERI-1128");
        // At least one error is required, not an exact number, as the recovery may report the same
        // damage more than once.
        EXPECT_GE(Count(m, "syntax error"), 1u) << Join(m);
        VeriModule *unit = Unit("m");
        ASSERT_NE(unit, nullptr) << Join(m);
        VeriIdDef *cg = unit->LocalScope()->FindLocal("cg");
        ASSERT_NE(cg, nullptr);
        ASSERT_NE(cg->LocalScope(), nullptr);
        // The labels after the damage are looked up in the covergroup's own scope. If the scope of
        // the damaged cross were still open, they would have been declared there instead. The
        // label pa is left out because the damage swallows it.
        for (const char *label : {"pb", "y"}) EXPECT_NE(cg->LocalScope()->FindLocal(label), nullptr) << label;
    }
}

// The printed trees read back: the print of each fixture analyses without error and is a
// fixed point (the AMS fixture with disciplines on its ports among them).
TEST_F(ParseVerif, PrintedConstructsReadBack)
{
    const std::string data = std::string(HDLX2_TEST_DATA_DIR) + "/print/";
    struct Case {
        std::string source;
        unsigned mode;
        const char *file;
    };
    // The file name serves as the trace label and, with a prefix for the pass, as the name handed
    // to the print helper.
    const Case cases[] = {
        {ReadFile(data + "ams.vams"), VERILOG_AMS, "ams.vams"},
        {ReadFile(data + "randseq.sv"), SYSTEM_VERILOG, "randseq.sv"},
        {"extern \"C\" void f(int a);\nextern \"A\" int g(pointer p, bit [] b, input bit array [3:0] arr);\n"
         "module s(input [7:0] a, output [7:0] y);\n  assign y = {<< byte {a}};\n"
         "  int x; initial randcase 1: x = 1; 2: x = 2; endcase\nendmodule\n"
         "module c(input clk, input [3:0] a);\n  covergroup g with function sample(int v);\n"
         "    option.per_instance = 1;\n    x: coverpoint v iff (clk) { option.weight = 2; bins d = default; }\n"
         "  endgroup\nendmodule\n",
         SYSTEM_VERILOG, "verif.sv"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ResetReader();
        // The first pass turns the fixture into printed text, and the second analyses and prints
        // that text again.
        print_test::Printed p1 = print_test::AnalyzeAndPrint(c.source, c.mode, std::string("p0_") + c.file);
        ASSERT_TRUE(p1.ok) << p1.errors;
        ResetReader();
        print_test::Printed p2 = print_test::AnalyzeAndPrint(p1.text, c.mode, std::string("p1_") + c.file);
        EXPECT_TRUE(p2.ok) << p2.errors << "\n" << p1.text;
        // The two prints are compared with each other and not with the source, because the printer
        // may lay out the text differently from the fixture. From the first print on, nothing may
        // change any more.
        EXPECT_EQ(p2.text, p1.text);
    }
}
