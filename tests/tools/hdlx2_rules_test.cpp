// Analysis rules through the host program, each fixture beside its valid neighbour: the
// Verilog-AMS rules (connect modules and connect rules, paramsets, branches, access
// functions, ground nets, discipline overrides, analog and digital usage) with the kernel's
// readers in AMS mode, and the SystemVerilog checks of declarations and processes on the
// host's road. A fixture gives exactly its lines; its neighbour analyses without a word.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

// One row of a test table, filled by position in the order what, bad, lines, good. Three of the
// four fields are plain character pointers, so a row with two of them swapped still compiles and
// merely tests something else. The pointers refer to string literals, which live as long as the
// program, so rows can be copied into a vector without any question of ownership.
struct Case {
    // Goes into SCOPED_TRACE only, so that a failure names its row in the table; the program under
    // test does not see it.
    const char *what;
    // Must stay a single line of text. Check works out one line number and expects it on each
    // complaint of the fixture, so a newline inside would move later complaints to a number that
    // is not expected. Check appends the final newline itself.
    const char *bad;
    // Each entry begins at the severity, as in "ERROR: ...", without the file and line prefix and
    // without a newline, since Check adds both. A fixture can break two rules at once: "always ;"
    // gives VERI-1988 and then VERI-1931, and both entries must be listed in the order they are
    // printed.
    std::vector<std::string> lines;  // the complaints of bad, in order at the fixture's line
    // Its complaints are compared with the empty string, so a warning fails it just as an error
    // does. It stays close to bad, which ties the complaint to the construct that differs. Several
    // neighbours also carry further legal forms, to mark where the rule stops.
    const char *good;
};

// Fixture shared by the tables below. Check takes each row, has Run write the source into the
// temporary directory and start the program on it, and passes the captured output through
// Complaints, which reduces it to the lines worth comparing. Tests whose expected line numbers or
// dialects do not fit Check's single-line scheme call Run and Complaints directly.
class Hdlx2Rules : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test gets its own directory.
    // Within one test all runs share it, and files written by earlier rows stay there until
    // TearDown or until a run with the same name overwrites them.
    void SetUp() override
    {
        dir = hdlx2_test::MakeTempDir("hdlx2_rules");
        // A fatal assertion, because the body must not run without a directory: with dir empty,
        // Run would build the path "/a.sv" and write at the root of the file system. GoogleTest
        // skips the test body after a fatal failure in SetUp.
        ASSERT_FALSE(dir.empty());
    }
    // GoogleTest calls this even when SetUp failed, so RemoveTempDir is then reached with an empty
    // string.
    void TearDown() override { hdlx2_test::RemoveTempDir(dir); }

    // Writes the text as the named file and runs the program on it in the directory.
    ToolRun Run(const std::string &name, const std::string &text, const std::string &options)
    {
        // The stream is a temporary that is destroyed at the end of this statement, which flushes
        // and closes the file before the program starts. Giving the stream a name would leave it
        // open, with text possibly still buffered, while RunShell reads the file. Binary mode
        // keeps each newline as the single byte written, and opening for output truncates what an
        // earlier row left under the same name.
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
        // The program starts inside the directory and receives the bare file name, so its messages
        // begin with "a.sv(1)" and not with a temporary path that changes from run to run.
        // Directory, program and file name are quoted against spaces. The options are left
        // unquoted on purpose of splitting: "-m sv2017 --var-usage" has to arrive as three
        // arguments.
        return RunShell("cd '" + dir + "' && '" + ToolPath() + "' " + options + " '" + name + "'");
    }

    // The error and warning lines of both streams, without the unit refused after them.
    static std::string Complaints(const ToolRun &run)
    {
        std::string found;
        // Standard output is scanned completely before standard error, so the result keeps the
        // order within each stream but not the order in time between the two. Expected lists rely
        // on that when a fixture has more than one complaint.
        for (const std::string *text : {&run.out, &run.err}) {
            std::istringstream in(*text);
            // The severities are matched with the colon and space around them, as in "a.sv(1):
            // ERROR: ...", so the bare word ERROR in other output is not picked up. Lines
            // mentioning a sanitizer are kept as well: no table expects them, so a report from an
            // instrumented build fails the row in which it appears. Lines with VERI-1072 are
            // dropped, which spares each erroneous row from repeating that follow-up message.
            // getline removes the newline, and it is put back for each line kept.
            for (std::string line; std::getline(in, line);)
                if ((line.find(": ERROR: ") != std::string::npos || line.find(": WARNING: ") != std::string::npos ||
                     line.find("Sanitizer") != std::string::npos) &&
                    line.find("(VERI-1072)") == std::string::npos)
                    found += line + "\n";
        }
        return found;
    }

    // Each case's fixture, then its neighbour, after the prelude.
    void Check(const std::string &prelude, const std::string &name, const std::string &options, const std::vector<Case> &cases)
    {
        // Number of the line on which the fixture starts. Lines count from 1 and each newline of
        // the prelude moves the fixture down by one. An empty prelude leaves 1; kAmsPrelude has
        // nine lines, which gives 10, so its rows expect messages starting with "a.vams(10): ".
        unsigned first = 1;
        // The comparison is evaluated first and adds 0 or 1. This counts correctly only when the
        // prelude ends in a newline; otherwise the fixture would continue the prelude's last line
        // and the number would be one too high for it.
        for (char c : prelude) first += c == '\n';
        for (const Case &c : cases) {
            // Lives until the end of this iteration, so it covers both expectations of the row and
            // is gone before the next one.
            SCOPED_TRACE(c.what);
            std::string expected;
            // Rebuilds the full printed form of each entry. For the branch that names one node
            // twice this gives "a.vams(10): WARNING: branch declaration contains the same node as
            // branch terminals (VERI-2169)" and a newline, which is the shape Complaints returns.
            for (const std::string &line : c.lines) expected += name + "(" + std::to_string(first) + "): " + line + "\n";
            // Whole-string equality, so a missing, additional, reordered or reworded complaint all
            // fail. EXPECT lets the loop go on after a failure, so one run shows each broken row,
            // with the fixture's text printed beside it.
            EXPECT_EQ(Complaints(Run(name, prelude + c.bad + "\n", options)), expected) << c.bad;
            // Run under the same name, prelude and options as the fixture, so the source text is
            // the only thing that differs between the two results. A complaint caused by the
            // prelude itself would show up here in every row.
            EXPECT_EQ(Complaints(Run(name, prelude + c.good + "\n", options)), "") << c.good;
        }
    }

    // Set by SetUp and read by Run. It holds no trailing slash that Run depends on, since Run
    // inserts its own before the file name.
    std::string dir;
};

