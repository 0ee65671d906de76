#!/usr/bin/env python3
"""Scaling sweep of the host program's analysis.

For each construct, generates an input of size n and one of size 4n, runs the host program on
both with each option set and prints the user times (less that of an empty module in
the same mode: the start-up cost) and their ratio. n is doubled from the construct's start
until the plain run takes at least --target seconds more than the start-up. A linear run gives a ratio near 4 and n log n one near 5; ratios
above --flag are marked "<<" as likely quadratic.

Usage: python3 scripts/fuzz/scaling-sweep.py [--tool BINARY] [--target SECONDS] [--flag RATIO] [--repeat R]
                                             [--only NAME[,NAME...]] [--options plain,print,var-usage,static,sort,list,
                                                       elab-static,elaborate]
"""

import argparse
import os
import resource
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OPTION_SETS = {
    "plain": [],
    "print": ["--print", "-"],
    "var-usage": ["--var-usage"],
    "static": ["--var-usage=static"],
    "sort": ["--sort"],
    "list": ["-l"],
    "elab-static": ["--elaborate-static"],
    "elaborate": ["--elaborate"],
}
# The sets run unless --options names others: analysis alone.
DEFAULT_OPTIONS = ["plain", "print", "var-usage", "static", "sort", "list"]


def mod(body, header=""):
    return "module m%s;\n%s\nendmodule\n" % (header, body)


def lines(fmt, n):
    return "".join(fmt % {"k": k, "j": k + 1} for k in range(n))


# Each generator takes n and gives (mode, {file name: text}, extra arguments); the first file
# is the one analysed, the others are for `include.
def g_modules(n):
    return "v2001", {"t.v": lines("module m%(k)d(input a, output b); assign b = a; endmodule\n", n)}, []


def g_packages(n):
    return "sv2017", {"t.sv": lines("package p%(k)d; localparam int A = %(k)d; typedef logic [3:0] t; endpackage\n", n)}, []


def g_classes(n):
    return "sv2017", {"t.sv": lines("class c%(k)d; int a; function int f(); return a; endfunction endclass\n", n)}, []


def g_functions(n):
    return "v2001", {"t.v": mod(lines("function integer f%(k)d(input integer x); f%(k)d = x + %(k)d; endfunction\n", n))}, []


def g_tasks(n):
    return "v2001", {"t.v": mod("reg r;\n" + lines("task t%(k)d(input x); r = x; endtask\n", n))}, []


def g_ports(n):
    return "v2001", {"t.v": "module m(" + ", ".join("input p%d" % k for k in range(n)) + ");\nendmodule\n"}, []


def g_parameters(n):
    return "v2001", {"t.v": mod(lines("parameter P%(k)d = %(k)d;\n", n))}, []


def g_parameter_uses(n):
    return "v2001", {"t.v": mod("parameter P0 = 1;\n" + lines("parameter P%(j)d = P%(k)d + 1;\n", n))}, []


def g_parameter_forward_uses(n):
    # Each parameter defined by the one declared after it.
    return "v2001", {"t.v": mod(lines("parameter P%(k)d = P%(j)d + 1;\n", n) + "parameter P%d = 1;" % n)}, []


def g_declarations(n):
    return "v2001", {"t.v": mod(lines("wire [7:0] w%(k)d;\n", n))}, []


def g_assigns(n):
    return "v2001", {"t.v": mod("wire w0;\n" + lines("wire w%(j)d = w%(k)d;\n", n))}, []


def g_enum_literals(n):
    return "sv2017", {"t.sv": mod("typedef enum {" + ", ".join("E%d" % k for k in range(n)) + "} e_t; e_t v = E0;")}, []


def g_struct_members(n):
    return "sv2017", {"t.sv": mod("typedef struct packed {" + " ".join("logic f%d;" % k for k in range(n))
                                  + "} s_t; s_t v; assign v.f0 = 1'b1;")}, []


def g_case_items(n):
    return "v2001", {"t.v": mod("reg [31:0] a; reg [31:0] b; always @* case (a)\n"
                                + lines("%(k)d: b = %(k)d;\n", n) + "default: b = 0;\nendcase")}, []


def g_instances(n):
    return "v2001", {"t.v": "module c(input a); endmodule\n" + mod("wire w;\n" + lines("c u%(k)d(w);\n", n))}, []


def g_generate_flat(n):
    return "v2001", {"t.v": mod("genvar i;\n" + lines("if (1) begin : g%(k)d wire w; end\n", n))}, []


def g_generate_for(n):
    return "v2001", {"t.v": mod(lines("genvar i%(k)d; for (i%(k)d = 0; i%(k)d < 2; i%(k)d = i%(k)d + 1) begin : g%(k)d wire w; end\n", n))}, []


def g_generate_nested(n):
    return "v2001", {"t.v": mod("generate\n" + lines("if (1) begin : g%(k)d\n", n) + "wire w;\n" + "end\n" * n
                                + "endgenerate")}, []


def g_generate_for_nested(n):
    return "v2001", {"t.v": mod(lines("genvar i%(k)d;\n", n) + lines("for (i%(k)d = 0; i%(k)d < 1; i%(k)d = i%(k)d + 1) begin : g%(k)d\n", n)
                                + "wire w;\n" + "end\n" * n)}, []


def g_named_blocks(n):
    return "v2001", {"t.v": mod("reg r;\ninitial begin\n" + lines("begin : b%(k)d reg x; x = r; end\n", n) + "end")}, []


def g_always_blocks(n):
    return "v2001", {"t.v": mod("reg clk, a;\n" + lines("reg q%(k)d; always @(posedge clk) q%(k)d <= a;\n", n))}, []


def g_concatenation(n):
    return "v2001", {"t.v": mod("wire a; wire [%d:0] w = {" % (n - 1) + ", ".join(["a"] * n) + "};")}, []


def g_argument_list(n):
    return "v2001", {"t.v": mod("initial $display(" + ", ".join("%d" % k for k in range(n)) + ");")}, []


def g_function_arguments(n):
    return "v2001", {"t.v": mod("function integer f(" + ", ".join("input integer a%d" % k for k in range(n))
                                + "); f = a0; endfunction\ninteger r; initial r = f(" + ", ".join("%d" % k for k in range(n)) + ");")}, []


def g_else_if(n):
    return "v2001", {"t.v": mod("reg [31:0] a, b; always @* if (a == 0) b = 0;\n" + lines("else if (a == %(j)d) b = %(k)d;\n", n)
                                + "else b = 1;")}, []


def g_expression_depth(n):
    # Depth n (kept under the depth guard) in 400 assignments: the work grows with n.
    expr = "(" * n + "a" + " + a)" * n
    return "v2001", {"t.v": mod("wire a;\n" + "".join("wire w%d = %s;\n" % (k, expr) for k in range(400)))}, []


def g_operator_chain(n):
    return "v2001", {"t.v": mod("wire a; wire w = a" + " + a" * n + ";")}, []


def g_macros(n):
    return "v2001", {"t.v": lines("`define M%(k)d (%(k)d + 1)\n", n) + mod(lines("wire [31:0] w%(k)d = `M%(k)d;\n", n))}, []


def g_macro_uses(n):
    return "v2001", {"t.v": "`define ADD(a, b) ((a) + (b))\n" + mod("wire [31:0] x;\n" + lines("wire [31:0] w%(k)d = `ADD(x, %(k)d);\n", n))}, []


