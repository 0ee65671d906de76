// A pixel pipeline whose arithmetic helpers are let declarations in a package (typed formals,
// defaults, used in constant expressions, generate conditions and procedural code), and whose
// stages take a nested configuration struct overridden at each instance with named, keyed,
// type-keyed and positional patterns.
package pxl_pkg;
    typedef struct packed {
        logic [3:0] shift;
        logic       round;
    } scale_t;

    typedef struct packed {
        int          Width;
        scale_t      Scale;
        bit [2:0][7:0] Coef;
        logic        Bypass;
    } stage_cfg_t;

    localparam stage_cfg_t StageDefault = '{
        Width: 8,
        Scale: '{shift: 4'd2, round: 1'b1},
        Coef: '{8'd1, 8'd2, 8'd1},
        Bypass: 1'b0
    };

    let max2(a, b) = (a > b) ? a : b;
    let clip(logic signed [15:0] v, int lo = 0, int hi = 255) = (v < lo) ? lo[7:0] : (v > hi) ? hi[7:0] : v[7:0];
    let round_shift(v, s, r = 1'b1) = r ? ((v + (16'd1 << s) / 2) >> s) : (v >> s);
    let is_pow2(n) = (n != 0) && ((n & (n - 1)) == 0);
    let luma(r, g, b) = (16'(r) * 16'd77 + 16'(g) * 16'd150 + 16'(b) * 16'd29) >> 8;
endpackage

// One three-tap filter stage.
module pxl_stage
    import pxl_pkg::*;
#(
    parameter stage_cfg_t Cfg = StageDefault
) (
    input  logic                 clk,
    input  logic                 valid_i,
    input  logic [Cfg.Width-1:0] pix_i,
    output logic                 valid_o,
    output logic [7:0]           pix_o
);
    localparam int AccW = max2(Cfg.Width + 10, 16);
    logic [Cfg.Width-1:0] t0, t1, t2;
    logic [AccW-1:0] acc;
    logic v1, v2;
    always_ff @(posedge clk) begin
        if (valid_i) begin
            t2 <= t1;
            t1 <= t0;
            t0 <= pix_i;
        end
        v1 <= valid_i;
        v2 <= v1;
    end
    always_comb begin
        acc = AccW'(t0) * Cfg.Coef[0] + AccW'(t1) * Cfg.Coef[1] + AccW'(t2) * Cfg.Coef[2];
        acc = round_shift(acc, Cfg.Scale.shift, Cfg.Scale.round);
    end
    if (Cfg.Bypass) begin : g_bypass
        assign pix_o = 8'(t1);
    end else begin : g_filter
        assign pix_o = clip(signed'(16'(acc)));
    end
    assign valid_o = v2;
endmodule

// Colour to grey, then the filter stages with their own configurations.
module pxl_pipe
    import pxl_pkg::*;
#(
    parameter int Lanes = 2
) (
    input  logic                 clk,
    input  logic [Lanes-1:0]     valid_i,
    input  logic [Lanes-1:0][23:0] rgb_i,
    output logic [Lanes-1:0]     valid_o,
    output logic [Lanes-1:0][7:0] pix_o,
    output logic [7:0]           wide_o,
    output logic [7:0]           plain_o,
    output logic [7:0]           pos_o
);
    localparam bit LanesPow2 = is_pow2(Lanes);
    if (!LanesPow2) begin : g_check
        initial $error("lane count %0d is not a power of two", Lanes);
    end
    for (genvar l = 0; l < Lanes; l++) begin : g_lane
        logic [7:0] grey, mid;
        logic vmid;
        always_comb grey = 8'(luma(rgb_i[l][23:16], rgb_i[l][15:8], rgb_i[l][7:0]));
        // First stage: the default with the scale replaced by a keyed pattern.
        pxl_stage #(
            .Cfg('{Width: 8, Scale: '{shift: 4'd3, round: l[0]}, Coef: '{8'd2, 8'd4, 8'd2}, Bypass: 1'b0})
        ) u_s0 (.clk, .valid_i(valid_i[l]), .pix_i(grey), .valid_o(vmid), .pix_o(mid));
        // Second stage: the default for every member but Bypass.
        pxl_stage #(.Cfg('{Bypass: (l == Lanes - 1), default: StageDefault.Coef[0]})) u_s1 (
            .clk, .valid_i(vmid), .pix_i(mid), .valid_o(valid_o[l]), .pix_o(pix_o[l])
        );
    end
    // A ten-bit stage configured by type keys: the int member and the logic members.
    pxl_stage #(.Cfg('{int: 10, logic: 1'b0, default: '0})) u_wide (
        .clk, .valid_i(valid_i[0]), .pix_i({rgb_i[0][23:16], 2'b00}), .valid_o(), .pix_o(wide_o)
    );
    // The default configuration, and one given by position.
    pxl_stage u_plain (.clk, .valid_i(valid_i[0]), .pix_i(rgb_i[0][7:0]), .valid_o(), .pix_o(plain_o));
    pxl_stage #('{8, '{4'd1, 1'b0}, '{8'd1, 8'd1, 8'd1}, 1'b0}) u_pos (
        .clk, .valid_i(valid_i[0]), .pix_i(rgb_i[0][15:8]), .valid_o(), .pix_o(pos_o)
    );
    // A let of the module used in a check.
    let both_valid(a, b) = a && b;
    always_ff @(posedge clk)
        if (both_valid(valid_o[0], !valid_i[0]) && pix_o[0] == 8'hff) $display("%m: saturated pixel");
endmodule
