// Fixed-point signal processing in Verilog-2001: a direct-form-I biquad with Q2.14
// coefficients, convergent rounding and saturation done in functions, a numerically
// controlled oscillator with a quarter-wave sine table held in a function, a DC blocker
// using an arithmetic right shift for its pole, and a first-order sigma-delta modulator.
// Signed ports, $signed/$unsigned casts and >>> throughout.
module fx_biquad (clk, rst, en, b0, b1, b2, a1, a2, x, y, ovf);
    parameter DW = 16;   // sample width
    parameter CW = 16;   // coefficient width, Q2.(CW-2)
    parameter AW = DW + CW + 3;
    input clk, rst, en;
    input signed [CW-1:0] b0, b1, b2, a1, a2;
    input signed [DW-1:0] x;
    output reg signed [DW-1:0] y;
    output reg ovf;

    // Round to nearest, ties to even, dropping FRAC bits.
    function signed [AW-1:0] round_even;
        input signed [AW-1:0] v;
        input integer frac;
        reg signed [AW-1:0] half, trunc;
        reg lsb, rest;
        begin
            half = {{(AW-1){1'b0}}, 1'b1} <<< (frac - 1);
            trunc = v >>> frac;
            lsb = trunc[0];
            rest = |(v & ((half << 1) - 1'b1) & ~half);
            if (v[frac-1] && (rest || lsb)) round_even = trunc + 1'b1;
            else round_even = trunc;
        end
    endfunction

    // Clamp to DW signed bits and report whether clamping happened.
    function [DW:0] saturate;
        input signed [AW-1:0] v;
        reg signed [AW-1:0] hi, lo;
        begin
            hi = (1 <<< (DW - 1)) - 1;
            lo = -(1 <<< (DW - 1));
            if (v > hi) saturate = {1'b1, 1'b0, {(DW-1){1'b1}}};
            else if (v < lo) saturate = {1'b1, 1'b1, {(DW-1){1'b0}}};
            else saturate = {1'b0, v[DW-1:0]};
        end
    endfunction

    reg signed [DW-1:0] x1, x2, y1, y2;
    wire signed [AW-1:0] acc;
    wire signed [AW-1:0] rounded;
    wire [DW:0] clamped;

    assign acc = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    assign rounded = round_even(acc, CW - 2);
    assign clamped = saturate(rounded);

    always @(posedge clk) begin
        if (rst) begin
            x1 <= 0; x2 <= 0; y1 <= 0; y2 <= 0;
            y <= 0;
            ovf <= 1'b0;
        end else if (en) begin
            x2 <= x1;
            x1 <= x;
            y2 <= y1;
            y1 <= $signed(clamped[DW-1:0]);
            y <= $signed(clamped[DW-1:0]);
            ovf <= clamped[DW];
        end
    end
endmodule

module fx_nco (clk, rst, en, fcw, phase_off, sin_o, cos_o);
    parameter PW = 24;  // phase accumulator width
    parameter TW = 8;   // table address width (quarter wave)
    parameter OW = 12;  // output width
    input clk, rst, en;
    input [PW-1:0] fcw, phase_off;
    output reg signed [OW-1:0] sin_o, cos_o;

    reg [PW-1:0] acc;

    // Quarter-wave sine, 2^TW entries, amplitude 2^(OW-1)-1, from a polynomial fit so that the
    // table is a function of its address (no memory initialisation file needed).
    function [OW-2:0] quarter_sine;
        input [TW-1:0] a;
        integer x, x3, x5, v;
        begin
            // x in Q0.TW, sin(pi/2*x) ~ 1.5708x - 0.6460x^3 + 0.0797x^5
            x = a;
            x3 = (x * x * x) >>> (2 * TW);
            x5 = (x3 * x * x) >>> (2 * TW);
            v = (x * 1608 - x3 * 661 + x5 * 82) >>> 10;
            v = (v * ((1 << (OW - 1)) - 1)) >>> TW;
            if (v > (1 << (OW - 1)) - 1) v = (1 << (OW - 1)) - 1;
            quarter_sine = v[OW-2:0];
        end
    endfunction

    function signed [OW-1:0] full_sine;
        input [TW+1:0] ph;
        reg [TW-1:0] idx;
        reg [OW-2:0] mag;
        begin
            idx = ph[TW] ? ~ph[TW-1:0] : ph[TW-1:0];
            mag = quarter_sine(idx);
            full_sine = ph[TW+1] ? -$signed({1'b0, mag}) : $signed({1'b0, mag});
        end
    endfunction

    wire [PW-1:0] ph = acc + phase_off;
    wire [TW+1:0] ph_top = ph[PW-1 -: TW+2];
    wire [TW+1:0] ph_cos = ph_top + {2'b01, {TW{1'b0}}};

    always @(posedge clk)
        if (rst) begin
            acc <= {PW{1'b0}};
            sin_o <= {OW{1'b0}};
            cos_o <= {OW{1'b0}};
        end else if (en) begin
            acc <= acc + fcw;
            sin_o <= full_sine(ph_top);
            cos_o <= full_sine(ph_cos);
        end

`ifdef SIMULATION
    initial if (TW + 2 > PW) begin
        $display("%m: table address wider than the accumulator");
        $finish;
    end
`endif
endmodule

// y[n] = x[n] - x[n-1] + (1 - 2^-K) y[n-1], with the pole product done by a shift.
module fx_dc_block (clk, en, x, y);
    parameter W = 16;
    parameter K = 8;
    input clk, en;
    input signed [W-1:0] x;
    output signed [W-1:0] y;

    reg signed [W-1:0] x_d;
    reg signed [W+K-1:0] y_acc;
    wire signed [W+K-1:0] x_ext = {{K{x[W-1]}}, x} <<< K;
    wire signed [W+K-1:0] xd_ext = {{K{x_d[W-1]}}, x_d} <<< K;

    initial begin
        x_d = 0;
        y_acc = 0;
    end

    always @(posedge clk)
        if (en) begin
            x_d <= x;
            y_acc <= x_ext - xd_ext + y_acc - (y_acc >>> K);
        end
    assign y = y_acc[W+K-1:K];
endmodule

module fx_sigma_delta (clk, rst, din, bit_o);
    parameter W = 12;
    input clk, rst;
    input signed [W-1:0] din;
    output bit_o;

    reg signed [W+1:0] integ;
    wire signed [W+1:0] fb = bit_o ? $signed({2'b00, {(W-1){1'b1}}, 1'b1}) >>> 1
                                   : -($signed({2'b00, {(W-1){1'b1}}, 1'b1}) >>> 1);
    assign bit_o = ~integ[W+1];

    always @(posedge clk)
        if (rst) integ <= 0;
        else integ <= integ + {{2{din[W-1]}}, din} - fb;
endmodule

module fx_chain (clk, rst, en, tune, audio, mod_bit, ovf);
    input clk, rst, en;
    input [23:0] tune;
    input signed [15:0] audio;
    output mod_bit;
    output ovf;

    wire signed [11:0] lo_sin, lo_cos;
    wire signed [15:0] filtered, blocked;
    wire signed [27:0] mixed = audio * lo_cos;

    fx_nco #(.PW(24), .TW(8), .OW(12)) nco (
        .clk(clk), .rst(rst), .en(en), .fcw(tune), .phase_off(24'd0), .sin_o(lo_sin), .cos_o(lo_cos));

    fx_biquad #(16, 16) lpf (
        .clk(clk), .rst(rst), .en(en),
        .b0(16'sd1043), .b1(16'sd2086), .b2(16'sd1043), .a1(-16'sd18212), .a2(16'sd6000),
        .x(mixed[26:11]), .y(filtered), .ovf(ovf));

    fx_dc_block #(.W(16), .K(6)) dcb (.clk(clk), .en(en), .x(filtered), .y(blocked));
    fx_sigma_delta #(.W(12)) sdm (.clk(clk), .rst(rst), .din(blocked[15:4]), .bit_o(mod_bit));
endmodule
