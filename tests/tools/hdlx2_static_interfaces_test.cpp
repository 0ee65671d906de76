// Arrays of interface instances under static elaboration (`hdlx2 --elaborate-static --top
// top --print FILE`): a broken array stays reachable by its name through a virtual interface
// handle listing its elements; replications of interface arrays given to interface-array
// ports are counted, never expanded; ports typed with an interface no unit is known by are
// refused; binds aimed at instance arrays kept whole.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

// Every part is in the text, each after the one before.
bool InOrder(const std::string &text, const std::vector<std::string> &parts)
{
    std::string::size_type at = 0;
    for (const std::string &part : parts) {
        at = text.find(part, at);
        if (at == std::string::npos) return false;
        at += part.size();
    }
    return true;
}

const char *const kLane = "interface lif ();\n  logic [3:0] data;\nendinterface\n";

struct HandleCase {
    const char *name;
    const char *body;  // items of module top (output logic [3:0] o)
    std::vector<std::string> options;
    std::vector<std::string> present;  // in this order in the print
    std::vector<std::string> absent;
};

// A broken array of interface instances keeps its name as a virtual interface variable of
// its dimensions whose initial value lists the elements in declaration order (the last
// dimension fastest); the settings that keep interface arrays as ports or instances, or
// switch the handle off, make none, nor does an array kept whole. The print reads back, and
// the handle adds no hardware: the netlist elaborated after the static run is the one made
// without handles.
TEST(StaticInterfaces, BrokenArraysKeepAHandle)
{
    const std::string drive = "  for (genvar i = 0; i < 4; i++) begin : g\n    assign lane[i].data = 4'(i * 3 + 1);\n  end\n"
                              "  assign o = lane[2].data ^ lane[1].data;\n";
    const std::string down = "  lif lane [3:0] ();\n" + drive;
    const std::vector<HandleCase> cases = {
        {"descending", down.c_str(), {},
         {"lif \\lane[3]  () ;", "lif \\lane[0]  () ;",
          "virtual lif lane [3:0] = '{\\lane[3] ,\\lane[2] ,\\lane[1] ,\\lane[0] } ;", "assign \\lane[0] .data"},
         {}},
        {"ascending", "  lif lane [0:3] ();\n  lif one [5:5] ();\n  assign one[5].data = 4'd9;\n", {},
         {"virtual lif lane [0:3] = '{\\lane[0] ,\\lane[1] ,\\lane[2] ,\\lane[3] } ;",
          "virtual lif one [5:5] = '{\\one[5] } ;"},
         {}},
        {"size_only", "  lif q [3] ();\n", {}, {"virtual lif q [3] = '{\\q[0] ,\\q[1] ,\\q[2] } ;"}, {}},
        {"two_dimensions", "  lif sq [1:0][0:1] ();\n", {},
         {"virtual lif sq [1:0][0:1] = '{'{\\sq[1][0] ,\\sq[1][1] },'{\\sq[0][0] ,\\sq[0][1] }} ;"}, {}},
        {"in_generate_blocks", "  for (genvar i = 0; i < 2; i++) begin : b\n    lif l [1:0] ();\n  end\n", {},
         {"virtual lif \\b[0].l  [1:0] = '{\\b[0].l[1] ,\\b[0].l[0] } ;",
          "virtual lif \\b[1].l  [1:0] = '{\\b[1].l[1] ,\\b[1].l[0] } ;"},
         {}},
        {"in_kept_blocks", "  for (genvar i = 0; i < 2; i++) begin : b\n    lif l [1:0] ();\n  end\n",
         {"--set", "veri_alternative_generate_elab=1"},
         {"begin : \\b[0] ", "virtual lif l [1:0] = '{\\l[1] ,\\l[0] } ;", "begin : \\b[1] ", "virtual lif l [1:0]"},
         {}},
        {"switched_off", down.c_str(), {"--set", "veri_do_not_create_virtual_interface_for_interface_array_instance=1"},
         {"lif \\lane[3]  () ;"}, {"virtual"}},
        {"ports_expanded", down.c_str(), {"--set", "veri_expand_interface_array_ports=1"}, {"lif \\lane[3]  () ;"}, {"virtual"}},
        {"instances_preserved", down.c_str(), {"--set", "veri_preserve_interface_array_instances=1"},
         {"lif lane [3:0] () ;"}, {"virtual", "\\lane[3]"}},
        {"kept_whole", "  lif lane [1:0] ();\n  sink s (.b(lane));\n", {}, {"lif lane [1:0] () ;"}, {"virtual"}},
        // Elements of an interface copy the handle's type could not name yet: no handle.
        {"parameterised_in_block", "  for (genvar i = 0; i < 2; i++) begin : b\n    pif #(8) l [1:0] ();\n  end\n", {},
         {"\\b[1].l[0]"}, {"virtual"}},
    };
    const std::string units = std::string(kLane) + "interface pif #(parameter W = 4) ();\n  logic [W-1:0] data;\nendinterface\n"
                              "module sink (lif b [2]);\n  assign b[0].data = 4'd1;\nendmodule\n";
    ToolDir dir;
    for (const HandleCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = units + "module top (output logic [3:0] o);\n" + c.body + "endmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, c.name, source, c.options);
        ASSERT_EQ(e.run.status, 0) << e.messages;
        EXPECT_FALSE(Has(e.messages, "WARNING")) << e.messages;
        const std::string top = e.print.substr(std::min(e.print.find("module top"), e.print.size()));
        EXPECT_TRUE(InOrder(top, c.present)) << top;
        for (const std::string &text : c.absent) EXPECT_FALSE(Has(top, text)) << text << "\n" << top;
        const ToolRun again = RunTool({"-m", "sv2017", dir.File(std::string(c.name) + "_print.sv")});
        EXPECT_EQ(again.status, 0) << again.out << again.err << e.print;
        EXPECT_FALSE(Has(again.out + again.err, "ERROR")) << again.out << again.err;
    }
    // The netlist after the static run is the one without handles.
    const std::string path = dir.File("netlist.sv");
    WriteFile(path, std::string(kLane) + "module top (output logic [3:0] o);\n" + down + "endmodule\n");
    std::string netlists[2];
    for (unsigned off = 0; off < 2; off++) {
        const std::string out = dir.File("netlist" + std::to_string(off) + ".v");
        const ToolRun run = RunTool({"-m", "sv2017", "--set",
                                     "veri_do_not_create_virtual_interface_for_interface_array_instance=" + std::to_string(off),
                                     "--elaborate-static", "--elaborate", "--top", "top", "-o", out, path});
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        netlists[off] = ReadFile(out);
    }
    EXPECT_FALSE(netlists[0].empty());
    EXPECT_EQ(netlists[0], netlists[1]);
}

