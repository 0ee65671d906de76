// Classes as type parameters of modules in RTL elaboration through `hdlx2 --elaborate`: the
// unit reads the class's constants, typedefs and static functions through the parameter
// (T::WIDTH in ports and expressions, T::word_t as a type, T::f() constant and not), also
// when the class is a specialisation (its parameters bound), a derived class, or comes down
// through another unit's type parameter; each class gets its own cell, also two classes of
// one name from two packages. Yosys proves the netlists equal to designs written with the
// numbers.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

const std::vector<std::string> kDowngraded = {"-m", "sv2017", "--message-type", "VERI-9009=warning"};

const char *const kPolicies =
    "package pa;\n  class P;\n    localparam int WIDTH = 4;\n    localparam int DEPTH = 2;\n  endclass\nendpackage\n"
    "package pb;\n  class P;\n    localparam int WIDTH = 6;\n    localparam int DEPTH = 3;\n  endclass\nendpackage\n"
    "class base_policy;\n"
    "  localparam int unsigned WIDTH = 8;\n"
    "  localparam int unsigned DEPTH = 4;\n"
    "  typedef logic [WIDTH-1:0] word_t;\n"
    "  static function logic [WIDTH-1:0] mix(input logic [WIDTH-1:0] w);\n    return w ^ (w >> 1);\n  endfunction\n"
    "  static function int unsigned latency();\n    return 1;\n  endfunction\n"
    "endclass\n"
    "class wide_policy extends base_policy;\n  localparam int unsigned DEPTH = 6;\nendclass\n"
    "class sized #(parameter int W = 2);\n"
    "  localparam int unsigned WIDTH = W * 2;\n"
    "  localparam int unsigned DEPTH = W + 1;\n"
    "  typedef logic [WIDTH-1:0] word_t;\n"
    "  static function logic [WIDTH-1:0] mix(input logic [WIDTH-1:0] w);\n    return w + 1;\n  endfunction\n"
    "  static function int unsigned latency();\n    return W;\n  endfunction\n"
    "endclass\n";

TEST(Hdlx2ElaborateClassParams, MembersThroughTypeParametersProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string ports = "input [15:0] a, output [7:0] y, output [7:0] q_wide, output [3:0] q_s, output [3:0] q_a, "
                              "output [5:0] q_b, output [7:0] dsum, output [7:0] r0, output [7:0] r1, output [5:0] r2, "
                              "output [7:0] lats";
    const std::string source =
        std::string(kPolicies) +
        "module leaf #(parameter type POLICY = base_policy, localparam int W = POLICY::WIDTH)\n"
        "  (input logic [W-1:0] d, output logic [W-1:0] q, output logic [7:0] depth);\n"
        "  assign q = d + POLICY::DEPTH;\n"
        "  assign depth = POLICY::DEPTH;\n"
        "endmodule\n"
        "module mid #(parameter type POLICY = base_policy)\n"
        "  (input logic [POLICY::WIDTH-1:0] d, output logic [POLICY::WIDTH-1:0] q, output logic [7:0] depth);\n"
        "  leaf #(.POLICY(POLICY)) u(.d, .q, .depth);\n"
        "endmodule\n"
        "module fn #(parameter type POLICY = base_policy, localparam type word_t = POLICY::word_t)\n"
        "  (input word_t d, output word_t r, output logic [3:0] lat);\n"
        "  localparam int unsigned LAT = POLICY::latency();\n"
        "  assign r = POLICY::mix(d);\n"
        "  assign lat = LAT;\n"
        "endmodule\n"
        "module ua(input [15:0] d, output [3:0] q, output [7:0] depth);\n"
        "  import pa::*;\n  leaf #(.POLICY(P)) u(.d(d[3:0]), .q, .depth);\nendmodule\n"
        "module ub(input [15:0] d, output [5:0] q, output [7:0] depth);\n"
        "  import pb::*;\n  leaf #(.POLICY(P)) u(.d(d[5:0]), .q, .depth);\nendmodule\n"
        "module top(" + ports + ");\n"
        "  wire [7:0] d0, d1, d2, d3, d4;\n  wire [3:0] l0, l1;\n"
        "  mid m0(.d(a[7:0]), .q(y), .depth(d0));\n"
        "  mid #(.POLICY(wide_policy)) m1(.d(a[15:8]), .q(q_wide), .depth(d1));\n"
        "  mid #(.POLICY(sized#(2))) m2(.d(a[3:0]), .q(q_s), .depth(d2));\n"
        "  ua x(.d(a), .q(q_a), .depth(d3));\n"
        "  ub z(.d(a), .q(q_b), .depth(d4));\n"
        "  assign dsum = d0 + d1 + d2 + d3 + d4;\n"
        "  fn f0(.d(a[7:0]), .r(r0), .lat(l0));\n"
        "  fn #(.POLICY(wide_policy)) f1(.d(a[15:8]), .r(r1), .lat());\n"
        "  fn #(.POLICY(sized#(3))) f2(.d(a[5:0]), .r(r2), .lat(l1));\n"
        "  assign lats = {l1, l0};\n"
        "endmodule\n";
    const std::string reference =
        "module top(" + ports + ");\n"
        "  assign y = a[7:0] + 8'd4;\n"
        "  assign q_wide = a[15:8] + 8'd6;\n"
        "  assign q_s = a[3:0] + 4'd3;\n"
        "  assign q_a = a[3:0] + 4'd2;\n"
        "  assign q_b = a[5:0] + 6'd3;\n"
        "  assign dsum = 8'd18;\n"
        "  assign r0 = a[7:0] ^ (a[7:0] >> 1);\n"
        "  assign r1 = a[15:8] ^ (a[15:8] >> 1);\n"
        "  assign r2 = a[5:0] + 6'd1;\n"
        "  assign lats = {4'd3, 4'd1};\n"
        "endmodule\n";
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, {{"policies", source, reference, false, kDowngraded}});
    // One cell per class: the two classes named P stay apart.
    const std::string netlist = ReadFile(dir.File("policies_net.v"));
    size_t leaves = 0;
    for (size_t at = netlist.find("\nmodule \\leaf"); at != std::string::npos; at = netlist.find("\nmodule \\leaf", at + 1)) leaves++;
    EXPECT_EQ(leaves, 5u) << netlist;
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    EXPECT_TRUE(refused[0]) << "mutant of policies proven equal";
}

