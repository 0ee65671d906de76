// Sources the language forbids, chapter by chapter, through the host program: each is refused
// (exit 1) with an error that names the rule. The valid forms beside them are in the corpus.
// Rows marked for the variable-usage pass need it: resolution alone leaves them silent.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// Checks that forbidden sources are refused, with a table of rows that each hold a complete small
// source and the error it must draw. The test writes every row to a file of its own, runs the tool
// on the rows through RunOnThreads, and stores each result under its row's index. Only after that
// does it compare, row by row on the main thread, the exit status and the error lines with the
// table. The row index thus ties together source file, result and expectation, and a new case
// needs nothing but a new row.
struct Refusal {
    // Used only as the trace label, so a failure names the case. It has no effect on the run or on
    // the comparison.
    const char *what;
    // Passed after -m, and it also picks the file extension, so the two cannot disagree. A mode
    // other than "v2001" gets a .sv file.
    const char *mode;
    // Adds --var-usage to the command line. Rows with false run without it, which also pins down
    // that their error comes without that pass: if a check moved into the pass, its row would
    // start to fail. Among the rows that set it are the increment in a continuous assignment, the
    // port connected twice and the interface class method left out.
    bool var_usage;
    // A whole source by itself, since each row is a separate run: any package, class or submodule
    // it needs is declared in the same text. Keep the rest of the text legal, because a second
    // mistake could give exit status 1 by itself and leave only the message to show whether the
    // intended rule was applied.
    const char *text;
    // Holds no file name or line number, because it is searched for inside the tool's error lines.
    // The names in it matter as much as the id, since one id can serve several rules: break
    // outside a loop and return outside a subprogram both carry VERI-1250 and differ only in their
    // words, and VERI-1128 stands for every undeclared name, be it a net, a package or an
    // interface.
    const char *error;  // the message with its id
};

