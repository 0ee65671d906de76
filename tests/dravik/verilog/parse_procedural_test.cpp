// User-defined primitives and procedural statements as the parser builds them from analysed
// source: primitive units with their port declarations, initial statement and table rows,
// and the statement nodes of the forms built from several pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "parse_fixture.h"

namespace {

// Runs short Verilog and SystemVerilog texts through the parser and compares the resulting trees
// and messages with what each construct should give. Tests that check structure call Analyse with
// a text and a language mode, look at the messages first, then fetch the unit by name and walk
// from its items or its scope down to single nodes. Rows and BlockStatements flatten the parser's
// untyped arrays into vectors for those walks. Tests that analyse several texts call ResetReader
// between them, and the ones fed damaged input check little more than that analysis returns.
class ParseProcedural : public ParseFixture {
protected:
    ParseProcedural() : ParseFixture("proc") {}
};

// Copies the row texts into std::string so that a comparison with the expected list goes by
// content, not by pointer. A null table or one without entries gives an empty vector, so the
// comparison fails instead of dereferencing null. The cast is unchecked: the caller must pass a
// node that really is a table.
std::vector<std::string> Rows(const VeriModuleItem *table)
{
    std::vector<std::string> rows;
    const Array *entries = table ? static_cast<const VeriTable *>(table)->GetTableEntries() : nullptr;
    for (unsigned i = 0; entries && i < entries->Size(); i++) rows.push_back(static_cast<const char *>(entries->At(i)));
    return rows;
}

}  // namespace

// Covers both kinds of primitive: mux has rows with one colon (inputs : output) and is
// combinational, dff has rows with two colons (inputs : current state : next state) and is
// sequential.
TEST_F(ParseProcedural, PrimitivesHoldTheirDeclarationsAndTable)
{
    auto messages = Analyse("primitive mux(out, sel, a, b);\n"
                            "  output out;\n"
                            "  input sel, a, b;\n"
                            "  table\n"
                            "    0 0 ? : 0;\n"
                            "    0 1 ? : 1;\n"
                            "    1 ? 0 : 0;\n"
                            "    1 ? 1 : 1;\n"
                            "  endtable\n"
                            "endprimitive\n"
                            "primitive dff(q, clk, d);\n"
                            "  output q; reg q;\n"
                            "  input clk, d;\n"
                            "  initial q = 1'b0;\n"
                            "  table\n"
                            "    (01) 0 : ? : 0;\n"
                            "    (01) 1 : ? : 1;\n"
                            "    (1?) ? : ? : -;\n"
                            "    ? * : ? : -;\n"
                            "  endtable\n"
                            "endprimitive\n",
                            VERILOG_2K);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);

    // The unit is looked up before its parts are touched. An ASSERT leaves the test on failure,
    // which is what keeps the dereferences after it from running on a null pointer.
    VeriModule *mux = Unit("mux");
    ASSERT_NE(mux, nullptr) << Join(messages);
    EXPECT_TRUE(mux->IsPrimitive());
    ASSERT_NE(mux->GetItems(), nullptr);
    // One item per declaration, not per identifier: the output declaration, the input declaration
    // and the table. The three names in "input sel, a, b" share the second item.
    ASSERT_EQ(mux->GetItems()->Size(), 3u);
    VeriModuleItem *table = mux->GetUdpTable();
    ASSERT_NE(table, nullptr);
    // GetUdpTable must return the very node that stands last in the item list, not a separate
    // copy, so this compares pointers.
    EXPECT_EQ(table, mux->GetItems()->GetLast());
    EXPECT_TRUE(static_cast<VeriTable *>(table)->IsCombinational());
    // A stored row drops the blanks and the semicolon but keeps the colons, so "0 0 ? : 0;"
    // becomes "00?:0".
    EXPECT_EQ(Rows(table), (std::vector<std::string>{"00?:0", "01?:1", "1?0:0", "1?1:1"}));
    auto *inputs = static_cast<VeriModuleItem *>(mux->GetItems()->At(1));
    EXPECT_EQ(inputs->GetDeclType(), (unsigned)VERI_INPUT);
    ASSERT_NE(inputs->GetIds(), nullptr);
    EXPECT_EQ(inputs->GetIds()->Size(), 3u);
    ASSERT_NE(mux->LocalScope(), nullptr);
    EXPECT_NE(mux->LocalScope()->FindLocal("sel"), nullptr);

    VeriModule *dff = Unit("dff");
    ASSERT_NE(dff, nullptr) << Join(messages);
    // Output, reg, input, initial and the table.
    ASSERT_EQ(dff->GetItems()->Size(), 5u);
    // Items keep their source order, so the fixed indexes work: 0 is the output, 1 the reg, 2 the
    // input, 3 the initial and 4 the table. Adding a declaration to the source shifts them.
    auto *reg = static_cast<VeriModuleItem *>(dff->GetItems()->At(1));
    ASSERT_NE(reg->GetIds(), nullptr);
    ASSERT_EQ(reg->GetIds()->Size(), 1u);
    // The reg declaration names the output's identifier.
    auto *output = static_cast<VeriModuleItem *>(dff->GetItems()->At(0));
    // Pointer equality again: "reg q" after "output q" must reuse the existing identifier. A
    // second identifier with the same name would fail here even though the names match.
    EXPECT_EQ(reg->GetIds()->At(0), output->GetIds()->At(0));
    auto *initial = static_cast<VeriModuleItem *>(dff->GetItems()->At(3));
    EXPECT_EQ(initial->GetClassId(), (unsigned)ID_VeriInitialConstruct);
    // An edge in parentheses is packed into one letter, counting from A: (01) gives 5 * 0 + 1 = 1,
    // hence B, and (1?) gives 5 * 1 + 3 = 8, hence I. Plain symbols such as "?" and "*" stay as
    // written, which is why "? * : ? : -" is stored as "?*:?:-".
    VeriModuleItem *dff_table = dff->GetUdpTable();
    EXPECT_FALSE(static_cast<VeriTable *>(dff_table)->IsCombinational());
    // (01) is 'B' (A + 5 * from + to over 0, 1, x, ?, b), (1?) is 'I'.
    EXPECT_EQ(Rows(dff_table), (std::vector<std::string>{"B0:?:0", "B1:?:1", "I?:?:-", "?*:?:-"}));
}