// Natures, a continuous and a discrete discipline, connect modules with and without
// parameters and a plain module.
const char *const kAmsPrelude =
    "nature Voltage; units = \"V\"; access = V; abstol = 1e-6; endnature\n"
    "nature Current; units = \"A\"; access = I; abstol = 1e-12; endnature\n"
    "nature Kelvin; units = \"K\"; access = Temp; abstol = 1e-3; endnature\n"
    "discipline electrical; potential Voltage; flow Current; enddiscipline\n"
    "discipline thermal; potential Kelvin; enddiscipline\n"
    "discipline ddisc; domain discrete; enddiscipline\n"
    "connectmodule cm(input ddisc d, output electrical a); parameter real p = 1.0; localparam real lp = 2.0; endmodule\n"
    "connectmodule cn(input ddisc d, output electrical a); endmodule\n"
    "module plain(input ddisc d); endmodule\n";

// These rows are decided by analysis alone, without --var-usage. They lean on the declarations of
// kAmsPrelude: cm has the parameter p and the local parameter lp, cn has no parameters, and plain
// is an ordinary module. Changing one of these changes what several rows expect. New fixtures
// should choose names the prelude does not use, as c2, c3, d2 and d3 do, so that no second
// declaration of a name enters the picture.
TEST_F(Hdlx2Rules, AmsRulesAtAnalysis)
{
    const std::vector<Case> cases = {
        {"a connect module of three ports", "connectmodule c3(input ddisc d, output electrical a, b); endmodule",
         {"ERROR: connect module 'c3' should have two ports (VERI-2179)"},
         "connectmodule c2(input ddisc d, output electrical a); endmodule"},
        {"a connect module of two continuous ports", "connectmodule c2(input electrical d, output electrical a); endmodule",
         {"ERROR: illegal discipline for the ports in connect module 'c2' (VERI-2180)"},
         "connectmodule c2(inout ddisc d, inout electrical a); endmodule"},
        {"a connect module of two inputs", "connectmodule c2(input ddisc d, input electrical a); endmodule",
         {"ERROR: illegal direction for the ports in connect module 'c2' (VERI-2181)"},
         "connectmodule c2(output ddisc d, input electrical a); endmodule"},
        {"a connect rule naming a plain module", "connectrules r; connect plain; endconnectrules",
         {"WARNING: 'plain' is not a connect module (VERI-2182)"}, "connectrules r; connect cm; endconnectrules"},
        {"a parameter of a connect module without any", "connectrules r; connect cn #(.p(1)); endconnectrules",
         {"WARNING: cn does not expect any parameters (VERI-1071)",
          "ERROR: connectmodule 'cn' does not have a parameter named p (VERI-1184)"},
         "connectrules r; connect cm #(.p(3)); endconnectrules"},
        {"a parameter the connect module lacks", "connectrules r; connect cm #(.q(1)); endconnectrules",
         {"ERROR: connectmodule 'cm' does not have a parameter named q (VERI-1184)"},
         "connectrules r; connect cm #(.p(1)); endconnectrules"},
        {"a local parameter set by a connect rule", "connectrules r; connect cm #(.lp(1)); endconnectrules",
         {"ERROR: localparam 'lp' cannot be overwritten (VERI-1196)"}, "connectrules r; connect cm #(.p(1)); endconnectrules"},
        {"a discipline override incompatible with the port's",
         "connectrules r; connect cm input ddisc, output thermal; endconnectrules",
         {"ERROR: discipline 'thermal' is not compatible with discipline 'electrical' of connect module port 'a' (VERI-2212)"},
         "connectrules r; connect cm input ddisc, output electrical; endconnectrules"},
        {"a direction override of two inputs", "connectrules r; connect cm input ddisc, input electrical; endconnectrules",
         {"ERROR: illegal port direction override for connect module 'cm' (VERI-2213)"},
         "connectrules r; connect cm output ddisc, input electrical; endconnectrules"},
        {"a resolution of incompatible disciplines",
         "connectrules r; connect electrical, thermal resolveto electrical; endconnectrules",
         {"WARNING: connect resolution specified discipline 'electrical' is not compatible to discipline 'thermal' "
          "(VERI-2214)"},
         "connectrules r; connect electrical, electrical resolveto electrical; endconnectrules"},
        {"a resolution naming a nature", "connectrules r; connect Voltage, electrical resolveto electrical; endconnectrules",
         {"ERROR: 'Voltage' is not a discipline identifier (VERI-2152)"},
         "connectrules r; connect thermal, thermal resolveto thermal; endconnectrules"},
        {"a branch of one node twice", "module m(inout electrical p, n); branch (p, p) b; endmodule",
         {"WARNING: branch declaration contains the same node as branch terminals (VERI-2169)"},
         "module m(inout electrical p, n); branch (p, n) b; endmodule"},
        {"an access function no nature of the discipline has", "module m(inout electrical p); analog Q(p) <+ 1; endmodule",
         {"ERROR: invalid access function 'Q' for node/branch 'p' (VERI-2177)"},
         "module m(inout electrical p); analog I(p) <+ 1; endmodule"},
        {"an unnamed branch reference with a second argument",
         "module m(inout electrical a, b); analog V(m.branch(a, b), a) <+ 1; endmodule",
         {"ERROR: access function can have one hierarchical unnamed branch reference (VERI-2108)"},
         "module m(inout electrical a, b); analog V(m.branch(a, b)) <+ 1; endmodule"},
        {"a ground net probed alone", "module m(inout electrical a); electrical g; ground g; analog V(g) <+ 1; endmodule",
         {"WARNING: illegal use of ground net 'g' (VERI-2216)"},
         "module m(inout electrical a); electrical g; ground g; analog V(a, g) <+ 1; endmodule"},
        {"a ground net of a discrete discipline", "module m; ddisc g; ground g; endmodule",
         {"ERROR: ground 'g' should have continuous discipline (VERI-1898)"}, "module m; electrical g; ground g; endmodule"},
        {"a contribution in a paramset",
         "module m(inout electrical p); parameter real g = 1; endmodule "
         "paramset ps m; parameter real k = 1; electrical q; .g = k; V(q) <+ k; endparamset",
         {"ERROR: paramset shall not use contribution statement (VERI-2115)"},
         "module m(inout electrical p); parameter real g = 1; endmodule "
         "paramset ps m; parameter real k = 1; real q; .g = k; q = k; endparamset"},
        {"an override of a potential nature never declared",
         "discipline d2; potential Nope; potential.abstol = 1; enddiscipline",
         {"ERROR: potential nature 'Nope' is not defined (VERI-2183)"},
         "discipline d2; potential Voltage; potential.abstol = 1; enddiscipline"},
        {"an override of a flow nature not bound", "discipline d3; flow.abstol = 1; enddiscipline",
         {"ERROR: flow nature is not specified in the discipline; attribute 'abstol' cannot be overridden (VERI-2184)"},
         "discipline d3; flow Current; flow.abstol = 1; enddiscipline"},
    };
    Check(kAmsPrelude, "a.vams", "--kernel -m ams", cases);
}