// The table is built on the first call and lives until the program ends, so the reference returned
// here, and references to single rows, stay valid in the threads and in the later comparison.
// Nothing changes it after that, so the threads can read it without a lock.
const std::vector<Refusal> &Refusals()
{
    // Each row fills the fields of Refusal in order. Numbers in the messages follow from the
    // source and change with it: `F(1) passes 1 argument to a macro of 2, hence '1' and '2'; the
    // override f() has 0 formals against 1 in its base, hence port counts 0 and 1; the UDP row "1
    // : 1" has one input symbol where a and b need two, and is quoted as 1:1. The include row
    // depends on no file of that name being found; the test's own directory holds just the
    // numbered sources.
    static const std::vector<Refusal> rows = {
        // Lexical forms and directives
        {"a binary digit 2", "sv2017", false, "module m; logic [3:0] a = 4'b12; endmodule",
         "illegal character '2' in binary number 4'b12 (VERI-1038)"},
        {"an octal digit 9", "sv2017", false, "module m; logic [11:0] a = 12'o9; endmodule",
         "illegal character '9' in octal number 12'o9 (VERI-1040)"},
        {"a time unit of 3", "sv2017", false, "`timescale 3ns/1ns\nmodule m; endmodule",
         "time literal 3ns must have value 1, 10 or 100 (VERI-2237)"},
        {"a precision coarser than the unit", "sv2017", false, "`timescale 1ns/1ms\nmodule m; endmodule",
         "<timeprecision> must be at least as precise as <timeunit> (VERI-1661)"},
        {"a time unit that is none of s, ms, us, ns, ps and fs", "sv2017", false, "`timescale 1xs/1ps\nmodule m; endmodule",
         "syntax error near 'xs' (VERI-1137)"},
        {"a timeunit of 2", "sv2017", false, "module m; timeunit 2ns; endmodule",
         "time literal 2ns must have value 1, 10 or 100 (VERI-2237)"},
        {"a macro called with too few arguments", "sv2017", false,
         "`define F(a, b) a + b\nmodule m; initial $display(`F(1)); endmodule",
         "the number of actual arguments '1' differs from the number of formal arguments '2' for macro 'F' (VERI-1053)"},
        {"an `endif without `ifdef", "sv2017", false, "module m; endmodule\n`endif",
         "`endif without matching `ifdef or `ifndef (VERI-1026)"},
        {"an `ifdef never closed", "sv2017", false, "`ifdef X\nmodule m; endmodule",
         "unexpected EOF; expected `else, `elsif, or matching `endif (VERI-1154)"},
        {"an include that is not there", "sv2017", false, "`include \"no_such_file_here.vh\"\nmodule m; endmodule",
         "cannot open include file 'no_such_file_here.vh' (VERI-1245)"},
        {"logic as a type where 1364-2005 keywords are in force", "sv2017", false,
         "`begin_keywords \"1364-2005\"\nmodule m(input logic x); endmodule\n`end_keywords",
         "'logic' is not declared (VERI-1128)"},
        {"a closing label of another name", "sv2017", false, "module m; initial begin : a end : b endmodule",
         "mismatch in closing label 'b'; expected 'a' (VERI-1252)"},
        // Data types and declarations
        {"packed dimensions on int", "sv2017", false, "module m; int [3:0] x; endmodule",
         "cannot have packed dimensions of type 'int' (VERI-1393)"},
        {"a real member of a packed struct", "sv2017", false, "module m; struct packed { real r; } s; endmodule",
         "unpacked member 'r' is not allowed in a packed struct/union (VERI-1336)"},
        {"a string member of a packed struct", "sv2017", false, "module m; struct packed { string s; } v; endmodule",
         "unpacked member 's' is not allowed in a packed struct/union (VERI-1336)"},
        {"two struct members of one name", "sv2017", false, "module m; struct { int a; int a; } s; endmodule",
         "struct/union element 'a' is already declared (VERI-1929)"},
        {"two enum literals of one name", "sv2017", false, "module m; enum {A, B, A} e; endmodule",
         "'A' is already declared (VERI-1116)"},
        {"an int assigned to an enum variable", "sv2017", false,
         "module m; typedef enum {A, B} e_t; e_t x; initial x = 1; endmodule",
         "an enum variable may only be assigned the same enum typed variable or one of its values (VERI-1348)"},
        {"a net of a 2-state type", "sv2017", false, "module m; wire int w; endmodule",
         "net data types must be 4 state (VERI-1521)"},
        {"a net of type real", "sv2017", false, "module m; wire real w; endmodule", "illegal net data type (VERI-1520)"},
        {"a charge strength on a wire", "sv2017", false, "module m; wire (small) w; endmodule",
         "only trireg nets can have a charge strength specification (VERI-1862)"},
        {"an interconnect with a data type", "sv2017", false, "module m; interconnect logic w; endmodule",
         "generic interconnect must not specify any data type (VERI-2016)"},
        {"a forward typedef never completed", "sv2017", false, "module m; typedef foo_t; foo_t x; endmodule",
         "forward typedef 'foo_t' was not defined in the scope where it is declared (VERI-1394)"},
        {"a chandle port", "sv2017", false, "module m(input chandle h); endmodule",
         "illegal reference to chandle type (VERI-1414)"},
        {"net types left to no default", "sv2017", false,
         "`default_nettype none\nmodule m(input a); endmodule\n`default_nettype wire",
         "net type must be explicitly specified for 'a' when default_nettype is none (VERI-1906)"},
        // Expressions and assignments
        {"a name nobody declared", "sv2017", false, "module m(output wire y); assign y = zz; endmodule",
         "'zz' is not declared (VERI-1128)"},
        {"a replication count that is not constant", "sv2017", false,
         "module m; int n; logic a; logic [7:0] y; initial y = {n{a}}; endmodule", "'n' is not a constant (VERI-1188)"},
        {"a part-select width that is not constant", "sv2017", false,
         "module m; logic [7:0] a, y; int i, j; initial y = a[i+:j]; endmodule", "'j' is not a constant (VERI-1188)"},
        {"a modulus of a real", "sv2017", false, "module m; real r, s; initial s = r % 2; endmodule",
         "illegal context for real expression (VERI-1340)"},
        {"arithmetic on a chandle", "sv2017", false, "module m; chandle h; int x; initial x = h + 1; endmodule",
         "illegal operand for operator + (VERI-1419)"},
        {"null assigned to an int", "sv2017", false, "module m; int x; initial x = null; endmodule",
         "null as source expression is not allowed here (VERI-1641)"},
        {"a const variable assigned", "sv2017", false, "module m; const int c = 1; initial c = 2; endmodule",
         "illegal assignment to const variable 'c' (VERI-1378)"},
        {"a parameter assigned", "sv2017", false, "module m; parameter P = 1; initial P = 2; endmodule",
         "cannot assign to non-variable 'P' (VERI-1007)"},
        {"a procedural assignment to a wire", "sv2017", false, "module m; wire w; initial w = 1; endmodule",
         "procedural assignment to a non-register 'w' is not permitted (VERI-1100)"},
        {"a continuous assignment to a reg in Verilog 2001", "v2001", false, "module m; reg r; assign r = 1'b1; endmodule",
         "concurrent assignment to a non-net 'r' is not permitted (VERI-1195)"},
        {"a force of a variable's bit", "sv2017", false, "module m; logic [3:0] v; initial force v[0] = 1; endmodule",
         "bit-select or part-select is not allowed in a force statement for non-net 'v' (VERI-1377)"},
        {"an increment in a continuous assignment", "sv2017", true, "module m; int a, y; assign y = a++; endmodule",
         "assignment operator ++ is not allowed outside of procedural statements (VERI-1317)"},
        {"a non-blocking assignment to an automatic variable", "sv2017", true,
         "module m; initial begin automatic int a; a <= 1; end endmodule",
         "automatic variable 'a' cannot be written in this context (VERI-1399)"},
        {"a member a struct lacks", "sv2017", true, "module m; struct { int a; } s; initial s.b = 1; endmodule",
         "'b' is not declared under prefix 's' (VERI-1187)"},
        // Statements and processes
        {"break outside a loop", "sv2017", false, "module m; initial break; endmodule",
         "break statement is illegal here (VERI-1250)"},
        {"return outside a subprogram", "sv2017", false, "module m; initial return; endmodule",
         "return statement is illegal here (VERI-1250)"},
        {"two default items", "sv2017", false, "module m; int a; initial case (a) default: ; default: ; endcase endmodule",
         "default case should appear only once (VERI-1020)"},
        {"inside with casez", "sv2017", false, "module m; int a; initial unique casez (a) inside 1: ; endcase endmodule",
         "'inside' operator is not allowed with casex or casez (VERI-1856)"},
        {"an always_ff without an event control", "sv2017", false, "module m; logic a; always_ff a <= 1; endmodule",
         "an always_ff block must have one and only one event control (VERI-1622)"},
        {"an always_ff with two event controls", "sv2017", false,
         "module m; logic a, c; always_ff @(posedge c) begin a <= 1; @(c) a <= 0; end endmodule",
         "an always_ff block must have one and only one event control (VERI-1622)"},
        {"a genvar read outside a generate loop", "sv2017", true, "module m(output int y); genvar i; assign y = i; endmodule",
         "invalid context for genvar 'i' (VERI-1289)"},
        {"two generate blocks of one name", "sv2017", false,
         "module m; if (1) begin : g end if (1) begin : g end endmodule", "'g' is already declared (VERI-1116)"},
        // Subprograms
        {"a value returned from a void function", "sv2017", false, "module m; function void f(); return 1; endfunction endmodule",
         "expression is not allowed on return statement for 'f' (VERI-1277)"},
        {"a value returned from a task", "sv2017", false, "module m; task t; return 1; endtask endmodule",
         "expression is not allowed on return statement for 't' (VERI-1277)"},
        {"a delay in a function", "sv2017", false, "module m; function int f(); #1; return 0; endfunction endmodule",
         "functions cannot contain time-controlled statements (VERI-1226)"},
        {"a ref formal of a static function", "sv2017", false, "module m; function void f(ref int a); endfunction endmodule",
         "task or function 'f' with ref arguments must be automatic (VERI-1895)"},
        {"a call with too many arguments", "sv2017", false,
         "module m; function int f(int a); return a; endfunction initial $display(f(1, 2)); endmodule",
         "'f' requires 1 arguments (VERI-1182)"},
        {"a named argument the function lacks", "sv2017", false,
         "module m; function int f(int a); return a; endfunction initial $display(f(.b(1))); endmodule",
         "'f' has no port called 'b' (VERI-1264)"},
        {"a Verilog 2001 function without inputs", "v2001", false, "module m; function f; f = 1; endfunction endmodule",
         "function must have at least one input (VERI-1192)"},
        // Classes
        {"this in a static method", "sv2017", false, "class c; int x; static function void f(); this.x = 1; endfunction endclass",
         "illegal reference to this from static function/task (VERI-1579)"},
        {"a property read from a static method", "sv2017", false,
         "class c; int x; static function void f(); x = 1; endfunction endclass",
         "illegal reference to non-static 'x' from static function (VERI-1549)"},
        {"an object of a virtual class", "sv2017", false, "virtual class a; endclass\nmodule m; a h; initial h = new; endmodule",
         "cannot instantiate object of virtual class 'a' (VERI-1900)"},
        {"a class implementing a plain class", "sv2017", false, "class b; endclass\nclass c implements b; endclass",
         "only interface class can be referenced in implements clause (VERI-2034)"},
        {"super.new after another statement", "sv2017", false,
         "class b; function new(); endfunction endclass\n"
         "class c extends b; int x; function new(); x = 1; super.new(); endfunction endclass",
         "call to super.new() must be the first statement in the constructor (VERI-1571)"},
        {"a local member from outside", "sv2017", false, "class c; local int x; endclass\nmodule m; c h; initial h.x = 1; endmodule",
         "access to local member 'x' from outside a class context is illegal (VERI-1551)"},
        {"a static virtual method", "sv2017", false, "class c; static virtual function void f(); endfunction endclass",
         "static methods cannot be virtual (VERI-1548)"},
        {"a constructor with a return type", "sv2017", false, "class c; function int new(); endfunction endclass",
         "method new() cannot have a return type (VERI-1609)"},
        {"an override with fewer formals", "sv2017", false,
         "class b; virtual function void f(int a); endfunction endclass\n"
         "class c extends b; virtual function void f(); endfunction endclass",
         "port count 0 of 'f' in subclass does not match with port count 1 in superclass (VERI-1595)"},
        {"an extern method never defined", "sv2017", false,
         "class c; extern function void f(); endclass\nmodule m; c h; initial h.f(); endmodule",
         "body of extern method 'f' is never defined (VERI-2136)"},
        {"an interface class method left out", "sv2017", true,
         "interface class ic; pure virtual function void f(); endclass\nclass c implements ic; endclass",
         "class 'c' must implement/redeclare 'f' from interface/base classes (VERI-2040)"},
        {"a pure method in a class not virtual", "sv2017", true, "class c; pure virtual function void f(); endclass",
         "pure virtual method 'f' can only exist in an abstract class (VERI-2036)"},
        {"randc in solve-before", "sv2017", true,
         "class c; randc bit [1:0] a; rand bit [1:0] b; constraint k { solve a before b; } endclass",
         "randc variables cannot be used in distribution and solve-before (VERI-1632)"},
        // Packages
        {"an import of a name the package lacks", "sv2017", false,
         "package p; int a; endpackage\nmodule m; import p::nope; endmodule",
         "'nope' is not declared within package 'p' (VERI-1331)"},
        {"an import of a package nobody declared", "sv2017", false, "module m; import nopkg::*; endmodule",
         "'nopkg' is not declared (VERI-1128)"},
        {"an explicit import beside a local of its name", "sv2017", false,
         "package p; int a; endpackage\nmodule m; import p::a; logic a; endmodule", "'a' is already declared (VERI-1116)"},
        {"a name two wildcard imports give", "sv2017", false,
         "package p; int a; endpackage\npackage q; int a; endpackage\nmodule m; import p::*; import q::*; initial a = 1; endmodule",
         "'a' is visible via multiple package imports (VERI-1390)"},
        // Units, ports, instances, interfaces
        {"a port declared twice", "v2001", false, "module m(a); input a; input a; endmodule",
         "port 'a' is already defined (VERI-1098)"},
        {"an input declared reg", "v2001", false, "module m(a); input a; reg a; endmodule",
         "non-net port 'a' cannot be of mode input (VERI-1325)"},
        {"a direction for a name the port list lacks", "v2001", false, "module m(a); input a; input b; endmodule",
         "port 'b' is not defined (VERI-1171)"},
        {"ordered and named connections mixed", "sv2017", false,
         "module s(input a, b); endmodule\nmodule m; wire a, b; s u(a, .b(b)); endmodule",
         "port connections cannot be mixed ordered and named (VERI-1162)"},
        {"a port connected twice", "sv2017", true,
         "module s(input a); endmodule\nmodule m; wire x, y; s u(.a(x), .a(y)); endmodule",
         "port 'a' is already connected (VERI-1265)"},
        {"a module instance in an interface", "sv2017", true,
         "module s; endmodule\ninterface i; s u(); endinterface", "module instantiation of 's' is not allowed in interface 'i' (VERI-1681)"},
        {"a modport naming what the interface lacks", "sv2017", false,
         "interface i; logic a; modport mp(input a, output zz); endinterface", "'zz' is not declared (VERI-1128)"},
        {"a virtual interface nobody declared", "sv2017", true, "module m; virtual nope v; endmodule",
         "'nope' is not declared (VERI-1128)"},
        // Gates and primitives
        {"a gate with one terminal", "sv2017", false, "module m; wire a; buf b1(a); endmodule",
         "need at least one output and one input to this gate (VERI-1078)"},
        {"a bufif with two terminals", "sv2017", false, "module m; wire a, b; bufif0 b1(a, b); endmodule",
         "need 3 terminals to this gate (VERI-1079)"},
        {"a UDP row of too few inputs", "sv2017", false,
         "primitive u(output o, input a, b); table 0 0 : 0; 1 : 1; endtable endprimitive",
         "incorrect number of inputs for table entry : 1:1 (VERI-1052)"},
        {"an edge in a combinational UDP", "sv2017", false,
         "primitive u(output o, input a, b); table (01) 0 : 0; endtable endprimitive",
         "illegal edge (01) in a combinational table (VERI-1022)"},
        {"a dash output in a combinational UDP", "sv2017", false,
         "primitive u(output o, input a); table 0 : -; endtable endprimitive",
         "illegal output symbol '-' for combinational UDP (VERI-1589)"},
        // Assertions
        {"an implication in a sequence", "sv2017", false, "module m(input clk, a, b); sequence s; a |-> b; endsequence endmodule",
         "operator |-> is only allowed in a property, not in sequence (VERI-1243)"},
        {"not in a sequence", "sv2017", false, "module m(input clk, a, b); sequence s; not a; endsequence endmodule",
         "operator not returns a property; it cannot be used where a sequence is expected (VERI-2351)"},
        {"$past of zero ticks", "sv2017", false, "module m(input clk, a); assert property (@(posedge clk) $past(a, 0)); endmodule",
         "number of ticks for $past must be 1 or greater (VERI-1586)"},
        {"a concurrent assertion in a function", "sv2017", false,
         "module m(input clk, a); function void f(); assert property (@(posedge clk) a); endfunction endmodule",
         "illegal concurrent assertion in task/function (VERI-1313)"},
    };
    return rows;
}

