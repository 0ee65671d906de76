// Parameterised generate hierarchies of the kind networks and sorters use: a butterfly network
// of log2(N) stages whose switch wiring is computed from genvars by localparams inside nested
// named loops (the stage loop and the style case carrying synthesis attributes), a bitonic
// sorter whose compare-exchange direction comes from a constant function, a generate case
// choosing a pipeline register style, conditional generate blocks that share a name across
// branches, hierarchical references into the generated blocks, and arrays of instances
// connected by slices.
package gh_pkg;
    typedef enum logic [1:0] { REG_NONE, REG_EVERY, REG_ALTERNATE } reg_style_e;

    // Direction of a compare-exchange at (stage, step, index) in a bitonic sorter: 1 ascending.
    function automatic bit bitonic_up(int unsigned stage, int unsigned index);
        return ((index >> (stage + 1)) & 1) == 0;
    endfunction

    function automatic int unsigned log2_ceil(int unsigned n);
        int unsigned r = 0;
        while ((1 << r) < n) r++;
        return r;
    endfunction
endpackage

module gh_switch2 #(parameter int W = 8) (
    input  logic         xchg,
    input  logic [W-1:0] in0,
    input  logic [W-1:0] in1,
    output logic [W-1:0] out0,
    output logic [W-1:0] out1
);
    assign out0 = xchg ? in1 : in0;
    assign out1 = xchg ? in0 : in1;
endmodule

module gh_cas #(parameter int W = 8, parameter bit UP = 1'b1) (
    input  logic [W-1:0] a,
    input  logic [W-1:0] b,
    output logic [W-1:0] lo,
    output logic [W-1:0] hi
);
    wire swap = UP ? (a > b) : (a < b);
    assign lo = swap ? b : a;
    assign hi = swap ? a : b;
endmodule

module gh_butterfly import gh_pkg::*; #(
    parameter int unsigned N = 8,
    parameter int unsigned W = 8,
    parameter reg_style_e  STYLE = REG_ALTERNATE
) (
    input  logic                              clk,
    input  logic [N-1:0][W-1:0]               din,
    input  logic [log2_ceil(N)-1:0][N/2-1:0]  ctrl,
    output logic [N-1:0][W-1:0]               dout
);
    localparam int unsigned S = log2_ceil(N);
    logic [S:0][N-1:0][W-1:0] lane;

    assign lane[0] = din;

    (* keep_hierarchy = "yes" *)
    for (genvar s = 0; s < S; s++) begin : g_stage
        localparam int unsigned SPAN = N >> (s + 1);
        logic [N-1:0][W-1:0] mixed;
        for (genvar k = 0; k < N / 2; k++) begin : g_sw
            localparam int unsigned GROUP = k / SPAN;
            localparam int unsigned TOP = GROUP * 2 * SPAN + (k % SPAN);
            localparam int unsigned BOT = TOP + SPAN;
            gh_switch2 #(.W(W)) u_sw (
                .xchg(ctrl[s][k]), .in0(lane[s][TOP]), .in1(lane[s][BOT]),
                .out0(mixed[TOP]), .out1(mixed[BOT])
            );
        end
        (* dont_touch *)
        case (STYLE)
            REG_NONE: begin : g_reg
                assign lane[s+1] = mixed;
            end
            REG_EVERY: begin : g_reg
                always_ff @(posedge clk) lane[s+1] <= mixed;
            end
            default: begin : g_reg
                if (s % 2 == 1) begin : g_flop
                    always_ff @(posedge clk) lane[s+1] <= mixed;
                end else begin : g_wire
                    assign lane[s+1] = mixed;
                end
            end
        endcase
    end

    assign dout = lane[S];
    // The wiring of the first switch of the last stage, read back from inside the loops.
    localparam int unsigned LastTop = g_stage[S-1].g_sw[0].TOP;
    localparam int unsigned LastBot = g_stage[S-1].g_sw[0].BOT;
    initial assert (LastBot - LastTop == 1);
endmodule

module gh_bitonic import gh_pkg::*; #(parameter int unsigned LOGN = 3, parameter int unsigned W = 8) (
    input  logic                       clk,
    input  logic [(1<<LOGN)-1:0][W-1:0] din,
    output logic [(1<<LOGN)-1:0][W-1:0] dout
);
    localparam int unsigned N = 1 << LOGN;
    localparam int unsigned STEPS = LOGN * (LOGN + 1) / 2;
    logic [STEPS:0][N-1:0][W-1:0] v;
    assign v[0] = din;

    for (genvar stage = 0; stage < LOGN; stage++) begin : g_stage
        for (genvar step = stage; step >= 0; step--) begin : g_step
            localparam int unsigned IDX = stage * (stage + 1) / 2 + (stage - step);
            localparam int unsigned DIST = 1 << step;
            for (genvar i = 0; i < N; i++) begin : g_i
                if ((i & DIST) == 0) begin : g_pair
                    gh_cas #(.W(W), .UP(bitonic_up(stage, i))) u_cas (
                        .a(v[IDX][i]), .b(v[IDX][i + DIST]), .lo(v[IDX+1][i]), .hi(v[IDX+1][i + DIST])
                    );
                end
            end
        end
    end

    always_ff @(posedge clk) dout <= v[STEPS];
endmodule

module gh_top (
    input  logic            clk,
    input  logic [7:0][7:0] data,
    input  logic [2:0][3:0] route,
    output logic [7:0][7:0] routed,
    output logic [7:0][7:0] sorted,
    output logic [3:0][7:0] pair_max
);
    import gh_pkg::*;
    gh_butterfly #(.N(8), .W(8), .STYLE(REG_EVERY)) u_bf (.clk, .din(data), .ctrl(route), .dout(routed));
    gh_bitonic #(.LOGN(3), .W(8)) u_sort (.clk, .din(routed), .dout(sorted));

    logic [3:0][7:0] pair_min;
    // One comparator per pair of lanes, the vectors split across the array.
    gh_cas #(.W(8)) u_pairs [3:0] (
        .a({data[6], data[4], data[2], data[0]}),
        .b({data[7], data[5], data[3], data[1]}),
        .lo(pair_min),
        .hi(pair_max)
    );

    // A signal deep in the generated hierarchy, observed for debug.
    wire [7:0] probe = u_bf.g_stage[1].mixed[3];
endmodule