// Each case places one table row in a small primitive. The error count is checked as well as the
// text, so a refused row must not set off follow-up errors.
TEST_F(ParseProcedural, PrimitiveTableMessages)
{
    struct Case {
        const char *rows;
        const char *message;
        unsigned errors;
    };
    // The same symbol is judged by its column and by the kind of table: "-" is refused as an
    // input, as a current state and as a combinational output, yet accepted as the next state of a
    // sequential row. A row may hold one edge only, so a second one, written "(10)" or "f", is a
    // syntax error.
    const Case cases[] = {
        {"0 1 : -;", "illegal output symbol '-' for combinational UDP", 1},
        {"- 1 : 0;", "illegal input symbol '-' for UDP", 1},
        {"0 1 : ? : ?;", "illegal next state symbol '?' for sequential UDP", 1},
        {"0 1 : - : 0;", "illegal current state symbol '-' for sequential UDP", 1},
        {"(01) (10) : ? : 0;", "syntax error near '(10)'", 1},
        {"r f : ? : 0;", "syntax error near 'f'", 1},
        {"0 1 : ? : -;", "", 0},
    };
    for (const Case &c : cases) {
        ResetReader();
        // A sequential table needs its output declared reg.
        const std::string rows = c.rows;
        // The first and last colon coincide when a row has just one, which means combinational. In
        // "0 1 : ? : -;" they stand at 4 and 8, so the output is declared reg. Without this, a
        // sequential case could report the missing reg rather than the message under test.
        const std::string output = rows.find(':') != rows.rfind(':') ? "output reg q;" : "output q;";
        auto messages = Analyse("primitive p(q, a, b); " + output + " input a, b;\ntable " + c.rows +
                                    " endtable\nendprimitive\n",
                                VERILOG_2K);
        // An empty message marks the row that must be accepted; for it only the error count of 0
        // is checked.
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << c.rows << "\n" << Join(messages);
        }
        EXPECT_EQ(Errors(messages), c.errors) << c.rows << "\n" << Join(messages);
    }
    ResetReader();
    // A primitive without a table cannot be written as a row in the list above, so it gets a
    // source of its own.
    auto messages = Analyse("primitive p(q, a); output q; input a; endprimitive\n", VERILOG_2K);
    EXPECT_EQ(Count(messages, "UDP primitive 'p' does not have a table"), 1u) << Join(messages);
}

