// Types of identifiers that one process asks for many times (each statement, loop iteration
// and function call reads them) in `hdlx2 --elaborate`: they stay those of the scope in
// force where the same declaration has another type elsewhere — generate iterations,
// instances of one module with other parameter values, recursion levels — and real locals of
// functions stay values without nets. Yosys proves the written netlists equal to plain
// references in one run, and a changed reference is refuted for each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shared/equiv_helpers.h"
#include "tool_helpers.h"

namespace {

struct Design {
    const char *name;
    const char *source; // the top is "top"
    const char *reference;
    const char *mutate_from; // a change of the reference the netlist must not match
    const char *mutate_to;
};

const Design kDesigns[] = {
    // The bounds of t move with the loop index: selects of t read and write the bits of
    // the iteration's own range.
    {"generate_iteration_bounds",
     "module top(input [7:0] a, output logic [5:0] y);\n"
     "  for (genvar i = 0; i < 6; i++) begin : g\n"
     "    logic [i+2:i] t;\n"
     "    always_comb begin\n"
     "      t = a[i+2:i];\n"
     "      t[i+1] = t[i] ^ t[i+2];\n"
     "      for (int k = 0; k < 2; k++) t[i] = ~t[i];\n"
     "      y[i] = t[i+1] & t[i+2] | t[i] & a[7];\n"
     "    end\n"
     "  end\n"
     "endmodule\n",
     "module top(input [7:0] a, output [5:0] y);\n"
     "  genvar i;\n"
     "  generate for (i = 0; i < 6; i = i + 1) begin : g\n"
     "    assign y[i] = (a[i] ^ a[i+2]) & a[i+2] | a[i] & a[7];\n"
     "  end endgenerate\n"
     "endmodule\n",
     "& a[7]", "& a[6]"},
    // One module at two widths; the function's local and result follow the instance's W.
    {"instances_of_two_widths",
     "module sub #(parameter int W = 2) (input [W-1:0] a, output logic [W-1:0] y);\n"
     "  function automatic logic [W-1:0] rev(input logic [W-1:0] v);\n"
     "    logic [W-1:0] r;\n"
     "    for (int k = 0; k < W; k++) r[k] = v[W-1-k];\n"
     "    return r;\n"
     "  endfunction\n"
     "  always_comb y = rev(a) ^ {W{a[0]}};\n"
     "endmodule\n"
     "module top(input [8:0] a, output [8:0] y);\n"
     "  sub #(3) u0(.a(a[2:0]), .y(y[2:0]));\n"
     "  sub #(6) u1(.a(a[8:3]), .y(y[8:3]));\n"
     "endmodule\n",
     "module top(input [8:0] a, output [8:0] y);\n"
     "  assign y[2:0] = {a[0], a[1], a[2]} ^ {3{a[0]}};\n"
     "  assign y[8:3] = {a[3], a[4], a[5], a[6], a[7], a[8]} ^ {6{a[3]}};\n"
     "endmodule\n",
     "{6{a[3]}}", "{6{a[4]}}"},
    // Each level of the recursion declares its own width of m and calls the function on it.
    {"recursion_levels",
     "module tree #(parameter int N = 8) (input [N-1:0] a, output logic y);\n"
     "  function automatic logic odd(input logic [N-1:0] v);\n"
     "    logic [N-1:0] m;\n"
     "    m = v;\n"
     "    return ^m;\n"
     "  endfunction\n"
     "  if (N == 1) begin : leaf\n"
     "    always_comb y = a[0];\n"
     "  end else begin : node\n"
     "    logic l, r;\n"
     "    tree #(N / 2) lo(.a(a[N/2-1:0]), .y(l));\n"
     "    tree #(N - N / 2) hi(.a(a[N-1:N/2]), .y(r));\n"
     "    always_comb y = (l ^ r) ~^ odd(a);\n"
     "  end\n"
     "endmodule\n"
     "module top(input [6:0] a, output y);\n"
     "  tree #(7) t(.a(a), .y(y));\n"
     "endmodule\n",
     "module top(input [6:0] a, output y);\n"
     "  assign y = a[0];\n"
     "endmodule\n",
     "a[0]", "a[1]"},
    // A real local of a function is a value of the call, not a net.
    {"real_local_of_a_function",
     "module top(input [3:0] a, input [3:0] b, output logic [3:0] y);\n"
     "  function automatic int scaled(input int k);\n"
     "    real r;\n"
     "    r = k * 1.5;\n"
     "    return $rtoi(r);\n"
     "  endfunction\n"
     "  always_comb begin\n"
     "    logic [3:0] t;\n"
     "    t = a + scaled(2);\n"
     "    y = t ^ b;\n"
     "  end\n"
     "endmodule\n",
     "module top(input [3:0] a, input [3:0] b, output [3:0] y);\n"
     "  assign y = (a + 4'd3) ^ b;\n"
     "endmodule\n",
     "4'd3", "4'd2"},
};

TEST(Hdlx2ElaborateIdTypes, DesignsProvenAndChangedReferencesRefuted)
{
    if (!HasProgram("yosys")) GTEST_SKIP() << "yosys is not installed";
    ToolDir dir;
    std::vector<ProofDesign> designs;
    for (const Design &d : kDesigns) {
        ASSERT_NE(std::string(d.reference).find(d.mutate_from), std::string::npos) << d.name;
        designs.push_back({d.name, d.source, d.reference});
    }
    const std::vector<EquivCase> proofs = ElaborateAndProve(dir, designs);
    ASSERT_EQ(proofs.size(), designs.size());
    // The changed reference takes the netlist's place against the netlist.
    std::vector<EquivCase> changed = proofs;
    for (EquivCase &proof : changed) std::swap(proof.gold, proof.gate);
    const std::vector<int> refuted = MutantsRefused(changed, [](size_t i, const std::string &reference) {
        std::string text = reference;
        const std::string from = kDesigns[i].mutate_from;
        text.replace(text.find(from), from.size(), kDesigns[i].mutate_to);
        return text;
    });
    for (size_t i = 0; i < refuted.size(); i++) EXPECT_TRUE(refuted[i]) << "changed reference of " << kDesigns[i].name << " proven equal";
}

} // namespace