// A name through a type parameter that the class does not declare is refused, a type
// parameter standing for something else than a class reads no class member, and a class
// whose parameter values name things of the instantiating unit is not handed down.
TEST(Hdlx2ElaborateClassParams, MissingMembersRefused)
{
    struct Case {
        const char *name;
        const char *unit;
        const char *instance;
        const char *message;
    };
    const char *const expression = "ERROR: this expression is not yet supported for synthesis (VERI-1333)";
    const Case cases[] = {
        {"missing_member", "module m #(parameter type T = base_policy) (output logic [7:0] y);\n  assign y = T::NOPE;\nendmodule\n",
         "m u(.y(y));", expression},
        {"plain_type", "module m #(parameter type T = base_policy) (output logic [7:0] y);\n  assign y = T::WIDTH;\nendmodule\n",
         "m #(.T(logic [3:0])) u(.y(y));", expression},
        {"unit_values",
         "module m #(parameter type T = base_policy) (output logic [7:0] y);\n  assign y = T::WIDTH;\nendmodule\n"
         "module mm #(parameter int K = 2, parameter type T = sized#(K)) (output logic [7:0] y);\n  m #(.T(T)) u(.y(y));\nendmodule\n",
         "mm #(.K(3)) u(.y(y));",
         "ERROR: a class with parameter values other than literals as a type parameter value is not yet supported for synthesis "
         "(VERI-1333)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string(kPolicies) + c.unit + "module top(output [7:0] y);\n  " + c.instance + "\nendmodule\n");
        const ToolRun run = RunTool({"-m", "sv2017", "--message-type", "VERI-9009=warning", "--elaborate", "--top", "top", "-o",
                                     dir.File(std::string(c.name) + "_net.v"), source});
        EXPECT_NE(run.status, 0) << c.name << "\n" << run.out << run.err;
        EXPECT_NE((run.out + run.err).find(c.message), std::string::npos) << c.name << "\n" << run.out << run.err;
    }
}

// Every class specialisation that elaboration reads a member of reports, once, that classes
// are not synthesizable: specialisations are told apart by their parameter values, not by how
// the values are written (each use on a line of its own: a message repeated at one place is
// shown once); without the error downgraded the run fails.
TEST(Hdlx2ElaborateClassParams, SpecialisationsReportedOnce)
{
    struct Case {
        const char *name;
        const char *body;
        bool downgraded;
        size_t reports;
    };
    const Case cases[] = {
        {"positional_and_named", "assign y = C#(8)::L;\n  assign z = C#(.W(8))::L;", true, 1},
        {"two_values", "assign y = C#(8)::L;\n  assign z = C#(9)::L;", true, 2},
        {"two_members", "assign y = C#(8)::L;\n  assign z = C#(8)::D;", true, 1},
        {"strings_apart", "assign y = S#(\"a b\")::N;\n  assign z = S#(\"a_b\")::N;", true, 2},
        {"through_type_parameter", "m #(.T(C#(8))) u(.y(y));\n  assign z = C#(8)::L;", true, 1},
        {"as_given", "assign y = C#(8)::L;", false, 1},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, "class C #(parameter int W = 4);\n  localparam int L = W * 2;\n  localparam int D = W + 1;\nendclass\n"
                          "class S #(parameter string T = \"x\");\n  localparam int N = 1;\nendclass\n"
                          "module m #(parameter type T = C#(2)) (output logic [7:0] y);\n  assign y = T::L;\nendmodule\n"
                          "module top(output [7:0] y, output [7:0] z);\n  " +
                              std::string(c.body) + "\nendmodule\n");
        std::vector<std::string> args = {"-m", "sv2017", "--elaborate", "--top", "top", "-o", dir.File(std::string(c.name) + "_net.v")};
        if (c.downgraded) args.insert(args.end(), {"--message-type", "VERI-9009=warning"});
        args.push_back(source);
        const ToolRun run = RunTool(args);
        const std::string shown = run.out + run.err;
        EXPECT_EQ(run.status != 0, !c.downgraded) << c.name << "\n" << shown;
        EXPECT_EQ(CountOf(shown, std::string(c.downgraded ? "WARNING" : "ERROR") + ": Found a non-synthesizable construct \"class\""),
                  c.reports)
            << c.name << "\n" << shown;
    }
}