def g_includes(n):
    files = {"t.v": lines("`include \"inc%(k)d.vh\"\n", n) + mod(lines("wire [31:0] w%(k)d = `I%(k)d;\n", n))}
    for k in range(n):
        files["inc%d.vh" % k] = "`define I%d %d\n" % (k, k)
    return "v2001", files, []


def g_imports(n):
    # n packages of 50 items each, all imported with p::* into one module that uses a name of each.
    pkgs = "".join("package p%d;\n" % k + "".join("localparam int A%d_%d = %d;\n" % (k, i, i) for i in range(50))
                   + "endpackage\n" for k in range(n))
    body = lines("import p%(k)d::*;\n", n) + lines("int v%(k)d = A%(k)d_7;\n", n)
    return "sv2017", {"t.sv": pkgs + mod(body)}, []


def g_import_big_package(n):
    # One package of n items, imported with p::* into 200 modules that use some of its names.
    pkg = "package p;\n" + lines("localparam int A%(k)d = %(k)d;\n", n) + "endpackage\n"
    mods = "".join("module m%d; import p::*; int v = A%d; endmodule\n" % (k, k % n) for k in range(200))
    return "sv2017", {"t.sv": pkg + mods}, []


def g_hierarchical_name(n):
    return "v2001", {"t.v": mod("wire w = " + ".".join("u%d" % k for k in range(n)) + ".x;")}, []


def g_instance_chain(n):
    return "v2001", {"t.v": lines("module m%(k)d; m%(j)d u(); endmodule\n", n) + "module m%d; endmodule\n" % n}, []


def g_class_inheritance(n):
    return "sv2017", {"t.sv": "class c0; int a; endclass\n" + lines("class c%(j)d extends c%(k)d; endclass\n", n)}, []


def g_class_members(n):
    return "sv2017", {"t.sv": "class c;\n" + lines("int a%(k)d; function int f%(k)d(); return a%(k)d; endfunction\n", n) + "endclass\n"}, []


def g_macro_formals(n):
    return "v2001", {"t.v": "`define M(" + ", ".join("a%d" % k for k in range(n)) + ") "
                     + " + ".join("(a%d)" % k for k in range(n)) + "\n"
                     + mod("wire [31:0] w = `M(" + ", ".join("%d" % k for k in range(n)) + ");")}, []


def g_struct_pattern(n):
    return "sv2017", {"t.sv": mod("typedef struct packed {" + " ".join("logic f%d;" % k for k in range(n))
                                  + "} s_t; s_t v = '{" + ", ".join("f%d: 1'b1" % k for k in range(n)) + "};")}, []


def g_statements(n):
    return "v2001", {"t.v": mod("reg [31:0] a, b;\ninitial begin\n" + lines("a = b + %(k)d;\n", n) + "end")}, []


def g_interface_modports(n):
    return "sv2017", {"t.sv": "interface i;\n" + lines("logic s%(k)d;\n", n) + "modport mp(" + ", ".join("input s%d" % k for k in range(n))
                      + ");\nendinterface\n"}, []


def g_covergroups(n):
    return "sv2017", {"t.sv": mod("logic clk; logic [3:0] a;\n" + lines(
        "covergroup cg%(k)d @(posedge clk); coverpoint a; endgroup\ncg%(k)d c%(k)d = new;\n", n))}, []


def g_coverpoints(n):
    return "sv2017", {"t.sv": mod("logic clk; logic [7:0] a;\ncovergroup cg @(posedge clk);\n"
                                  + lines("cp%(k)d: coverpoint a { bins b%(k)d = {%(k)d}; bins r%(k)d[] = {[0:3]}; }\n", n)
                                  + "endgroup\ncg c = new;")}, []


def g_cover_bins(n):
    return "sv2017", {"t.sv": mod("logic clk; logic [31:0] a;\ncovergroup cg @(posedge clk);\ncoverpoint a {\n"
                                  + lines("bins b%(k)d = {%(k)d};\n", n) + "}\nendgroup\ncg c = new;")}, []


def g_sequence_chain(n):
    return "sv2017", {"t.sv": mod("logic clk, a, b;\nassert property (@(posedge clk) a" + " ##1 b" * n + ");")}, []


def g_property_chain(n):
    return "sv2017", {"t.sv": mod("logic clk, a, b;\n" + lines("property p%(k)d; @(posedge clk) a |-> ##1 b; endproperty\n"
                                                              "assert property (p%(k)d);\n", n))}, []


def g_property_operators(n):
    return "sv2017", {"t.sv": mod("logic clk, a, b;\nassert property (@(posedge clk) a" + " and b or a" * n + ");")}, []


def g_constraints(n):
    return "sv2017", {"t.sv": "class c;\nrand int a; rand int b;\n"
                      + lines("constraint k%(k)d { a > %(k)d; b < a + %(k)d; }\n", n) + "endclass\n"}, []


def g_rand_members(n):
    return "sv2017", {"t.sv": "class c;\n" + lines("rand bit [7:0] a%(k)d; randc bit [3:0] b%(k)d;\n", n)
                      + "constraint k { a0 < a1; }\nendclass\n"}, []


def g_specify_paths(n):
    return "v2001", {"t.v": "module m(" + ", ".join("input a%d, output y%d" % (k, k) for k in range(n)) + ");\n"
                     + lines("buf b%(k)d(y%(k)d, a%(k)d);\n", n) + "specify\n"
                     + lines("(a%(k)d => y%(k)d) = (1, 2);\n", n) + "endspecify\nendmodule\n"}, []


def g_udp_rows(n):
    bits = max(1, (n - 1).bit_length())
    rows = "".join(" ".join(format(k, "0%db" % bits)) + " : 1;\n" for k in range(n))
    return "v2001", {"t.v": "primitive u(output y, " + ", ".join("input i%d" % k for k in range(bits))
                     + ");\ntable\n" + rows + "endtable\nendprimitive\n"}, []


def g_config_rules(n):
    return "v2001", {"t.v": "module top; endmodule\n" + lines("module c%(k)d; endmodule\n", n)
                     + "config cfg;\ndesign work.top;\ndefault liblist work;\n"
                     + lines("instance top.u%(k)d use work.c%(k)d;\n", n)
                     + lines("cell c%(k)d liblist work;\n", n) + "endconfig\n"}, []


def g_long_string(n):
    return "v2001", {"t.v": mod("initial $display(\"" + "abc%d " * (n * 50) + "\", " + ", ".join(["1"] * (n * 50)) + ");")}, []


def g_display_arguments(n):
    return "v2001", {"t.v": mod("reg [7:0] r;\ninitial $display(\"%d\", " + ", ".join("r + %d, \"s%d\"" % (k, k) for k in range(n)) + ");")}, []


def g_binds(n):
    return "sv2017", {"t.sv": "module chk(input a); endmodule\n" + lines("module t%(k)d; logic a; endmodule\n", n)
                      + lines("bind t%(k)d chk c%(k)d(.a(a));\n", n)}, []


def g_interface_ports(n):
    return "sv2017", {"t.sv": "interface i; logic s; modport mp(input s); endinterface\n"
                      + "module m(" + ", ".join("i.mp p%d" % k for k in range(n)) + ");\n"
                      + lines("wire w%(k)d = p%(k)d.s;\n", n) + "endmodule\n"}, []


def g_many_modports(n):
    return "sv2017", {"t.sv": "interface i;\nlogic a, b;\n" + lines("modport mp%(k)d(input a, output b);\n", n)
                      + "endinterface\n"}, []


