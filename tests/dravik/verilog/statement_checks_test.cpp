// Process, statement, timing and call checks as analysis reports them, and what clock
// inference leaves on the tree: the assertion's own copy of the inferred clock, the index
// of the event it came from, and analysis statics that never outlive their unit.
#include <gtest/gtest.h>

#include <string>

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "parse_fixture.h"

namespace {

// Adds to ParseFixture the two lookups the tree tests share: one reaches a statement by unit name
// and item position, the other turns a node into text that can be compared. Both are static and
// keep no state, so they read whatever tree the last Analyse call left behind; a test must call
// Analyse first.
class StatementChecks : public ParseFixture {
protected:
    StatementChecks() : ParseFixture("stmt_checks") {}

    // The statement of the index-th item of the unit (an always or initial construct).
    static VeriStatement *Body(const char *unit, unsigned index)
    {
        // A missing unit, a unit without an item list and an index past the end all end in a null
        // result, so a caller's ASSERT_TRUE reports the failure and nothing is dereferenced.
        VeriModule *module = Unit(unit);
        Array *items = module ? module->GetItems() : nullptr;
        // Positions start at 0 and count declarations as well as processes. With two array
        // declarations in front, the first initial construct is item 2, so adding a declaration to
        // a test's source shifts the indexes used below it.
        VeriModuleItem *item = items && index < items->Size() ? static_cast<VeriModuleItem *>(items->At(index)) : nullptr;
        return item ? item->GetStatement() : nullptr;
    }