// Parameter values that no parameter of the class takes are errors at the value, the
// specialisation elaborated all the same.
TEST(Hdlx2ElaborateClassParams, SpecialisationValueMessages)
{
    struct Case {
        const char *name;
        const char *use;
        const char *message;
    };
    const Case cases[] = {
        {"localparam", "C#(.L(3))::L", "ERROR: localparam 'L' cannot be overwritten (VERI-1196)"},
        {"two_positional", "C#(1, 2)::L", "ERROR: class 'C' does not have 2 parameters (VERI-1185)"},
        {"unknown_name", "C#(.Q(2))::L", "ERROR: class 'C' does not have a parameter named 'Q' (VERI-1533)"},
        {"no_parameters", "N#(3)::A", "ERROR: class does not expect any parameters (VERI-1071)"},
    };
    ToolDir dir;
    for (const Case &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, std::string("class C #(parameter int W = 4);\n  localparam int L = W * 2;\nendclass\n"
                                      "class N;\n  localparam int A = 1;\nendclass\n"
                                      "module top(output [7:0] y);\n  assign y = ") +
                              c.use + ";\nendmodule\n");
        const ToolRun run = RunTool({"-m", "sv2017", "--message-type", "VERI-9009=warning", "--elaborate", "--top", "top", "-o",
                                     dir.File(std::string(c.name) + "_net.v"), source});
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.out << run.err;
        EXPECT_EQ(CountOf(run.out + run.err, c.message), 1u) << c.name << "\n" << run.out << run.err;
    }
}

} // namespace

// Arrays of class objects: one unpacked dimension is accepted (nothing of it is read here),
// more than one is refused at the declaration.
TEST(Hdlx2ElaborateClassParams, ObjectArrays)
{
    const struct {
        const char *name;
        const char *decl;
        size_t refusals;
    } cases[] = {
        {"one_dimension", "C three[3];", 0},
        {"specialisation_one_dimension", "P#(3) three[3];", 0},
        {"two_dimensions", "C grid[2][2];", 1},
        {"three_dimensions_of_specialisation", "P#(3) cube[2][2][2];", 1},
        {"through_typedef", "typedef P#(5) p5;\n  p5 grid[1:0][3];", 1},
        {"two_declarations", "C p[2][2],\n    q[3][1];", 2},
    };
    ToolDir dir;
    for (const auto &c : cases) {
        const std::string source = dir.File(std::string(c.name) + ".sv");
        WriteFile(source, "class C; int x; endclass\nclass P #(parameter int W = 4); localparam int L = W; endclass\n"
                          "module top(input [3:0] a, output [3:0] y);\n  " + std::string(c.decl) +
                              "\n  assign y = ~a;\nendmodule\n");
        const ToolRun run = RunTool({"-m", "sv2017", "--message-type", "VERI-9009=warning", "--elaborate", "--top", "top", "-o",
                                     dir.File(std::string(c.name) + "_net.v"), source});
        const std::string shown = run.out + run.err;
        EXPECT_EQ(run.status != 0, c.refusals != 0) << c.name << "\n" << shown;
        EXPECT_EQ(CountOf(shown, "ERROR: multidimensional class instances are not supported for synthesis (VERI-1838)"), c.refusals)
            << c.name << "\n" << shown;
    }
}