def g_function_case(n):
    return "v2001", {"t.v": mod("function [31:0] f(input [31:0] a);\ncase (a)\n" + lines("%(k)d: f = %(j)d;\n", n)
                                + "default: f = 0;\nendcase\nendfunction\nwire [31:0] w = f(3);")}, []


def g_streaming(n):
    return "sv2017", {"t.sv": mod("logic a; logic [%d:0] w;\nassign w = {<< {" % (n - 1) + ", ".join(["a"] * n) + "}};")}, []


def g_typedefs(n):
    return "sv2017", {"t.sv": mod("typedef logic [7:0] b_t;\n" + lines("typedef b_t t%(k)d;\nt%(k)d v%(k)d;\n", n))}, []


def g_typedef_chain(n):
    # 50 chains of n typedefs (one chain is bounded by the depth guard): the work per chain grows with n.
    chain = "typedef logic [7:0] t0;\n" + lines("typedef t%(k)d t%(j)d;\n", n) + "t%d v;" % n
    return "sv2017", {"t.sv": "".join(mod(chain).replace("module m", "module m%d" % k, 1) for k in range(50))}, []


def g_enum_types(n):
    return "sv2017", {"t.sv": mod(lines("typedef enum logic [1:0] {A%(k)d, B%(k)d, C%(k)d} e%(k)d;\ne%(k)d v%(k)d = B%(k)d;\n", n))}, []


def g_named_connections(n):
    return "v2001", {"t.v": "module c(" + ", ".join("input p%d" % k for k in range(n)) + "); endmodule\n"
                     + mod("wire " + ", ".join("w%d" % k for k in range(n)) + ";\nc u(" + ", ".join(
                         ".p%d(w%d)" % (k, k) for k in range(n)) + ");")}, []


def g_parameter_overrides(n):
    return "v2001", {"t.v": "module c;\n" + lines("parameter P%(k)d = 0;\n", n) + "endmodule\n"
                     + mod("c #(" + ", ".join(".P%d(%d)" % (k, k) for k in range(n)) + ") u();")}, []


def g_defparams(n):
    return "v2001", {"t.v": "module c; parameter P = 0; endmodule\n" + mod(lines("c u%(k)d();\ndefparam u%(k)d.P = %(k)d;\n", n))}, []


def g_lets(n):
    return "sv2017", {"t.sv": mod("logic a, b;\n" + lines("let l%(k)d(x, y) = x & y | %(k)d;\nwire w%(k)d = l%(k)d(a, b);\n", n))}, []


def g_checkers(n):
    return "sv2017", {"t.sv": lines("checker ch%(k)d(logic clk, logic a); assert property (@(posedge clk) a); endchecker\n", n)
                      + mod("logic clk, a;\n" + lines("ch%(k)d u%(k)d(clk, a);\n", n))}, []


def g_dpi_imports(n):
    return "sv2017", {"t.sv": mod(lines("import \"DPI-C\" function int f%(k)d(input int a, output int b);\n", n)
                                  + "int r; initial r = f0(1, r);")}, []


def g_fork_branches(n):
    return "sv2017", {"t.sv": mod("int a;\ninitial fork\n" + lines("begin a = %(k)d; #1; end\n", n) + "join")}, []


def g_specparams(n):
    return "v2001", {"t.v": "module m(input a, output y);\nbuf b(y, a);\nspecify\n"
                     + lines("specparam t%(k)d = %(k)d;\n", n) + "(a => y) = (t0, t1);\nendspecify\nendmodule\n"}, []


def g_timing_checks(n):
    return "v2001", {"t.v": "module m(input clk, " + ", ".join("input d%d" % k for k in range(n)) + ");\nreg nt;\nspecify\n"
                     + lines("$setup(d%(k)d, posedge clk, 1, nt);\n$hold(posedge clk, d%(k)d, 1);\n", n)
                     + "endspecify\nendmodule\n"}, []


def g_randcase_items(n):
    return "sv2017", {"t.sv": mod("int a;\ninitial randcase\n" + lines("%(j)d: a = %(k)d;\n", n) + "endcase")}, []


def g_randsequence(n):
    return "sv2017", {"t.sv": mod("int a;\ninitial randsequence(p0)\n" + lines("p%(k)d: p%(j)d | q;\n", n)
                                  + "p%d: q;\nq: { a = 1; };\nendsequence" % n)}, []


def g_clocking_signals(n):
    return "sv2017", {"t.sv": mod("logic clk;\nlogic " + ", ".join("s%d" % k for k in range(n)) + ";\n"
                                  + "clocking cb @(posedge clk);\n" + lines("input #1 s%(k)d;\n", n) + "endclocking")}, []


def g_extern_methods(n):
    return "sv2017", {"t.sv": "class c;\n" + lines("extern function int f%(k)d(int a);\n", n) + "endclass\n"
                      + lines("function int c::f%(k)d(int a); return a + %(k)d; endfunction\n", n)}, []


def g_net_list(n):
    return "v2001", {"t.v": mod("wire " + ", ".join("w%d" % k for k in range(n)) + ";")}, []


def g_gate_list(n):
    return "v2001", {"t.v": mod("wire a, b;\nwire [%d:0] y;\nand " % (n - 1)
                                + ", ".join("g%d(y[%d], a, b)" % (k, k) for k in range(n)) + ";")}, []


def g_ifdef_chain(n):
    return "v2001", {"t.v": "`define D%d\n`ifdef X0\n" % n + lines("`elsif D%(j)d\nmodule m%(j)d; endmodule\n", n)
                     + "`endif\n"}, []


def g_macro_body(n):
    return "v2001", {"t.v": "`define M(a) " + " + ".join(["(a)"] * n) + "\n" + mod("wire [31:0] w = `M(1);")}, []


def g_immediate_asserts(n):
    return "sv2017", {"t.sv": mod("int a;\ninitial begin\n" + lines("assert (a != %(k)d) else $error(\"a%(k)d\");\n", n) + "end")}, []


def g_cross_coverage(n):
    return "sv2017", {"t.sv": mod("logic clk; logic [1:0] " + ", ".join("a%d" % k for k in range(n)) + ";\ncovergroup cg @(posedge clk);\n"
                                  + lines("cp%(k)d: coverpoint a%(k)d;\n", n)
                                  + lines("x%(k)d: cross cp%(k)d, cp0;\n", n) + "endgroup")}, []


def g_array_literal(n):
    return "sv2017", {"t.sv": mod("int a [%d] = '{" % n + ", ".join(str(k) for k in range(n)) + "};")}, []


def g_struct_types(n):
    return "sv2017", {"t.sv": mod(lines("typedef struct packed { logic [3:0] a; logic b; } s%(k)d;\ns%(k)d v%(k)d;\nwire w%(k)d = v%(k)d.b;\n", n))}, []


def g_generate_case(n):
    return "v2001", {"t.v": mod("parameter P = 3;\ngenerate case (P)\n" + lines("%(k)d: begin : b%(k)d wire w; end\n", n)
                                + "default: begin : d wire w; end\nendcase endgenerate")}, []


def g_header_imports(n):
    return "sv2017", {"t.sv": lines("package p%(k)d; localparam int A%(k)d = %(k)d; endpackage\n", n)
                      + "module m import " + ", ".join("p%d::*" % k for k in range(n)) + ";\n();\n"
                      + "localparam int B = A0;\nendmodule\n"}, []


def g_task_calls(n):
    return "v2001", {"t.v": mod("reg r;\ntask t(input x); r = x; endtask\ninitial begin\n" + lines("t(%(k)d);\n", n) + "end")}, []