    // Renders a node as source text so that an expectation can compare it with a literal, and a
    // mismatch prints both sides readably.
    static std::string Text(const VeriTreeNode *node)
    {
        // A null node gets a visible marker, so comparing it fails with a message and does not
        // crash the test run.
        if (!node) return "<null>";
        // The printer hands over a buffer that has to be released here. It is copied into the
        // string first, because freeing it earlier would leave the copy reading dead memory; a
        // null buffer becomes an empty string.
        char *text = node->PrettyPrintToString();
        std::string result = text ? text : "";
        Strings::free(text);
        return result;
    }
};

// One row of the table: a module body, the language mode to analyse it in, and how many messages
// must contain a given text. Rows come largely in pairs, one that provokes a message and a near
// neighbour that must not, so a check that fires too widely is caught as well as one that stays
// silent.
struct Case {
    const char *name;
    // The same body can be right in one mode and wrong in another: the assertion after a delay is
    // expected to give VERI-1535 once in mode 2 and not at all in mode 5. The mode also decides
    // how q is declared in the module built around the body.
    unsigned mode;
    const char *body;      // the items of a module with ports clk, rst, a, b, c1, c2, d
    // The text need not be a whole id. Some rows look for a piece of the wording, such as
    // "requires 2 arguments", and "VERI-137" with a count of 0 rules out VERI-1375 and VERI-1376
    // together. One body may appear in several rows, each looking for a different message.
    const char *id;        // the message id looked for
    // The number is exact, not a minimum. The final block with an event control, a wait and a
    // non-blocking assignment expects 3, one for each statement, and the case with three defaults
    // expects 2, since the first is legal. A 0 speaks for this one text alone; the module may
    // still give other messages.
    unsigned count;        // how often it is given
};

// Each case is one module; mode 5 is SystemVerilog 2017, 1 Verilog 2000, 2 SystemVerilog 2005.
const Case kCases[] = {
    {"always_ff with two event controls", 5, "always_ff @(posedge clk) @(posedge a) q <= 1;", "VERI-1622", 1},
    {"the nested control itself", 5, "always_ff @(posedge clk) @(posedge a) q <= 1;", "VERI-1621", 1},
    {"always_ff without an event control", 5, "always_ff q <= d;", "VERI-1622", 1},
    {"always_ff with its one control", 5, "always_ff @(posedge clk or negedge rst) if (!rst) q <= 0; else q <= d;", "VERI-1622", 0},
    {"always loop", 1, "always q = ~q;", "VERI-1931", 1},
    {"always with a delay", 1, "always #5 q = ~q;", "VERI-1931", 0},
    {"always with an event in a branch", 1, "always if (a) @(b) q = ~q;", "VERI-1931", 0},
    {"always_comb never loops", 5, "always_comb q = a;", "VERI-1931", 0},
    {"delay in a final block", 5, "final begin #1; q = 0; end", "VERI-1560", 1},
    {"final: event, wait and non-blocking", 5, "final begin\n@(a);\nwait (b);\nq <= 0;\nend", "VERI-1560", 3},
    {"final: join_none not searched", 5, "final fork #1 q = 0; join_none", "VERI-1560", 0},
    {"timing in a Verilog function", 1, "function f(input i); begin q <= #1 i; f = i; end endfunction", "VERI-1226", 1},
    {"non-blocking in a Verilog function", 1, "function f(input i); begin q <= #1 i; f = i; end endfunction", "VERI-1224", 1},
    {"non-blocking in a SystemVerilog function", 5, "function void f(); q <= #1 1; endfunction", "VERI-1224", 0},
    {"waiting task from a function", 5, "task t; #5; endtask function void f(); t; endfunction", "VERI-1225", 1},
    {"task from a function", 5, "task t; endtask function void f(); t; endfunction", "VERI-2486", 1},
    {"task in join_none", 5, "task t; #5; endtask function void f(); fork t; join_none endfunction", "VERI-1225", 0},
    {"join inside a function", 5, "function void f(); fork q = 1; join endfunction", "VERI-1226", 1},
    {"break outside loops", 5, "initial break;", "VERI-1250", 1},
    {"break in a loop", 5, "initial forever break;", "VERI-1250", 0},
    {"break out of a fork", 5, "initial forever fork break; join", "VERI-1569", 1},
    {"return in a void function", 5, "function void f(); return 1; endfunction", "VERI-1277", 1},
    {"return without value", 5, "function int f(); return; endfunction", "VERI-1278", 1},
    {"return without value in a task", 5, "task t(); return; endtask", "VERI-1277", 0},
    {"second and third default", 5, "always @(a) case (a)\n0: q = 1;\ndefault: q = 0;\ndefault: q = 1;\ndefault: q = 0;\nendcase",
     "VERI-1020", 2},
    {"clock inferred", 5, "always @(posedge clk) assert property (a |-> b);", "VERI-1763", 0},
    {"two possible clocks", 5, "always @(posedge c1 or posedge c2) assert property (a |-> b);", "VERI-1847", 1},
    {"two possible clocks: no other message", 5, "always @(posedge c1 or posedge c2) assert property (a |-> b);", "VERI-1763", 0},
    {"reset read in the body", 5, "always @(posedge clk or posedge rst) if (rst) q <= 0; else assert property (a);",
     "VERI-1847", 0},
    {"module-level assertion", 5, "assert property (a |-> b);", "VERI-1763", 1},
    {"clocked through a named sequence", 5, "sequence s; @(posedge clk) a; endsequence assert property (s);", "VERI-1763", 0},
    {"after a default clocking", 5, "default clocking cb @(posedge clk); endclocking assert property (a |-> b);", "VERI-1763", 0},
    // A clocking block's sequences and properties take its clock; they name none of their own.
    {"clocked declarations in a clocking block", 5,
     "clocking cb @(posedge clk); property p; @(posedge clk) a; endproperty\n"
     "sequence s; @(negedge clk) a ##1 b; endsequence endclocking",
     "VERI-1826", 2},
    {"declarations of a clocking block without a clock", 5,
     "clocking cb @(posedge clk); property p; a |=> b; endproperty sequence s; a ##1 b; endsequence endclocking\n"
     "assert property (@(posedge clk) cb.p);",
     "VERI-1826", 0},
    {"a clocked property outside clocking blocks", 5, "property p; @(posedge clk) a; endproperty assert property (p);",
     "VERI-1826", 0},
    {"assertion after a delay (2005)", 2, "initial begin #5; assert property (@(posedge clk) a); end", "VERI-1535", 1},
    {"assertion after a delay (2017)", 5, "initial begin #5; assert property (@(posedge clk) a); end", "VERI-1535", 0},
    // A subprogram's timing controls are its own: the unit's assertions after it follow none.
    {"unit assertion after a waiting task (2005)", 2, "task t; #1; endtask assert property (@(posedge clk) a);",
     "VERI-1535", 0},
    {"unit assertion after a task's event control (2005)", 2,
     "task automatic t; @(negedge clk) q = 0; endtask a1: assert property (@(posedge clk) a);", "VERI-1535", 0},
    {"assertion after a waiting task's call (2005)", 2,
     "task t; #1; endtask initial begin t; assert property (@(posedge clk) a); end", "VERI-1535", 1},
    {"assertion after a delay, past a task (2005)", 2,
     "task t; #1; endtask initial begin #2; assert property (@(posedge clk) a); end", "VERI-1535", 1},
    {"cycle delay without default clocking", 5, "always @(posedge clk) ##2 q <= d;", "VERI-2386", 1},
    // A cycle delay range waits in sequences only, not as a statement or an intra-assignment delay.
    {"cycle delay range as a statement", 5, "default clocking cb @(posedge clk); endclocking initial ##[1:2];",
     "syntax error near '['", 1},
    {"cycle delay shorthand as a statement", 5, "default clocking cb @(posedge clk); endclocking initial ##[*] q = 0;",
     "syntax error near '['", 1},
    {"cycle delay range in a drive", 5, "default clocking cb @(posedge clk); endclocking initial q <= ##[1:$] d;",
     "syntax error near '['", 1},
    {"fixed cycle delays", 5,
     "default clocking cb @(posedge clk); endclocking initial begin ##2; ##(1+1) q = 0; q <= ##1 d; end",
     "VERI-1137", 0},
    {"missing argument", 5, "initial $display(\"%d %d\", a);", "VERI-1376", 1},
    {"unknown specifier", 5, "initial $display(\"%q\", a);", "VERI-1375", 1},
    {"accepted specifiers", 5, "initial $display(\"%0d %-5.2f %% %m\", a, b);", "VERI-137", 0},
    {"cut-off specifier", 5, "initial $display(\"%5\");", "VERI-137", 0},
    {"%p outside SystemVerilog", 1, "initial $display(\"%p\", a);", "VERI-1375", 1},
    {"$cast outside SystemVerilog", 1, "integer i; initial $cast(i, a);", "system call 'cast' is not allowed", 1},
    {"$cast with three arguments", 5, "int i; initial $cast(i, a, b);", "requires 2 arguments", 1},
    {"$cast with two", 5, "int i; initial $cast(i, a);", "requires 2 arguments", 0},
    {"two iterators", 5, "int arr[4]; initial arr.find(x, y) with (x > 3);", "VERI-1334", 1},
    // An event named alone is looked up as a scope name is, but must be declared.
    {"trigger of an undeclared event", 5, "initial ->f;", "VERI-1128", 1},
    {"nonblocking trigger of an undeclared event", 5, "initial ->> #1 f;", "VERI-1128", 1},
    {"trigger of a declared event", 5, "event e; initial begin ->e; ->> e; end", "VERI-1128", 0},
    {"trigger of an event declared later", 5, "initial ->e; event e;", "VERI-1128", 0},
    {"trigger through an instance", 5, "initial ->u.e;", "VERI-1128", 0},
    {"trigger of a base class event", 5,
     "class b; event e; endclass class c extends b; task t; ->e; endtask endclass", "VERI-1128", 0},
    // Methods chained on a system function's result under a void cast.
    {"void cast of two chained methods", 5, "string s; initial void'($sformatf(\"%0d\", a).substr(0, 1).len());",
     "VERI-1137", 0},
    {"void cast of three, the last without parentheses", 5,
     "initial void'($sformatf(\"%0d\", a).substr(0, 1).toupper().len);", "VERI-1137", 0},
    {"void cast of a chain, checked", 5, "initial void'($sformatf(\"%0d\", a).substr(0, 1).len(3));", "VERI-1182", 1},
    {"void cast of a selected character", 5, "initial void'($sformatf(\"%0d\", a)[0]);", "VERI-1137", 1},
    // A built-in method called with the wrong arguments as a condition, once; a queue's empty()
    // warns only in the later variable-usage pass.
    {"if on exists()", 5, "int aa[int]; initial if (aa.exists()) q = 1;", "VERI-1182", 1},
    {"if on exists(key)", 5, "int aa[int]; initial if (aa.exists(1)) q = 1;", "VERI-1182", 0},
    {"else-if on size(1)", 5, "int dq[$]; initial if (a) q = 0; else if (dq.size(1)) q = 1;", "VERI-1182", 1},
    {"while on exists()", 5, "int aa[int]; initial while (aa.exists()) q = 1;", "VERI-1182", 1},
    {"do-while on exists()", 5, "int aa[int]; initial do q = 1; while (aa.exists());", "VERI-1182", 1},
    {"for on size(1)", 5, "int dq[$]; initial for (int i = 0; dq.size(1); i++) q = 1;", "VERI-1182", 1},
    {"repeat on size(1)", 5, "int dq[$]; initial repeat (dq.size(1)) q = 1;", "VERI-1182", 1},
    {"repeat on size()", 5, "int dq[$]; initial repeat (dq.size()) q = 1;", "VERI-1182", 0},
    {"wait on exists()", 5, "int aa[int]; initial wait (aa.exists()) q = 1;", "VERI-1182", 1},
    {"while on empty()", 5, "int dq[$]; initial while (dq.empty()) q = 1;", "VERI-2319", 0},
    // The shapes of an unpacked value against a target of a keyword type: a non-integral one
    // has dimensions to compare, an integral one (packed) has none.
    {"array to a real", 5, "real r; real ra[2]; initial r = ra;", "VERI-1350", 1},
    {"array to a string", 5, "string s; string sa[2]; initial s = sa;", "VERI-1350", 1},
    {"array to an int", 5, "int i; int ia[2]; initial i = ia;", "VERI-1350", 0},
    {"array to a vector", 5, "logic [3:0] v; logic ua[2]; initial v = ua;", "VERI-1350", 0},
    {"arrays of two widths", 5, "logic ta[2]; logic ub[3]; initial ta = ub;", "VERI-2558", 1},
    // A default value is no assignment-like context: a pattern in it must name its type.
    {"pattern as a default value", 5, "int md[2][3] = '{default: '{default: 1}};", "VERI-2489", 1},
    {"replication as a default value", 5, "int md[2][3]; initial md = '{default: '{3{a}}};", "VERI-2489", 1},
    {"typed pattern as a default value", 5, "typedef int row_t[3]; int md[2][3] = '{default: row_t'{default: 1}};",
     "VERI-2489", 0},
    {"patterns under index keys", 5, "int md[2][3] = '{0: '{1, 2, 3}, 1: '{default: 4}};", "VERI-2489", 0},
    {"pattern in a default of a member key", 5, "struct {int r[2]; int s;} st = '{r: '{default: 1}, default: 0};",
     "VERI-2489", 0},
};

// Runs the whole table in one test. The check inside the loop is an EXPECT, so a row that fails
// does not keep the later rows from running.
TEST_F(StatementChecks, EachCaseGivesItsMessage)
{
    for (const Case &c : kCases) {
        // All rows share the same EXPECT line, so the row's name is attached to the failure;
        // without it the output would not tell which case broke.
        SCOPED_TRACE(c.name);
        // For the row "always loop" this gives the module header, then "reg q;", then "always q =
        // ~q;", then "endmodule". Mode 1 needs reg because logic is a SystemVerilog keyword. Since
        // q and the seven one-bit inputs are already declared, a body must not declare them again,
        // and q is the variable it can assign.
        const std::string text = std::string("module m(input clk, rst, a, b, c1, c2, d);\n") +
                                 (c.mode == 1 ? "reg q;\n" : "logic q;\n") + c.body + "\nendmodule\n";
        const std::vector<std::string> messages = Analyse(text, c.mode);
        // The joined messages are printed on a mismatch, which shows whether the expected message
        // was missing, repeated or replaced by another one.
        EXPECT_EQ(Count(messages, c.id), c.count) << Join(messages);
        // Each row calls its module m, so this reset stands between one row's m and the next. It
        // comes after the EXPECT, which does not leave the loop, and so also runs for a row that
        // failed.
        ResetReader();
    }
}

// Follows an inferred clock from the event list to the assertion that uses it. Of the two edges in
// the list, c is tested by the if and so counts as a reset, which leaves clk as the clock of the
// assertion in the else branch.
TEST_F(StatementChecks, AssertionHoldsItsOwnCopyOfTheInferredClock)
{
    // The reset is written before the clock on purpose of the index check: the right answer is 1,
    // so an index that was never set and stayed at 0 cannot pass.
    const std::vector<std::string> messages =
        Analyse("module m(input c, clk, a, b, output logic q);\n"
                "always @(posedge c or posedge clk) if (c) q <= 0; else assert property (a |-> b);\n"
                "endmodule\n",
                5);
    // Stops the test here on an error, since the steps below walk a tree that is expected to be
    // fully resolved.
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    // The always construct is item 0 because q is declared as an output port and not as an item of
    // the module.
    VeriStatement *body = Body("m", 0);
    // The downcast that follows is a static_cast and checks nothing itself, so the kind of
    // statement has to be confirmed first.
    ASSERT_TRUE(body && body->IsEventControlStatement());
    VeriEventControlStatement *control = static_cast<VeriEventControlStatement *>(body);
    // c is read in the body, so the clock is the second event.
    EXPECT_EQ(control->GetClockIndex(), 1u);
    // The event control's statement is the if, and the assertion is that statement's else branch.
    // Both links are checked before the assertion is used.
    VeriStatement *branch = control->GetStatement();
    ASSERT_TRUE(branch && branch->GetElseStatement());
    VeriStatement *assertion = branch->GetElseStatement();
    VeriExpression *clock = assertion->GetInferredClock();
    ASSERT_NE(clock, nullptr);
    // Comparing addresses, not text, shows that the assertion holds a node of its own. The entry
    // compared is number 1, the one the clock index names; comparing with entry 0 would pass even
    // if the clock node were shared.
    EXPECT_NE(clock, static_cast<VeriExpression *>(control->GetAt()->At(1)));
    // The copy is the bare event as it stands in the list, without the "@( )" around it. A clock
    // taken from a default clocking prints with it, as
    // DefaultClockingGivesModuleLevelAssertionsTheirClock shows.
    EXPECT_EQ(Text(clock), "posedge clk");
    // A second resolve replaces the copy (no copy is leaked or kept twice).
    assertion->Resolve(Unit("m")->LocalScope(), 34);
    // The clock is fetched again because the pointer read earlier may refer to the copy that was
    // just replaced. Do not use the old variable past the second resolve.
    EXPECT_NE(assertion->GetInferredClock(), nullptr);
}

// Checks what a with clause declares for its iterator: the name, the data type of the array, and
// the dimensions that remain after one has been iterated over.
TEST_F(StatementChecks, WithClauseIteratorsTakeTheElementType)
{
    // The two arrays are items 0 and 1, so the calls are items 2 and 3. The first call names its
    // iterator x; the second names none and uses the implicit item.
    const std::vector<std::string> messages = Analyse("module m;\n"
                                                      "int arr[4];\n"
                                                      "logic [7:0] mem[2][3];\n"
                                                      "initial arr.find(x) with (x > 3);\n"
                                                      "initial mem.find() with (item[0] == 8'd1);\n"
                                                      "endmodule\n",
                                                      5);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    VeriScope *unit_scope = Unit("m")->LocalScope();
    // One expected iterator: the position of the call, the array it works on, the name to look up
    // and the number of dimensions the iterator keeps.
    struct Expect {
        unsigned item;
        const char *array;
        const char *iterator;
        unsigned dimensions;
    };
    // One dimension is consumed by the iteration. For arr[4] that leaves 1 - 1 = 0, so x is a
    // plain int; for mem[2][3] it leaves 2 - 1 = 1, so item is a row of three bytes and item[0] is
    // a valid select.
    for (const Expect &e : {Expect{2, "arr", "x", 0}, Expect{3, "mem", "item", 1}}) {
        SCOPED_TRACE(e.iterator);
        VeriStatement *call = Body("m", e.item);
        // The call statement has a scope of its own, and the iterator is declared there; the array
        // is looked up in the module's scope instead.
        ASSERT_TRUE(call && call->LocalScope());
        VeriIdDef *iterator = call->LocalScope()->FindLocal(e.iterator);
        VeriIdDef *array = unit_scope->FindLocal(e.array);
        ASSERT_TRUE(iterator && array);
        EXPECT_TRUE(iterator->IsIteratorVariable());
        // The iterator refers to the very same data type node as its array. The packed range [7:0]
        // belongs to that type, which is why it does not appear in the dimension count below.
        EXPECT_EQ(iterator->GetDataType(), array->GetDataType());
        unsigned n = 0;
        // Dimensions form a chain linked by GetNext, and a null head means a scalar, so the loop
        // then leaves n at 0.
        for (VeriRange *dim = iterator->GetDimensions(); dim; dim = dim->GetNext()) n++;
        EXPECT_EQ(n, e.dimensions);
        // The remaining dimensions are the iterator's own copies.
        if (n) {
            // The iterator of mem keeps the array's second dimension, so that node is the one its
            // copy must differ from. The guard on n matters: arr has a single dimension, and with
            // none left there is no copy to compare.
            EXPECT_NE(iterator->GetDimensions(), array->GetDimensions()->GetNext());
        }
        // The named iterator is what the with expression refers to: no 'item' is declared
        // beside it, so an 'item' of the enclosing scope stays visible.
        if (e.item == 2) {
            EXPECT_FALSE(call->LocalScope()->FindLocal("item"));
        }
    }
}

// A method called on an element of a multi-dimensional array works on the dimensions the
// selects leave: its iterator is typed one level further in, also into the typedef of the
// element type, and the with expression checks against that type.
TEST_F(StatementChecks, WithClauseIteratorsOfASelectedElement)
{
    // The typedef, the two arrays and r take positions 0 to 3, so the four assignments are items 4
    // to 7.
    const std::vector<std::string> messages = Analyse("module m;\n"
                                                      "typedef logic [7:0] row_t [3];\n"
                                                      "logic [7:0] cube[2][3][4];\n"
                                                      "row_t rows[2];\n"
                                                      "int r;\n"
                                                      "initial r = cube[1].sum() with (int'(item.sum()));\n"
                                                      "initial r = cube[1][2].sum() with (item + 8'd1);\n"
                                                      "initial r = rows[0].sum(x) with (x + 8'd1);\n"
                                                      "initial r = rows.sum() with (int'(item.sum()));\n"
                                                      "endmodule\n",
                                                      5);
    // The absence of errors is itself part of the check: item.sum() is accepted only if item still
    // has something to sum over, and item + 8'd1 only if nothing is left.
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    VeriScope *unit_scope = Unit("m")->LocalScope();
    VeriIdDef *row_t = unit_scope->FindLocal("row_t");
    ASSERT_NE(row_t, nullptr);
    // As in the test above, but the expected type is given as a node, because one iterator takes
    // its type from inside a typedef and not from the array.
    struct Expect {
        unsigned item;
        const char *iterator;
        const VeriDataType *type;
        unsigned dimensions;
    };
    // The element type of cube, logic [7:0], shared by the two iterators over parts of cube.
    const VeriDataType *byte_type = unit_scope->FindLocal("cube")->GetDataType();
    // cube[1] leaves [3][4] and iterating leaves [4], so 1 dimension; cube[1][2] leaves [4] and
    // then 0. rows[0] uses up the one dimension of rows, so x iterates over the [3] inside row_t
    // and takes that typedef's own data type. For rows.sum() the item is a whole row_t: it keeps
    // the type of rows and has 0 dimensions of its own.
    for (const Expect &e : {Expect{4, "item", byte_type, 1}, Expect{5, "item", byte_type, 0},
                            Expect{6, "x", row_t->GetDataType(), 0},
                            Expect{7, "item", unit_scope->FindLocal("rows")->GetDataType(), 0}}) {
        SCOPED_TRACE(e.item);
        VeriStatement *assign = Body("m", e.item);
        // The class id is confirmed before the static_cast to the assignment, which would
        // otherwise go unchecked.
        ASSERT_TRUE(assign && assign->GetClassId() == ID_VeriBlockingAssign);
        // Here the method call is the right-hand side, so the iterator's scope hangs on an
        // expression. In the previous test the call was a statement and carried the scope itself.
        VeriExpression *with = static_cast<VeriBlockingAssign *>(assign)->GetValue();
        ASSERT_TRUE(with && with->LocalScope());
        VeriIdDef *iterator = with->LocalScope()->FindLocal(e.iterator);
        ASSERT_NE(iterator, nullptr);
        EXPECT_EQ(iterator->GetDataType(), e.type);
        unsigned n = 0;
        // Counts the dimensions held by the iterator itself. Those that come with its type are
        // left out, which is why the item of rows.sum() gives 0 although it still has three
        // elements.
        for (VeriRange *dim = iterator->GetDimensions(); dim; dim = dim->GetNext()) n++;
        EXPECT_EQ(n, e.dimensions);
    }
}

// The assertion stands before the default clocking in the source and must still get its clock, so
// the order of the two in the module makes no difference.
TEST_F(StatementChecks, DefaultClockingGivesModuleLevelAssertionsTheirClock)
{
    const std::vector<std::string> messages = Analyse("module m(input clk, a, b);\n"
                                                      "assert property (a |-> b);\n"
                                                      "default clocking cb @(posedge clk); endclocking\n"
                                                      "endmodule\n",
                                                      5);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *module = Unit("m");
    ASSERT_NE(module, nullptr);
    VeriAssertion *assertion = static_cast<VeriAssertion *>(module->GetItems()->At(0));
    // Confirms the cast made just above before the assertion's own flag is read through it.
    ASSERT_EQ(assertion->GetClassId(), (unsigned)ID_VeriAssertion);
    // Here the inferred clock is the clocking block's whole event control, so the text includes
    // "@( )".
    EXPECT_EQ(Text(assertion->GetInferredClock()), "@(posedge clk)");
    // The flag is expected to be set for an assertion whose clock came from the default clocking,
    // as it did here.
    EXPECT_TRUE(assertion->IsAssertionFlag30());
}

// Covers two results of analysis: the flag that records a disable iff, wherever it is written, and
// the clock that is left empty inside a checker even though the checker has a default clocking.
TEST_F(StatementChecks, AssertionsNoteDisableIffAndCheckersInferNoClock)
{
    const std::vector<std::string> messages =
        Analyse("module m(input clk, rst, a, b);\n"
                "default clocking cb @(posedge clk); endclocking\n"
                "property p; disable iff (rst) a |-> b; endproperty\n"
                "assert property (disable iff (rst) a |-> b);\n"
                "assert property (p);\n"
                "assert property (a |-> b);\n"
                "endmodule\n"
                "checker ck(input logic x, input logic clk);\n"
                "default clocking @(posedge clk); endclocking\n"
                "assert property (x);\n"
                "endchecker\n",
                5);
    ASSERT_EQ(Errors(messages), 0u) << Join(messages);
    VeriModule *module = Unit("m");
    ASSERT_NE(module, nullptr);
    const Array *items = module->GetItems();
    // The five items are the clocking, the property and three assertions; the checker is a unit of
    // its own and does not count. The exact size guards the fixed positions used in the loop.
    ASSERT_TRUE(items && items->Size() == 5);
    // Written in the assertion and reached through the property it names; the last has none.
    const unsigned expected[] = {1, 1, 0};
    for (unsigned i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        // The assertions start at position 2: i = 0 is the one with its own disable iff, i = 1
        // names p and finds it there, and i = 2 has none and expects 0.
        VeriAssertion *assertion = static_cast<VeriAssertion *>(items->At(2 + i));
        ASSERT_EQ(assertion->GetClassId(), (unsigned)ID_VeriAssertion);
        EXPECT_EQ(assertion->IsAssertionFlag31(), expected[i]);
    }
    // A checker's assertions take the clock of each instantiation.
    VeriModule *checker = Unit("ck");
    ASSERT_NE(checker, nullptr);
    // The assertion is the last thing written in the checker, so it is taken from the end of the
    // list and does not depend on how many items come before it.
    VeriAssertion *in_checker = static_cast<VeriAssertion *>(checker->GetItems()->GetLast());
    ASSERT_EQ(in_checker->GetClassId(), (unsigned)ID_VeriAssertion);
    // A null clock is the right result here and not a failed inference: the run gave no errors,
    // and the clocking in the checker was not copied onto the assertion.
    EXPECT_EQ(in_checker->GetInferredClock(), nullptr);
}

// Analyses two modules in one run, where the first fails after setting a default clocking. Neither
// the second module nor the statics read afterwards may show a trace of it.
TEST_F(StatementChecks, StaticsEndWithTheirUnit)
{
    // The first unit is refused for its error after its default clocking was in force.
    const std::vector<std::string> messages = Analyse("module m1(input clk, a);\n"
                                                      "default clocking cb @(posedge clk); endclocking\n"
                                                      "always_ff q <= a;\n"
                                                      "endmodule\n"
                                                      "module m2(input a, b);\n"
                                                      "assert property (a |-> b);\n"
                                                      "endmodule\n",
                                                      5);
    // The single message belongs to the assertion in m2, which has no clock. If the default
    // clocking of m1 were still in force, that assertion would take it and the count would be 0.
    EXPECT_EQ(Count(messages, "VERI-1763"), 1u) << Join(messages);
    // From here on the statics are read after the whole run has ended. They are shared by all
    // analysis in the process, so a value left behind would change the result of whatever is
    // analysed next.
    EXPECT_EQ(VeriNode::_default_clocking_exists, 0u);
    // The event is checked apart from the flag above, because clearing one does not clear the
    // other, and a pointer kept here would lead into the tree of a unit that was refused.
    EXPECT_EQ(VeriNode::_default_clocking_event, nullptr);
    EXPECT_EQ(VeriNode::_current_clocking_event, nullptr);
    EXPECT_EQ(VeriNode::_within_seq_area, 0u);
    // This state and the next concern a single process or unit. Left set, they could make an
    // unrelated always construct look like a loop, or an assertion seem to follow a delay that
    // belongs to another module.
    EXPECT_EQ(VeriNode::_potential_always_loop, 0u);
    EXPECT_EQ(VeriNode::_timing_control_seen, 0u);
}

} // namespace