// The texts break at different depths: a row without its semicolon, input ending inside the table,
// a declaration without its semicolon, a missing initial value and an unclosed port list.
TEST_F(ParseProcedural, DamagedPrimitivesRecover)
{
    const char *texts[] = {
        "primitive p(q, a); output q; input a; table 0 : 1 endtable endprimitive\nmodule n; endmodule\n",
        "primitive p(q, a); output q; input a; table 0 : 1;",
        "primitive p(q, a); output q input a; table 0 : 1; endtable endprimitive\n",
        "primitive p(q, a); output reg q = ; input a; endprimitive\n",
        "primitive p(q, a; endprimitive\n",
    };
    for (const char *text : texts) {
        ResetReader();
        auto messages = Analyse(text, VERILOG_2K);
        // Only a lower bound is checked, because the number of follow-up errors after a syntax
        // error is left open here.
        EXPECT_GE(Errors(messages), 1u) << text;
    }
}

namespace {

// The statements of the first initial or always construct's sequential block.
std::vector<VeriStatement *> BlockStatements(VeriModule *module, unsigned index)
{
    std::vector<VeriStatement *> stmts;
    Array *items = module ? module->GetItems() : nullptr;
    // Counts the always and initial constructs met so far, so index is zero-based over those
    // constructs and not over the unit's items.
    unsigned seen = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        auto *item = static_cast<VeriModuleItem *>(items->At(i));
        // The order of the tests matters: seen is incremented only once the item is known to be an
        // always or initial construct. With index 0 the first such construct compares 0 with 0 and
        // is taken; later ones compare 1, 2 and so on and are skipped. An index past the last one
        // yields an empty vector.
        if (!item || !item->IsAlwaysOrInitial() || seen++ != index) continue;
        VeriStatement *body = item->GetStatement();
        while (body && body->IsEventControlStatement()) body = body->GetStatement();
        // By now any event controls have been peeled off, so "always @(...) begin ... end" gives
        // the statements of its block just as an initial block does. A body without a statement
        // list adds nothing.
        Array *list = body ? body->GetStatements() : nullptr;
        for (unsigned j = 0; list && j < list->Size(); j++) stmts.push_back(static_cast<VeriStatement *>(list->At(j)));
    }
    return stmts;
}

}  // namespace