def g_hier_references(n):
    return "v2001", {"t.v": "module c; wire s; endmodule\n" + mod(lines("c u%(k)d();\nwire w%(k)d = u%(k)d.s;\n", n))}, []


def g_class_objects(n):
    return "sv2017", {"t.sv": "class c; int a; endclass\n" + mod("initial begin\n" + lines("c o%(k)d = new; o%(k)d.a = %(k)d;\n", n) + "end")}, []


def g_virtual_interfaces(n):
    return "sv2017", {"t.sv": "interface i; logic s; endinterface\nclass c;\n" + lines("virtual i v%(k)d;\n", n)
                      + "function void f(); v0.s = 1; endfunction\nendclass\n"}, []


def g_analog_contributions(n):
    return "ams", {"t.vams": "discipline electrical; enddiscipline\nmodule m(" + ", ".join("p%d" % k for k in range(n))
                   + ");\nelectrical " + ", ".join("p%d" % k for k in range(n)) + ";\nanalog begin\n"
                   + lines("V(p%(k)d) <+ %(k)d;\n", n) + "end\nendmodule\n"}, []


def g_foreach_constraints(n):
    return "sv2017", {"t.sv": "class c;\n" + lines("rand int a%(k)d[4];\nconstraint k%(k)d { foreach (a%(k)d[i]) a%(k)d[i] < i + %(k)d; }\n", n)
                      + "endclass\n"}, []


def g_events(n):
    return "sv2017", {"t.sv": mod(lines("event e%(k)d;\n", n) + "initial begin\n" + lines("-> e%(k)d; @(e%(k)d);\n", n) + "end")}, []


def g_class_member_chain(n):
    return "sv2017", {"t.sv": "class c0; int a0; endclass\n" + lines("class c%(j)d extends c%(k)d; int a%(j)d; endclass\n", n)
                      + "module m; c%d h = new; int v = h.a0; endmodule\n" % n}, []


def g_abstract_chain(n):
    return "sv2017", {"t.sv": "virtual class c0; pure virtual function void f(); endclass\n"
                      + lines("virtual class c%(j)d extends c%(k)d; endclass\n", n)
                      + "class leaf extends c%d; virtual function void f(); endfunction endclass\n" % n}, []


def g_interface_class_chain(n):
    return "sv2017", {"t.sv": "interface class i0; pure virtual function void f(); endclass\n"
                      + lines("interface class i%(j)d extends i%(k)d; endclass\n", n)
                      + "class c implements i%d; virtual function void f(); endfunction endclass\n" % n}, []


def g_typedef_chain_vif(n):
    # As typedef-chain, with a virtual interface type declared.
    return "sv2017", {"t.sv": "interface intf; logic s; endinterface\ntypedef virtual intf vi;\n" + g_typedef_chain(n)[1]["t.sv"]}, []


def g_typedef_chain_vif_uses(n):
    # A chain of n typedefs of a virtual interface, its last typedef used n times.
    return "sv2017", {"t.sv": "interface intf; logic s; endinterface\ntypedef virtual intf t0;\n"
                      + lines("typedef t%(k)d t%(j)d;\n", n) + mod(lines("t%d v%%(k)d;\n" % n, n))}, []


def g_package_chain(n):
    return "sv2017", {"t.sv": "package p0; localparam int A0 = 0; endpackage\n"
                      + lines("package p%(j)d; import p%(k)d::*; export p%(k)d::*; localparam int A%(j)d = A%(k)d + 1; endpackage\n", n)
                      + "module m; import p%d::*; int v = A%d; endmodule\n" % (n, n)}, []


def g_enum_chain(n):
    return "sv2017", {"t.sv": mod("typedef enum int {E0 = 0, " + ", ".join("E%d = E%d + 1" % (k + 1, k) for k in range(n))
                                  + "} e_t; e_t v = E%d;" % n)}, []


def g_function_chain(n):
    return "v2001", {"t.v": mod("function integer f0(input integer x); f0 = x; endfunction\n"
                                + lines("function integer f%(j)d(input integer x); f%(j)d = f%(k)d(x) + 1; endfunction\n", n)
                                + "wire [31:0] w = f%d(1);" % n)}, []


def g_sequence_refs(n):
    return "sv2017", {"t.sv": mod("logic clk, a;\nsequence s0; a; endsequence\n" + lines("sequence s%(j)d; s%(k)d ##1 a; endsequence\n", n)
                                  + "assert property (@(posedge clk) s%d);" % n)}, []


def g_property_refs(n):
    return "sv2017", {"t.sv": mod("logic clk, a;\nproperty p0; a; endproperty\n" + lines("property p%(j)d; a |-> p%(k)d; endproperty\n", n)
                                  + "assert property (@(posedge clk) p%d);" % n)}, []


def g_let_chain(n):
    return "sv2017", {"t.sv": mod("logic a; logic [31:0] y;\nlet l0 = a;\n" + lines("let l%(j)d = l%(k)d + 1;\n", n)
                                  + "assign y = l%d;" % n)}, []


def g_assign_fanin(n):
    return "v2001", {"t.v": mod("wire w0, w1;\n" + lines("wire w%(j)d_x = w%(k)d_x | w0;\n", n).replace("w0_x", "w1")
                                + "reg q; always @* q = w%d_x;" % n)}, []


def g_multiple_drivers(n):
    return "sv2017", {"t.sv": mod("logic clk; logic [31:0] x;\n" + lines("always @(posedge clk) x[%(k)d %% 32] <= %(k)d;\n", n))}, []


def g_nested_blocks(n):
    # 20 nests of n named blocks (one nest is bounded by the depth guard), each block declaring a name.
    nest = "reg r;\ninitial\n" + lines("begin : b%(k)d reg x%(k)d;\n", n) + "r = 1;\n" + "end\n" * n
    return "v2001", {"t.v": "".join(mod(nest).replace("module m", "module m%d" % k, 1) for k in range(20))}, []


def g_implicit_nets(n):
    return "v2001", {"t.v": "module c(input a, output b); assign b = a; endmodule\n"
                     + mod(lines("c u%(k)d(.a(i%(k)d), .b(o%(k)d));\n", n))}, []


def g_escaped_names(n):
    return "v2001", {"t.v": mod(lines("wire \\w%(k)d[0] ;\nassign \\w%(k)d[0]  = 1'b0;\n", n))}, []


def g_attributes(n):
    return "v2001", {"t.v": mod(lines("(* keep, mark = %(k)d, name = \"w%(k)d\" *) wire w%(k)d;\n", n))}, []


def g_comments_kept(n):
    return "v2001", {"t.v": mod(lines("// comment %(k)d on the wire\nwire w%(k)d; /* and after it */\n", n))}, \
        ["--set", "veri_preserve_comments=1"]


def g_class_specializations(n):
    return "sv2017", {"t.sv": "class c #(int W = 1, type T = int); T v; endclass\n"
                      + mod(lines("c #(%(j)d, logic [%(k)d:0]) h%(k)d;\n", n))}, []


def g_param_class_chain(n):
    return "sv2017", {"t.sv": "class c0 #(type T = int); T v; endclass\n"
                      + lines("class c%(j)d #(type T = int) extends c%(k)d #(T); endclass\n", n)
                      + mod("c%d #(byte) h;" % n)}, []


def g_forward_typedef_classes(n):
    return "sv2017", {"t.sv": lines("typedef class c%(k)d;\n", n) + lines("class c%(k)d; c%(j)d next; endclass\n", n)
                      + "class c%d; endclass\n" % n}, []