TEST_F(Hdlx2Rules, AmsUsageRules)
{
    // In the row on digital reading, r is assigned by analog code and read by the continuous
    // assignment to w. Both texts contain both uses; the neighbour differs only in placing the
    // analog assignment under @(cross(V(p))), which satisfies the rule. Likewise the node alias
    // call is unchanged between its two texts, and only "analog initial" in place of "analog"
    // makes it acceptable. When editing such a row, keep the reading side in the neighbour, or it
    // would no longer exercise the rule.
    const std::vector<Case> cases = {
        {"a non-blocking assignment in an analog block", "module m(inout electrical p); real r; analog r <= 1; endmodule",
         {"WARNING: non-blocking assignment is not allowed in analog block (VERI-2110)"},
         "module m(inout electrical p); real r; analog r = 1; endmodule"},
        {"a contribution to a net without discipline", "module m(inout electrical p); wire w; analog V(w) <+ 1; endmodule",
         {"ERROR: only a branch/analog net can be assigned to in a contribution statement (VERI-1731)"},
         "module m(inout electrical p); wire w; analog V(p) <+ 1; endmodule"},
        {"digital code reading what analog code assigns outside an event",
         "module m(inout electrical p); real r; wire w; analog r = V(p); assign w = r > 0; endmodule",
         {"ERROR: 'r' is not assigned in analog event control (VERI-1855)"},
         "module m(inout electrical p); real r; wire w; analog @(cross(V(p))) r = V(p); assign w = r > 0; endmodule"},
        {"an analog block assigning a variable of an instance",
         "module c; real r; endmodule module m(inout electrical p); c u(); analog u.r = 1; endmodule",
         {"WARNING: hierarchical assignment of a variable from another scope or module is not allowed in analog block "
          "(VERI-2111)"},
         "module c; real r; endmodule module m(inout electrical p); c u(); real r; analog r = 1; endmodule"},
        {"a node alias outside an analog initial block",
         "module m(inout electrical p, q); integer r; analog r = $analog_node_alias(p, \"m.q\"); endmodule",
         {"ERROR: System function '$analog_node_alias' cannot be used outside the analog initial block (VERI-2116)"},
         "module m(inout electrical p, q); integer r; analog initial r = $analog_node_alias(p, \"m.q\"); endmodule"},
    };
    Check(kAmsPrelude, "a.vams", "--kernel -m ams --var-usage", cases);
}