// The initial block holds nine statements, and the checks below address them by position, so a
// statement inserted into the source means renumbering the checks that follow it.
TEST_F(ParseProcedural, StatementFormsBuildTheirNodes)
{
    auto messages = Analyse("module m(input clk, rst, x);\n"
                            "  event e;\n"
                            "  integer s;\n"
                            "  function int f(int a); return a; endfunction\n"
                            "  initial begin\n"
                            "    void'(f(1));\n"
                            "    for (int i = 0, j = 1; i < 4; i++) s = i + j;\n"
                            "    wait fork;\n"
                            "    wait_order (e, e) else $display(\"out of order\");\n"
                            "    ->> e;\n"
                            "    ->> #1 e;\n"
                            "    assert (x) else $error(\"bad\");\n"
                            "    assume #0 (x);\n"
                            "    cover (x);\n"
                            "  end\n"
                            "  always @(posedge clk or negedge rst) begin s = 0; end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr) << Join(messages);
    auto stmts = BlockStatements(m, 0);
    ASSERT_EQ(stmts.size(), 9u) << Join(messages);

    // A call cast to void becomes an ordinary task enable; only the void qualifier tells it from a
    // plain call.
    EXPECT_EQ(stmts[0]->GetClassId(), (unsigned)ID_VeriTaskEnable);
    EXPECT_TRUE(stmts[0]->GetQualifier(VERI_VOID));

    ASSERT_EQ(stmts[1]->GetClassId(), (unsigned)ID_VeriFor);
    Array *initials = static_cast<VeriFor *>(stmts[1])->GetInitials();
    ASSERT_NE(initials, nullptr);
    // "int i = 0, j = 1" is a single declaration with two identifiers, so the list of initials has
    // size 1 and the declaration's identifier list has size 2.
    ASSERT_EQ(initials->Size(), 1u);
    auto *decl = static_cast<VeriModuleItem *>(initials->At(0));
    ASSERT_NE(decl->GetIds(), nullptr);
    EXPECT_EQ(decl->GetIds()->Size(), 2u);
    EXPECT_TRUE(static_cast<VeriIdDef *>(decl->GetIds()->At(1))->IsAutomatic());

    // "wait fork" has no node class of its own to test for: it shares the one used for wait.
    EXPECT_EQ(stmts[2]->GetClassId(), (unsigned)ID_VeriWait);
    ASSERT_EQ(stmts[3]->GetClassId(), (unsigned)ID_VeriWaitOrder);
    EXPECT_EQ(static_cast<VeriWaitOrder *>(stmts[3])->GetEvents()->Size(), 2u);
    // With only an else branch written, the then side must stay null and not be filled with an
    // empty statement.
    EXPECT_EQ(stmts[3]->GetThenStatement(), nullptr);
    EXPECT_NE(stmts[3]->GetElseStatement(), nullptr);
    EXPECT_EQ(stmts[4]->GetClassId(), (unsigned)ID_VeriEventTrigger);
    EXPECT_EQ(stmts[5]->GetClassId(), (unsigned)ID_VeriEventTrigger);

    // Statements 6 to 8 are the assert, the assume and the cover. All three are expected to be one
    // node class and immediate, including the "#0" form, which is also reported as deferred below.
    for (unsigned k = 6; k < 9; k++) {
        ASSERT_EQ(stmts[k]->GetClassId(), (unsigned)ID_VeriAssertion) << k;
        EXPECT_TRUE(static_cast<VeriAssertion *>(stmts[k])->IsImmediate()) << k;
    }
    EXPECT_EQ(stmts[6]->GetThenStatement(), nullptr);
    EXPECT_NE(stmts[6]->GetElseStatement(), nullptr);
    EXPECT_TRUE(stmts[7]->IsDeferredAssertion());
    // A cover without action statement has none.
    EXPECT_EQ(stmts[8]->GetThenStatement(), nullptr);

    // Every event of an event list is an event expression.
    Array *items = m->GetItems();
    VeriModuleItem *always = nullptr;
    for (unsigned i = 0; i < items->Size(); i++)
        if (static_cast<VeriModuleItem *>(items->At(i))->IsAlwaysConstruct()) always = static_cast<VeriModuleItem *>(items->At(i));
    ASSERT_NE(always, nullptr);
    // The always construct's statement is the event control itself, and its event list hangs
    // there, not on the block inside it.
    Array *events = always->GetStatement()->GetAt();
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->Size(), 2u);
    for (unsigned i = 0; i < 2; i++)
        EXPECT_EQ(static_cast<VeriExpression *>(events->At(i))->GetClassId(), (unsigned)ID_VeriEventExpression);
}

// The counterpart of the accepted forms above: "assume #0" parses there while "assert #1" is
// refused here, and a loop variable needs its initial value. Other errors are not counted.
TEST_F(ParseProcedural, StatementMessages)
{
    struct Case {
        const char *stmt;
        const char *message;
    };
    const Case cases[] = {
        {"assert #1 (x);", "syntax error near '#'"},
        {"for (int i; i < 2; i++) ;", "illegal loop variable declaration without initialization"},
    };
    for (const Case &c : cases) {
        ResetReader();
        auto messages =
            Analyse(std::string("module m(input x); initial begin ") + c.stmt + " end endmodule\n", SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, c.message), 1u) << c.stmt << "\n" << Join(messages);
    }
}

