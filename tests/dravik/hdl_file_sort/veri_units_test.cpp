// What the Verilog file scan records: the recogniser's declarations and uses, and what the
// scanner and its preprocessor let it see (keywords per edition, conditionals, macros,
// pragma comments). Each case is one file served from memory.
#include <gtest/gtest.h>

#include "LineFile.h"
#include "dravik/util/message_recorder.h"
#include "file_sort_helpers.h"

namespace {

struct ScanCase {
    // Serves both as the trace shown on a failure and, with ".sv" added, as the name of the
    // scanned file, so keep it unique within a table and usable as a file name.
    const char *name;
    // Modes 3, 4 and 5 occur too, where a word or directive changes meaning between neighbours:
    // "interconnect" is an ordinary name at 4 and a keyword at 5, and `undefineall does nothing at
    // 3 but clears the macros at 4.
    unsigned mode;  // 2 Verilog 2000, 6 SystemVerilog 2017, 7 Verilog-AMS ...
    const char *text;
    // The units as "kind:name", separated by one blank and in the order of the text, or "-" when
    // the file declares nothing. The comparison is on the whole string, so an extra unit or
    // another order fails as well as a missing one.
    const char *declares;
    // The uses as "library.name" followed by "+kind" marks, or "-" for none. A name without a
    // library of its own is expected under "work". A plain scope such as p::t carries both
    // "+package" and "+class", as the text alone does not tell which one p is; units named in a
    // configuration carry no mark.
    const char *uses;
};

// Scans each row and compares both lists. It returns void because the ASSERT macros leave a
// function by a plain return; such a return ends the table at that row, while a failed EXPECT
// reports and goes on to the next row.
void RunCases(const ScanCase *cases, unsigned count)
{
    for (unsigned i = 0; i < count; i++) {
        const ScanCase &c = cases[i];
        // The trace lasts until the end of the loop body, so a failure, which is reported at a
        // line shared by all tables, still names its row.
        SCOPED_TRACE(c.name);
        // Rows define macros such as `M or `A under the same names with different bodies; without
        // the reset a row's result could depend on the rows before it.
        hdl_file_sort::ResetAll();
        HdlFile *file = ScanText(c.text, c.mode, std::string(c.name) + ".sv");
        // The comparisons below hand this pointer to the helpers, so a scan that gives no file
        // must stop here.
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), c.declares) << c.text;
        EXPECT_EQ(Uses(file), c.uses) << c.text;
    }
}

// Adds nothing to the shared fixture; the type exists because TEST_F takes the suite's name from
// its fixture class.
class VeriUnitsTest : public FileSortTest {};