// A function of a specialisation called in a unit runs with that specialisation's
// parameters; a class naming itself with values of its own parameters (`R#(N-1)`) gets the
// specialisation of those values as they are where it is named: recursion down to a base
// case, a derived width, a value passed on through a typedef.
TEST(Hdlx2ElaborateClassParams, SpecialisationsOfOwnParametersProven)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    const std::string ports = "input [7:0] a, output [7:0] y";
    const std::vector<ProofDesign> designs = {
        {"countdown",
         "class R #(parameter int N = 3);\n"
         "  static function int f(); return N == 0 ? 1 : R#(N - 1)::f() * 2 + N; endfunction\n"
         "endclass\n"
         "module top(" + ports + ");\n  localparam int V = R#(4)::f();\n  assign y = a + V;\nendmodule\n",
         // f(0)=1, f(1)=3, f(2)=8, f(3)=19, f(4)=42
         "module top(" + ports + ");\n  assign y = a + 8'd42;\nendmodule\n", false, kDowngraded},
        {"doubled",
         "class D #(parameter int W = 2);\n"
         "  localparam int L = W + 1;\n"
         "  static function int wide(); return D#(W * 2)::L; endfunction\n"
         "endclass\n"
         "module top(" + ports + ");\n  assign y = a ^ D#(3)::wide();\nendmodule\n",
         "module top(" + ports + ");\n  assign y = a ^ 8'd7;\nendmodule\n", false, kDowngraded},
        {"called_directly",
         "class G #(parameter int W = 2);\n"
         "  static function logic [7:0] g(input logic [7:0] x); return x + W; endfunction\n"
         "endclass\n"
         "module top(" + ports + ");\n  assign y = G#(3)::g(a) ^ G#(.W(5))::g(8'd1) ^ G::g(8'd0);\nendmodule\n",
         "module top(" + ports + ");\n  assign y = (a + 8'd3) ^ 8'd6 ^ 8'd2;\nendmodule\n", false, kDowngraded},
        {"through_typedef",
         "class T #(parameter int K = 1);\n"
         "  typedef T#(K + 5) next_t;\n"
         "  localparam int M = K * 3;\n"
         "  static function int next_m(); return next_t::M; endfunction\n"
         "endclass\n"
         "module top(" + ports + ");\n  assign y = a - T#(2)::next_m();\nendmodule\n",
         "module top(" + ports + ");\n  assign y = a - 8'd21;\nendmodule\n", false, kDowngraded},
    };
    ToolDir dir;
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    const std::vector<int> refused =
        MutantsRefused(proofs, [&](size_t, const std::string &gate) { return ParityMutant("top", ports, gate); });
    for (size_t i = 0; i < refused.size(); i++) EXPECT_TRUE(refused[i]) << "mutant of " << designs[i].name << " proven equal";
}