// Four ways to write parameter values: by position, by name, with a skipped position, and by name
// with empty parentheses.
TEST_F(ParseProcedural, InstantiationsKeepTheirParameterValues)
{
    auto messages = Analyse("module sub #(parameter A = 1, parameter B = 2) ();\nendmodule\n"
                            "module top;\n"
                            "  sub #(8) u1();\n"
                            "  sub #(.B(4)) u2();\n"
                            "  sub #(, 3) u3();\n"
                            "  sub #(.A()) u4();\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *top = Unit("top");
    ASSERT_NE(top, nullptr) << Join(messages);
    std::vector<Array *> params;
    for (unsigned i = 0; i < top->GetItems()->Size(); i++) {
        auto *item = static_cast<VeriModuleItem *>(top->GetItems()->At(i));
        // Null lists are collected too, so the size check counts instantiations and the loop after
        // it catches one that lost its values. The order is that of the source, so params[0]
        // belongs to u1 and params[3] to u4.
        if (item->GetClassId() == ID_VeriModuleInstantiation)
            params.push_back(static_cast<VeriModuleInstantiation *>(item)->GetParamValues());
    }
    ASSERT_EQ(params.size(), 4u);
    for (Array *list : params) ASSERT_NE(list, nullptr);
    ASSERT_EQ(params[0]->Size(), 1u);
    EXPECT_EQ(static_cast<VeriExpression *>(params[0]->At(0))->GetClassId(), (unsigned)ID_VeriIntVal);
    ASSERT_EQ(params[1]->Size(), 1u);
    EXPECT_EQ(static_cast<VeriExpression *>(params[1]->At(0))->GetClassId(), (unsigned)ID_VeriPortConnect);
    // An empty position is an open value.
    ASSERT_EQ(params[2]->Size(), 2u);
    EXPECT_EQ(static_cast<VeriExpression *>(params[2]->At(0))->GetClassId(), (unsigned)ID_VeriPortOpen);
    ASSERT_EQ(params[3]->Size(), 1u);
    // ".A()" still names its parameter, so it stays a named connection; the open node is used only
    // for a position left blank, as in "#(, 3)".
    EXPECT_EQ(static_cast<VeriExpression *>(params[3]->At(0))->GetClassId(), (unsigned)ID_VeriPortConnect);
}

// The three branches declare the same wire w, which would clash if they shared a scope. Analysis
// without errors is therefore already part of the check.
TEST_F(ParseProcedural, CaseGenerateBranchesHaveScopesOfTheirOwn)
{
    auto messages = Analyse("module m #(parameter P = 0) ();\n"
                            "  case (P)\n"
                            "    0: wire w;\n"
                            "    1: wire w;\n"
                            "    default: wire w;\n"
                            "  endcase\n"
                            "endmodule\n",
                            VERILOG_2K);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr) << Join(messages);
    // The name must not leak into the module either: a lookup in the module's own scope finds
    // nothing, while each branch finds its w below.
    EXPECT_EQ(m->LocalScope()->FindLocal("w"), nullptr);
    VeriModuleItem *gen = nullptr;
    for (unsigned i = 0; i < m->GetItems()->Size(); i++) {
        auto *item = static_cast<VeriModuleItem *>(m->GetItems()->At(i));
        if (item->GetClassId() == ID_VeriGenerateCase) gen = item;
    }
    ASSERT_NE(gen, nullptr);
    Array *items = static_cast<VeriGenerateCase *>(gen)->GetCaseItems();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Size(), 3u);
    for (unsigned i = 0; i < 3; i++) {
        auto *branch = static_cast<VeriTreeNode *>(items->At(i));
        ASSERT_NE(branch->LocalScope(), nullptr) << i;
        EXPECT_NE(branch->LocalScope()->FindLocal("w"), nullptr) << i;
    }
}