// Several rows pin the exact way follow-up messages appear. A cross of ca with itself is warned
// about first and then refused as a duplicate member, because the cross's value type is a
// structure with one member per item. The literal '{a: 1, c: 2} for a cross of a and b gives two
// errors for the same reason: c is no member, and b is left without a value.
TEST_F(Hdlx2Rules, DeclarationAndProcessChecks)
{
    // The first rows concern variables with an initialiser whose lifetime is static only by
    // default. In SystemVerilog such a variable is initialised once, not on each entry, so the
    // language wants the keyword written out. The neighbours list what is exempt: an explicit
    // static or automatic, a variable without an initialiser, automatic tasks and functions,
    // functions of an automatic module, class methods, and also a for-loop variable, a fork block
    // in an initial, a generate block and a sequence's local variable. An overly broad check would
    // fail on one of these.
    const std::vector<Case> cases = {
        {"an initialised variable of a static task", "module m; task t; int x = 1; endtask endmodule",
         {"WARNING: variable 'x' must explicitly be declared as automatic or static (VERI-2013)"},
         "module m; task t; static int x = 1; endtask task automatic u; int y = 1; endtask endmodule"},
        {"an initialised variable of a static function",
         "module m; function int f(); int x = 1; return x; endfunction endmodule",
         {"WARNING: variable 'x' must explicitly be declared as automatic or static (VERI-2013)"},
         "module m; function automatic int f(); int x = 1; return x; endfunction "
         "sequence s; int y = 1; (1, y = 2); endsequence endmodule "
         "module automatic n; function int g(); int z = 1; return z; endfunction endmodule "
         "class C; function int h(); int w = 1; return w; endfunction endclass"},
        {"an initialised variable of a named begin-end block", "module m; initial begin : b int x = 1; end endmodule",
         {"WARNING: variable 'x' must explicitly be declared as automatic or static (VERI-2013)"},
         "module m; initial begin : b static int x = 1; automatic int y = 2; int z; end endmodule"},
        {"an initialised variable of an unnamed block in always_comb",
         "module m(input [3:0] a, output logic [3:0] q); always_comb begin logic [3:0] x = a; q = x; end endmodule",
         {"WARNING: variable 'x' must explicitly be declared as automatic or static (VERI-2013)"},
         "module m(input [3:0] a, output logic [3:0] q); always_comb begin for (int i = 0; i < 1; i++) q = a; end "
         "initial fork int f = 3; join "
         "for (genvar g = 0; g < 2; g++) begin : gen logic w = 1; end "
         "function automatic int fa(); begin int z = 5; return z; end endfunction endmodule"},
        {"a property of a class object read by a continuous assignment",
         "class C; int v; endclass module m; C h; int y; assign y = h.v; endmodule",
         {"ERROR: automatic variable 'v' is not allowed in non-procedural context (VERI-2385)"},
         "class C; static int v; int w; endclass module m; C h; int y, z; assign y = C::v; always_comb z = h.w; endmodule"},
        {"an alias of nets of two widths", "module m; wire [3:0] a; wire [7:0] b; alias a = b; endmodule",
         {"ERROR: nets connected in alias statement must be type compatible (VERI-1462)"},
         "module m; wire [3:0] a; wire [3:0] b; alias a = b; endmodule"},
        {"an always construct without a statement", "module m; always ; endmodule",
         {"WARNING: empty statement in always construct (VERI-1988)", "WARNING: potential always loop found (VERI-1931)"},
         "module m; logic c; always #1 c = ~c; endmodule"},
        {"an interface port with a direction", "interface bus_if; endinterface module m(input bus_if p); endmodule",
         {"ERROR: interface port 'p' cannot be declared with a direction (VERI-2491)"},
         "interface bus_if; endinterface module m(bus_if p); endmodule"},
        {"an initial statement of a combinational UDP",
         "primitive p(output o, input a); initial o = 0; table 0 : 1; 1 : 0; endtable endprimitive",
         {"ERROR: combinational UDP cannot have an 'initial' statement (VERI-1615)"},
         "primitive p(output reg o, input a); initial o = 0; table 0 : ? : 1; 1 : ? : 0; endtable endprimitive"},
        {"an interface port with a modport and a direction",
         "interface bus_if; logic v; modport mp(input v); endinterface module m(ref bus_if.mp p); endmodule",
         {"ERROR: interface port 'p' cannot be declared with a direction (VERI-2491)"},
         "interface bus_if; logic v; modport mp(input v); endinterface module m(bus_if.mp p); endmodule"},
        {"an ANSI input port of an undeclared type", "module m(input word_t a); endmodule",
         {"ERROR: 'word_t' is not declared (VERI-1128)"},
         "typedef logic [7:0] word_t; module m(input word_t a); endmodule"},
        {"an ANSI output port of an undeclared type after a typed one",
         "module m(input logic c, output word_t q); endmodule", {"ERROR: 'word_t' is not declared (VERI-1128)"},
         "interface word_t; endinterface module m(input logic c, word_t q); endmodule"},
        {"a function formal of an undeclared type", "module m; function void f(word_t a); endfunction endmodule",
         {"ERROR: 'word_t' is not declared (VERI-1128)"},
         "module m #(parameter type word_t = int); function void f(word_t a); endfunction endmodule"},
        {"a task formal of an undeclared type with a direction",
         "module m; task automatic t(ref word_t a); endtask endmodule", {"ERROR: 'word_t' is not declared (VERI-1128)"},
         "class C; typedef int word_t; extern task t(ref word_t a); endclass task C::t(ref word_t a); endtask"},
        {"a cross of one coverpoint twice",
         "module m(input clk); logic [1:0] a; covergroup cg @(posedge clk); ca: coverpoint a; cr: cross ca, ca; endgroup "
         "endmodule",
         {"WARNING: coverpoint or variable identifier 'ca' cannot appear more than once in cross coverage (VERI-2416)",
          "ERROR: illegal duplicate member 'ca' appears in implicit structure type 'CrossValType' (VERI-2437)"},
         "module m(input clk); logic [1:0] a, b; covergroup cg @(posedge clk); ca: coverpoint a; cr: cross ca, b; endgroup "
         "endmodule"},
        // The cross's value and queue types are a structure of its items and a queue of those.
        {"a queue of cross values assigned to an integer",
         "module m(input clk); logic [1:0] a, b; covergroup cg @(posedge clk); cx: cross a, b { "
         "function CrossQueueType pick(); CrossQueueType q; int x; x = q; return q; endfunction "
         "bins sel = pick(); } endgroup endmodule",
         {"ERROR: cannot assign an unpacked type to a packed type (VERI-1349)"},
         "module m(input clk); logic [1:0] a, b; covergroup cg @(posedge clk); cx: cross a, b { "
         "function CrossQueueType pick(); CrossQueueType q; CrossValType v; v.a = 1; v.b = 2; q.push_back(v); "
         "q.push_back('{a: 1, b: 3}); return q; endfunction bins sel = pick(); } endgroup endmodule"},
        {"a cross value with a member the cross lacks",
         "module m(input clk); logic [1:0] a, b; covergroup cg @(posedge clk); cx: cross a, b { "
         "function CrossQueueType pick(); CrossQueueType q; q.push_back('{a: 1, c: 2}); return q; endfunction "
         "bins sel = pick(); } endgroup endmodule",
         {"ERROR: 'c' is not declared (VERI-1128)",
          "ERROR: incomplete structure literal; no value is specified for field 'b' (VERI-1652)"},
         "module m(input clk); logic [1:0] a, b; covergroup cg @(posedge clk); cx: cross a, b { "
         "function CrossQueueType pick(); CrossQueueType q; q.push_back('{a: 1, b: 2}); return q; endfunction "
         "bins sel = pick(); } endgroup endmodule"},
        // A blocking assignment's own delay or event blocks its process as a statement's would;
        // a non-blocking assignment's does not.
        {"a delay inside a blocking assignment of always_comb",
         "module m(input logic a, output logic y); always_comb y = #1 a; endmodule",
         {"WARNING: timing control in always_comb/always_latch is not allowed (VERI-1335)"},
         "module m(input logic a, c, output logic y, z, w); always_comb y <= #1 a; "
         "always_ff @(posedge c) z = #1 a; initial w = #1 a; endmodule"},
        {"an event inside a blocking assignment of always_latch",
         "module m(input logic a, c, e, output logic y); always_latch if (e) y = @(posedge c) a; endmodule",
         {"WARNING: event control in always_comb/always_latch is not allowed (VERI-1335)"},
         "module m(input logic a, c, e, output logic y, z); always_latch if (e) y <= @(posedge c) a; "
         "always @(e) z = @(posedge c) a; endmodule"},
    };
    Check("", "a.sv", "-m sv2017", cases);
}