// A class object declared in a unit whose class names itself, through a member, a typedef or
// its base, with ever new parameter values (`C#(N+1) next;`) needs ever new specialisations:
// refused once, with the class keyword and the specialisation the chain started from, where
// the class is named again, in bounded time on both roads. Handles of a specialisation met
// before (a list node, a parent, a singleton, values that come round again) are no error.
TEST(Hdlx2ElaborateClassParams, ClassesNamingThemselves)
{
    struct Case {
        const char *name;
        const char *classes;
        const char *objects;
        const char *message;  // null: no error
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {"growing", "class C #(int N = 1);\n  C #(N + 1) next;\nendclass\n", "C #(P) c;",
         "(2): ERROR: illegal recursive class instantiation of 'C(N=1)' (VERI-1261)", {}},
        // Thirty specialisations down to C(N=0), which holds itself: within the default limit,
        // not within a limit of 20.
        {"long_chain", "class C #(int N = 30);\n  C #(N > 0 ? N - 1 : 0) next;\nendclass\n", "C c;", nullptr, {}},
        {"long_chain_lower_limit", "class C #(int N = 30);\n  C #(N > 0 ? N - 1 : 0) next;\nendclass\n", "C c;",
         "(2): ERROR: illegal recursive class instantiation of 'C(N=30)' (VERI-1261)", {"--set", "veri_max_hierarchy_depth=20"}},
        {"growing_several_objects", "class C #(int N = 1);\n  int x;\n  C #(N + 2) next;\nendclass\n",
         "C #(2) c, d;\n  C #(4) e;\n  C #(P + 10) f;", "(3): ERROR: illegal recursive class instantiation of 'C(N=2)' (VERI-1261)", {}},
        {"growing_static_queue", "class Q #(int N = 1);\n  static Q #(N + 3) more[$];\nendclass\n", "Q #(.N(3)) q;",
         "(2): ERROR: illegal recursive class instantiation of 'Q(N=3)' (VERI-1261)", {}},
        {"growing_through_typedef", "class T #(int K = 1);\n  typedef T #(K + 5) next_t;\n  next_t t;\nendclass\n", "T t;",
         "(3): ERROR: illegal recursive class instantiation of 'T(K=1)' (VERI-1261)", {}},
        {"growing_through_base",
         "typedef class D;\nclass B #(int N = 1);\n  D #(N + 1) d;\nendclass\nclass D #(int N = 1) extends B #(N);\nendclass\n",
         "D #(2) x;", "(5): ERROR: illegal recursive class instantiation of 'B(N=2)' (VERI-1261)", {}},
        {"growing_inside_a_holder",
         "class C #(int N = 1);\n  C #(N - 1) prev;\nendclass\nclass holder;\n  int x;\n  C #(0) c;\nendclass\n", "holder h;",
         "(2): ERROR: illegal recursive class instantiation of 'C(N=0)' (VERI-1261)", {}},
        {"list_node", "class node;\n  int v;\n  node next;\nendclass\n", "node n;", nullptr, {}},
        {"same_values", "class C #(int N = 1);\n  C #(N) again;\n  C bare;\nendclass\n", "C #(P) c;", nullptr, {}},
        {"values_coming_round", "class R #(int N = 1);\n  R #((N + 1) % 3) next;\nendclass\n", "R #(P) r;", nullptr, {}},
        {"parent_through_base",
         "typedef class D;\nclass B #(int N = 1);\n  D #(N) child;\nendclass\nclass D #(int N = 1) extends B #(N);\n  B #(N) parent;\nendclass\n",
         "D #(2) x;", nullptr, {}},
        {"singleton", "class registry #(type T = int, int MAX = 16);\n  typedef registry #(T, MAX) this_t;\n  static protected this_t inst;\nendclass\n",
         "registry #(byte, 4) r;\n  registry s;", nullptr, {}},
        {"shared_specialisations",
         "class ok #(int W = 1);\n  int x;\nendclass\n"
         "class holder #(int W = 4);\n  ok #(W) a;\n  ok #(.W(4)) b;\n  ok c;\n  ok #(W + 1) d;\nendclass\n"
         "class outer;\n  holder #(4) h1;\n  holder h2;\n  holder #(5) h3;\nendclass\n",
         "outer o;\n  holder #(4) h;", nullptr, {}},
    };
    const std::vector<std::vector<std::string>> roads = {{}, {"--set", "hierarchy_tree_based_elaboration=0"}};
    ToolDir dir;
    for (const Case &c : cases) {
        for (size_t road = 0; road < roads.size(); road++) {
            const std::string label = std::string(c.name) + " road " + std::to_string(road);
            const std::string source = dir.File(std::string(c.name) + ".sv");
            WriteFile(source, std::string(c.classes) +
                                  "module leaf #(parameter int P = 1) (input [3:0] a, output [3:0] y);\n  " + c.objects +
                                  "\n  assign y = a + P;\nendmodule\n"
                                  "module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
                                  "  leaf #(1) u1(.a, .y);\n  leaf #(2) u2(.a, .y(z));\nendmodule\n");
            const std::string net = dir.File(std::string(c.name) + "_" + std::to_string(road) + "_net.v");
            std::vector<std::string> args = {"-m", "sv2017", "--message-type", "VERI-9009=warning", "--elaborate", "--top", "top",
                                              "-o", net};
            args.insert(args.end(), roads[road].begin(), roads[road].end());
            args.insert(args.end(), c.extra.begin(), c.extra.end());
            args.push_back(source);
            const ToolRun run = RunTool(args);
            const std::string shown = run.out + run.err;
            EXPECT_EQ(run.status, c.message ? 1 : 0) << label << "\n" << shown;
            EXPECT_EQ(CountOf(shown, "ERROR"), c.message ? 1u : 0u) << label << "\n" << shown;
            EXPECT_EQ(CountOf(shown, "recursive"), c.message ? 1u : 0u) << label << "\n" << shown;
            if (c.message) {
                EXPECT_EQ(CountOf(shown, std::string(c.name) + ".sv" + c.message), 1u) << label << "\n" << shown;
            }
            // A refused top leaves no netlist behind.
            EXPECT_EQ(std::ifstream(net).good(), c.message == nullptr) << label;
        }
    }
}