// Another unit reaches a broken array whole by its hierarchical name: the print, read again,
// elaborates statically without a message, the name now meaning the handle; Verilator lints
// the print.
TEST(StaticInterfaces, HandleReachedFromAnotherUnit)
{
    const std::string source = std::string(kLane) + R"(module core;
  lif lane [3:0] ();
  for (genvar i = 0; i < 4; i++) begin : g
    assign lane[i].data = 4'(i * 3 + 1);
  end
endmodule
module top;
  core c ();
  virtual lif all [3:0];
  initial begin
    all = c.lane;
    $display("%h", all[2].data);
  end
endmodule
)";
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "reached", source);
    ASSERT_EQ(e.run.status, 0) << e.messages;
    EXPECT_TRUE(Has(e.print, "virtual lif lane [3:0] = '{\\lane[3] ,\\lane[2] ,\\lane[1] ,\\lane[0] } ;")) << e.print;
    EXPECT_TRUE(Has(e.print, "all = c.lane ;")) << e.print;
    const StaticElaborated again = ElaborateStatically(dir, "again", e.print);
    EXPECT_EQ(again.run.status, 0) << again.messages;
    EXPECT_FALSE(Has(again.messages, "ERROR") || Has(again.messages, "WARNING")) << again.messages;
    if (!HasProgram("verilator")) GTEST_SKIP() << "verilator is needed";
    std::string log;
    EXPECT_EQ(RunTool(dir.Path(), "verilator --lint-only --top-module top reached_print.sv", &log), 0) << log << e.print;
}