// A lone semicolon stands among the items of a Verilog 2001 unit or generate region only
// where the grammar has a place for nothing: a branch of a conditional or case generate.
TEST_F(Hdlx2Rules, StraySemicolonsOfVerilog2001Items)
{
    // The two literals join into one message, with the space before the parenthesis coming from
    // the end of the first. All three rows expect exactly this one line, so the wording is kept in
    // one place.
    const char *const extra = "WARNING: extra semicolon is not allowed here in this dialect; use SystemVerilog mode instead "
                              "(VERI-2050)";
    // The neighbours cover the permitted places: both branches of "if (1) ; else ;" and both items
    // of a case generate. The loop row puts its semicolon after the wire inside the named block,
    // which is reported once although the loop runs for i = 0 and i = 1.
    const std::vector<Case> cases = {
        {"a semicolon among module items", "module m; wire w; ; endmodule", {extra}, "module m; wire w; endmodule"},
        {"a semicolon in a generate region", "module m; generate ; endgenerate endmodule", {extra},
         "module m; generate if (1) ; else ; endgenerate endmodule"},
        {"a semicolon in a loop generate block",
         "module m; genvar i; generate for (i = 0; i < 2; i = i + 1) begin : b wire w; ; end endgenerate endmodule",
         {extra},
         "module m; genvar i; generate for (i = 0; i < 2; i = i + 1) begin : b wire w; end endgenerate "
         "generate case (1) 0: ; default: ; endcase endgenerate endmodule"},
    };
    Check("", "a.v", "-m v2001", cases);
    // Second pass over the same fixtures, now as SystemVerilog, where a lone semicolon is a legal
    // empty item. This ties the complaint to the dialect, as its text promises. Only bad is run,
    // since the neighbours contain nothing specific to the point.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The conversion to std::string is needed because two character pointers cannot be added.
        // The newline is appended by hand as Check would do, and the name a.sv leaves the earlier
        // a.v in the directory untouched and unread.
        EXPECT_EQ(Complaints(Run("a.sv", std::string(c.bad) + "\n", "-m sv2017")), "");
    }
}

// The keyword rand is what makes a checker variable free. A free variable takes a value by itself,
// limited by assumptions, so ordinary writes to it conflict with that; the neighbours drop rand
// and may then be written by a clocked or a continuous assignment.
TEST_F(Hdlx2Rules, CheckerVariableWrites)
{
    // "initial f = 1" breaks two rules in one statement, the blocking assignment to a free
    // variable (VERI-2260) and the assignment in an initial procedure (VERI-2264), so both are
    // listed. The continuous assignment uses the same code VERI-2260 with a different wording,
    // which is why the full text is compared and not the code alone.
    const std::vector<Case> cases = {
        {"a free checker variable written in an initial procedure",
         "checker c(input logic clk); rand bit f; initial f = 1; endchecker",
         {"ERROR: blocking procedural assignment to free checker variable 'f' is illegal (VERI-2260)",
          "ERROR: checker variable 'f' may not be assigned to in an 'initial' procedure (VERI-2264)"},
         "checker c(input logic clk); bit f; always_ff @(posedge clk) f <= 1; endchecker"},
        {"a free checker variable driven continuously", "checker c(input logic clk); rand bit f; assign f = 1; endchecker",
         {"ERROR: continuous assignment to free checker variable 'f' is illegal (VERI-2260)"},
         "checker c(input logic clk); bit f; assign f = clk; endchecker"},
    };
    // Writes are found by the usage pass, so --var-usage is part of what these rows test.
    Check("", "a.sv", "-m sv2017 --var-usage", cases);
}

// A checker instantiated among statements: '.name' needs its name visible, a formal left
// unconnected is refused when it has nothing to stand for (an input without a default) and
// warned otherwise, by whether the checker reads it (the host drops those warnings, so they
// are seen with the kernel's severities).
TEST_F(Hdlx2Rules, CheckerInstancesAmongStatements)
{
    // The omission is tried by name, with only .a(x) given, and by position, with a single actual
    // for two formals; both lead to VERI-1453 for b. The neighbour of the second row gives b a
    // default and leaves b and an output open with empty parentheses, which is accepted. In the
    // last row the two texts differ only in module m having an input b, the name that ".b" looks
    // up.
    const std::vector<Case> errors = {
        {"an input without a default left out by name",
         "checker c(input logic a, input logic b); endchecker module m(input x); always @(x) c u(.a(x)); endmodule",
         {"ERROR: port 'b' is not connected to this instance (VERI-1453)"},
         "checker c(input logic a, input logic b); endchecker module m(input x); always @(x) begin c u(.a(x), .b(x)); "
         "c v(x, x); end endmodule module n(input a, b); always @(a) c w(.*); endmodule"},
        {"an input without a default left out by position",
         "checker c(input logic a, input logic b); endchecker module m(input x); initial c u(x); endmodule",
         {"ERROR: port 'b' is not connected to this instance (VERI-1453)"},
         "checker c(input logic a, input logic b = 1'b1, output bit o); endchecker module m(input x); "
         "initial c u(.a(x), .b(), .o()); endmodule"},
        {"an implicit connection whose name is not visible",
         "checker c(input logic a, input logic b); endchecker module m(input x); always @(x) c u(.a(x), .b); endmodule",
         {"ERROR: 'b' is not found for implicit .name port connection (VERI-2367)"},
         "checker c(input logic a, input logic b); endchecker module m(input x, b); always @(x) c u(.a(x), .b); endmodule"},
    };
    // Without --kernel, so these errors are checked as the host reports them.
    Check("", "a.sv", "-m sv2017 --var-usage", errors);
    // Both fixtures leave b out although it has a default, and differ in the checker's body. Where
    // "q = a & b" reads b, the message is VERI-1927; where the body is empty, it is VERI-2435.
    // Adding a use of b to the second checker would therefore change the expected code.
    const std::vector<Case> warnings = {
        {"a formal with a default that the checker reads",
         "checker c(input logic a, input logic b = 1'b0); logic q; always_comb q = a & b; endchecker "
         "module m(input x); always @(x) c u(.a(x)); endmodule",
         {"WARNING: port 'b' remains unconnected for this instance (VERI-1927)"},
         "checker c(input logic a, input logic b = 1'b0); logic q; always_comb q = a & b; endchecker "
         "module m(input x); always @(x) c u(.a(x), .b(x)); endmodule"},
        {"a formal with a default that the checker never reads",
         "checker c(input logic a, input logic b = 1'b0); endchecker module m(input x); always @(x) c u(.a(x)); endmodule",
         {"WARNING: port 'b' is not connected on this instance (VERI-2435)"},
         "checker c(input logic a, input logic b = 1'b0); endchecker module m(input x, b); always @(x) c u(.*); endmodule"},
    };
    // The --kernel option is essential here: through the host these warnings do not appear and the
    // fixtures would come back empty.
    Check("", "a.sv", "--kernel -m sv2017 --var-usage", warnings);
}