def g_struct_nesting(n):
    return "sv2017", {"t.sv": mod("typedef " + "struct packed { logic a; " * n + "logic z;" + " } f;" * (n - 1) + " } s_t;\n"
                                  + "s_t v;\nwire w = v" + ".f" * (n - 1) + ".z;")}, []


def g_member_path(n):
    return "sv2017", {"t.sv": mod("typedef struct packed { logic [7:0] a; } s0_t;\n"
                                  + lines("typedef struct packed { s%(k)d_t f; } s%(j)d_t;\n", n)
                                  + "s%d_t v;\nwire [7:0] w = v%s.a;" % (n, ".f" * n))}, []


def g_bind_one_target(n):
    return "sv2017", {"t.sv": "module chk(input a); endmodule\nmodule t; logic a; endmodule\n"
                      + lines("bind t chk c%(k)d(.a(a));\n", n)}, []


def g_same_include(n):
    files = {"t.v": lines("`include \"inc.vh\"\n", n) + mod("wire w = `I;")}
    files["inc.vh"] = "`ifndef INC_VH\n`define INC_VH\n`define I 1\n`endif\n"
    return "v2001", files, []


def g_macro_redefinitions(n):
    return "v2001", {"t.v": lines("`define M %(k)d\n", n) + mod("wire [31:0] w = `M;")}, []


def g_program_blocks(n):
    return "sv2017", {"t.sv": lines("program p%(k)d(input logic clk); initial @(posedge clk) $display(\"%(k)d\"); endprogram\n", n)}, []


def g_deep_hier_name(n):
    return "v2001", {"t.v": lines("module m%(k)d; m%(j)d u(); endmodule\n", n) + "module m%d; wire x; endmodule\n" % n
                     + "module top; m0 u(); wire w = u" + ".u" * n + ".x; endmodule\n"}, []


def g_attribute_list(n):
    return "v2001", {"t.v": mod("(* " + ", ".join("a%d = %d" % (k, k) for k in range(n)) + " *) wire w;")}, []


def g_keyed_pattern(n):
    return "sv2017", {"t.sv": mod("int a [%d] = '{" % n + ", ".join("%d: %d" % (k, k) for k in range(n)) + "};")}, []


def g_nested_pattern(n):
    return "sv2017", {"t.sv": mod("int a [%d][4] = '{" % n + ", ".join("'{%d, 1, 2, 3}" % k for k in range(n)) + "};")}, []


def g_wide_concatenation(n):
    return "v2001", {"t.v": mod("wire [1023:0] a; wire [%d:0] w = {" % (1024 * n - 1) + ", ".join(["a"] * n) + "};")}, []


def g_replication_values(n):
    return "v2001", {"t.v": mod(lines("localparam [%(j)d * 8 - 1:0] P%(k)d = {%(j)d{8'hff}};\n", n))}, []


def g_non_ansi_ports(n):
    return "v2001", {"t.v": "module m(" + ", ".join("p%d" % k for k in range(n)) + ");\n"
                     + lines("input p%(k)d;\n", n) + "endmodule\n"}, []


def g_ordered_connections(n):
    return "v2001", {"t.v": "module c(" + ", ".join("input p%d" % k for k in range(n)) + "); endmodule\n"
                     + mod("wire " + ", ".join("w%d" % k for k in range(n)) + ";\nc u(" + ", ".join(
                         "w%d" % k for k in range(n)) + ");")}, []


def g_parameter_ports(n):
    return "v2001", {"t.v": "module c #(" + ", ".join("parameter P%d = 0" % k for k in range(n)) + ") (); endmodule\n"
                     + mod("c #(" + ", ".join("%d" % k for k in range(n)) + ") u();")}, []


def g_bin_values(n):
    return "sv2017", {"t.sv": mod("logic clk; int a;\ncovergroup cg @(posedge clk);\ncoverpoint a { bins b = {"
                                  + ", ".join("%d" % k for k in range(n)) + "}; }\nendgroup\ncg c = new;")}, []


def g_case_inside(n):
    return "sv2017", {"t.sv": mod("int a, b; always_comb case (a) inside\n" + lines("[%(k)d:%(j)d]: b = %(k)d;\n", n)
                                  + "default: b = 0;\nendcase")}, []


def g_event_or_list(n):
    return "v2001", {"t.v": mod("reg " + ", ".join("a%d" % k for k in range(n)) + ", q;\nalways @(" + " or ".join(
        "a%d" % k for k in range(n)) + ") q = a0;")}, []


def g_redeclarations(n):
    return "v2001", {"t.v": mod(lines("wire w;\n", n))}, []


def g_constant_calls(n):
    return "v2001", {"t.v": mod("function integer f(input integer x); f = x + 1; endfunction\n"
                                + lines("localparam P%(k)d = f(%(k)d);\nwire [P%(k)d:0] w%(k)d;\n", n))}, []


def g_nested_assignments(n):
    # 100 assignments used as values, nested n deep (kept under the depth guard).
    expr = "(a = " * n + "1" + ")" * n
    return "sv2017", {"t.sv": mod("int a;\n" + "".join("initial a = %s;\n" % expr for _ in range(100)))}, []


def g_ternary_chain(n):
    # 50 chains of n conditions (one chain is bounded by the parser's stack).
    chain = "".join("a ? %d : " % k for k in range(n)) + "0"
    return "v2001", {"t.v": mod("wire a;\n" + "".join("wire [31:0] w%d = %s;\n" % (k, chain) for k in range(50)))}, []


def g_ternary_then_chain(n):
    # 50 nests of n conditions in then-branches (one nest is bounded by the depth guard).
    nest = "a ? " * n + "0" + " : 1" * n
    return "v2001", {"t.v": mod("wire a;\n" + "".join("wire [31:0] w%d = %s;\n" % (k, nest) for k in range(50)))}, []


def g_index_chain(n):
    # 50 chains of n nested indices (one chain is bounded by the depth guard).
    chain = "a[" * n + "0" + "]" * n
    return "v2001", {"t.v": mod("reg [31:0] a; reg [7:0] m [0:255];\n"
                                + "".join("wire w%d = %s;\nwire [7:0] v%d = %s;\n" % (k, chain, k, chain.replace("a", "m"))
                                          for k in range(25)))}, []


def g_call_chain(n):
    # 50 chains of n calls nested in arguments (one chain is bounded by the depth guard).
    chain = "f(" * n + "0" + ")" * n
    return "v2001", {"t.v": mod("function integer f(input integer x); f = x; endfunction\n"
                                + "".join("wire [31:0] w%d = %s;\n" % (k, chain) for k in range(50)))}, []


def g_string_literal(n):
    return "sv2017", {"t.sv": mod("string s = \"" + "abcdefgh" * (n * 100) + "\";")}, []



def g_else_if_comb(n):
    return "sv2017", {"t.sv": mod("logic [31:0] a, b; always_comb if (a == 0) b = 0;\n" + lines("else if (a == %(j)d) b = %(k)d;\n", n)
                                  + "else b = 1;")}, []


def g_case_inside_mixed(n):
    # Ranges, lists of values and wildcard patterns among the items of one case inside.
    return "sv2017", {"t.sv": mod("logic [31:0] a, b; always_comb case (a) inside\n"
                                  + lines("[%(k)d0:%(k)d4], %(k)d7, 32'b%(k)d?: b = %(k)d;\n", n).replace("32'b", "32'h")
                                  + "default: b = 0;\nendcase")}, []