// Sources of every construct built here, cut short and with one character deleted at
// fixed positions: each damaged text must analyse without a crash, a leak or a use of a
// freed scope (the sanitizers watch).
TEST_F(ParseProcedural, DamagedSourcesOfTheseConstructsRecover)
{
    const std::string fixtures[] = {
        "module m(input clk, input [3:0] d, output reg [3:0] q);\n"
        "  function automatic [3:0] inc(input [3:0] a, b, ref int c); return a + b; endfunction\n"
        "  task t(output o); o = 1; endtask\n"
        "  import \"DPI-C\" cf = function int f(input int a);\n"
        "  export \"DPI-C\" function g; function int g(); return 1; endfunction\n"
        "  always @(posedge clk or negedge d[0]) begin : blk\n"
        "    for (int i = 0, j = 1; i < 4; i++) q <= inc(d, 4'd1, j);\n"
        "    assert (d) else $error(\"bad\");\n"
        "    wait_order (e1, e2) else ;\n"
        "  end\n"
        "endmodule\n",
        "primitive p(q, c, d); output reg q = 0; input c, d; initial q = 1'b0;\n"
        "  table (01) 0 : ? : 0; (01) 1 : ? : 1; * ? : ? : -; endtable\n"
        "endprimitive\n",
        "checker ck(input logic a, local input int n = 1, k); logic r; rand bit s; endchecker\n"
        "module g #(parameter P = 0) (); case (P) 0: wire w; default: wire w; endcase\n"
        "  property pr(x, y); x; endproperty sub #(8, .B(2)) u(); endmodule\n",
    };
    for (const std::string &text : fixtures) {
        // Every seventh position is tried, starting at 1 so that a cut text is never empty.
        // Stopping below size() also keeps cut + 1 a valid start for substr, at most the end of
        // the string.
        for (size_t cut = 1; cut < text.size(); cut += 7) {
            for (unsigned form = 0; form < 2; form++) {
                // Form 0 keeps the first cut characters, form 1 drops the single character at cut.
                // With cut 1, "module m" becomes "m" and then "mdule m".
                std::string damaged = form ? text.substr(0, cut) + text.substr(cut + 1) : text.substr(0, cut);
                ResetReader();
                // The messages are ignored on purpose: dropping a blank, for instance, can leave a
                // legal text, so no error count would hold for all variants. The module appended
                // afterwards gives the parser further input after the damage.
                Analyse(damaged + "\nmodule after_it; endmodule\n", SYSTEM_VERILOG);
            }
        }
    }
}

// Here the label stands before "begin", as on a statement, instead of after it with a colon. It
// must still name the generate construct.
TEST_F(ParseProcedural, StatementLabelNamesAGenerateBlock)
{
    auto messages = Analyse("module m;\n"
                            "  for (genvar i = 0; i < 2; i++) lbl: begin wire w; end\n"
                            "  if (1) blk: begin wire v; end\n"
                            "endmodule\n",
                            SYSTEM_VERILOG);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr) << Join(messages);
    // The loop's label names the loop (its body block is dissolved into it) from the
    // module's scope; the branch's label names its block from the branch's scope.
    VeriIdDef *lbl = m->LocalScope()->FindLocal("lbl");
    ASSERT_NE(lbl, nullptr);
    ASSERT_NE(lbl->GetModuleItem(), nullptr);
    EXPECT_EQ(lbl->GetModuleItem()->GetClassId(), (unsigned)ID_VeriGenerateFor);
    // Checks the link in both directions: the label leads to the loop, and the loop's own
    // identifier is that label.
    EXPECT_EQ(lbl->GetModuleItem()->GetId(), lbl);
    ASSERT_NE(lbl->GetModuleItem()->LocalScope(), nullptr);
    EXPECT_NE(lbl->GetModuleItem()->LocalScope()->FindLocal("w"), nullptr);
    ASSERT_NE(m->GetItems(), nullptr);
    ASSERT_EQ(m->GetItems()->Size(), 2u);
    auto *cond = static_cast<VeriGenerateConditional *>(m->GetItems()->At(1));
    ASSERT_EQ(cond->GetClassId(), (unsigned)ID_VeriGenerateConditional);
    ASSERT_NE(cond->GetThenScope(), nullptr);
    // Unlike the loop, the conditional keeps its block as a node: the label is found in the then
    // scope, leads to a generate block, and v is found in that block's own scope.
    VeriIdDef *blk = cond->GetThenScope()->FindLocal("blk");
    ASSERT_NE(blk, nullptr);
    ASSERT_NE(blk->GetModuleItem(), nullptr);
    EXPECT_EQ(blk->GetModuleItem()->GetClassId(), (unsigned)ID_VeriGenerateBlock);
    ASSERT_NE(blk->GetModuleItem()->LocalScope(), nullptr);
    EXPECT_NE(blk->GetModuleItem()->LocalScope()->FindLocal("v"), nullptr);

    ResetReader();
    // Either place for the label is accepted alone; both together must give exactly one message.
    messages = Analyse("module m;\n  if (1) a: begin : b wire v; end\nendmodule\n", SYSTEM_VERILOG);
    EXPECT_EQ(Count(messages, "generate block cannot have a label both before and after the begin keyword"), 1u)
        << Join(messages);
}