// What a module instantiation may name and leave open, in the usage pass.
TEST_F(Hdlx2Rules, InstanceConnections)
{
    // The ref port rows show that the kind of port matters and not the gap itself: the neighbours
    // leave the input i open instead and are accepted. By position, the trailing comma in "s u(x,
    // )" supplies an empty second connection, which falls on r, while "s u(, x)" leaves the first,
    // i, empty. Removing that comma would test a missing connection and not an empty one.
    const std::vector<Case> cases = {
        {"a package instantiated", "package p; endpackage module m; p u(); endmodule",
         {"ERROR: illegal instantiation of package 'p' (VERI-1913)"},
         "package p; endpackage module s; endmodule module m; import p::*; s u(); endmodule"},
        {"a ref port connected to nothing by name",
         "module s(ref logic r, input i); endmodule module m; logic x; s u(.r(), .i(x)); endmodule",
         {"ERROR: ref type port 'r' cannot be left unconnected (VERI-1584)"},
         "module s(ref logic r, input i); endmodule module m; logic x; s u(.r(x), .i()); endmodule"},
        {"a ref port connected to nothing by position",
         "module s(input i, ref logic r); endmodule module m; logic x; s u(x, ); endmodule",
         {"ERROR: ref type port 'r' cannot be left unconnected (VERI-1584)"},
         "module s(input i, ref logic r); endmodule module m; logic x; s u(, x); endmodule"},
    };
    Check("", "a.sv", "-m sv2017 --var-usage", cases);
}