def g_package_mesh(n):
    # n small packages, n modules each importing five of them with p::* and using a name of each.
    pkgs = lines("package p%(k)d; localparam int A%(k)d = %(k)d; typedef logic [3:0] t%(k)d; endpackage\n", n)
    mods = "".join("module m%d; %s int v = %s; endmodule\n" % (
        k, " ".join("import p%d::*;" % ((k + i) % n) for i in range(5)), " + ".join("A%d" % ((k + i) % n) for i in range(5)))
        for k in range(n))
    return "sv2017", {"t.sv": pkgs + mods}, []


def g_positional_overrides(n):
    return "v2001", {"t.v": "module c;\n" + lines("parameter P%(k)d = 0;\n", n) + "endmodule\n"
                     + mod("c #(" + ", ".join("%d" % k for k in range(n)) + ") u();")}, []


def g_bind_instances(n):
    # n binds, each naming a target module and an instance path of it.
    return "sv2017", {"t.sv": "module chk(input a); endmodule\nmodule t; logic a; endmodule\n"
                      + mod(lines("t u%(k)d();\n", n)) + lines("bind t: m.u%(k)d chk c%(k)d(.a(a));\n", n)}, []


def g_class_methods_chain(n):
    # A hierarchy n deep whose every class overrides a virtual method and calls its parent's.
    return "sv2017", {"t.sv": "class c0; int a; virtual function int f(); return a; endfunction endclass\n"
                      + lines("class c%(j)d extends c%(k)d; int b%(j)d; virtual function int f(); return super.f() + b%(j)d; "
                              "endfunction endclass\n", n)
                      + mod("c%d h = new; int r; initial r = h.f() + h.a;" % n)}, []


def g_constraint_terms(n):
    return "sv2017", {"t.sv": "class c;\nrand int a, b; rand bit [7:0] q[4];\nconstraint k {\n"
                      + lines("a != %(k)d; b inside {[%(k)d:%(j)d]} -> a > %(k)d;\n", n) + "}\nendclass\n"}, []


def g_cover_bin_forms(n):
    # Ranges, bin arrays, transitions and wildcard bins in one coverpoint.
    return "sv2017", {"t.sv": mod("logic clk; logic [31:0] a;\ncovergroup cg @(posedge clk);\ncoverpoint a {\n"
                                  + lines("bins r%(k)d[2] = {[%(k)d0:%(k)d9]}; bins t%(k)d = (%(k)d => %(j)d); "
                                          "wildcard bins w%(k)d = {32'b%(k)d?};\n", n).replace("32'b", "32'h")
                                  + "}\nendgroup\ncg c = new;")}, []


def g_sequence_delay_ranges(n):
    return "sv2017", {"t.sv": mod("logic clk, a, b;\nassert property (@(posedge clk) a |-> b" + " ##[1:3] a ##[0:$] b" * n + ");")}, []


def g_instance_chain_back(n):
    # Each module instantiates the one before it, in one file.
    return "v2001", {"t.v": "module m0(input a); endmodule\n" + lines("module m%(j)d(input a); m%(k)d u(a); endmodule\n", n)}, []


def g_assign_one_net(n):
    # A chain of continuous assignments through the bits of one net.
    return "v2001", {"t.v": mod("wire [%d:0] w;\nassign w[0] = 1'b0;\n" % n + lines("assign w[%(j)d] = w[%(k)d];\n", n))}, []


def g_package_params_used(n):
    # A package of n parameters, each named by p::P in one of n modules.
    pkg = "package p;\n" + lines("parameter int P%(k)d = %(k)d;\n", n) + "endpackage\n"
    return "sv2017", {"t.sv": pkg + lines("module m%(k)d; int v = p::P%(k)d + p::P0; endmodule\n", n)}, []


def g_function_statements(n):
    return "v2001", {"t.v": mod("function integer f(input integer x);\nbegin\nf = x;\n" + lines("f = f + %(k)d;\n", n)
                                + "end\nendfunction\nwire [31:0] w = f(1);")}, []


def g_macro_one_line_uses(n):
    # One macro used n times in a single expression.
    return "v2001", {"t.v": "`define B(a) (a)\n" + mod("wire [31:0] x;\nwire [31:0] w = " + " + ".join(["`B(x)"] * n) + ";")}, []


def g_ifdef_nested(n):
    # Nested `ifdef and `ifndef, defined and undefined names alternating, a module innermost.
    head = lines("`ifdef D%(k)d\n`else\n`define E%(k)d\n", n)
    return "v2001", {"t.v": head + "module m; endmodule\n" + "`endif\n" * n}, []


def g_include_chain(n):
    # File k includes file k + 1; the last defines a macro the top file uses.
    files = {"t.v": "`include \"inc0.vh\"\n" + mod("wire [31:0] w = `LAST;")}
    for k in range(n):
        files["inc%d.vh" % k] = "`define I%d %d\n`include \"inc%d.vh\"\n" % (k, k, k + 1)
    files["inc%d.vh" % n] = "`define LAST 1\n"
    return "v2001", files, []


def g_ports_connected(n):
    # A module of n ports instantiated with every port connected by name.
    sub = "module s(" + ", ".join("input p%d" % k for k in range(n)) + ");\nendmodule\n"
    return "v2001", {"t.v": sub + mod("wire w;\ns u(" + ", ".join(".p%d(w)" % k for k in range(n)) + ");")}, []


def g_factory_registrations(n):
    # n classes, each registering a specialisation of a proxy class keyed by its own name.
    proxy = ("virtual class ob; endclass\nclass px #(type T = ob, string N = \"\");\n"
             "static function bit reg_me(); return 1; endfunction\nendclass\n")
    return "sv2017", {"t.sv": proxy + lines("class c%(k)d extends ob; typedef px #(c%(k)d, \"c%(k)d\") type_id;\n"
                                            "static bit r = type_id::reg_me(); endclass\n", n)}, []


def g_handle_queue(n):
    # A queue of class handles set from a pattern of n handles.
    return "sv2017", {"t.sv": "class c; int v; endclass\n" + mod("c " + ", ".join("h%d" % k for k in range(n)) + ";\n"
                                                              "c q[$];\ninitial q = '{" + ", ".join("h%d" % k for k in range(n)) + "};")}, []


def g_enum_case_comb(n):
    # An enum of n names, each an item of a unique case in an always_comb.
    names = ["S%d" % k for k in range(n)]
    return "sv2017", {"t.sv": mod("typedef enum int {" + ", ".join(names) + "} st_e;\nst_e s, nx;\n"
                                  "always_comb begin\nnx = s;\nunique case (s)\n"
                                  + "".join("%s: nx = %s;\n" % (names[k], names[(k + 1) % n]) for k in range(n))
                                  + "endcase\nend")}, []


def g_case_comb(n):
    # A case of n items in an always_comb, each setting two variables.
    return "sv2017", {"t.sv": mod("logic [31:0] a, b, c;\nalways_comb begin\nb = 0; c = 0;\ncase (a)\n"
                                  + lines("%(k)d: begin b = %(k)d; c = a + %(k)d; end\n", n) + "default: ;\nendcase\nend")}, []