// A unit inside another module is recorded beside it, but a class or typedef inside a package is
// not: "package p; class C extends B" declares only package:p, yet the base class B is still a
// use. The ".*" port list makes a module use "extern module top", the very name that the extern
// declaration in the next row declares, so the two can be matched across files.
TEST_F(VeriUnitsTest, DesignUnitsAndTheirHeaders)
{
    // In a configuration, a cell with a liblist gives one use per place it may come from: "cell c1
    // liblist l1 l2" yields work.c1, l1.c1 and l2.c1. An instance path such as top.u1 gives none;
    // only the cell after "use" does. In "extends P::B" the parts are separate uses, P as a
    // package and B as a class, unlike the single use of a scope elsewhere.
    const ScanCase cases[] = {
        {"nested", 6, "module a; module b; endmodule endmodule", "module:a module:b", "-"},
        {"comments_only", 6, "// module x;\n/* module y; */\n", "-", "-"},
        {"kinds", 6,
         "macromodule mm; endmodule\nprimitive p(o, a); output o; input a; table 0 : 0; endtable endprimitive\n"
         "interface i; endinterface\nprogram pr; endprogram\nchecker c; endchecker\npackage pk; endpackage\n",
         "macromodule:mm primitive:p interface:i program:pr checker:c package:pk", "-"},
        {"implicit_ports", 6, "module top (.*); endmodule", "module:top", "work.extern module top"},
        {"extern_module", 6, "extern module top (input a);", "extern_module:extern module top", "-"},
        {"parameter_header", 6, "module m #(parameter type T = p::t, int W = q::w) (input a); endmodule", "module:m",
         "work.p+package+class work.q+package+class"},
        {"header_import", 6, "module m import pkg::*; (input a); endmodule", "module:m", "work.pkg+package+class"},
        {"lifetime_before_name", 6, "module automatic m; endmodule", "module:m", "-"},
        {"end_label", 6, "module m; endmodule : m\nmodule n; endmodule", "module:m module:n", "-"},
        {"class_extends_scoped", 6, "class C extends P::B; endclass", "class:C", "work.P+package work.B+class"},
        {"class_in_package", 6, "package p; class C extends B; endclass endpackage", "package:p", "work.B+class"},
        // An interface class is a class; classes implement, and interface classes extend, lists.
        {"interface_class", 6, "interface class IC; endclass\ntypedef int word_t;", "class:IC class:word_t", "-"},
        {"interface_class_extends", 6, "interface class IC3 extends IC1, p::IC2; endclass", "class:IC3",
         "work.IC1+class work.p+package work.IC2+class"},
        {"class_implements", 6, "class D extends B #(8) implements p::I1, I2 #(.T(q::t)); endclass", "class:D",
         "work.B+class work.p+package work.I1+class work.I2+class work.q+package+class"},
        {"config", 6, "config cfg; design lib1.top other; endconfig", "configuration:cfg", "lib1.top work.other"},
        {"config_cell_liblist", 6, "config cfg; design top; cell c1 liblist l1 l2; endconfig", "configuration:cfg",
         "work.top work.c1 l1.c1 l2.c1"},
        {"config_use", 6, "config cfg; design top; instance top.u1 use lib.c2; endconfig", "configuration:cfg",
         "work.top lib.c2"},
        // A use clause naming a configuration opens no unit: the typedef after it is outside.
        {"config_use_config", 6,
         "config cfg; design top; instance top.u1 use lib.c2 : config; endconfig\ntypedef int word_t;",
         "configuration:cfg class:word_t", "work.top lib.c2"},
        // A virtual interface names an interface declared elsewhere: a use, no declaration.
        {"virtual_interface", 6, "module m; virtual interface bus_if vif; endmodule\nmodule n; endmodule",
         "module:m module:n", "work.bus_if+instance"},
        {"virtual_interface_class", 6, "class drv; virtual bus_if.mp vif; virtual interface bus_if v2; endclass",
         "class:drv", "work.bus_if+instance"},
        // Stray end keywords never take the depth below 0: the typedef still counts as outside.
        {"stray_end", 6, "endmodule endmodule\ntypedef int word_t;", "class:word_t", "-"},
        // A table ends at "endtable" wherever a run of value characters holds it, but not
        // inside a system name.
        {"table_end_in_a_run", 6, "primitive p(o, a); output o; input a; table x0endtablex endprimitive\nmodule n; endmodule",
         "primitive:p module:n", "-"},
        {"table_end_in_a_system_name", 6,
         "primitive p(o, a); output o; input a; table 0 : x$endtable; endtable endprimitive\nmodule n; endmodule",
         "primitive:p module:n", "-"},
    };
    // The division gives the number of rows only while cases is an array in this scope; inside
    // RunCases it is a pointer, hence the count argument. A row added to the table is picked up
    // without further change.
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// What follows a name decides its kind: "sub u1 (" is an instance, "my_t v;" and "my_t v = 0;" are
// uses of a type. This holds only where a module item may stand, so the same shapes inside
// processes, functions and class bodies record nothing. Generate conditions are not evaluated:
// both gen_a and gen_b, and both arms of a generate case, are expected.
TEST_F(VeriUnitsTest, InstancesAndDeclarationsByType)
{
    // Each instance is a use of its own, so "sub u1 (...), u2 (...)" gives sub twice. The rows
    // expecting "-" matter as much: in "{f(a), g(b)}" the text ", g(b)" has the same shape as the
    // next instance of a list. The items_after rows put a real instance behind each such
    // construct, to show that the state which holds calls back is left again at the right place; a
    // state left too late would lose sub, chk or top_a, one left too early would add a call.
    const ScanCase cases[] = {
        {"instance_list", 6, "module m; sub u1 (.a(x)), u2 (.a(y)); endmodule", "module:m",
         "work.sub+instance work.sub+instance"},
        {"parameter_values", 6, "module m; sub #(8) u1 (a); endmodule", "module:m", "work.sub+instance"},
        {"named_parameters", 6, "module m; sub #(.W(8)) u1 (a); endmodule", "module:m", "work.sub+instance"},
        {"delay", 6, "module m; sub #5 u1 (a); endmodule", "module:m", "work.sub+instance"},
        {"scoped_delay", 6, "module m; sub #p::D u1 (a); endmodule", "module:m", "work.p+package work.sub+instance"},
        {"instance_array", 6, "module m; sub u1 [3:0] (a); endmodule", "module:m", "work.sub+instance"},
        {"unnamed_instance", 6, "module m; udp_x (o, a); endmodule", "module:m", "work.udp_x+instance"},
        {"typed_variable", 6, "module m; my_t v; endmodule", "module:m", "work.my_t+class"},
        {"typed_initialised", 6, "package p; my_t v = 0; endpackage", "package:p", "work.my_t+class"},
        {"procedural", 6, "module m; always begin my_t v; end initial foo u1 (x); endmodule", "module:m", "-"},
        {"function", 6, "module m; function f; my_t v; endfunction endmodule", "module:m", "-"},
        {"class_body", 6, "class c; my_t v; endclass", "class:c", "-"},
        {"after_process", 6, "module m; always @(posedge c) begin x <= y; end sub u1 (a); endmodule", "module:m",
         "work.sub+instance"},
        {"scoped_everywhere", 6, "module m; pkg::T x; import q::*; initial r::f(); endmodule", "module:m",
         "work.pkg+package+class work.q+package+class work.r+package+class"},
        {"no_instances", 6, "module m; assign x = f(a); and g1 (o, a, b); always @(posedge c) foo (x); endmodule",
         "module:m", "-"},
        // Calls as elements, later arguments and operands after the ":" of "?" are no instances.
        {"call_operands", 6,
         "module m; assign x = {f(a), g(b)}, y = h(a, k(b), c); localparam L = c ? p(1) : q(2), N = '{r(1), s(2)};\n"
         "wire w = c ? t(1) :\n u(2); endmodule",
         "module:m", "-"},
        // Gate instance names after a delay or strengths, the items after them still seen.
        {"gate_instances", 6,
         "module m; and #(1, 2) g1 (o, a, b); or (strong0, weak1) g2 (p, a, b), g3 (q, a, b); nmos #(1) n1 (o, a, c);\n"
         "pullup (weak1) p1 (o); sub u1 (a); endmodule",
         "module:m", "work.sub+instance"},
        // Calls in assertion action blocks, property bodies, for-loop processes, forks and
        // keyed patterns, and modport names, are no instances either.
        {"calls_in_other_places", 6,
         "module m; a1: assert property (p) bump(); assert property (q) else report(1, 2);\n"
         "a2: assert property (p) pass(); else fail(1);\n"
         "property pr; @(posedge c) disable iff (r) step(a, b); endproperty sequence sq; hold(a); endsequence\n"
         "initial for (int i = 0; i < 4; i++) drive(i); initial fork f1(1); f2(2); join\n"
         "localparam int T [2] = '{0: enc(1), 1: enc(2)}; endmodule\n"
         "interface i; modport a (input x), b (output y); endinterface",
         "module:m interface:i", "-"},
        {"items_after_assertions", 6,
         "module m; assert property (p) else begin report(1); end sub u1 (a);\n"
         "property pr; a |-> b; endproperty chk u2 (a); initial for (i = 0; i < 2; i++) x = i; alt u3 (a);\n"
         "initial begin fork t1(); join_none wait fork; disable fork; end top_a u4 (a);\n"
         "initial randsequence (main) main : rand join a b; a : { f(1); }; b : { f(2); }; endsequence\n"
         "initial begin randcase 1: f(1); 2: f(2); endcase f(3); end\n"
         "if (G) gen_a u7 (a); else gen_b u8 (a);\n"
         "covergroup cg @(posedge c); coverpoint v { bins d = default sequence; } endgroup top_b u5 (a);\n"
         "endmodule\nchecker ck (sequence s, property p); endchecker\nmodule n; ck u6 (a, b); endmodule",
         "module:m checker:ck module:n",
         "work.sub+instance work.chk+instance work.alt+instance work.top_a+instance work.gen_a+instance work.gen_b+instance "
         "work.top_b+instance work.ck+instance"},
        {"items_after_operands", 6,
         "module m; case (P ? 1 : 0) 1: sub u1 (a); default: alt u2 (a); endcase\n"
         "assign x = {f(a), g(b)}; lbl: chk u3 (c ? a : b, d); endmodule",
         "module:m", "work.sub+instance work.alt+instance work.chk+instance"},
        {"attribute", 6, "module m; (* keep *) sub u1 (a); endmodule", "module:m", "work.sub+instance"},
        {"bind", 6, "module m; bind top chk u_chk (.a(a)); endmodule", "module:m", "work.chk+instance"},
        {"bind_instances", 6, "module m; bind top : top.u1, top.u2 chk u_chk (.a(a)); endmodule", "module:m",
         "work.chk+instance"},
        {"escaped", 6, "module m; \\my-mod  u1 (a); endmodule", "module:m", "work.my-mod+instance"},
        {"generate_if", 6, "module m; if (W > 1) begin : g sub u1 (a); end endmodule", "module:m", "work.sub+instance"},
        {"parameter_type", 6, "module m; parameter type T = my_t; parameter int N = p::N; endmodule", "module:m",
         "work.my_t+class work.p+package+class"},
        // Not a keyword in Verilog 2000: a type name.
        {"logic_in_2001", 2, "module m; logic x; endmodule", "module:m", "work.logic+class"},
        {"logic_in_2017", 6, "module m; logic x; endmodule", "module:m", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// After a net or variable keyword the dimensions and names hold nothing to record: what
// they hold that does (a scoped name, a macro, an initial value, a list) is still found, and
// so are the items after them.
TEST_F(VeriUnitsTest, WhatDeclarationsHold)
{
    // Most rows end with "sub u1", which is lost if the text of the declaration is passed over too
    // far. In "[q :: N:0]" the double colon with blanks around it makes q a scope while the single
    // one only separates the bounds. A type name after a net keyword is not recorded: "wire my_t
    // x" gives no use of my_t, whereas "my_t v;" alone as a module item does.
    static const ScanCase cases[] = {
        {"plain_vector", 6, "module m; wire [15:0] v1; sub u1 (.a(v1)); endmodule", "module:m", "work.sub+instance"},
        {"unpacked_and_bounds", 6, "module m; reg [W:L] r [0:D-1]; logic [7:0] q; sub u1 (r); endmodule", "module:m",
         "work.sub+instance"},
        {"scoped_type", 6, "module m; wire p::t x; sub u1 (x); endmodule", "module:m",
         "work.p+package+class work.sub+instance"},
        {"scoped_bound", 6, "module m; logic [p::W-1:0] x; reg [q :: N:0] y; sub u1 (x); endmodule", "module:m",
         "work.p+package+class work.q+package+class work.sub+instance"},
        {"scoped_in_initial_value", 6, "module m; wire [3:0] a = f(b), c = q::g(d); sub u1 (a); endmodule", "module:m",
         "work.q+package+class work.sub+instance"},
        {"ternary_initial_value", 6, "module m; wire [1:0] x = s ? a : b; sub u1 (x); endmodule", "module:m",
         "work.sub+instance"},
        {"names_list", 6, "module m; wire a, b; reg [1:0] c, d [0:1]; sub u1 (a); endmodule", "module:m",
         "work.sub+instance"},
        {"macro_bound", 6, "`define W 8\nmodule m; wire [`W-1:0] x; sub u1 (x); endmodule", "module:m",
         "work.sub+instance"},
        {"in_process", 6, "module m; always begin reg [3:0] t; my_t v; end sub u1 (a); endmodule", "module:m",
         "work.sub+instance"},
        {"typed_net", 6, "module m; wire my_t x; other u0 (x); sub u1 (x); endmodule", "module:m",
         "work.other+instance work.sub+instance"},
        {"keyword_after_keyword", 6, "module m; wire logic [3:0] x; reg signed [3:0] y; sub u1 (x); endmodule",
         "module:m", "work.sub+instance"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// Inside parenthesised lists only parentheses, scoped names and type values count: what the
// list holds around them must leave them, and the instances after the list, as they are.
TEST_F(VeriUnitsTest, WhatParenthesisedListsHold)
{
    // The expected order shows when an instance is recorded: scopes in its "#(...)" list come
    // before it and those in its port list after it. So "sub #(.T(p :: t)) u1 (a)" gives p, then
    // sub, but "sub u1 (.a(p::x))" gives sub, then p. In type_values, n1 counts although its
    // parameter is an int, because no "parameter" stands between it and "type"; p1 follows one and
    // does not count, and the second "type" brings u1 in. The name type_t merely starts with the
    // letters of that keyword.
    const ScanCase cases[] = {
        {"scoped_after_blank", 6, "module m; sub #(.T(p :: t)) u1 (a); endmodule", "module:m",
         "work.p+package+class work.sub+instance"},
        {"scoped_after_comment", 6, "module m; sub #(.T(p /* c */ ::t), .U(q // c\n::u)) u1 (a); endmodule",
         "module:m", "work.p+package+class work.q+package+class work.sub+instance"},
        {"scoped_over_lines", 6, "module m; sub u1 (.a(p\n\n::x), .b(q::y[1:0])); endmodule", "module:m",
         "work.sub+instance work.p+package+class work.q+package+class"},
        {"scoped_from_macro", 6, "`define S p::\nmodule m; sub u1 (.a(`S x)), u2 (b); endmodule", "module:m",
         "work.sub+instance work.p+package+class work.sub+instance"},
        // A name glued to a macro is a name of its own: the scope is the expansion's.
        {"glued_scope", 6, "`define S _pkg\nmodule m; sub u1 (.a(fifo`S::x)), u2 (y); endmodule", "module:m",
         "work.sub+instance work._pkg+package+class work.sub+instance"},
        {"nested_parentheses", 6, "module m; sub u1 (.a(f(g(x), (y))), .b({2{z}})), u2 (c); other u3 (d); endmodule",
         "module:m", "work.sub+instance work.sub+instance work.other+instance"},
        // "(*" opens an attribute, no parenthesis: the list still closes at its ")".
        {"attribute_in_list", 6, "module m; sub u1 ((* keep *) a, (*k*)b), u2 (c); endmodule", "module:m",
         "work.sub+instance work.sub+instance"},
        {"literals", 6,
         "module m; sub u1 (.a(8'hff), .b(10ns), .c(1.5), .d(x[3:0]), .e(1_000), .f(2e3), .g($bits(y))), u2 (z);\n"
         "endmodule",
         "module:m", "work.sub+instance work.sub+instance"},
        {"selects_and_operators", 6, "module m; sub u1 (.a(x[i+:2]), .b(y[W-1 : 0]), .c(s.f), .d(!e)), u2 (.*); endmodule",
         "module:m", "work.sub+instance work.sub+instance"},
        // After "type" a name after "=" is a type, up to the next "parameter".
        {"type_values", 6, "module m #(parameter type T = t1, int N = n1, parameter P = p1, type U = u1) (); endmodule",
         "module:m", "work.t1+class work.n1+class work.u1+class"},
        {"type_value_in_list", 6, "module m; sub #(.T(type_t), .U(p::q)) u1 (a); endmodule", "module:m",
         "work.p+package+class work.sub+instance"},
        // A list cut by ";" ends there; the item after it is read.
        {"unclosed_list", 6, "module m; sub u1 (.a(x), .b(y; other u2 (c); endmodule", "module:m",
         "work.sub+instance work.other+instance"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// Lines counted through a list spanning lines: a message after it names its own line.
TEST_F(VeriUnitsTest, LinesGoOnThroughLists)
{
    // This test scans by itself instead of through RunCases, because it checks the location of a
    // message and not the recorded units.
    hdl_file_sort::ResetAll();
    ASSERT_NE(ScanText("module m;\nsub u1 (.a(x),\n  .b(y[3:0]),\n\n  .c(z)), u2 (\n);\n`include \"nowhere.vh\"\nendmodule",
                       6),
              nullptr);
    // An ASSERT, since the next line reads the first recorded message, which must exist.
    ASSERT_EQ(CountMessages("SORT-1015"), 1u) << Messages();
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 7u);
}

// Outside any unit a typedef declares its new name under the kind "class", so a file using that
// name can be ordered after it; inside a package only the package is declared. The type behind the
// new name is a use when it is itself a name: my_t, the scope pkg, or the base type of an enum.
TEST_F(VeriUnitsTest, TypedefsOutsideDesignUnits)
{
    // In "typedef enum base_t {A, B} e_t;" the name before the brace is a use, the members in the
    // braces are passed over, and the name after them is the declaration. A built-in type with a
    // range, as in "logic [7:0] byte_t", records nothing at all, unlike a plain "int". The forward
    // form "typedef class C;" already declares the class.
    const ScanCase cases[] = {
        {"builtin", 6, "typedef int word_t;", "class:word_t", "-"},
        {"struct", 6, "typedef struct packed { logic a; } s_t;", "class:s_t", "-"},
        {"struct_scoped_member", 6, "typedef struct { p::t a; } s_t;", "class:s_t", "work.p+package+class"},
        {"ranged", 6, "typedef logic [7:0] byte_t;", "-", "-"},
        {"named", 6, "typedef my_t other_t;", "class:other_t", "work.my_t+class"},
        {"scoped", 6, "typedef pkg::t local_t;", "class:local_t", "work.pkg+package+class"},
        {"forward", 6, "typedef class C;", "class:C", "-"},
        {"enum_base", 6, "typedef enum base_t {A, B} e_t;", "class:e_t", "work.base_t+class"},
        {"inside_package", 6, "package p; typedef int word_t; endpackage", "package:p", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// The probe is the same throughout: a word that is no keyword in the edition is read as a type
// name, so "logic x;" gives work.logic+class, while as a keyword it leaves no use. An expected "-"
// thus means that the word was a keyword.
TEST_F(VeriUnitsTest, KeywordsFollowTheEditionAndBeginKeywords)
{
    // In the first row logic is a name in module m, under the 1995 words, and a keyword again in n
    // after `end_keywords, so exactly one use remains. The directive has no effect inside a unit
    // or with an unknown version string: both rows keep the keywords of mode 6. In the last row
    // "module" touches the backtick of a directive and still has to be read as the keyword, with
    // its name found on the next line.
    const ScanCase cases[] = {
        {"sv_words_in_1995", 6,
         "`begin_keywords \"1364-1995\"\nmodule m; logic x; endmodule\n`end_keywords\nmodule n; logic y; endmodule",
         "module:m module:n", "work.logic+class"},
        {"ignored_inside_unit", 6, "module m;\n`begin_keywords \"1364-1995\"\nlogic x; endmodule", "module:m", "-"},
        {"unknown_version", 6, "`begin_keywords \"1234\"\nmodule m; logic x; endmodule", "module:m", "-"},
        {"uwire_not_2001", 2, "module m; uwire w; endmodule", "module:m", "work.uwire+class"},
        {"interconnect_2009", 4, "module m; interconnect w; endmodule", "module:m", "work.interconnect+class"},
        {"interconnect_2012", 5, "module m; interconnect w; endmodule", "module:m", "-"},
        {"ams_analog", 7, "module m; analog x; endmodule", "module:m", "-"},
        {"analog_in_sv", 6, "module m; analog x; endmodule", "module:m", "work.analog+class"},
        {"cross_in_ams", 7, "module m; cross x; endmodule", "module:m", "-"},
        {"cross_in_2017", 6, "module m; cross x; endmodule", "module:m", "-"},
        {"cross_in_2001", 2, "module m; cross x; endmodule", "module:m", "work.cross+class"},
        {"vams_in_2017", 6, "`begin_keywords \"VAMS-2.3\"\nmodule m; analog x; endmodule", "module:m", "-"},
        {"glued_keyword", 6, "module`define X 1\n m; endmodule", "module:m", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// Whether a branch was read shows in which module is declared. Only the first true branch of a
// chain is read, even if a later `elsif is true too, and skipped text has no effect on the macros:
// a `define in it leaves the name undefined for the `ifdef after it.
TEST_F(VeriUnitsTest, ConditionalCompilation)
{
    // While text is skipped, nested conditionals are still matched: in nested_skipped the inner
    // `else must not open module y, and only the second `endif ends the skipping, so z alone is
    // found. An `endif inside a string or a comment does not count; taking the quoted one as real
    // would declare x. A directive's own name, such as celldefine, counts as defined without any
    // `define.
    const ScanCase cases[] = {
        {"else_taken", 6, "`ifdef A\nmodule a; endmodule\n`else\nmodule b; endmodule\n`endif", "module:b", "-"},
        {"first_of_elsif", 6,
         "`define A\n`define B\n`ifdef A\nmodule a; endmodule\n`elsif B\nmodule b; endmodule\n`else\nmodule c; "
         "endmodule\n`endif",
         "module:a", "-"},
        {"elsif_taken", 6, "`define B\n`ifdef A\nmodule a; endmodule\n`elsif B\nmodule b; endmodule\n`endif", "module:b",
         "-"},
        {"nested_skipped", 6,
         "`ifdef A\n`ifdef B\nmodule x; endmodule\n`else\nmodule y; endmodule\n`endif\n`endif\nmodule z; endmodule",
         "module:z", "-"},
        {"ifndef", 6, "`ifndef A\nmodule a; endmodule\n`endif", "module:a", "-"},
        {"define_skipped", 6, "`ifdef A\n`define B\n`endif\n`ifdef B\nmodule b; endmodule\n`endif", "-", "-"},
        {"stray_directives", 6, "`endif\n`else\n`elsif X\nmodule m; endmodule", "module:m", "-"},
        {"name_on_next_line", 6, "`define A\n`ifdef\nA\nmodule a; endmodule\n`endif", "module:a", "-"},
        {"directive_name_defined", 6, "`ifdef celldefine\nmodule a; endmodule\n`endif", "module:a", "-"},
        {"string_in_skipped", 6, "`ifdef A\n\"`endif\"\nmodule x; endmodule\n`endif\nmodule y; endmodule", "module:y",
         "-"},
        {"comment_in_skipped", 6, "`ifdef A\n// `endif\nmodule x; endmodule\n`endif", "-", "-"},
        {"undef", 6, "`define A\n`undef A\n`ifdef A\nmodule a; endmodule\n`endif", "-", "-"},
        {"undefineall_2009", 4, "`define A\n`undefineall\n`ifdef A\nmodule a; endmodule\n`endif", "-", "-"},
        {"undefineall_2005", 3, "`define A\n`undefineall\n`ifdef A\nmodule a; endmodule\n`endif", "module:a", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

// The recogniser has to see the expanded text, so a row passes when the names that come out of a
// macro form the expected instance or scope. Self-referring macros end with nothing in their place
// and the item behind them is still read. Using an undefined macro has an effect of its own: after
// `U, a later `ifdef U is taken.
TEST_F(VeriUnitsTest, MacrosAreExpandedBeforeTheRecogniserSeesThem)
{
    // Joining of names depends on where they stand. With N(x) defined as x``_core, the call
    // `N(fifo) gives the one name fifo_core, and so does x`T inside a body. Written directly in
    // the file, fifo`S u1 () stays three names, fifo, _core and u1, which is no instance, hence
    // "-". In macro_string the argument holds "sub u1 ();" but lands inside a string, so no
    // instance may come of it.
    const ScanCase cases[] = {
        {"plain", 6, "`define M sub\nmodule m; `M u1 (a); endmodule", "module:m", "work.sub+instance"},
        {"arguments", 6, "`define M(a,b) a b (.x(1));\nmodule m; `M(sub, u1) endmodule", "module:m",
         "work.sub+instance"},
        {"nested_argument", 6, "`define M(t,i) t i (.x(i));\nmodule m; `M(sub, u1) `M(other, u2) endmodule", "module:m",
         "work.sub+instance work.other+instance"},
        {"default_2017", 6, "`define M(a=sub) a u1 ();\nmodule m; `M() endmodule", "module:m", "work.sub+instance"},
        // A default is no formal in Verilog 2000: the macro has no formals and loses the list.
        {"default_2001", 2, "`define M(a=sub) a u1 ();\nmodule m; `M() endmodule", "module:m", "work.a+instance"},
        {"empty_formals", 6, "`define F() sub u1\nmodule m; `F() ; endmodule", "module:m", "work.sub+instance"},
        {"rescanned", 6, "`define X sub\n`define Y `X\nmodule m; `Y u1 (); endmodule", "module:m", "work.sub+instance"},
        {"recursive", 6, "`define R `R\nmodule m; `R sub u1 (); endmodule", "module:m", "work.sub+instance"},
        {"mutually_recursive", 6, "`define A `B\n`define B `A\nmodule m; `A sub u1 (); endmodule", "module:m",
         "work.sub+instance"},
        {"undefined_then_defined", 6, "module m; `U\n`ifdef U sub u1 (); `endif endmodule", "module:m",
         "work.sub+instance"},
        {"paste", 6, "`define N(x) x``_core\nmodule m; `N(fifo) u1 (); endmodule", "module:m",
         "work.fifo_core+instance"},
        // Outside an expansion a name before a backtick is a name of its own.
        {"glued_name", 6, "`define S _core\nmodule m; fifo`S u1 (); endmodule", "module:m", "-"},
        {"glued_in_expansion", 6, "`define T _core\n`define N(x) x`T\nmodule m; `N(fifo) u1 (); endmodule", "module:m",
         "work.fifo_core+instance"},
        {"macro_hides_package", 6, "`define PKG cfg_pkg\nmodule m; import `PKG::*; endmodule", "module:m",
         "work.cfg_pkg+package+class"},
        {"macro_string", 6, "`define S(x) `\"x`\"\nmodule m; initial $display(`S(sub u1 ();)); endmodule", "module:m",
         "-"},
        {"multi_line", 6, "`define M sub \\\n u1 (a);\nmodule m; `M endmodule", "module:m", "work.sub+instance"},
        {"comment_in_body", 6, "`define M sub // comment\nmodule m; `M u1 (); endmodule", "module:m",
         "work.sub+instance"},
        {"directive_name_is_no_macro", 6, "`define timescale sub\nmodule m; `timescale 1ns/1ps endmodule", "module:m",
         "-"},
        {"without_arguments", 6, "`define M(a) a u1 ();\nmodule m; `M ) ; endmodule\nmodule n; endmodule",
         "module:m module:n", "-"},
    };
    RunCases(cases, sizeof cases / sizeof cases[0]);
}

TEST_F(VeriUnitsTest, PragmaCommentsAndTranslateOffRegions)
{
    // Has no mode and no uses: the loop below scans every row as mode 6 and compares declarations
    // alone.
    struct OffCase {
        const char *name;
        unsigned honour;  // translate_off pragmas open regions
        const char *text;
        const char *declares;
    };
    const OffCase cases[] = {
        {"ignored_by_default", 0, "// synopsys translate_off\nmodule a; endmodule\n// synopsys translate_on\n",
         "module:a"},
        {"honoured", 1, "// synopsys translate_off\nmodule a; endmodule\n// synopsys translate_on\nmodule b; endmodule",
         "module:b"},
        {"other_trigger_does_not_end", 1,
         "// synopsys translate_off\nmodule a; endmodule\n// pragma translate_on\nmodule b; endmodule", "-"},
        {"nested_same_trigger", 1,
         "// synopsys translate_off\n// synopsys translate_off\nmodule a; endmodule\n// synopsys "
         "translate_on\nmodule b; endmodule",
         "module:b"},
        {"nested_other_trigger", 1,
         "// synopsys translate_off\n// pragma synthesis_off\n// synopsys translate_on\nmodule a; endmodule\n// "
         "pragma synthesis_on\nmodule b; endmodule",
         "module:a module:b"},
        {"no_trigger", 1, "// foo translate_off\nmodule a; endmodule", "module:a"},
        {"no_blank_after_opener", 1, "//synopsys translate_off\nmodule a; endmodule", "-"},
        {"trigger_at_line_end", 1, "// synopsys\nmodule a; endmodule", "module:a"},
        {"word_runs_on", 1, "// synopsys translate_offx\nmodule a; endmodule", "module:a"},
        {"block_comment", 1, "/* synopsys translate_off */ module a; endmodule /* synopsys translate_on */ module b; "
                             "endmodule",
         "module:b"},
        {"case_sensitive_trigger", 1, "// Synopsys translate_off\nmodule a; endmodule", "module:a"},
        {"comments_as_hdl", 0, "// synopsys read_comments_as_HDL on\n// module a; endmodule\n", "module:a"},
        {"stray_comment_end", 0, "module a; x */b; endmodule", "module:a"},
    };
    for (const OffCase &c : cases) {
        SCOPED_TRACE(c.name);
        hdl_file_sort::ResetAll();
        // Set after the reset and before the scan, so the scan runs with this row's value whatever
        // the reset leaves behind; this includes the row named for the default.
        hdl_file_sort::SetIgnoreTranslateOff(!c.honour);
        HdlFile *file = ScanText(c.text, 6, std::string(c.name) + ".sv");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(Declares(file), c.declares) << c.text;
    }
}

// The recogniser sees a file to its end whatever it holds.
TEST_F(VeriUnitsTest, TruncatedAndOddTextEndsTheScan)
{
    // Each text stops inside a construct that waits for more: an open list, comment, string, macro
    // call, protected region or table. There the end of input is the only thing left to end the
    // loop that reads it, so a loop that tests only for its closing token would not return.
    const char *const texts[] = {
        "module", "module m (", "module m; sub #(", "`define", "`define M(", "`ifdef", "`include", "/* open",
        "\"open", "`\"", "typedef struct {", "class C extends", "`pragma protect begin_protected\nx",
        "module m; `M(", "\\", "`", "'", "primitive p; table 0 : 1", "bind", "extern", "config c; design",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        hdl_file_sort::ResetAll();
        // Only a returned file is asked for; what such text declares is left open. An EXPECT, so
        // that one failing text does not keep the others from being tried.
        EXPECT_NE(ScanText(text, 6), nullptr);
    }
}

} // namespace