// References and calls that resolution leaves to elaboration (through a class with
// parameters or an interface port) and sampled values of automatics, in the usage pass.
TEST_F(Hdlx2Rules, NameReferencesAndCalls)
{
    // For interface arrays, every dimension must be indexed before the modport is selected. With
    // u[2][2], u[1] is still an array and is refused like a bare u, while u[1][0] names one
    // instance. The range u[0:1] gives two messages, the second worded differently. The dot rows
    // depend on what the name is: p.v is refused when p is a package, yet accepted in module n,
    // where p is an instance. For missing actuals, h.f(1) binds a only, so b is reported unless it
    // has a default.
    const std::vector<Case> cases = {
        {"an automatic variable sampled",
         "module m(input clk); logic y; always @(posedge clk) begin automatic logic x; x = y; "
         "y <= $rose(x, @(posedge clk)); end endmodule",
         {"ERROR: use of automatic variable 'x' in sampled value function is illegal (VERI-2560)"},
         "module m(input clk); logic y, x; always @(posedge clk) begin x = y; y <= $rose(x, @(posedge clk)); end endmodule"},
        {"a parameter of a class with parameters written through a handle",
         "class C #(parameter P = 1); int v; endclass module m; C #(2) h; initial h.P = 2; endmodule",
         {"ERROR: parameter 'P' cannot be used on the left hand side of assignment (VERI-2455)"},
         "class C #(parameter P = 1); int v; endclass module m; C #(2) h; int y; initial begin h.v = 2; y = h.P; end endmodule"},
        {"a parameter of an interface written through a port",
         "interface I; parameter P = 1; logic v; endinterface module m(I p); initial p.P = 2; endmodule",
         {"ERROR: parameter 'P' cannot be used on the left hand side of assignment (VERI-2455)"},
         "interface I; parameter P = 1; logic v; endinterface module m(I p); initial p.v = p.P; endmodule"},
        {"a let of an interface named through a port",
         "interface I; logic v; let l = v; endinterface module m(I p); logic y; assign y = p.l; endmodule",
         {"ERROR: illegal hierarchical reference to 'let' declaration 'l' (VERI-2205)"},
         "interface I; logic v; let l = v; endinterface module m(I p); I u(); logic y; assign y = p.v ^ u.l; endmodule"},
        {"a method of a class with parameters called without an actual",
         "class C #(int N = 1); function int f(int a, int b); return a + b; endfunction endclass "
         "module m; C #(2) h; int y; initial y = h.f(1); endmodule",
         {"ERROR: no associated actual for formal 'b' (VERI-1908)"},
         "class C #(int N = 1); function int f(int a, int b = 0); return a + b; endfunction endclass "
         "module m; C #(2) h; int y; initial y = h.f(1) + h.f(.b(2), .a(1)); endmodule"},
        {"a function of an interface called through a port without an actual",
         "interface I; function int f(int a, int b); return a + b; endfunction endinterface "
         "module m(I p); int y; initial y = p.f(.a(1)); endmodule",
         {"ERROR: no associated actual for formal 'b' (VERI-1908)"},
         "interface I; function int f(int a, int b); return a + b; endfunction endinterface "
         "module m(I p); int y; initial y = p.f(1, 2); endmodule"},
        {"a modport of an array of interfaces without an index",
         "interface I; logic v; modport mp(input v); endinterface module c(I.mp p); endmodule "
         "module m; I u[2](); c x(.p(u.mp)); endmodule",
         {"ERROR: modport 'mp' is selected inside interface array 'u' without indexing (VERI-2238)"},
         "interface I; logic v; modport mp(input v); endinterface module c(I.mp p); endmodule "
         "module m; I u[2](); c x(.p(u[1].mp)); endmodule"},
        {"a modport of a two-dimensional array of interfaces with one index",
         "interface I; logic v; modport mp(input v); endinterface module c(I.mp p); endmodule "
         "module m; I u[2][2](); c x(.p(u[1].mp)); endmodule",
         {"ERROR: modport 'mp' is selected inside interface array 'u' without indexing (VERI-2238)"},
         "interface I; logic v; modport mp(input v); endinterface module c(I.mp p); endmodule "
         "module m; I u[2][2](); c x(.p(u[1][0].mp)); endmodule"},
        {"a modport of an array of interfaces with a range",
         "interface I; logic v; modport mp(input v); endinterface module c(I.mp p); endmodule "
         "module m; I u[2](); c x(.p(u[0:1].mp)); endmodule",
         {"WARNING: range is not allowed in a prefix (VERI-1363)",
          "ERROR: modport 'mp' is selected inside interface array 'u' with range indexing (VERI-2238)"},
         "interface I; logic v; modport mp(input v); endinterface module c(I.mp p); endmodule "
         "module m; I u[2](); c x(.p(u[0].mp)); endmodule"},
        {"a checker reading an element of a queue declared outside it",
         "int q[$]; checker c(input logic ck); bit b; always_ff @(posedge ck) b <= q[0]; endchecker",
         {"WARNING: elements or members of dynamic variables not declared in checker will not be referenced in checker "
          "(VERI-2590)"},
         "int q[4]; checker c(input logic ck); bit b; always_ff @(posedge ck) b <= q[0]; endchecker"},
        {"a clocking output read in the with clause of an array method statement",
         "module m(input clk); int q[$]; logic o; clocking cb @(posedge clk); output o; endclocking "
         "initial q.sort() with (item + cb.o); endmodule",
         {"ERROR: clocking block output signal 'o' cannot be read (VERI-2196)"},
         "module m(input clk); int q[$]; logic o; clocking cb @(posedge clk); output o; endclocking "
         "initial q.sort() with (item + o); endmodule"},
        // Array methods called as statements are checked as the same calls in expressions.
        {"an array locator method called as a statement without a with clause",
         "module m; int a[3]; initial a.find(); endmodule",
         {"ERROR: array locator method 'find' requires a 'with' clause (VERI-2393)"},
         "module m; int a[3]; initial begin a.find() with (item > 0); a.sort(); void'(a.sum()); end endmodule"},
        {"a reduction method called as a statement on an array of structures",
         "typedef struct {int k;} s_t; module m; s_t a[3]; initial a.sum(); endmodule",
         {"ERROR: cannot omit 'with' clause for method 'sum'; corresponding arithmetic or boolean reduction "
          "operation is not defined for element type of 'a' (VERI-2604)"},
         "typedef struct {int k;} s_t; module m; s_t a[3]; initial a.sum() with (item.k); endmodule"},
        {"a type named through an instance",
         "module s; typedef int t; endmodule module m; s u(); u.t x; endmodule",
         {"ERROR: hierarchical name cannot be used as type in this context (VERI-2450)"},
         "interface I; typedef int t; logic v; modport mp(input v); endinterface "
         "module m(I p, interface.mp q); typedef p.t pt; typedef q.t qt; pt x; endmodule"},
        {"a variable of a package named with a dot",
         "package p; int v; endpackage module m; int y; initial y = p.v; endmodule",
         {"ERROR: incorrect hierarchical reference within package 'p' (VERI-2075)"},
         "package p; int v; endpackage module s; int v; endmodule module m; int y; initial y = p::v; endmodule "
         "module n; s p(); int z; initial z = p.v; endmodule"},
        {"a static member of a class named with a dot through the class",
         "class C; static int s; endclass module m; int y; initial y = C.s; endmodule",
         {"ERROR: cannot select inside 'C' using hierarchical reference (VERI-1530)"},
         "class C; static int s; int v; covergroup g; coverpoint v; endgroup function new(); g = new; endfunction "
         "function void f(); this.v = C::s; g.sample(); endfunction endclass "
         "module m; C h; int y; initial begin y = C::s; y = h.v + h.s; end endmodule"},
        {"a type named through a name never declared", "module m; zz.t x; endmodule",
         {"ERROR: 'zz' is not declared (VERI-1128)"},
         "package P; typedef int t; endpackage module m; P::t x; endmodule"},
        {"a variable of an extern module never defined", "extern module e(input a); module m; e x; endmodule",
         {"ERROR: 'e' is declared as extern and is not fully defined (VERI-2081)"},
         "extern module e(input a); module e(input a); endmodule module m; e x; endmodule"},
        // An extern task of an interface that no module defines; the neighbour's is defined
        // through a port of the interface, and through a generic port; the fork-join form
        // may have no definition.
        {"an extern task of an interface that no module defines",
         "interface I; extern task put(input int v); modport u(import put); endinterface "
         "module c(I.u p); initial p.put(1); endmodule",
         {"WARNING: method never defined for task 'put' (VERI-1626)"},
         "interface I; extern task put(input int v); extern task get(); extern forkjoin task all(); "
         "modport u(import put, get, all); modport e(export put, get, all); endinterface "
         "module d(I.e p); task p.put(input int v); endtask endmodule "
         "module g(interface q); task q.get(); endtask endmodule "
         "module c(I.u p); initial begin p.put(1); p.get(); p.all(); end endmodule"},
        {"an extern task of an interface called through an instance",
         "interface I; extern task put(input int v); endinterface module m; I i(); initial i.put(1); endmodule",
         {"WARNING: method never defined for task 'put' (VERI-1626)"},
         "interface I; extern task put(input int v); modport e(export put); endinterface "
         "module d(I.e p); task p.put(input int v); endtask endmodule "
         "module m; I i(); d x(.p(i.e)); initial i.put(1); endmodule"},
        // A function called in a checker may give back nothing but its value; outside a
        // checker only continuous assignments and event controls refuse writing formals.
        {"a function with an output formal called in a checker",
         "checker c(input logic clk, input int a); function automatic int f(input int x, output int o); o = x; "
         "return x; endfunction int v, w; always_ff @(posedge clk) v <= f(a, w); endchecker",
         {"WARNING: illegal output port in function 'f' used in checker (VERI-2257)"},
         "checker c(input logic clk, input int a); function automatic int f(input int x); return x; endfunction "
         "int v; always_ff @(posedge clk) v <= f(a); endchecker "
         "module m(input logic clk, input int a, output int y); int w; "
         "function automatic int f(input int x, output int o); o = x; return x; endfunction "
         "always_ff @(posedge clk) y <= f(a, w); endmodule"},
        {"a function with an inout formal in an event control of a checker",
         "checker c(input logic clk, input int a); function automatic bit f(inout int o); return o[0]; endfunction "
         "int w; bit v; always_ff @(posedge f(w)) v <= 1; endchecker",
         {"WARNING: illegal inout port in function 'f' used in checker (VERI-2257)"},
         "checker c(input logic clk, input int a); function automatic bit f(input int o); return o[0]; endfunction "
         "int w; bit v; always_ff @(posedge f(w)) v <= 1; endchecker"},
        // A function in a constraint that writes past its body: a property counted, a
        // variable of the unit; locals, a const ref and the return value are its own.
        {"a function writing a class property called from a constraint block",
         "class C; rand bit [7:0] a, b; int n; function bit [7:0] f(bit [7:0] x); n++; return x; endfunction "
         "constraint k { b < f(a); } endclass",
         {"WARNING: function 'f', with side effects cannot be called from constraint (VERI-2601)"},
         "class C; rand bit [7:0] a, b; function automatic bit [7:0] f(bit [7:0] x); int t; t = x; t += 1; ++t; "
         "f = t[7:0]; endfunction function bit [7:0] g(const ref bit [7:0] x); return x; endfunction "
         "constraint k { b < f(a); b != g(a); } endclass"},
        {"a function writing a variable of the unit called from an inline constraint",
         "int hits; function automatic int f(int x); hits = hits + 1; return x; endfunction "
         "class C; rand int a; endclass module m; C c; initial begin c = new; void'(c.randomize() with { a < f(3); }); end "
         "endmodule",
         {"WARNING: function 'f', with side effects cannot be called from constraint (VERI-2601)"},
         "int hits; function automatic int f(int x); return x + hits; endfunction "
         "class C; rand int a; endclass module m; C c; initial begin c = new; hits = f(1); "
         "void'(c.randomize() with { a < f(3); }); end endmodule"},
    };
    // Every run sees a single file, so rows about extern tasks carry the defining module in the
    // same text: module d supplies put through a port of the interface, which is what removes
    // VERI-1626 from the neighbour.
    Check("", "a.sv", "-m sv2017 --var-usage", cases);
    // Levels and finish numbers that static evaluation decides; one held in a variable is
    // left to the run.
    const std::vector<Case> levels = {
        {"a finish number beyond 2", "module m; initial $finish(5); endmodule",
         {"ERROR: first argument of $finish is invalid; expected 0, 1 or 2 (VERI-1837)"},
         "module m; int n; parameter P = 2; initial begin $finish(P); $finish; $finish(n); $stop(0); end endmodule"},
        {"a negative finish number of $fatal", "module m; initial $fatal(-1, \"no\"); endmodule",
         {"ERROR: first argument of $fatal is invalid; expected 0, 1 or 2 (VERI-1837)"},
         "module m; initial $fatal(1, \"no\"); endmodule"},
        {"a finish number of $stop with an x bit", "module m; initial $stop(1'bx); endmodule",
         {"ERROR: first argument of $stop is invalid; expected 0, 1 or 2 (VERI-1837)"},
         "module m; initial $stop(1'b1); endmodule"},
        {"a negative level of $dumpvars", "module m; initial $dumpvars(-1, m); endmodule",
         {"ERROR: first argument level of system task dumpvars must be a positive integer (VERI-1636)"},
         "module m; integer l; initial $dumpvars(0, m); initial $dumpvars(l, m); endmodule"},
        {"a level of $asserton with an x bit", "module m; initial $asserton(1'bx); endmodule",
         {"ERROR: first argument level of system task asserton must be a positive integer (VERI-1636)"},
         "module m; initial $asserton(2 - 1); endmodule"},
    };
    // The "=static" form is what brings these checks in reach of constant values. $finish(P) with
    // P = 2 and $asserton(2 - 1) evaluate to accepted numbers, while 5, -1 and 1'bx are refused.
    // $finish(n) and $dumpvars(l, m) hold their argument in a variable, so nothing is reported.
    Check("", "a.sv", "-m sv2017 --var-usage=static", levels);
    // A separate table because the dialect differs. It is the counterpart of the sampled automatic
    // variable above, but for a function call, and the result is a warning (VERI-2566) and not an
    // error. The neighbour only drops the keyword automatic, which leaves f static by default in a
    // module.
    const std::vector<Case> sv2009 = {
        {"an automatic function sampled",
         "module m(input clk); logic y; function automatic logic f(); return 1; endfunction "
         "always @(posedge clk) y <= $rose(f(), @(posedge clk)); endmodule",
         {"WARNING: reference of automatic function 'f' is not allowed in sampled value function (VERI-2566)"},
         "module m(input clk); logic y; function logic f(); return 1; endfunction "
         "always @(posedge clk) y <= $rose(f(), @(posedge clk)); endmodule"},
    };
    // Same usage pass as above, with sv2009 chosen for this table alone.
    Check("", "a.sv", "-m sv2009 --var-usage", sv2009);
}

