// Name resolution at the close of each unit, through the hdlx2 binary: a table of small
// sources with the messages each must give (every error, warning and info line of the run
// but the per-file and per-unit summaries) and its exit status, and a table of valid
// sources that must analyse without any message.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

struct Expected {
    unsigned line;
    const char *severity;  // "ERROR", "WARNING", "INFO"
    const char *text;      // with its id: "'b' is not declared (VERI-1128)"
};

struct Case {
    const char *name;
    const char *mode;
    const char *source;
    std::vector<Expected> messages;
    int status;
};

// The message lines of a run, sorted; the summaries of files and units are left out.
std::vector<std::string> MessageLines(const ToolRun &run)
{
    std::vector<std::string> lines;
    std::istringstream in(run.out + "\n" + run.err);
    for (std::string line; std::getline(in, line);) {
        if (line.find(": ERROR: ") == std::string::npos && line.find(": WARNING: ") == std::string::npos &&
            line.find(": INFO: ") == std::string::npos)
            continue;
        if (line.find("(VERI-1072)") != std::string::npos) continue;
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

class Hdlx2Resolve : public ::testing::Test {
protected:
    void SetUp() override { dir_ = hdlx2_test::MakeTempDir("resolve"); }
    void TearDown() override { hdlx2_test::RemoveTempDir(dir_); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    void Check(const Case &c)
    {
        SCOPED_TRACE(c.name);
        const std::string path = Write(std::string(c.name) + (c.mode[0] == 's' ? ".sv" : ".v"), c.source);
        ToolRun run = RunKernel({"-m", c.mode, path});
        std::vector<std::string> want;
        for (const Expected &e : c.messages)
            want.push_back(path + "(" + std::to_string(e.line) + "): " + e.severity + ": " + e.text);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(MessageLines(run), want) << run.out << run.err;
        EXPECT_EQ(run.status, c.status);
    }

    std::string dir_;
};

TEST_F(Hdlx2Resolve, UndeclaredNamesAndImplicitNets)
{
    const Case cases[] = {
        {"assign_operand", "v2001", "module m(input a, output y);\n  assign y = a & b;\nendmodule\n",
         {{2, "ERROR", "'b' is not declared (VERI-1128)"}}, 1},
        {"implicit_target", "v2001", "module m(input a);\n  assign n = a;\nendmodule\n",
         {{2, "INFO", "undeclared symbol 'n', assumed default net type 'wire' (VERI-2561)"}}, 0},
        {"implicit_gate_and_actual", "v2001",
         "module s(input i, output o); assign o = i; endmodule\nmodule m(input a);\n  and g(o1, a, a);\n  s u(.i(a), .o(o2));\nendmodule\n",
         {{3, "INFO", "undeclared symbol 'o1', assumed default net type 'wire' (VERI-2561)"},
          {4, "INFO", "undeclared symbol 'o2', assumed default net type 'wire' (VERI-2561)"}}, 0},
        {"nettype_none", "v2001",
         "`default_nettype none\nmodule s(input wire i, output wire o); assign o = i; endmodule\nmodule m(input wire a);\n"
         "  and g(o1, a, a);\n  s u(.i(a), .o(o2));\n  assign o3 = a;\nendmodule\n",
         {{4, "ERROR", "'o1' is not declared (VERI-1128)"},
          {5, "ERROR", "'o2' is not declared (VERI-1128)"},
          {6, "ERROR", "'o3' is not declared (VERI-1128)"}}, 1},
        // The nets of an alias declare implicit nets as an assign target does, but not under
        // `default_nettype none.
        {"implicit_alias_nets", "sv2017", "module m;\n  wire a;\n  alias a = b = c;\nendmodule\n",
         {{3, "INFO", "undeclared symbol 'b', assumed default net type 'wire' (VERI-2561)"},
          {3, "INFO", "undeclared symbol 'c', assumed default net type 'wire' (VERI-2561)"}}, 0},
        {"alias_nettype_none", "sv2017",
         "`default_nettype none\nmodule m;\n  wire a;\n  alias a = b;\nendmodule\n`default_nettype wire\n",
         {{4, "ERROR", "'b' is not declared (VERI-1128)"}}, 1},
        {"named_port_external_name", "v2001", "module m(.a(x));\n  input x;\n  wire k = a;\nendmodule\n",
         {{3, "ERROR", "'a' is not declared (VERI-1128)"}}, 1},
        // Property, sequence and let declarations that nothing uses are bound all the same.
        {"in_unused_assertion_declarations", "sv2017",
         "module m(input a);\n  sequence s; a ##1 n1; endsequence\n  property p; a |-> n2; endproperty\n"
         "  let l(x) = x + n3;\n  sequence c; a ##1 c; endsequence\nendmodule\n",
         {{2, "ERROR", "'n1' is not declared (VERI-1128)"},
          {3, "ERROR", "'n2' is not declared (VERI-1128)"},
          {4, "ERROR", "'n3' is not declared (VERI-1128)"},
          {5, "ERROR", "cyclic reference to SVA sequence 'c' (VERI-1460)"}}, 1},
        // So are those of generate blocks and of named, unnamed and fork blocks.
        {"in_unused_block_declarations", "sv2017",
         "module m(input a);\n  if (1) begin : g\n    sequence s; a ##1 n1; endsequence\n  end\n"
         "  initial begin : named\n    let l1 = a + n2;\n  end\n  initial begin\n    let l2 = a + n3;\n  end\n"
         "  initial fork\n    let l3 = a + n4;\n  join\n"
         "  initial begin : used\n    let l4 = a;\n    $display(l4);\n  end\nendmodule\n",
         {{3, "ERROR", "'n1' is not declared (VERI-1128)"},
          {6, "ERROR", "'n2' is not declared (VERI-1128)"},
          {9, "ERROR", "'n3' is not declared (VERI-1128)"},
          {12, "ERROR", "'n4' is not declared (VERI-1128)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

TEST_F(Hdlx2Resolve, KindsOfTheBoundIdentifier)
{
    const char *memory =
        "module m;\n  reg [7:0] mem [0:3];\n  reg [7:0] mem2 [0:3][0:1];\n  wire [7:0] y1, y2, y3;\n"
        "  assign y1 = mem;\n  assign y2 = mem[1:2];\n  assign y3 = mem2[1];\nendmodule\n";
    const char *function =
        "module m;\n  function [3:0] f;\n    input [3:0] x;\n    f = f + x;\n  endfunction\n  wire [3:0] z = f;\nendmodule\n";
    const Case cases[] = {
        {"wire_in_initial", "v2001", "module m;\n  wire w;\n  initial w = 1;\nendmodule\n",
         {{3, "ERROR", "procedural assignment to a non-register 'w' is not permitted (VERI-1100)"}}, 1},
        // A genvar is written by its generate loop only: its steps (g++, ++g, g += 1, g = g + 1)
        // stay silent, a procedural write is refused in both editions.
        {"genvar_in_a_process", "sv2017",
         "module m;\n  genvar g, h;\n  for (g = 0; g < 2; g++) begin : a end\n  for (h = 2; h > 0; h -= 1) begin : b end\n"
         "  for (genvar k = 0; k < 2; ++k) begin : c end\n  initial g = 1;\n  always @* h <= 0;\nendmodule\n",
         {{6, "ERROR", "procedural assignment to a non-register 'g' is not permitted (VERI-1100)"},
          {7, "ERROR", "procedural assignment to a non-register 'h' is not permitted (VERI-1100)"}}, 1},
        {"genvar_in_a_process_v2001", "v2001",
         "module m;\n  genvar g;\n  generate for (g = 0; g < 2; g = g + 1) begin : a end endgenerate\n"
         "  initial g = 1;\nendmodule\n",
         {{4, "ERROR", "procedural assignment to a non-register 'g' is not permitted (VERI-1100)"}}, 1},
        {"reg_assigned_v2001", "v2001", "module m;\n  reg r;\n  assign r = 1;\nendmodule\n",
         {{3, "ERROR", "concurrent assignment to a non-net 'r' is not permitted (VERI-1195)"}}, 1},
        {"reg_assigned_sv2017", "sv2017", "module m;\n  reg r;\n  assign r = 1;\nendmodule\n", {}, 0},
        {"localparam_of_wire", "v2001", "module m;\n  wire w;\n  localparam P = w;\nendmodule\n",
         {{3, "ERROR", "'w' is not a constant (VERI-1188)"}}, 1},
        {"memory_v2001", "v2001", memory,
         {{5, "ERROR", "cannot access memory 'mem' directly (VERI-1002)"},
          {6, "ERROR", "part-select of memory 'mem' is not allowed (VERI-1096)"},
          {7, "ERROR", "'mem2' needs 2 dimensions (VERI-1131)"}}, 1},
        // SystemVerilog names whole memories and their slices, which are unpacked.
        {"memory_sv2017", "sv2017", memory,
         {{5, "ERROR", "cannot assign an unpacked type to a packed type (VERI-1349)"},
          {6, "ERROR", "cannot assign an unpacked type to a packed type (VERI-1349)"},
          {7, "ERROR", "cannot assign an unpacked type to a packed type (VERI-1349)"}}, 1},
        {"function_without_parentheses", "v2001", function,
         {{6, "ERROR", "'f' is not valid in an expression (VERI-1130)"}}, 1},
        {"range_of_a_wire", "v2001", "module m;\n  wire n;\n  wire [n:0] w;\nendmodule\n",
         {{3, "ERROR", "'n' is not a constant (VERI-1188)"},
          {3, "ERROR", "range must be bounded by constant expressions (VERI-1952)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

TEST_F(Hdlx2Resolve, ScopesPackagesClassesAndInstances)
{
    const char *imports =
        "package p1; int x; endpackage\npackage p2; int x; endpackage\nmodule m;\n  import p1::*;\n  import p2::*;\n"
        "  int y;\n  assign y = x;\nendmodule\n";
    // The checks of type names made only while no error was reported count the errors of
    // the unit being analysed: an error in an earlier unit leaves them on, an error earlier
    // in the same unit turns them off.
    const char *type_names =
        "module bad; wire y = nope; endmodule\nmodule n;\n  T v;\n  typedef logic [3:0] T;\nendmodule\n"
        "module k;\n  typedef struct packed { logic [3:0] x; } S;\n  wire [3:0] w = S.x;\nendmodule\n"
        "module j;\n  typedef struct packed { logic [3:0] x; } S;\n  wire q = nope2;\n  wire [3:0] w = S.x;\n"
        "  U u;\n  typedef logic U;\nendmodule\n";
    const Case cases[] = {
        {"type_name_checks_count_the_units_errors", "sv2017", type_names,
         {{1, "ERROR", "'nope' is not declared (VERI-1128)"},
          {3, "ERROR", "type 'T' is used before its declaration (VERI-1893)"},
          {8, "ERROR", "type name 'S' cannot be used as the prefix of a hierarchical name (VERI-2488)"},
          {12, "ERROR", "'nope2' is not declared (VERI-1128)"}}, 1},
        {"two_wildcard_imports", "sv2017", imports,
         {{7, "ERROR", "'x' is visible via multiple package imports (VERI-1390)"},
          {1, "INFO", "'x' is declared here (VERI-1310)"},
          {2, "INFO", "'x' is declared here (VERI-1310)"},
          {7, "ERROR", "'x' is not declared (VERI-1128)"}}, 1},
        // Bound to the module's own x, yet the function's two wildcard imports both offer one.
        {"bound_name_under_two_wildcard_imports", "sv2017",
         "package p1; int x; endpackage\npackage p2; int x; endpackage\nmodule m;\n  int x;\n  function int f;\n"
         "    import p1::*;\n    import p2::*;\n    return x;\n  endfunction\nendmodule\n",
         {{8, "ERROR", "'x' is visible via multiple package imports (VERI-1390)"},
          {2, "INFO", "'x' is declared here (VERI-1310)"},
          {1, "INFO", "'x' is declared here (VERI-1310)"}}, 1},
        // The same from a block of the function: the imports that offer two are a scope above.
        {"bound_name_in_a_block_under_two_wildcard_imports", "sv2017",
         "package p1; int x; endpackage\npackage p2; int x; endpackage\nmodule m;\n  int x;\n  function int f;\n"
         "    import p1::*;\n    import p2::*;\n    begin : b\n      int k;\n      k = x;\n      return k;\n    end\n"
         "  endfunction\nendmodule\n",
         {{10, "ERROR", "'x' is visible via multiple package imports (VERI-1390)"},
          {2, "INFO", "'x' is declared here (VERI-1310)"},
          {1, "INFO", "'x' is declared here (VERI-1310)"}}, 1},
        {"package_member_missing", "sv2017", "package p; int ok; endpackage\nmodule m;\n  int z = p::nosuch;\n  int k = p::ok;\nendmodule\n",
         {{3, "ERROR", "'nosuch' is not declared under prefix 'p' (VERI-1187)"}}, 1},
        // A hierarchical name where a simple one is needed: the error names it whole.
        {"hierarchical_name_before_scope_operator", "sv2017",
         "interface ifc; typedef int t; endinterface\nmodule m(ifc p);\n  typedef p.types::t u;\n"
         "  wire w = a.b.c::d;\nendmodule\n",
         {{3, "ERROR", "syntax error near 'p.types' (VERI-1137)"}, {4, "ERROR", "syntax error near 'a.b.c' (VERI-1137)"}},
         1},
        {"hierarchical_names_declared", "sv2017",
         "module m;\n  int a.b;\n  parameter q.r = 1;\n  function void f(int s.t); endfunction\n"
         "  function void x.y.g(); endfunction\n  typedef int u.v;\nendmodule\n",
         {{2, "ERROR", "syntax error near 'a.b' (VERI-1137)"}, {3, "ERROR", "syntax error near 'q.r' (VERI-1137)"},
          {4, "ERROR", "syntax error near 's.t' (VERI-1137)"},
          {4, "ERROR", "cannot omit port identifier for this declaration (VERI-1836)"},
          {5, "ERROR", "syntax error near 'x.y.g' (VERI-1137)"}, {6, "ERROR", "syntax error near 'u.v' (VERI-1137)"}},
         1},
        {"checker_instance_in_a_v2001_block", "v2001", "module m;\n  initial begin\n    chk u();\n  end\nendmodule\n",
         {{3, "ERROR", "syntax error near 'chk' (VERI-1137)"}}, 1},
        {"through_module_instance", "sv2017",
         "module s(input a, output b); assign b = a; endmodule\nmodule m;\n  wire q, r;\n  s u1(.a(q), .b(r));\n"
         "  wire t = u1.sig;\n  wire t2 = top.x.y;\nendmodule\n",
         {}, 0},
    };
    for (const Case &c : cases) Check(c);
}

TEST_F(Hdlx2Resolve, CallArguments)
{
    const char *sv =
        "module m;\n  function int f(int a, int b = 2); return a + b; endfunction\n  function void g(int a); endfunction\n"
        "  int r1 = f(.a(1), 2);\n  int r2 = f(.a(1), .a(2));\n  int r3 = f(.zz(1));\n  int r4 = f();\n"
        "  int r5 = g(1);\n  initial g(1);\n  int r6 = $past(r1, 0);\nendmodule\n";
    const char *v2001 =
        "module m;\n  function [3:0] f;\n    input [3:0] a;\n    input [3:0] b;\n    f = a + b;\n  endfunction\n"
        "  wire [3:0] r = f(1);\n  parameter P = $display(\"x\");\n  parameter Q = $random;\nendmodule\n";
    const char *fread =
        "module m;\n  integer fd, n;\n  reg [7:0] mem [0:3];\n  initial begin\n    n = $fread(mem, fd, 0, 1, 2);\n"
        "    n = $fread(mem, fd, 0, 1);\n    n = $fread(mem);\n  end\nendmodule\n";
    const Case cases[] = {
        {"named_and_positional", "sv2017", sv,
         {{4, "ERROR", "positional arguments must occur before named arguments (VERI-1588)"},
          {5, "ERROR", "port 'a' is already connected (VERI-1265)"},
          {6, "ERROR", "'f' has no port called 'zz' (VERI-1264)"},
          {2, "INFO", "'f' is declared here (VERI-1310)"},
          {6, "ERROR", "port 'a' is not connected on function call 'f' (VERI-1266)"},
          {7, "ERROR", "port 'a' is not connected on function call 'f' (VERI-1266)"},
          {8, "ERROR", "invalid use of void function 'g' (VERI-1312)"},
          {10, "ERROR", "number of ticks for $past must be 1 or greater (VERI-1586)"}}, 1},
        {"task_too_few", "sv2017",
         "module m;\n  task t(input int a, input int b = 1); endtask\n  initial t();\nendmodule\n",
         {{3, "ERROR", "port 'a' is not connected on task call 't' (VERI-1266)"}}, 1},
        {"void_casts", "sv2017",
         "module m;\n  task t; endtask\n  function int f(int a); return a; endfunction\n"
         "  initial begin\n    void'(t());\n    void'(f(1));\n    void'(f(nope));\n  end\nendmodule\n",
         {{5, "ERROR", "illegal void cast of task enable 't' (VERI-1634)"},
          {7, "ERROR", "'nope' is not declared (VERI-1128)"}}, 1},
        {"too_few_v2001", "v2001", v2001,
         {{7, "ERROR", "'f' requires 2 arguments (VERI-1182)"},
          {8, "WARNING", "expected a system function, not system task '$display' (VERI-1620)"},
          {8, "ERROR", "system function call '$display' is not allowed here (VERI-1183)"}}, 1},
        // Ports a prototype gives by their type alone bind by position.
        {"nameless_prototype_ports", "sv2017",
         "module m;\n  import \"DPI-C\" pure function real sin(real);\n"
         "  import \"DPI-C\" task tk(output int, input string s = \"d\");\n  real r; int i;\n"
         "  initial begin\n    r = sin(0.5); tk(i); tk(i, \"e\");\n    r = sin();\n    r = sin(1.0, 2.0);\n"
         "    tk(.s(\"e\"));\n    tk(i, 5);\n  end\nendmodule\n",
         {{7, "ERROR", "'sin' requires 1 arguments (VERI-1182)"},
          {8, "ERROR", "'sin' requires 1 arguments (VERI-1182)"},
          {9, "ERROR", "'tk' requires 2 arguments (VERI-1182)"},
          {10, "ERROR", "assigning a packed type to a string requires a cast (VERI-1437)"}}, 1},
        {"fread_counts", "v2001", fread,
         {{5, "ERROR", "'fread' requires 4 arguments (VERI-1182)"},
          {7, "ERROR", "'fread' must have at least 2 arguments (VERI-2498)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// The arguments of a system function bind in the context the function gives them: names of
// the conversions, the mathematical functions, the bit queries and the array queries'
// dimension must be declared (and constant in a constant expression);
// a system task argument, a type-or-expression argument and a hierarchical name are left to
// elaboration.
TEST_F(Hdlx2Resolve, SystemFunctionArgumentsBindInTheirContexts)
{
    // One name a line: a second error at the same place would not be reported.
    const char *undeclared =
        "module m(input logic clk, input logic [3:0] a);\n  int x, w;\n  assign w = $signed(n1) + $unsigned(a);\n"
        "  initial x = $countones(n2) + $isunknown(a);\n  initial x = $onehot(n3);\n  initial x = $clog2(n4);\n"
        "  initial x = $pow(2, n5);\n  initial x = $size(a, n6);\n  initial x = $itor(n7);\n"
        "  always @(posedge clk) x <= $isunknown(n8) + $stable(a);\n  localparam int P = $clog2(x);\n"
        "  initial $display(n9, $bits(n10), $size(n11), $signed(n12));\nendmodule\n";
    const char *valid =
        "module v #(parameter int W = 8, localparam int L = $clog2(W)) (input logic clk, input logic [W-1:0] a,\n"
        "    output logic [L:0] y);\n  sequence s(x); $rose(x) ##1 $stable(x); endsequence\n"
        "  property p(int k); @(posedge clk) $countones(a) <= k; endproperty\n  let hi(w) = $signed(w) > 0;\n"
        "  a1: assert property (p($size(a)));\n  assign y = (L + 1)'($unsigned(a)) + $bits(top.u.w) + $size(a, 1);\n"
        "  always @(posedge clk) if ($onehot0(a) && hi(a) && !$isunknown(u_sub.q)) $display($itor(W));\n"
        "  localparam real R = $ln(2.0) + $itor(W);\nendmodule\n";
    const Case cases[] = {
        {"undeclared_arguments", "sv2017", undeclared,
         {{3, "ERROR", "'n1' is not declared (VERI-1128)"},
          {4, "ERROR", "'n2' is not declared (VERI-1128)"},
          {5, "ERROR", "'n3' is not declared (VERI-1128)"},
          {6, "ERROR", "'n4' is not declared (VERI-1128)"},
          {7, "ERROR", "'n5' is not declared (VERI-1128)"},
          {8, "ERROR", "'n6' is not declared (VERI-1128)"},
          {9, "ERROR", "'n7' is not declared (VERI-1128)"},
          {10, "ERROR", "'n8' is not declared (VERI-1128)"},
          {11, "ERROR", "'x' is not a constant (VERI-1188)"}}, 1},
        {"verilog_conversions", "v2001",
         "module m(input [3:0] a, output [3:0] y);\n  assign y = $signed(a) + $unsigned(b);\n"
         "  parameter P = $clog2(16) + $rtoi(2.5);\nendmodule\n",
         {{2, "ERROR", "'b' is not declared (VERI-1128)"}}, 1},
        {"declared_arguments", "sv2017", valid, {}, 0},
    };
    for (const Case &c : cases) Check(c);
}

// Constructors are not inherited: a class that declares none has an implicit one taking no
// arguments, which calls its base's with the arguments of the 'extends' clause. A call
// through such a class (super.new(), C::new()) and a constructor of a class derived from it
// need no arguments for the constructor further up.
TEST_F(Hdlx2Resolve, ImplicitConstructorsTakeNoArguments)
{
    const Case cases[] = {
        {"super_new_through_implicit", "sv2017",
         "module m;\n  class a_c; function new(int w); endfunction endclass\n  class b_c extends a_c(8); endclass\n"
         "  class c_c extends b_c; function new(); super.new(); endfunction endclass\nendmodule\n", {}, 0},
        {"scoped_new_of_implicit", "sv2017",
         "module m;\n  class a_c; function new(int w); endfunction endclass\n  class b_c extends a_c(8); endclass\n"
         "  b_c h;\n  initial h = b_c::new();\nendmodule\n", {}, 0},
        {"no_super_new_over_implicit", "sv2017",
         "module m;\n  class a_c; function new(int w); endfunction endclass\n  class b_c extends a_c(8); endclass\n"
         "  class c_c extends b_c; int k; function new(int x); k = x; endfunction endclass\nendmodule\n", {}, 0},
        {"specialised_base_with_extends_args", "sv2017",
         "module m;\n  class a_c; function new(int w); endfunction endclass\n"
         "  class p_c #(int N = 1) extends a_c(N); endclass\n"
         "  class h_c extends p_c #(4); function new(); super.new(); endfunction endclass\n"
         "  p_c #(2) p;\n  initial p = p_c#(2)::new();\nendmodule\n", {}, 0},
        // A constructor the named class declares itself still needs its arguments.
        {"super_new_of_declared", "sv2017",
         "module m;\n  class a_c; function new(int w); endfunction endclass\n"
         "  class b_c extends a_c; function new(); super.new(); endfunction endclass\nendmodule\n",
         {{3, "ERROR", "port 'w' is not connected on function call 'new' (VERI-1266)"}}, 1},
        {"no_super_new_over_declared", "sv2017",
         "module m;\n  class a_c; function new(int w); endfunction endclass\n"
         "  class b_c extends a_c; function new(); endfunction endclass\nendmodule\n",
         {{3, "ERROR", "super.new() should be called when a super class constructor has non-default arguments (VERI-2499)"}},
         1},
        // An extern constructor is judged by its definition outside the class, not by the
        // prototype, which has no body (it was refused though the definition called super.new).
        {"extern_ctor_defined_with_super_new", "sv2017",
         "class a_c; function new(int w); endfunction endclass\n"
         "class b_c extends a_c;\n  extern function new(int v);\nendclass\n"
         "function b_c::new(int v);\n  super.new(v);\nendfunction\n", {}, 0},
        {"extern_ctor_defined_without_super_new", "sv2017",
         "class a_c; function new(int w); endfunction endclass\n"
         "class b_c extends a_c;\n  extern function new();\nendclass\n"
         "function b_c::new();\nendfunction\n",
         {{6, "ERROR", "super.new() should be called when a super class constructor has non-default arguments (VERI-2499)"}},
         1},
    };
    for (const Case &c : cases) Check(c);
}

// The return type of an out-of-block method belongs to its class's declaration: it may name
// the class's parameters through the unspecialised class (it was refused as from outside).
// Another function's return type may not.
TEST_F(Hdlx2Resolve, OutOfBlockReturnTypeNamesItsClassParameters)
{
    const Case cases[] = {
        {"own_parameter_in_return_specialisation", "sv2017",
         "class p_c #(int W = 2);\n  extern static function p_c #(W) make();\nendclass\n"
         "function p_c #(p_c::W) p_c::make();\n  make = new();\nendfunction\n", {}, 0},
        {"parameter_in_return_of_other_function", "sv2017",
         "class p_c #(int W = 2);\n  extern static function p_c #(W) make();\nendclass\n"
         "function p_c #(p_c::W) p_c::make();\n  make = new();\nendfunction\n"
         "function p_c #(p_c::W) other();\n  other = null;\nendfunction\n",
         {{7, "ERROR", "illegal class resolution operator for parameterized class 'p_c'; expected explicit "
                       "specialization form (VERI-2207)"}},
         1},
    };
    for (const Case &c : cases) Check(c);
}

TEST_F(Hdlx2Resolve, DataTypesAndPorts)
{
    const Case cases[] = {
        {"real_signed", "sv2017", "module m;\n  real signed rs;\n  int unsigned iu;\nendmodule\n",
         {{2, "WARNING", "sign is ignored on type 'real' (VERI-1248)"}}, 0},
        {"input_default_before_2009", "sv2005",
         "module m(input logic a = 1, output logic y);\n  assign y = a;\nendmodule\n",
         {{1, "ERROR", "invalid initialization in declaration (VERI-1754)"},
          {1, "WARNING", "illegal initial value of input port 'a' for module 'm' ignored (VERI-1382)"}}, 1},
        // The default of an output formal stands for its actual: a variable, not a literal.
        {"output_default_is_a_target", "sv2009",
         "module m;\n  int v;\n  task t(output int a = 1,\n    output int b = v);\n  endtask\nendmodule\n",
         {{3, "ERROR", "constant is not allowed here (VERI-1180)"}}, 1},
        {"output_without_kind_is_a_net", "v2001",
         "module m(a, y);\n  input a;\n  output [3:0] y;\n  assign y = {4{a}};\nendmodule\n", {}, 0},
        {"output_reg_driven_by_always", "v2001",
         "module m(a, y);\n  input a;\n  output y;\n  reg y;\n  always @(a) y = a;\nendmodule\n", {}, 0},
        // A name before the net type is a discipline, which only Verilog-AMS has: elsewhere
        // the port was taken with an unknown type that nothing checked (its print, the name
        // after the net type, was then refused).
        {"discipline_before_net_type_v95", "v95", "module m(input signed wire a);\nendmodule\n",
         {{1, "ERROR", "syntax error near 'wire' (VERI-1137)"}}, 1},
        {"discipline_before_reg_sv", "sv2017", "module m(\n  output foo reg [1:0] q);\nendmodule\n",
         {{2, "ERROR", "syntax error near 'reg' (VERI-1137)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// Only a variable output port takes an initial value in its header, in every edition; from
// 2009 on the variable's is kept with a warning. A net output written with its net type
// ("output wire y = 0") was taken for a variable: accepted in 2005 and warned of as a
// non-net from 2009 on, while an output without a type was refused only before 2009.
TEST_F(Hdlx2Resolve, OutputPortInitialValuesByEdition)
{
    const Expected invalid = {1, "ERROR", "invalid initialization in declaration (VERI-1754)"};
    const Expected ignored = {1, "WARNING", "illegal initial value of output port 'y' for module 'm' ignored (VERI-1382)"};
    const Expected kept = {1, "WARNING", "non-net output port 'y' cannot be initialized at declaration in SystemVerilog mode (VERI-2522)"};
    const char *const wire_out = "module m(output wire y = 1'b0);\nendmodule\n";
    const char *const typed_net_out = "module m(output tri logic [1:0] y = 2'b0);\nendmodule\n";
    const char *const plain_out = "module m(output y = 1'b0);\nendmodule\n";
    const char *const reg_out = "module m(output reg y = 1'b0);\nendmodule\n";
    const char *const logic_out = "module m(input a, output logic y = 1'b0);\n  always @(a) y = a;\nendmodule\n";
    const Case cases[] = {
        {"wire_v2001", "v2001", wire_out, {invalid, ignored}, 1},
        {"wire_sv2005", "sv2005", wire_out, {invalid, ignored}, 1},
        {"wire_sv2009", "sv2009", wire_out, {invalid, ignored}, 1},
        {"wire_sv2017", "sv2017", wire_out, {invalid, ignored}, 1},
        {"typed_net_sv2005", "sv2005", typed_net_out, {invalid, ignored}, 1},
        {"typed_net_sv2012", "sv2012", typed_net_out, {invalid, ignored}, 1},
        {"plain_sv2005", "sv2005", plain_out, {invalid, ignored}, 1},
        {"plain_sv2009", "sv2009", plain_out, {invalid, ignored}, 1},
        {"plain_sv2017", "sv2017", plain_out, {invalid, ignored}, 1},
        {"reg_v2001", "v2001", reg_out, {}, 0},
        {"reg_sv2005", "sv2005", reg_out, {}, 0},
        {"reg_sv2009", "sv2009", reg_out, {kept}, 0},
        {"logic_sv2005", "sv2005", logic_out, {}, 0},
        {"logic_sv2017", "sv2017", logic_out, {kept}, 0},
    };
    for (const Case &c : cases) Check(c);
}

// A unit's first port without a direction is an inout; written with the kind var it is an
// inout variable, which only nets may be. A direction, given or carried over from the port
// before, or a port without var, leaves it valid.
TEST_F(Hdlx2Resolve, VarPortWithoutDirection)
{
    const char *inout_var = "non-net port '%s' cannot be of mode inout (VERI-1325)";
    auto msg = [&](const char *name) {
        std::string text(inout_var);
        return text.replace(text.find("%s"), 2, name);
    };
    const std::string b = msg("b"), c = msg("c");
    const Case cases[] = {
        {"var_logic_first", "sv2017", "module m(var logic b);\nendmodule\n", {{1, "ERROR", b.c_str()}}, 1},
        {"var_alone_first", "sv2017", "module m(var b);\nendmodule\n", {{1, "ERROR", b.c_str()}}, 1},
        {"var_implicit_packed", "sv2009", "module m(\n  var [3:0] b);\nendmodule\n", {{2, "ERROR", b.c_str()}}, 1},
        {"next_port_carries_inout", "sv2017", "module m(var logic b,\n  var int c);\nendmodule\n",
         {{1, "ERROR", b.c_str()}, {2, "ERROR", c.c_str()}}, 1},
        {"program_and_interface", "sv2017",
         "program p(var logic b);\nendprogram\ninterface i(var bit c);\nendinterface\n",
         {{1, "ERROR", b.c_str()}, {3, "ERROR", c.c_str()}}, 1},
        {"direction_given_or_carried", "sv2017",
         "module m(input var logic b, var logic c, output var int d);\n  assign d = b + c;\nendmodule\n", {}, 0},
        {"var_alone_after_a_direction", "sv2017",
         "module m(input a, var b, output var y);\n  assign y = a ^ b;\nendmodule\n", {}, 0},
        {"first_port_without_var_is_a_net", "sv2017", "module m(logic b, input c);\n  assign b = c;\nendmodule\n",
         {}, 0},
    };
    for (const Case &k : cases) Check(k);
}

// Valid sources with forward references, hierarchical names, generate scopes, tasks and
// named blocks analyse without an error (a net used before its declaration is warned of).
TEST_F(Hdlx2Resolve, ValidDesignsStaySilent)
{
    const Case cases[] = {
        {"forward_and_hierarchical", "v2001",
         "module m(input clk, input [3:0] d, output reg [3:0] q);\n  always @(posedge clk) begin : blk\n"
         "    integer i;\n    for (i = 0; i < 4; i = i + 1) q[i] <= d[i] ^ later;\n    if (top.u.x) disable blk;\n  end\n"
         "  wire later = f(d);\n  function f;\n    input [3:0] v;\n    f = ^v;\n  endfunction\n"
         "  task t;\n    output o;\n    o = m.later;\n  endtask\n  reg tmp;\n  initial t(tmp);\nendmodule\n",
         {{4, "WARNING", "identifier 'later' is used before its declaration (VERI-1875)"}}, 0},
        // Written before their declarations: the targets are warned of as reads are; a target
        // after its declaration, a port and a function's own name are not.
        {"targets_before_their_declarations", "v2001",
         "module m(input clk, input d);\n  always @(posedge clk) r <= d;\n  initial i = 0;\n  reg r;\n  integer i;\n"
         "  reg s;\n  always @(posedge clk) s <= r;\nendmodule\n"
         "module n(q);\n  always @* q = f(1'b0);\n  output reg q;\n  function f;\n    input a;\n    f = a;\n  endfunction\n"
         "endmodule\n",
         {{2, "WARNING", "identifier 'r' is used before its declaration (VERI-1875)"},
          {3, "WARNING", "identifier 'i' is used before its declaration (VERI-1875)"}}, 0},
        // On one line the order of declaration tells: a localparam bounding a vector declared
        // before it is warned of, also after a struct whose member names one declared first;
        // one declared first is not.
        {"one_line_uses_before_declarations", "sv2017",
         "module m;\n  localparam V = 2; struct { logic [V:0] a; } s; logic [W-1:0] x; localparam W = 4; logic [V:0] y;\n"
         "endmodule\n",
         {{2, "WARNING", "identifier 'W' is used before its declaration (VERI-1875)"}}, 0},
        // A bind ahead of its target names the target's parameter and port, which are
        // declared below it in the same file but are not used before their declaration.
        {"bind_ahead_of_its_target", "sv2017",
         "module chk #(parameter int W = 1) (input logic [W-1:0] a);\nendmodule\n"
         "bind tgt chk #(.W(W)) u_c (.a(x));\n"
         "module tgt #(parameter int W = 4) (input logic [W-1:0] x);\n  logic [W-1:0] r;\nendmodule\n",
         {}, 0},
        {"generate_scopes", "v2001",
         "module m #(parameter N = 4) (input [N-1:0] a, output [N-1:0] y);\n  genvar i;\n"
         "  generate for (i = 0; i < N; i = i + 1) begin : g\n    localparam K = i * 2;\n    wire w;\n"
         "    assign w = a[i];\n    assign y[i] = w;\n  end endgenerate\n"
         "  generate if (N > 2) begin : c\n    localparam M = N - 1;\n    if (M > 1) begin : d\n"
         "      wire [M-1:0] z;\n    end\n  end endgenerate\n  wire t = g[0].w;\nendmodule\n",
         {}, 0},
        {"port_with_a_net_declaration_assignment", "v2001",
         "module m(rdy, clk);\n  input clk;\n  output rdy;\n  reg [4:0] b;\n  wire rdy = b[4];\n"
         "  always @(posedge clk) b <= b - 1;\nendmodule\n",
         {}, 0},
        {"sv_structs_and_enums", "sv2017",
         "package pk;\n  typedef enum logic [1:0] {IDLE, RUN} state_t;\n  parameter int W = 8;\nendpackage\n"
         "module m import pk::*; (input logic clk, output logic [W-1:0] q);\n  state_t s;\n"
         "  typedef struct packed { logic [3:0] a; logic b; } pair_t;\n  pair_t p;\n"
         "  always_ff @(posedge clk) begin\n    s <= (s == IDLE) ? RUN : IDLE;\n    p.a <= p.a + 1;\n"
         "    q <= W'(p.a);\n  end\nendmodule\n",
         {{3, "WARNING", "parameter 'W' declared inside package 'pk' shall be treated as localparam (VERI-2418)"}}, 0},
        // Method prototypes may give a port by its type alone; the bodies name it.
        {"nameless_method_prototype_ports", "sv2017",
         "virtual class A;\n  pure virtual function int f(int, string);\n  extern function void g(int);\nendclass\n"
         "function void A::g(int x); endfunction\n"
         "class B extends A;\n  virtual function int f(int a, string s); return a; endfunction\nendclass\n"
         "module m;\n  B b;\n  int k;\n  initial begin b = new; k = b.f(1, \"s\"); b.g(2); end\nendmodule\n",
         {}, 0},
        {"unused_assertion_declarations", "sv2017",
         "module m(input logic clk, rst, a, b, input logic [3:0] d);\n"
         "  sequence s_f(x, y, int n = 1); x ##n y; endsequence\n  sequence s_ev(event e, x); @(e) x; endsequence\n"
         "  sequence s_loc; int v; (a, v = d) ##1 (d == v); endsequence\n"
         "  sequence s_clk(c = $inferred_clock, x); @(c) x; endsequence\n"
         "  property p_dis(x, y); @(posedge clk) disable iff (rst) x |=> y; endproperty\n"
         "  property p_tr; @(posedge clk) s_f(a, b).triggered |-> b; endproperty\n"
         "  property p_rec(x); x and (1'b1 |=> p_rec(x)); endproperty\n"
         "  property p_local(local input int lv); (1, lv = lv + 1) |-> ##1 lv > 0; endproperty\n"
         "  let l_add(x, y = 1) = x + y;\n  property p_seq(sequence sq); sq |-> b; endproperty\nendmodule\n"
         "package pk;\n  sequence s_pkg(x); x ##1 !x; endsequence\n  let mx(p, q) = p > q ? p : q;\nendpackage\n",
         {}, 0},
    };
    for (const Case &c : cases) Check(c);
}

// Classes, constraints, covergroups and clocking blocks are walked: their names bind like
// any other, a class over a type parameter leaves inherited names to elaboration, and
// a class member named through its class from outside is checked for being static.
TEST_F(Hdlx2Resolve, ClassAndCoverageBodies)
{
    const char *members =
        "package p;\n  class C;\n    int v;\n    static int s;\n    function void f(); v = C::v + s; endfunction\n"
        "  endclass\nendpackage\nmodule m;\n  import p::*;\n  int x = C::v;\n  int y = C::s;\nendmodule\n";
    const Case cases[] = {
        {"undeclared_in_method", "sv2017",
         "package p;\n  class B; int bx; endclass\n  class C extends B;\n    int v;\n"
         "    function void f(); v = bx + nope; endfunction\n  endclass\nendpackage\n",
         {{5, "ERROR", "'nope' is not declared (VERI-1128)"}}, 1},
        {"base_is_a_type_parameter", "sv2017",
         "package p;\n  class B; int bx; endclass\n  class D #(type T = B) extends T;\n"
         "    function void f(); inherited = 1; endfunction\n  endclass\nendpackage\n",
         {}, 0},
        {"non_static_through_the_class", "sv2017", members,
         {{10, "ERROR", "illegal reference to non-static identifier 'v' from class scope (VERI-1580)"}}, 1},
        {"covergroup_and_clocking", "sv2017",
         "module m(input clk);\n  logic [7:0] q;\n  covergroup cg @(posedge clk);\n"
         "    cp: coverpoint qq { bins lo = {[0:3]}; }\n    option.per_instance = 1;\n  endgroup\n"
         "  clocking cb @(posedge clock); input q; endclocking\nendmodule\n",
         {{4, "ERROR", "'qq' is not declared (VERI-1128)"}, {7, "ERROR", "'clock' is not declared (VERI-1128)"}}, 1},
        {"enum_literal_through_the_class", "sv2017",
         "class C;\n  typedef enum {A, B} e_t;\n  int v;\nendclass\nmodule m;\n  int x = C::A;\nendmodule\n", {}, 0},
        {"new_of_a_virtual_class", "sv2017",
         "virtual class V;\nendclass\nclass K extends V;\nendclass\ntypedef V VT;\nmodule m;\n  V h = new;\n"
         "  VT t = new;\n  K k = new;\n  V g;\n  initial begin\n    g = new;\n    g = k;\n  end\nendmodule\n",
         {{7, "ERROR", "cannot instantiate object of virtual class 'V' (VERI-1900)"},
          {8, "ERROR", "cannot instantiate object of virtual class 'V' (VERI-1900)"},
          {12, "ERROR", "cannot instantiate object of virtual class 'V' (VERI-1900)"}}, 1},
        // randomize() with {...}: the object's members first, the caller's names after them;
        // 'with (y)' takes only y from the object. A real where an integral is needed is
        // reported, so each case shows which x was bound.
        {"inline_constraints", "sv2017",
         "class C;\n  rand int x, y;\n  real r;\nendclass\nmodule m;\n  C c = new;\n  real x;\n  int lim, z;\n"
         "  initial begin\n    void'(c.randomize() with { x < lim; x -> y; });\n"
         "    void'(c.randomize() with { r -> y; });\n"                           // 11
         "    if (c.randomize() with { foreach (nope[i]) nope[i] > 0; }) z = 1;\n" // 12
         "    void'(c.randomize() with (y) { x -> y; });\n"                       // 13
         "    z = c.randomize() with { x inside {[1:lim]}; };\n  end\nendmodule\n",
         {{11, "ERROR", "non-integral type variables are not allowed in a constraint declaration (VERI-1728)"},
          {12, "ERROR", "'nope' is not declared (VERI-1128)"},
          {13, "ERROR", "non-integral type variables are not allowed in a constraint declaration (VERI-1728)"}}, 1},
        {"constraint_literals", "sv2017",
         "class C;\n  rand int v;\n  constraint c1 { v != 4'b10x0; }\n  constraint c2 { v > 1.5; }\n"
         "  constraint c3 { v inside {[0:9]}; }\nendclass\n",
         {{3, "ERROR", "illegal 4-state constant in constraint (VERI-2325)"},
          {4, "ERROR", "non-integral type variables are not allowed in a constraint declaration (VERI-1728)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// A bound instantiation resolves in its target: names only the target declares bind there
// (without an implicit net), a name through a package is checked there, and the instance
// names are checked against the target's own declarations; targets that cannot hold
// instances are refused.
TEST_F(Hdlx2Resolve, BindDirectives)
{
    const std::string units = "module chk(input logic a); endmodule\nmodule leaf; endmodule\npackage p; logic q; endpackage\n";
    const std::string m = "module m;\n  logic x;\n  wire w1;\n  leaf i1();\nendmodule\n";   // lines 4 to 8
    const std::string bind_in_top = units + m + "module top;\n  logic y;\n  bind m chk ";
    const std::string names_in_target = bind_in_top + "c(.a(x));\nendmodule\n";
    const std::string through_package = bind_in_top + "c(.a(p::nosuch));\nendmodule\n";
    const std::string like_a_wire = bind_in_top + "w1(.a(x));\nendmodule\n";
    const std::string like_an_instance = bind_in_top + "i1(.a(x));\nendmodule\n";
    const std::string target_later = units + "bind m : i1 chk c(.a(x));\n" + m;
    const std::string package_target = units + "bind p chk c(.a(q));\n";
    const std::string checker_target = units + "checker ck(input logic a); endchecker\nbind ck chk c(.a(a));\n";
    const Case cases[] = {
        {"names_in_the_target", "sv2017", names_in_target.c_str(), {}, 0},
        {"target_analysed_later", "sv2017", target_later.c_str(), {}, 0},
        {"through_a_package", "sv2017", through_package.c_str(),
         {{11, "ERROR", "'nosuch' is not declared under prefix 'p' (VERI-1187)"}}, 1},
        {"named_like_a_wire", "sv2017", like_a_wire.c_str(),
         {{8, "ERROR", "'w1' is already declared in the bind target scope of 'm' (VERI-2595)"}}, 1},
        {"named_like_an_instance", "sv2017", like_an_instance.c_str(),
         {{11, "ERROR", "instance 'i1' is already declared in the bind target scope (VERI-1323)"},
          {7, "INFO", "'i1' is declared here (VERI-1310)"}}, 1},
        {"package_target", "sv2017", package_target.c_str(),
         {{4, "ERROR", "target is invalid; bind is not performed (VERI-2095)"}}, 1},
        {"checker_target", "sv2017", checker_target.c_str(),
         {{5, "ERROR", "checker cannot be the target of bind; expected module or interface (VERI-2476)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// foreach loops count the array's dimensions from its declaration: unpacked, packed, and
// one more for an element wider than a bit. The with clause of an array method declares its
// iterators (the one named by the argument, and 'item') typed like the array's elements, also
// through a typedef of the array: they hide names of the scope, and undeclared names beside
// them are reported.
TEST_F(Hdlx2Resolve, ForeachLoopVariables)
{
    const char *with_clauses =
        "module m;\n  typedef struct { int key; } rec_t;\n  typedef int iq_t[$];\n  int q[$];\n  int a[4];\n"
        "  rec_t recs[8];\n  iq_t tq;\n  int r[$];\n  int s;\n  string x, item;\n  initial begin\n"
        "    r = q.find(x) with (x > nope1);\n"      // 12
        "    r = q.find with (item > nope2);\n"      // 13
        "    s = a.sum() with (int'(item));\n"
        "    recs.sort(e) with (e.key);\n"
        "    s = a.sum(y) with (y + nope3);\n"       // 16
        "    r = q.find(q) with (q > 1);\n"
        "    s = recs.sum() with (item.key);\n"
        "    r = tq.find with (item > nope4);\n"
        "    r = q.find with (item.index > 2);\n"
        "    q.sort(x) with (-x + nope5);\n"         // 21
        "    r = q.find(q[0]) with (item > 0);\n"    // 22
        "    r = q.find with (item > 1 && q.sum() with (item + x.len()) > 0);\n"
        "  end\nendmodule\n";
    const char *arrays =
        "class C;\n  rand bit b1 [4];\n  rand bit [7:0] v1 [4];\n  rand int i1 [4];\n"
        "  constraint too_many { foreach (b1[i, j]) b1[i] == 1; }\n"
        "  constraint vector_bits { foreach (v1[i, j]) v1[i][j] == 0; }\n"
        "  constraint int_bits { foreach (i1[i, j]) i1[i][j] == 0; }\n"
        "  constraint three { foreach (v1[i, j, k]) v1[i] == 0; }\nendclass\n";
    const Case cases[] = {
        {"constraint_dimensions", "sv2017", arrays,
         {{5, "ERROR", "number of loop variables in the foreach loop is more than the array's dimensions (VERI-1386)"},
          {8, "ERROR", "number of loop variables in the foreach loop is more than the array's dimensions (VERI-1386)"}}, 1},
        {"statement_dimensions", "sv2017",
         "module m;\n  bit mem [3];\n  logic [3:0] q;\n  int aa [string];\n"
         "  initial foreach (mem[i, j]) $display(i);\n  initial foreach (q[i]) $display(q[i]);\n"
         "  initial foreach (aa[k]) $display(k);\nendmodule\n",
         {{5, "ERROR", "number of loop variables in the foreach loop is more than the array's dimensions (VERI-1386)"}}, 1},
        {"variable_named_like_the_array", "sv2017",
         "module m;\n  int a [3];\n  initial foreach (a[a]) $display(1);\nendmodule\n",
         {{3, "ERROR", "'a' is already defined (VERI-1119)"}}, 1},
        {"array_method_iterators", "sv2017", with_clauses,
         {{12, "ERROR", "'nope1' is not declared (VERI-1128)"},
          {13, "ERROR", "'nope2' is not declared (VERI-1128)"},
          {16, "ERROR", "'nope3' is not declared (VERI-1128)"},
          {19, "ERROR", "'nope4' is not declared (VERI-1128)"},
          {21, "ERROR", "'nope5' is not declared (VERI-1128)"},
          {22, "ERROR", "incorrect iterator argument in array manipulation method call (VERI-2321)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// The expressions a declaration owns resolve in the contexts of their places.
TEST_F(Hdlx2Resolve, DeclaredIdentifiersResolveWhatTheyOwn)
{
    const Case cases[] = {
        {"reg_initialised_from_a_wire_v2001", "v2001", "module m(input a);\n  reg r = a;\n  reg k = 1'b0;\nendmodule\n",
         {{2, "ERROR", "'a' is not a constant (VERI-1188)"}}, 1},
        {"variable_initialised_from_a_wire_sv", "sv2017", "module m(input a);\n  logic r = a;\nendmodule\n", {}, 0},
        {"port_array_v2001", "v2001", "module m(a);\n  input [3:0] a [0:1];\nendmodule\n",
         {{2, "WARNING", "port 'a' must not be declared to be an array (VERI-1627)"}}, 0},
        {"task_port_with_value", "v2001", "module m;\n  task t;\n    input a = 1;\n  endtask\nendmodule\n",
         {{3, "WARNING", "illegal initial value of input port 'a' for task/function 't' ignored (VERI-1382)"}}, 0},
        {"parameter_values", "v2001",
         "module m;\n  wire w;\n  parameter P = w;\n  localparam L = w;\n  parameter Q = 2, R = Q + 1;\nendmodule\n",
         {{3, "ERROR", "'w' is not a constant (VERI-1188)"}, {4, "ERROR", "'w' is not a constant (VERI-1188)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// Counts that need no elaboration-time constant, or take one through a formal: the ranges of
// the property operators take a sequence or property formal as ## and [* do (a variable or a
// real stays refused), and a replication of a string or string literal takes any count.
TEST_F(Hdlx2Resolve, CountsAndConstantsThroughFormals)
{
    const char *formals =
        "module m(input logic clk, a, b);\n  int v;\n"
        "  property p1(int n); @(posedge clk) a |-> s_eventually [1:n] b; endproperty\n"
        "  property p2(n); @(posedge clk) a |-> always [1:n] b; endproperty\n"
        "  property p3(int n); @(posedge clk) a |-> nexttime [n] b; endproperty\n"
        "  property p4(int n); @(posedge clk) a |-> eventually [n:n+2] b or s_always [1:n] b; endproperty\n"
        "  a1: assert property (p1(3));\n"
        "  a2: assert property (@(posedge clk) a |-> nexttime [v] b);\n"
        "  a3: assert property (@(posedge clk) a |-> always [1:v] b);\n"
        "  a4: assert property (@(posedge clk) a |-> s_nexttime [2.5] b);\nendmodule\n";
    const char *replication =
        "module m;\n  int n;\n  string s;\n  logic [7:0] v;\n"
        "  initial begin\n    s = {n{s, \"-\"}};\n    s = {n{\" \"}};\n    $display(\"%s\", {n + 1{s}});\n"
        "    v = {n{1'b1}};\n  end\nendmodule\n";
    const Case cases[] = {
        {"property_operator_ranges", "sv2017", formals,
         {{8, "ERROR", "'v' is not a constant (VERI-1188)"},
          {9, "ERROR", "'v' is not a constant (VERI-1188)"},
          {10, "ERROR", "illegal context for real expression (VERI-1340)"}}, 1},
        {"string_replication", "sv2017", replication, {{9, "ERROR", "'n' is not a constant (VERI-1188)"}}, 1},
        // The ticks of $past are such a count too.
        {"past_ticks", "sv2017",
         "module m(input logic clk, a);\n  int v;\n  let at(s, n = 1) = $past(s, n);\n"
         "  property p(int n); @(posedge clk) a |-> $past(a, n); endproperty\n  a1: assert property (p(2));\n"
         "  a2: assert property (@(posedge clk) at(a, 2) || $past(a, v));\nendmodule\n",
         {{6, "ERROR", "'v' is not a constant (VERI-1188)"}}, 1},
        // A let in a constant expression is constant when its body is with its actuals in
        // place of its formals, also through a let called in its body; a formal given a
        // variable is no constant there, unless the body only asks for its width.
        {"let_in_constant_expressions", "sv2017",
         "module m;\n  let max2(a, b) = (a > b) ? a : b;\n  let clamp(v, lo = 0, hi = 9) = max2(v, lo) > hi ? hi : max2(v, lo);\n"
         "  let width(x) = $bits(x);\n  typedef struct packed { logic [3:0] f; } s_t;\n  int v;\n"
         "  localparam int P = max2(3, 4), Q = clamp(.v(P), .hi(2)), W = width(v) + width(s_t);\n"
         "  wire [clamp(max2(P, Q) + 1):0] w;\n  localparam int R = max2(v, 3);\nendmodule\n",
         {{2, "ERROR", "'a' is not a constant (VERI-1188)"}}, 1},
    };
    for (const Case &c : cases) Check(c);
}

// Selects of variables: an index of a real or non-integral type is refused, on either side
// of an assignment and as a bound of a part-select; a select of a scalar, or one select too
// many, names the variable; selects within the packed dimensions of keyword types are clean.
TEST_F(Hdlx2Resolve, SelectsOfVariables)
{
    auto in_module = [](const char *statement) {
        return std::string("module m;\n  logic [7:0] v, x;\n  logic [3:0][1:0] pv;\n  logic b;\n  int i;\n"
                           "  real r;\n  string s;\n  initial begin\n    ") +
               statement + "\n  end\nendmodule\n";
    };
    const std::string sources[] = {
        in_module("x = v[r];"),
        in_module("x = v[s];"),
        in_module("v[r] = 1'b0;"),
        in_module("x = v[r:0];"),
        in_module("x = b[0];"),
        in_module("x = v[1][0];"),
        in_module("x = i[3] + v[i] + v[i +: 2] + pv[1] + pv[i][0] + v[7:4];"),
    };
    const Case cases[] = {
        {"real_index", "sv2017", sources[0].c_str(), {{9, "ERROR", "illegal context for real expression (VERI-1340)"}}, 1},
        {"string_index", "sv2017", sources[1].c_str(), {{9, "ERROR", "illegal index expression (VERI-1524)"}}, 1},
        {"real_index_of_target", "sv2017", sources[2].c_str(),
         {{9, "ERROR", "illegal context for real expression (VERI-1340)"}}, 1},
        {"real_part_select_bound", "sv2017", sources[3].c_str(),
         {{9, "ERROR", "'r' is not a constant (VERI-1188)"},
          {9, "ERROR", "range must be bounded by constant expressions (VERI-1952)"},
          {9, "ERROR", "illegal context for real expression (VERI-1340)"}}, 1},
        {"scalar_select", "sv2017", sources[4].c_str(),
         {{9, "ERROR", "cannot index into non-array type logic for 'b' (VERI-1011)"}}, 1},
        {"select_past_the_dimensions", "sv2017", sources[5].c_str(),
         {{9, "ERROR", "cannot index into non-array type logic for 'v' (VERI-1011)"}}, 1},
        {"clean_selects", "sv2017", sources[6].c_str(), {}, 0},
    };
    for (const Case &c : cases) Check(c);
}

// Property operands keep their property context: a property of a package is resolved again
// for each use, and an and or or decided at the first resolution keeps its operands
// properties; a clock on the last operand of an implication (a multi-clock property) leaves
// the property under it a property.
TEST_F(Hdlx2Resolve, PropertyOperandsKeepTheirContexts)
{
    const Case cases[] = {
        {"clocked_last_operand", "sv2017",
         "module m(input logic c1, c2, a, b, c);\n"
         "  a1: assert property (@(posedge c1) a |-> @(negedge c2) b and c);\n"
         "  a2: assert property (@(posedge c1) a |=> @(posedge c2) nexttime b or not (b until c));\n"
         "  a3: assert property (@(posedge c1) a |-> @(negedge c2) nb);\nendmodule\n",
         {{4, "ERROR", "'nb' is not declared (VERI-1128)"}}, 1},
        {"property_and_or_reused", "sv2017",
         "package p;\n  property q(clk, r, b, n);\n    @(posedge clk) r |-> nexttime [n] b and always [1:n] !r;\n"
         "  endproperty\n  property s(clk, r, b);\n    @(posedge clk) (nexttime b) or (s_eventually r);\n  endproperty\n"
         "endpackage\nmodule m(input logic clk, a, b);\n  import p::*;\n  a1: assert property (q(clk, a, !b, 3));\n"
         "  a2: assert property (q(clk, b, a, 1));\n  a3: assert property (s(clk, a, b));\nendmodule\n",
         {}, 0},
        // Continuous and procedural writers of one variable on distinct terms, of nets, or in
        // generate branches of which one is built.
        {"continuous_and_procedural_writers_apart", "sv2017",
         "module m(input logic x, y, output logic [1:0] v, output wire w);\n"
         "  assign v[0] = x;\n  always @* v[1] = y;\n  assign w = x;\n"
         "  int e [2];\n  assign e[0] = 1;\n  initial e[1] = 2;\n"
         "  logic g;\n  if (1) begin : a\n    assign g = x;\n  end else begin : b\n    always_comb g = y;\n  end\n"
         "  logic r;\n  always_comb begin : blk\n    logic r;\n    r = x;\n  end\n  assign r = y;\nendmodule\n",
         {}, 0},
    };
    for (const Case &c : cases) Check(c);
}

}  // namespace