// Modport ports given bi.master and bi.slave, a parameterised interface, instances inside a
// generate loop taking arr[i] and an instance array whose elements take two instances each
// of an eight-element array (element k the instances 2k and 2k+1); that array is kept whole,
// a second one is broken into its elements (kept under veri_preserve_interface_array_instances).
const char *const kBusDesign = R"(interface bus_if #(parameter W = 4) ();
  logic [W-1:0] data;
  modport master (output data);
  modport slave (input data);
endinterface
module drive (bus_if.master m, input logic [7:0] x);
  assign m.data = m.W'(x * 8'(m.W) + 8'd3);
endmodule
module pair (bus_if.slave p [1:0], output logic [7:0] y);
  assign y = 8'(p[1].data) - 8'({p[0].data, 1'b1});
endmodule
module look (bus_if.slave s, output logic [7:0] y);
  assign y = 8'(s.data) ^ 8'(s.W);
endmodule
module top;
  logic [7:0] x;
  wire [7:0] ya, yb, yc, yd, ye;
  wire [7:0] yp [0:3];
  bus_if #(8) bi ();
  bus_if arr [0:7] ();
  drive d0 (.m(bi.master), .x(x));
  look l0 (.s(bi.slave), .y(ya));
  for (genvar i = 0; i < 8; i++) begin : g
    drive dg (.m(arr[i]), .x(x + 8'(i * 5)));
  end
  look l1 (.s(arr[3]), .y(yb));
  look l2 (.s(arr[6].slave), .y(yc));
  pair pr [0:3] (.p(arr), .y(yp));
  bus_if side [1:0] ();
  drive ds0 (.m(side[0]), .x(~x));
  drive ds1 (.m(side[1].master), .x(x ^ 8'h36));
  look l3 (.s(side[1].slave), .y(yd));
  look l4 (.s(side[0]), .y(ye));
  initial begin
    for (int k = 0; k < 6; k++) begin
      x = 8'(k * 41 + 7);
      #1 $display("%0d %h %h %h %h %h %h %h %h %h", k, ya, yb, yc, yp[0], yp[1], yp[2], yp[3], yd, ye);
    end
    $finish;
  end
endmodule
)";

// The print runs in Verilator like the design with the instance array written out by hand
// (the reference), under the default settings and with interface array ports broken into
// element ports or interface arrays kept; Verilator lints each print. A reference with two
// slices swapped is told apart.
TEST(StaticInterfaces, BusDesignRunsLikeItsReference)
{
    if (!HasProgram("verilator")) GTEST_SKIP() << "verilator is needed";
    const std::string array_line = "  pair pr [0:3] (.p(arr), .y(yp));\n";
    const auto written_out = [&](const char *slices[4]) {
        std::string design = kBusDesign;
        std::string elements;
        for (unsigned k = 0; k < 4; k++)
            elements += "  pair pr" + std::to_string(k) + " (.p(arr[" + slices[k] + "]), .y(yp[" + std::to_string(k) + "]));\n";
        design.replace(design.find(array_line), array_line.size(), elements);
        return design;
    };
    const char *in_order[4] = {"0:1", "2:3", "4:5", "6:7"};
    const char *swapped[4] = {"0:1", "4:5", "2:3", "6:7"};
    ToolDir dir;
    std::string log;
    const std::string reference = VerilatorLines(dir, "reference", written_out(in_order), &log);
    ASSERT_FALSE(reference.empty()) << log;
    const std::string other = VerilatorLines(dir, "swapped", written_out(swapped), &log);
    ASSERT_FALSE(other.empty()) << log;
    EXPECT_NE(other, reference);
    struct Setting {
        const char *name;
        std::vector<std::string> options;
        const char *element;  // the connection of element 1 in the print
        const char *side;     // the second array's connection to l3
    };
    const std::vector<Setting> settings = {
        {"defaults", {}, "pair \\pr[1]  (.p(arr[2:3]), .y(yp[1])) ;", "look l3 (.s(\\side[1] .slave)"},
        {"ports_expanded", {"--set", "veri_expand_interface_array_ports=1"},
         "pair \\pr[1]  (.\\p[1] (arr[2]), .\\p[0] (arr[3]), .y(yp[1])) ;", "look l3 (.s(\\side[1] .slave)"},
        {"instances_kept", {"--set", "veri_preserve_interface_array_instances=1"}, "pair \\pr[1]  (.p(arr[2:3]), .y(yp[1])) ;",
         "look l3 (.s(side[1].slave)"},
    };
    for (const Setting &setting : settings) {
        SCOPED_TRACE(setting.name);
        const StaticElaborated e = ElaborateStatically(dir, setting.name, kBusDesign, setting.options);
        ASSERT_EQ(e.run.status, 0) << e.messages;
        EXPECT_TRUE(Has(e.print, setting.element)) << e.print;
        EXPECT_TRUE(Has(e.print, "look l2 (.s(arr[6].slave)")) << e.print;
        EXPECT_TRUE(Has(e.print, setting.side)) << e.print;
        const std::string gate = VerilatorLines(dir, std::string(setting.name) + "_gate", e.print, &log);
        ASSERT_FALSE(gate.empty()) << log << e.print;
        EXPECT_EQ(gate, reference) << e.print;
        EXPECT_EQ(RunTool(dir.Path(), "verilator --lint-only --timing -Wall -Wno-DECLFILENAME -Wno-UNUSEDSIGNAL --top-module top " +
                                          std::string(setting.name) + "_print.sv", &log), 0)
            << log;
    }
}

struct ReplicationCase {
    const char *name;
    const char *instance;  // the instantiation of pair in top
    const char *message;   // the one error expected, or empty
    const char *printed;   // in the print when it succeeds
};

// A replication of an interface array given to interface-array ports names its list count
// times over, none for a count of 0 or less: it must name as many instances as the ports
// take (the elements of an instance array together), or VERI-2026 at once, whatever the
// count, nothing divided.
TEST(StaticInterfaces, ReplicatedInterfaceArraysCounted)
{
    const char *const units = "interface bus_if;\n  logic x;\nendinterface\nmodule pair (bus_if p [1:0]);\nendmodule\n";
    const std::string size_error = "ERROR: array port 'p' is of size 2; expected an array of identical size (VERI-2026)";
    const std::vector<ReplicationCase> cases = {
        {"array_once", "  bus_if arr [0:7] ();\n  pair pr [0:3] (.p({1{arr}}));\n", "", "pair \\pr[3]  (.p({arr[6],arr[7]}))"},
        {"array_twice", "  bus_if arr [0:3] ();\n  pair pr [0:3] (.p({2{arr}}));\n", "", "pair \\pr[3]  (.p({arr[2],arr[3]}))"},
        {"array_too_many", "  bus_if arr [0:7] ();\n  pair pr [0:3] (.p({4{arr}}));\n", size_error.c_str(), ""},
        {"array_huge", "  bus_if arr [0:7] ();\n  pair pr [0:3] (.p({1000000000{arr}}));\n", size_error.c_str(), ""},
        {"array_zero", "  bus_if arr [0:7] ();\n  pair pr [0:3] (.p({0{arr}}));\n", size_error.c_str(), ""},
        {"array_negative", "  bus_if arr [0:7] ();\n  pair pr [0:3] (.p({-1{arr}}));\n", size_error.c_str(), ""},
        {"single_once", "  bus_if arr [0:1] ();\n  pair pr (.p({1{arr}}));\n", "", "pair pr (.p({1{arr}}))"},
        {"single_huge", "  bus_if arr [0:1] ();\n  pair pr (.p({1000000000{arr}}));\n", size_error.c_str(), ""},
        {"single_negative", "  bus_if arr [0:1] ();\n  pair pr (.p({-3{arr}}));\n", size_error.c_str(), ""},
    };
    ToolDir dir;
    for (const ReplicationCase &c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const StaticElaborated e = ElaborateStatically(dir, c.name, std::string(units) + "module top;\n" + c.instance + "endmodule\n");
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 2.0);
        if (*c.message) {
            EXPECT_EQ(e.run.status, 1) << e.messages;
            EXPECT_EQ(CountOf(e.messages, c.message), 1u) << e.messages;
            EXPECT_EQ(CountOf(e.messages, "ERROR"), 1u) << e.messages;
            EXPECT_FALSE(Has(e.print, "\\pr[0]")) << e.print;
        } else {
            EXPECT_EQ(e.run.status, 0) << e.messages;
            EXPECT_TRUE(Has(e.print, c.printed)) << e.print;
        }
    }
}

struct UnknownCase {
    const char *name;
    const char *source;
    std::vector<std::string> expected;  // each once
};

// A port typed with an interface no unit is known by cannot be bound: one error per port,
// however many instances and copies the unit has; interfaces declared after their use,
// generic interface ports and named types are no such ports.
TEST(StaticInterfaces, PortsOfUnknownInterfaces)
{
    const std::string unknown = "ERROR: 'nosuch_if' is an unknown type (VERI-1556)";
    const std::vector<UnknownCase> cases = {
        {"with_modport", "module sub (nosuch_if.mp b, input logic a);\nendmodule\nmodule top (input logic a);\n  sub s (.b(), .a(a));\nendmodule\n",
         {unknown}},
        {"bare", "module sub (nosuch_if b, input logic a);\nendmodule\nmodule top (input logic a);\n  sub s (.b(), .a(a));\nendmodule\n",
         {unknown}},
        {"on_the_top", "module top (nosuch_if.mp b, input logic a);\nendmodule\n", {unknown}},
        {"copies", "module sub #(parameter W = 1) (nosuch_if.mp b,\n  other_if c, input logic [W-1:0] a);\nendmodule\n"
                   "module top (input logic a);\n  sub #(1) s1 (.b(), .c(), .a(a));\n  sub #(2) s2 (.b(), .c(), .a({a, a}));\n"
                   "  sub #(2) s3 (.b(), .c(), .a({a, a}));\nendmodule\n",
         {unknown, "ERROR: 'other_if' is an unknown type (VERI-1556)"}},
        {"known", "typedef logic t_t;\nmodule sub (later_if l, interface g, later_if.mp m, input t_t a);\nendmodule\n"
                  "module top (input logic a);\n  later_if li ();\n  sub s (.l(li), .g(li), .m(li.mp), .a(a));\nendmodule\n"
                  "interface later_if;\n  logic x;\n  modport mp (input x);\nendinterface\n",
         {}},
    };
    ToolDir dir;
    for (const UnknownCase &c : cases) {
        SCOPED_TRACE(c.name);
        const StaticElaborated e = ElaborateStatically(dir, c.name, c.source);
        EXPECT_EQ(e.run.status, c.expected.empty() ? 0 : 1) << e.messages;
        for (const std::string &text : c.expected) EXPECT_EQ(CountOf(e.messages, text), 1u) << text << "\n" << e.messages;
        EXPECT_EQ(CountOf(e.messages, "ERROR"), c.expected.size()) << e.messages;
    }
}

struct BindCase {
    const char *target;
    const char *warning;  // the one message expected, or empty
    unsigned bound;       // instances of chk in the print
};

// With instance arrays kept whole, a bind aimed at the whole array (by its name or by its
// full range, either way round) binds into it; one aimed at a slice of it warns and binds
// nothing; the run succeeds either way.
TEST(StaticInterfaces, BindsIntoPreservedArrays)
{
    const char *const units = "module chk (input [7:0] s);\nendmodule\nmodule sub (input [7:0] a);\nendmodule\n";
    const char *const slice = "WARNING: target is an array instance slice; ignoring bind directive (VERI-2084)";
    const std::vector<BindCase> cases = {
        {"top.u", "", 1},
        {"top.u[3:0]", "", 1},
        {"u[3:0]", "", 1},
        {"top.u[0:3]", "", 1},
        {"top.u[1:0]", slice, 0},
        {"u[2:1]", slice, 0},
        {"top.u[3:1]", slice, 0},
    };
    ToolDir dir;
    unsigned n = 0;
    for (const BindCase &c : cases) {
        SCOPED_TRACE(c.target);
        const std::string source = std::string(units) + "module top (input [7:0] a);\n  sub u [3:0] (.a(a));\n  bind " + c.target +
                                   " chk c (.s(a));\nendmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, "bind" + std::to_string(n++), source, {"--set", "veri_preserve_array_instances=1"});
        EXPECT_EQ(e.run.status, 0) << e.messages;
        EXPECT_EQ(CountOf(e.messages, "WARNING"), *c.warning ? 1u : 0u) << e.messages;
        if (*c.warning) {
            EXPECT_EQ(CountOf(e.messages, c.warning), 1u) << e.messages;
        }
        EXPECT_EQ(CountOf(e.print, "chk c ("), c.bound) << e.print;
        EXPECT_FALSE(Has(e.print, "bind ")) << e.print;
    }
}

struct SelectCase {
    const char *name;
    const char *array;    // the declaration of arr in top
    const char *read;     // the name top reads
    const char *message;  // the one error expected, or empty
    const char *printed;  // the assignment in the print when there is none
};

// A dotted name through an element of an instance array broken into its elements: a full
// element select binds (also from the top); a select of fewer dimensions than the array has cannot select the
// member (no index of it is out of bounds); an index past the array is out of bounds.
TEST(StaticInterfaces, ElementSelectsOfBrokenArrays)
{
    const char *const units = "module sub;\n  logic m;\nendmodule\ninterface lif;\n  logic m;\nendinterface\n";
    const char *const mismatch = "ERROR: cannot select 'm' inside 'arr' due to dimension mismatch (VERI-1381)";
    const std::vector<SelectCase> cases = {
        {"module_rows", "sub arr [2][2] ();", "arr[1].m", mismatch, ""},
        {"interface_rows", "lif arr [2][2] ();", "arr[1].m", mismatch, ""},
        {"from_the_top", "sub arr [2][2] ();", "top.arr[0].m", mismatch, ""},
        {"full_select", "sub arr [2][2] ();", "arr[1][0].m", "", "assign x = \\arr[1][0] .m ;"},
        {"full_select_from_the_top", "sub arr [1:0][0:2] ();", "top.arr[0][2].m", "", "assign x = top.\\arr[0][2] .m ;"},
        // Used through an element select of several dimensions, an interface array stays whole.
        {"interface_element", "lif arr [2][2] ();", "arr[0][1].m", "", "assign x = arr[0][1].m ;"},
        {"past_the_end", "sub arr [2][2] ();", "arr[5].m", "ERROR: element index 5 of 'arr' is out of bounds (VERI-1452)", ""},
    };
    ToolDir dir;
    for (const SelectCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string(units) + "module top (output logic x);\n  " + c.array + "\n  assign x = " + c.read +
                                   ";\nendmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        EXPECT_EQ(e.run.status, *c.message ? 1 : 0) << e.messages;
        EXPECT_EQ(CountOf(e.messages, "ERROR"), *c.message ? 1u : 0u) << e.messages;
        if (*c.message) {
            EXPECT_EQ(CountOf(e.messages, c.message), 1u) << e.messages;
        } else {
            EXPECT_TRUE(Has(e.print, c.printed)) << e.print;
        }
    }
}

// Names through elements of a two-dimensional instance array name the element instances in
// the print, which Icarus runs like a reference with the elements written out by hand (no
// simulator here reads the array form); a reference reading other elements is told apart.
TEST(StaticInterfaces, TwoDimensionalElementNamesRunLikeTheirReference)
{
    if (!HasProgram("iverilog") || !HasProgram("vvp")) GTEST_SKIP() << "iverilog and vvp are needed";
    const std::string sub = "module sub (input [3:0] a);\n  wire [3:0] m = a ^ 4'd5;\nendmodule\n";
    const std::string drive = "  reg [23:0] v = 24'h13579b;\n  integer i;\n  initial begin\n    for (i = 0; i < 4; i = i + 1) begin\n"
                              "      v = v * 3 + 24'h2468ac;\n      #1 $display(\"%0d %h %h %h\", i, ";
    const std::string source = sub + "module top;\n" + drive +
                               "arr[1][0].m, top.arr[0][2].m, arr[0][1].m);\n    end\n  end\n  sub arr [1:0][0:2] (.a(v));\nendmodule\n";
    const auto reference = [&](const char *reads) {
        return sub + "module top;\n" + drive + reads +
               ");\n    end\n  end\n  sub e10 (.a(v[23:20]));\n  sub e11 (.a(v[19:16]));\n  sub e12 (.a(v[15:12]));\n"
               "  sub e00 (.a(v[11:8]));\n  sub e01 (.a(v[7:4]));\n  sub e02 (.a(v[3:0]));\nendmodule\n";
    };
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "two_dims", source);
    ASSERT_EQ(e.run.status, 0) << e.messages;
    EXPECT_TRUE(Has(e.print, "\\arr[1][0] .m,top.\\arr[0][2] .m,\\arr[0][1] .m")) << e.print;
    std::string gate, gold, other;
    WriteFile(dir.File("gold.sv"), reference("e10.m, top.e02.m, e01.m"));
    WriteFile(dir.File("other.sv"), reference("e01.m, top.e02.m, e10.m"));
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -g2012 -o gate.vvp two_dims_print.sv && vvp -n gate.vvp", &gate), 0) << gate << e.print;
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -g2012 -o gold.vvp gold.sv && vvp -n gold.vvp", &gold), 0) << gold;
    ASSERT_EQ(RunTool(dir.Path(), "iverilog -g2012 -o other.vvp other.sv && vvp -n other.vvp", &other), 0) << other;
    EXPECT_EQ(gate, gold);
    EXPECT_NE(other, gold);
}

struct UnitNameCase {
    const char *name;
    const char *instances;  // the instances of m in top
    const char *printed;    // the assignment in the print
    const char *value;      // what Icarus displays running the print, or empty
};

// A dotted name starting with the name of a unit the top instantiates once reads that
// instance (also through a copy the instance got); with two instances, or as a type, it
// stays as written.
// Icarus reads the once-instantiated prints to the instance's value.
TEST(StaticInterfaces, UnitNameForItsOneInstance)
{
    const char *const m = "module m #(parameter P = 5) (output [3:0] x);\n  assign x = P;\nendmodule\n";
    const std::vector<UnitNameCase> cases = {
        {"once", "  m u (.x());\n", "assign y = u.x ;", "y=5"},
        {"once_copied", "  m #(9) u (.x());\n", "assign y = u.x ;", "y=9"},
        {"twice", "  m u (.x());\n  m v (.x());\n", "assign y = m.x ;", ""},
    };
    ToolDir dir;
    for (const UnitNameCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string source = std::string(m) + "module top (output [3:0] y);\n" + c.instances +
                                   "  assign y = m.x;\n  initial #1 $display(\"y=%0d\", y);\nendmodule\n";
        const StaticElaborated e = ElaborateStatically(dir, c.name, source);
        ASSERT_EQ(e.run.status, 0) << e.messages;
        EXPECT_TRUE(Has(e.print, c.printed)) << e.print;
        if (!*c.value || !HasProgram("iverilog")) continue;
        std::string out;
        ASSERT_EQ(RunTool(dir.Path(), std::string("iverilog -g2012 -o ") + c.name + ".vvp " + c.name + "_print.sv && vvp -n " + c.name + ".vvp", &out), 0)
            << out << e.print;
        EXPECT_TRUE(Has(out, c.value)) << out;
    }
    // In a type, intf.mp names the interface, also when the unit holds one instance of it.
    const StaticElaborated typed = ElaborateStatically(dir, "typed",
                                       "interface bif;\n  logic d;\n  modport mp (input d);\nendinterface\n"
                                       "module top;\n  bif one ();\n  virtual bif.mp v;\n  initial v = one;\nendmodule\n");
    ASSERT_EQ(typed.run.status, 0) << typed.messages;
    EXPECT_TRUE(Has(typed.print, "virtual bif.mp v ;")) << typed.print;
}

// An input left out of a named connection list takes its default: the print writes a literal
// default as the last connection (.a(5)); an explicitly open input (.a()), a positional list
// and a default naming the unit's parameters are left as written. Yosys proves the netlists
// of source and print equal, and refuses a print whose written default is changed.
TEST(StaticInterfaces, DefaultInputsWrittenOut)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is needed";
    const std::string source = R"(module sub (input logic [3:0] b, input int a = 5, output logic [3:0] y);
  assign y = b + a[3:0];
endmodule
module top (input logic [3:0] b, output logic [3:0] y, z, w);
  sub u (.b(b), .y(y));
  sub v (b, , z);
  sub x (.b(b), .a(), .y(w));
endmodule
)";
    ToolDir dir;
    const StaticElaborated e = ElaborateStatically(dir, "defaults", source);
    ASSERT_EQ(e.run.status, 0) << e.messages;
    for (const char *line : {"sub u (.b(b), .y(y), .a(5)) ;", "sub v (b, , z) ;", "sub x (.b(b), .a(), .y(w)) ;"})
        EXPECT_TRUE(Has(e.print, line)) << line << "\n" << e.print;
    const StaticElaborated valued = ElaborateStatically(dir, "parameter_default",
                                        "module sub #(parameter W = 2) (input logic [3:0] b, input int c = W);\nendmodule\n"
                                        "module top (input logic [3:0] b);\n  sub u (.b(b));\nendmodule\n");
    ASSERT_EQ(valued.run.status, 0) << valued.messages;
    EXPECT_TRUE(Has(valued.print, "sub u (.b(b)) ;")) << valued.print;
    std::string mutant = e.print;
    mutant.replace(mutant.find(".a(5)"), 5, ".a(6)");
    WriteFile(dir.File("mutant.sv"), mutant);
    std::vector<EquivCase> proofs;
    for (const char *side : {"defaults", "defaults_print", "mutant"}) {
        const std::string stem = side;
        const ToolRun net = RunTool({"-m", "sv2017", "--elaborate", "--top", "top", "-o", dir.File(stem + ".net.v"), dir.File(stem + ".sv")});
        ASSERT_EQ(net.status, 0) << side << net.out << net.err;
    }
    for (const char *gate : {"defaults_print", "mutant"}) {
        EquivCase proof;
        proof.name = gate;
        proof.gold = dir.File("defaults.net.v");
        proof.gate = dir.File(std::string(gate) + ".net.v");
        proof.top = "top";
        proofs.push_back(proof);
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(dir, {proofs[0]}, &log)) << log;
    EXPECT_FALSE(ProveEquivalent(dir, {proofs[1]}, &log)) << "mutant proven equal";
}

} // namespace