def g_nested_modules(n):
    # 10 nests of n modules nested in one another, each with an interface array and three
    # instances (one nest is bounded by the parser's stack).
    text = "interface ifc; endinterface\nmodule leaf; endmodule\n"
    for nest in range(10):
        text += lines("module n%d_m%%(k)d;\n  ifc i%d_%%(k)d [2] ();\n  leaf a%d_%%(k)d (), b%d_%%(k)d (), c%d_%%(k)d ();\n"
                      % ((nest,) * 5), n) + "endmodule\n" * n
    return "sv2017", {"t.sv": text}, []


def g_generate_else_nest(n):
    # n named if/else generate blocks, each else holding the next.
    return "sv2017", {"t.sv": mod("parameter int P = 0;\n" + lines("if (P == %(k)d) begin : t%(k)d logic w; end else begin : e%(k)d\n", n)
                                  + "logic z;\n" + "end\n" * n)}, []


def g_config_db_sets(n):
    # n calls of a static method of a class specialised on a virtual interface type.
    return "sv2017", {"t.sv": "interface bi; logic s; endinterface\n"
                      "class db #(type T = int); static function void set(string k, T v); endfunction endclass\n"
                      + mod("bi u();\ninitial begin\n" + lines("db #(virtual bi)::set(\"k%(k)d\", u);\n", n) + "end")}, []


def g_typedef_class_uses(n):
    # n forward-declared classes, each holding a handle of the next and calling its method.
    return "sv2017", {"t.sv": lines("typedef class c%(k)d;\n", n + 1)
                      + lines("class c%(k)d; c%(j)d nx; function void f(); if (nx != null) nx.f(); endfunction endclass\n", n)
                      + "class c%d; function void f(); endfunction endclass\n" % n}, []


CONSTRUCTS = [
    ("modules", g_modules, 1000),
    ("packages", g_packages, 1000),
    ("classes", g_classes, 1000),
    ("functions", g_functions, 1000),
    ("tasks", g_tasks, 1000),
    ("ports", g_ports, 2000),
    ("parameters", g_parameters, 2000),
    ("parameter-uses", g_parameter_uses, 2000),
    ("parameter-forward-uses", g_parameter_forward_uses, 500),
    ("declarations", g_declarations, 2000),
    ("assigns", g_assigns, 2000),
    ("enum-literals", g_enum_literals, 2000),
    ("struct-members", g_struct_members, 2000),
    ("case-items", g_case_items, 2000),
    ("instances", g_instances, 2000),
    ("generate-flat", g_generate_flat, 1000),
    ("generate-for", g_generate_for, 1000),
    ("generate-nested", g_generate_nested, 100),
    ("generate-for-nested", g_generate_for_nested, 100),
    ("named-blocks", g_named_blocks, 1000),
    ("always-blocks", g_always_blocks, 1000),
    ("concatenation", g_concatenation, 5000),
    ("argument-list", g_argument_list, 5000),
    ("function-arguments", g_function_arguments, 1000),
    ("else-if", g_else_if, 1000),
    ("expression-depth", g_expression_depth, 50),
    ("operator-chain", g_operator_chain, 10000),
    ("macros", g_macros, 1000),
    ("macro-uses", g_macro_uses, 1000),
    ("includes", g_includes, 200),
    ("imports", g_imports, 50),
    ("import-big-package", g_import_big_package, 1000),
    ("hierarchical-name", g_hierarchical_name, 1000),
    ("instance-chain", g_instance_chain, 500),
    ("class-inheritance", g_class_inheritance, 100),
    ("class-members", g_class_members, 1000),
    ("macro-formals", g_macro_formals, 1000),
    ("struct-pattern", g_struct_pattern, 1000),
    ("statements", g_statements, 2000),
    ("modports", g_interface_modports, 1000),
    ("covergroups", g_covergroups, 200),
    ("coverpoints", g_coverpoints, 200),
    ("cover-bins", g_cover_bins, 500),
    ("sequence-chain", g_sequence_chain, 1000),
    ("property-chain", g_property_chain, 200),
    ("property-operators", g_property_operators, 1000),
    ("constraints", g_constraints, 200),
    ("rand-members", g_rand_members, 500),
    ("specify-paths", g_specify_paths, 200),
    ("udp-rows", g_udp_rows, 256),
    ("config-rules", g_config_rules, 200),
    ("long-string", g_long_string, 100),
    ("display-arguments", g_display_arguments, 1000),
    ("binds", g_binds, 200),
    ("interface-ports", g_interface_ports, 200),
    ("many-modports", g_many_modports, 500),
    ("function-case", g_function_case, 1000),
    ("streaming", g_streaming, 2000),
    ("typedefs", g_typedefs, 1000),
    ("typedef-chain", g_typedef_chain, 25),
    ("enum-types", g_enum_types, 500),
    ("named-connections", g_named_connections, 1000),
    ("parameter-overrides", g_parameter_overrides, 1000),
    ("defparams", g_defparams, 500),
    ("lets", g_lets, 500),
    ("checkers", g_checkers, 200),
    ("dpi-imports", g_dpi_imports, 500),
    ("fork-branches", g_fork_branches, 1000),
    ("specparams", g_specparams, 1000),
    ("timing-checks", g_timing_checks, 500),
    ("randcase-items", g_randcase_items, 1000),
    ("randsequence", g_randsequence, 500),
    ("clocking-signals", g_clocking_signals, 500),
    ("extern-methods", g_extern_methods, 500),
    ("net-list", g_net_list, 5000),
    ("gate-list", g_gate_list, 1000),
    ("ifdef-chain", g_ifdef_chain, 1000),
    ("macro-body", g_macro_body, 2000),
    ("immediate-asserts", g_immediate_asserts, 1000),
    ("cross-coverage", g_cross_coverage, 200),
    ("array-literal", g_array_literal, 5000),
    ("struct-types", g_struct_types, 500),
    ("generate-case", g_generate_case, 1000),
    ("header-imports", g_header_imports, 50),
    ("task-calls", g_task_calls, 2000),
    ("hier-references", g_hier_references, 500),
    ("class-objects", g_class_objects, 500),
    ("virtual-interfaces", g_virtual_interfaces, 500),
    ("analog-contributions", g_analog_contributions, 500),
    ("foreach-constraints", g_foreach_constraints, 200),
    ("events", g_events, 1000),
    ("class-member-chain", g_class_member_chain, 1000),
    ("abstract-chain", g_abstract_chain, 200),
    ("interface-class-chain", g_interface_class_chain, 500),
    ("typedef-chain-vif", g_typedef_chain_vif, 25),
    ("typedef-chain-vif-uses", g_typedef_chain_vif_uses, 100),
    ("package-chain", g_package_chain, 200),
    ("enum-chain", g_enum_chain, 1000),
    ("function-chain", g_function_chain, 200),
    ("sequence-refs", g_sequence_refs, 100),
    ("property-refs", g_property_refs, 100),
    ("let-chain", g_let_chain, 100),
    ("assign-fanin", g_assign_fanin, 1000),
    ("multiple-drivers", g_multiple_drivers, 500),
    ("nested-blocks", g_nested_blocks, 25),
    ("implicit-nets", g_implicit_nets, 1000),
    ("escaped-names", g_escaped_names, 1000),
    ("attributes", g_attributes, 1000),
    ("comments-kept", g_comments_kept, 1000),
    ("class-specializations", g_class_specializations, 200),
    ("param-class-chain", g_param_class_chain, 100),
    ("forward-typedef-classes", g_forward_typedef_classes, 500),
    ("struct-nesting", g_struct_nesting, 50),
    ("member-path", g_member_path, 50),
    ("bind-one-target", g_bind_one_target, 200),
    ("same-include", g_same_include, 500),
    ("macro-redefinitions", g_macro_redefinitions, 1000),
    ("program-blocks", g_program_blocks, 500),
    ("deep-hier-name", g_deep_hier_name, 100),
    ("attribute-list", g_attribute_list, 2000),
    ("keyed-pattern", g_keyed_pattern, 2000),
    ("nested-pattern", g_nested_pattern, 1000),
    ("wide-concatenation", g_wide_concatenation, 500),
    ("replication-values", g_replication_values, 200),
    ("non-ansi-ports", g_non_ansi_ports, 2000),
    ("ordered-connections", g_ordered_connections, 1000),
    ("parameter-ports", g_parameter_ports, 1000),
    ("bin-values", g_bin_values, 2000),
    ("case-inside", g_case_inside, 1000),
    ("event-or-list", g_event_or_list, 1000),
    ("redeclarations", g_redeclarations, 1000),
    ("constant-calls", g_constant_calls, 500),
    ("nested-assignments", g_nested_assignments, 25),
    ("ternary-chain", g_ternary_chain, 500),
    ("string-literal", g_string_literal, 100),
    ("ternary-then-chain", g_ternary_then_chain, 50),
    ("index-chain", g_index_chain, 50),
    ("call-chain", g_call_chain, 50),
    ("else-if-comb", g_else_if_comb, 1000),
    ("case-inside-mixed", g_case_inside_mixed, 1000),
    ("package-mesh", g_package_mesh, 200),
    ("positional-overrides", g_positional_overrides, 1000),
    ("bind-instances", g_bind_instances, 200),
    ("class-methods-chain", g_class_methods_chain, 200),
    ("constraint-terms", g_constraint_terms, 500),
    ("cover-bin-forms", g_cover_bin_forms, 500),
    ("sequence-delay-ranges", g_sequence_delay_ranges, 500),
    ("instance-chain-back", g_instance_chain_back, 1000),
    ("assign-one-net", g_assign_one_net, 1000),
    ("package-params-used", g_package_params_used, 1000),
    ("function-statements", g_function_statements, 1000),
    ("macro-one-line-uses", g_macro_one_line_uses, 1000),
    ("ifdef-nested", g_ifdef_nested, 500),
    ("include-chain", g_include_chain, 50),
    ("ports-connected", g_ports_connected, 1000),
    ("factory-registrations", g_factory_registrations, 1000),
    ("handle-queue", g_handle_queue, 1000),
    ("enum-case-comb", g_enum_case_comb, 1000),
    ("case-comb", g_case_comb, 1000),
    ("generate-else-nest", g_generate_else_nest, 100),
    ("nested-modules", g_nested_modules, 100),
    ("config-db-sets", g_config_db_sets, 1000),
    ("typedef-class-uses", g_typedef_class_uses, 1000),
]
# Constructs whose 4n may not pass a limit of the reader (the depth guard, the parts of a name,
# the parser's stack).
LIMITS = {"expression-depth": 800, "generate-nested": 8000, "typedef-chain": 1600, "typedef-chain-vif": 1600, "typedef-chain-vif-uses": 1600,
          "sequence-refs": 1600, "property-refs": 1600, "let-chain": 1600, "nested-blocks": 1600,
          "function-chain": 1600, "struct-nesting": 1600, "member-path": 800, "param-class-chain": 1600,
          "deep-hier-name": 800, "enum-chain": 1600, "package-chain": 1600, "nested-assignments": 800,
          "ternary-chain": 8000, "ternary-then-chain": 1600, "index-chain": 1600, "call-chain": 1600,
          "else-if": 9000, "else-if-comb": 9000, "include-chain": 1024,
          "generate-else-nest": 8000, "nested-modules": 4800}