// Each default clause past the first is refused where it stands, so a third one on a line of
// its own is reported too; a configuration with one default clause is accepted.
TEST_F(Hdlx2Rules, EveryExtraDefaultClauseOfAConfigurationIsReported)
{
    const std::string head = "module top; endmodule\nconfig cfg;\n  design work.top;\n  default liblist work;\n";
    // Includes the newline that Complaints puts after each line, but no file and line prefix,
    // since that differs between the two uses.
    const std::string refused = "ERROR: multiple configuration default clauses are not allowed (VERI-1366)\n";
    EXPECT_EQ(Complaints(Run("c.sv", head + "  default liblist work;\n  default liblist work;\nendconfig\n", "-m sv2017")),
              "c.sv(5): " + refused + "c.sv(6): " + refused);
    // The same head followed by an instance clause: one default clause next to another kind of
    // clause is accepted.
    EXPECT_EQ(Complaints(Run("c.sv", head + "  instance top.u liblist work;\nendconfig\n", "-m sv2017")), "");
}

// A pragma comment before a declaration gives its attribute to the net, the variable or
// the named block declared after it, once the scope ends; a target the scope never declares
// is warned where the pragma stood.
TEST_F(Hdlx2Rules, AttributePragmasReachTheirTargets)
{
    const std::string text = "module m(input [1:0] s, input [3:0] d, output reg y);\n"
                             "  // pragma attribute keep of w \"yes\"\n"
                             "  wire w;\n"
                             "  // synthesis attribute dont_touch r is true\n"
                             "  reg r;\n"
                             "  // synthesis infer_mux blk\n"
                             "  always @* begin : blk\n"
                             "    y = d[s];\n"
                             "  end\n"
                             "  // pragma attribute keep nothere 1\n"
                             "endmodule\n";
    // The same text is read by the kernel's road and by the host's Verilog 2001 road, and both
    // must give identical warnings and attributes.
    for (const char *road : {"--kernel", "-m v2001"}) {
        SCOPED_TRACE(road);
        // "--print -" puts the printed design on standard output, so run.out holds it for the
        // searches below. Complaints scans the same text, which is harmless as long as the printed
        // source contains no severity marker.
        ToolRun run = Run("p.v", text, std::string(road) + " --print -");
        EXPECT_EQ(Complaints(run), "p.v(10): WARNING: attribute target identifier 'nothere' not found in this scope (VERI-1407)\n");
        EXPECT_NE(run.out.find("wire w /* dravik keep=\"yes\" */"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("reg r /* dravik dont_touch=\"true\" */"), std::string::npos) << run.out;
        // The block's identifier and the block itself.
        EXPECT_NE(run.out.find("(* infer_mux=1 *) begin : blk /* dravik infer_mux=1 */"), std::string::npos) << run.out;
    }
}

} // namespace