// Works in two phases, running first and checking afterwards. SCOPED_TRACE applies only to the
// thread that sets it, so keeping the assertions in the second phase, on the main thread, gives
// each failure the label of its row. Inside the checking loop the assertions are EXPECT, so one
// bad row does not hide the rest and the directory is still removed at the end.
TEST(Hdlx2Refusals, ForbiddenFormsAreRefusedWithTheirRule)
{
    const std::string dir = hdlx2_test::MakeTempDir("hdlx2_refusals");
    // Fatal, since without a directory the paths below would start at the root. Nothing has been
    // written yet, so returning here leaves nothing behind.
    ASSERT_FALSE(dir.empty());
    const std::vector<Refusal> &rows = Refusals();
    // Sized before the threads start, so each call assigns to an element that already exists.
    // Appending from the threads instead would race, and a reallocation would move results while
    // others are being written.
    std::vector<ToolRun> runs(rows.size());
    // The function is called with row indexes, and calls may overlap, so it touches only its own
    // file and its own element of runs. It captures by reference, and the loop below reads runs
    // without waiting, so all calls must have finished by the time RunOnThreads returns.
    RunOnThreads(rows.size(), 6, [&](size_t i) {
        const Refusal &r = rows[i];
        // The index keeps the names apart, as in r0.sv and r1.sv; with one shared name a thread
        // could overwrite a source that another run is reading. The v2001 rows need .v because a
        // .sv file is read as SystemVerilog whatever -m says, and SystemVerilog allows some of
        // what they expect to be refused, such as a continuous assignment to a reg. The
        // parentheses are needed, as + binds tighter than == and ?:.
        const std::string path = dir + "/r" + std::to_string(i) + (std::string(r.mode) == "v2001" ? ".v" : ".sv");
        // The texts in the table have no final newline, so one is added to end the last line,
        // which in some rows is a directive such as `endif. The unnamed stream closes the file at
        // the end of this statement, before RunTool starts.
        std::ofstream(path, std::ios::binary) << r.text << "\n";
        std::vector<std::string> args = {"-m", r.mode};
        if (r.var_usage) args.push_back("--var-usage");
        args.push_back(path);
        runs[i] = RunTool(args);
    });
    // Follows the table, not the order in which the runs finished, so failures are reported in the
    // same order every time.
    for (size_t i = 0; i < rows.size(); i++) {
        SCOPED_TRACE(rows[i].what);
        // Exactly 1 is required: a source that is accepted fails here, and so does a run that ends
        // with some other status, even if it printed the right message first.
        EXPECT_EQ(runs[i].status, 1) << rows[i].text;
        // Gathers the error lines of both streams into one text. Lines that start with "ERROR: "
        // count as well as those with a position in front, so an error reported without a source
        // position is also seen.
        std::string errors;
        for (const std::string *text : {&runs[i].out, &runs[i].err}) {
            std::istringstream in(*text);
            for (std::string line; std::getline(in, line);)
                if (line.find(": ERROR: ") != std::string::npos || line.rfind("ERROR: ", 0) == 0) errors += line + "\n";
        }
        // The message may be anywhere among the errors, so further errors before or after it do no
        // harm. No expected text contains a newline, so a match lies within a single line. With no
        // error lines at all the search fails, and the output then shows just the source.
        EXPECT_NE(errors.find(rows[i].error), std::string::npos) << errors << rows[i].text;
    }
    // There is no fixture here to clean up, so this must stay after the loop and be reached on
    // every path that created files; an ASSERT added above it would return early and leave the
    // directory behind.
    hdlx2_test::RemoveTempDir(dir);
}

}  // namespace