def run(tool, work, gen, n, options, repeat):
    mode, files, extra = gen(n)
    for name, text in files.items():
        with open(os.path.join(work, name), "w") as f:
            f.write(text)
    main = os.path.join(work, next(iter(files)))
    cmd = [tool, "-m", mode, "-I", work] + extra + options + [main]
    best = None
    for _ in range(repeat):
        # User time of the child, not wall time: the machine may be shared and loaded, and
        # the system time (mostly zeroing fresh pages) varies much with the load.
        before = resource.getrusage(resource.RUSAGE_CHILDREN)
        proc = subprocess.run(cmd, cwd=work, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        after = resource.getrusage(resource.RUSAGE_CHILDREN)
        spent = after.ru_utime - before.ru_utime
        best = spent if best is None else min(best, spent)
    if proc.returncode not in (0, 1):
        sys.stderr.write("%s: exit %d\n%s\n" % (" ".join(cmd[:1] + cmd[1:-1]), proc.returncode,
                                                proc.stderr.decode("latin-1")[-2000:]))
    for name in files:
        os.remove(os.path.join(work, name))
    return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tool", default=os.path.join(ROOT, "build/tools/hdlx2"),
                        help="the host program (default: the user's build, made by scripts/setup.sh)")
    parser.add_argument("--target", type=float, default=0.1, help="least seconds of the size-n plain run")
    parser.add_argument("--flag", type=float, default=6.0, help="ratio marked as likely quadratic")
    parser.add_argument("--repeat", type=int, default=3, help="runs of each input; the best time counts")
    parser.add_argument("--only", help="comma-separated construct names")
    parser.add_argument("--options", default=",".join(DEFAULT_OPTIONS),
                        help="comma-separated option sets (elab-static and elaborate also elaborate the tops)")
    args = parser.parse_args()
    if not os.access(args.tool, os.X_OK):
        sys.exit(f"fuzz/scaling-sweep.py: no host program at {args.tool}: build it with 'bash scripts/setup.sh', "
                 "or name one with --tool")
    only = set(args.only.split(",")) if args.only else None
    option_names = args.options.split(",")
    work = tempfile.mkdtemp(prefix="scaling_sweep_")
    flagged = 0
    try:
        # Run a copy, so that a rebuild during the sweep does not disturb it.
        args.tool = shutil.copy2(args.tool, os.path.join(work, "hdlx2.under-test"))
        print("%-22s %-10s %7s %8s %8s %6s" % ("construct", "options", "n", "t(n)", "t(4n)", "ratio"))
        for name, gen, start in CONSTRUCTS:
            if only and name not in only:
                continue
            n = start
            limit = LIMITS.get(name)
            mode = gen(1)[0]
            empty = lambda _n: (mode, {"t.sv" if mode.startswith("sv") else "t.v": "module e; endmodule\n"}, [])
            base = {o: run(args.tool, work, empty, 1, OPTION_SETS[o], 3) for o in option_names}
            # Grow n until the plain run is long enough (or 4n would pass the reader's limit).
            while run(args.tool, work, gen, n, [], 1) - base.get("plain", 0) < args.target \
                    and (not limit or 8 * n <= limit) and n < 10000000:
                n *= 2
            for option_name in option_names:
                options = OPTION_SETS[option_name]
                small = max(run(args.tool, work, gen, n, options, args.repeat) - base[option_name], 0.001)
                big = max(run(args.tool, work, gen, 4 * n, options, args.repeat) - base[option_name], 0.001)
                ratio = big / small if small > 0 else 0.0
                mark = " <<" if ratio > args.flag else ""
                flagged += bool(mark)
                print("%-22s %-10s %7d %8.3f %8.3f %6.2f%s" % (name, option_name, n, small, big, ratio, mark),
                      flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("%d runs above ratio %.1f" % (flagged, args.flag))


if __name__ == "__main__":
    main()
