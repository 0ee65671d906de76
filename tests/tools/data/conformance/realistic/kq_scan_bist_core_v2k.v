// Test logic of a core: a register file whose flops are threaded into scan chains by a
// generate, a logic BIST controller with a pattern generator and a signature register, a
// bus of gate arrays with strengths toward the pads, and delayed nets of the analog edge.

`timescale 1ns / 1ps

module kq_scan_ff (clk, rst_n, d, si, se, q);
    input clk, rst_n, d, si, se;
    output reg q;
    always @(posedge clk or negedge rst_n)
        if (!rst_n) q <= 1'b0;
        else q <= se ? si : d;
endmodule

// CHAINS chains of equal length thread WORDS x BITS flops; the chain of a flop is its bit
// number modulo CHAINS, its place the order of the flops that share the chain.
module kq_scan_regfile (clk, rst_n, we, waddr, wdata, raddr, rdata, scan_en, scan_in, scan_out);
    parameter WORDS = 32;
    parameter BITS = 16;
    parameter CHAINS = 4;
    parameter AW = 5;
    localparam FLOPS = WORDS * BITS;
    localparam PER_CHAIN = FLOPS / CHAINS;

    input clk, rst_n, we, scan_en;
    input [AW-1:0] waddr, raddr;
    input [BITS-1:0] wdata;
    output [BITS-1:0] rdata;
    input [CHAINS-1:0] scan_in;
    output [CHAINS-1:0] scan_out;

    wire [FLOPS-1:0] q;
    wire [FLOPS-1:0] d;
    // the serial input of every flop, by chain and place: chain c, place p is flop c + p*CHAINS
    wire [FLOPS-1:0] si;

    genvar w, b, c;
    generate
        for (w = 0; w < WORDS; w = w + 1) begin : word
            for (b = 0; b < BITS; b = b + 1) begin : bt
                localparam N = w * BITS + b;
                assign d[N] = (we && waddr == w) ? wdata[b] : q[N];
                kq_scan_ff u_ff (.clk(clk), .rst_n(rst_n), .d(d[N]), .si(si[N]), .se(scan_en), .q(q[N]));
            end
        end
        for (c = 0; c < CHAINS; c = c + 1) begin : chain
            assign si[c] = scan_in[c];
            for (b = 1; b < PER_CHAIN; b = b + 1) begin : link
                assign si[c + b * CHAINS] = q[c + (b - 1) * CHAINS];
            end
            assign scan_out[c] = q[c + (PER_CHAIN - 1) * CHAINS];
        end
    endgenerate

    assign rdata = q[raddr * BITS +: BITS];
endmodule

// Logic BIST: a pattern generator fills the chains, the capture cycle runs the logic, and a
// multiple-input signature register folds the chain outputs; the signature is compared with
// the expected one after the last pattern.
module kq_lbist_ctrl (clk, rst_n, start, chain_out, scan_en, chain_in, busy, pass, signature);
    parameter CHAINS = 4;
    parameter CHAIN_LEN = 128;
    parameter PATTERNS = 1000;
    parameter [31:0] GOLDEN = 32'h5A3C_96E1;
    parameter [31:0] PRPG_SEED = 32'hACE1_2468;

    input clk, rst_n, start;
    input [CHAINS-1:0] chain_out;
    output scan_en;
    output [CHAINS-1:0] chain_in;
    output busy, pass;
    output [31:0] signature;

    localparam [1:0] B_IDLE = 2'd0, B_SHIFT = 2'd1, B_CAPTURE = 2'd2, B_DONE = 2'd3;
    reg [1:0] state;
    reg [31:0] prpg, misr;
    reg [15:0] shift_cnt;
    reg [15:0] pattern_cnt;
    reg pass_q;

    // feedback polynomial x^32 + x^22 + x^2 + x + 1
    wire prpg_fb = prpg[31] ^ prpg[21] ^ prpg[1] ^ prpg[0];
    wire misr_fb = misr[31] ^ misr[21] ^ misr[1] ^ misr[0];
    wire [31:0] misr_in = {{(32 - CHAINS){1'b0}}, chain_out};

    always @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            state <= B_IDLE;
            prpg <= PRPG_SEED;
            misr <= 32'd0;
            shift_cnt <= 16'd0;
            pattern_cnt <= 16'd0;
            pass_q <= 1'b0;
        end else
            case (state)
                B_IDLE: if (start) begin
                    state <= B_SHIFT;
                    prpg <= PRPG_SEED;
                    misr <= 32'd0;
                    pattern_cnt <= 16'd0;
                    shift_cnt <= 16'd0;
                end
                B_SHIFT: begin
                    prpg <= {prpg[30:0], prpg_fb};
                    misr <= {misr[30:0], misr_fb} ^ misr_in;
                    if (shift_cnt == CHAIN_LEN - 1) begin
                        shift_cnt <= 16'd0;
                        state <= B_CAPTURE;
                    end else shift_cnt <= shift_cnt + 16'd1;
                end
                B_CAPTURE: begin
                    pattern_cnt <= pattern_cnt + 16'd1;
                    state <= pattern_cnt == PATTERNS - 1 ? B_DONE : B_SHIFT;
                end
                B_DONE: begin
                    pass_q <= misr == GOLDEN;
                    if (!start) state <= B_IDLE;
                end
            endcase

    assign scan_en = state == B_SHIFT;
    // phase shifter: neighbouring chains take different taps of the generator
    genvar k;
    generate
        for (k = 0; k < CHAINS; k = k + 1) begin : phase
            assign chain_in[k] = prpg[k] ^ prpg[(k + 7) % 32] ^ prpg[(k + 19) % 32];
        end
    endgenerate
    assign busy = state != B_IDLE && state != B_DONE;
    assign pass = pass_q;
    assign signature = misr;
endmodule

// Output stage toward the pads: arrays of tristate gates with drive strengths, a weak
// keeper on every line and supply nets of the pad ring.
module kq_pad_bus_drv (pad, dout, oe, keep_en, din);
    inout [7:0] pad;
    input [7:0] dout;
    input oe, keep_en;
    output [7:0] din;

    supply1 vddio;
    supply0 vssio;
    wire [7:0] kept;

    specify
        specparam t_oe_on = 1.2, t_oe_off = 0.9;
        (oe => pad) = (t_oe_on, t_oe_off);
        (dout *> pad) = (0.6, 0.7);
    endspecify

    bufif1 (strong0, strong1) drv [7:0] (pad, dout, {8{oe}});
    bufif1 (weak0, weak1) keep [7:0] (pad, kept, {8{keep_en}});
    buf #(0.2) rcv [7:0] (din, pad);
    assign kept = din;

    // the pad's clamp cells as switches to the rails, open in normal operation
    wire clamp_on = 1'b0;
    nmos esd_lo [7:0] (pad, {8{vssio}}, {8{clamp_on}});
    pmos esd_hi [7:0] (pad, {8{vddio}}, {8{~clamp_on}});
endmodule

// The analog edge: delayed nets for the comparator path and a strength-qualified assign.
module kq_analog_edge (vin_p, vin_n, cmp_en, cmp_out, bias_ok);
    input vin_p, vin_n, cmp_en;
    output cmp_out, bias_ok;
    wire #(1.5:2.0:2.8, 1.2:1.6:2.1) cmp_raw;
    wire #3 bias_settled;
    trireg (large) #(0, 0, 1000) bias_cap;
    tri0 [1:0] trim;

    assign cmp_raw = vin_p & ~vin_n;
    assign (strong1, weak0) cmp_out = cmp_en ? cmp_raw : 1'b0;
    assign (pull1, highz0) bias_cap = cmp_en;
    assign bias_settled = bias_cap | trim[0];
    assign bias_ok = bias_settled;
endmodule

module kq_test_top (clk, rst_n, bist_start, bist_pass, pad, scan_in, scan_out, scan_mode, vin_p, vin_n);
    input clk, rst_n, bist_start, scan_mode, vin_p, vin_n;
    output bist_pass;
    inout [7:0] pad;
    input [3:0] scan_in;
    output [3:0] scan_out;

    wire [3:0] chain_from_bist, chain_to_bist;
    wire bist_scan_en, bist_busy;
    wire [31:0] sig;
    wire [15:0] rdata;
    wire cmp, bias;

    kq_scan_regfile #(.WORDS(32), .BITS(16), .CHAINS(4)) u_rf (
        .clk(clk), .rst_n(rst_n), .we(~bist_busy), .waddr(rdata[4:0]), .wdata({8'h00, pad}),
        .raddr(sig[4:0]), .rdata(rdata),
        .scan_en(scan_mode | bist_scan_en),
        .scan_in(bist_busy ? chain_from_bist : scan_in),
        .scan_out(chain_to_bist));

    kq_lbist_ctrl #(.CHAINS(4), .CHAIN_LEN(128), .PATTERNS(256)) u_bist (
        .clk(clk), .rst_n(rst_n), .start(bist_start), .chain_out(chain_to_bist),
        .scan_en(bist_scan_en), .chain_in(chain_from_bist), .busy(bist_busy),
        .pass(bist_pass), .signature(sig));

    kq_pad_bus_drv u_pads (.pad(pad), .dout(rdata[7:0]), .oe(cmp), .keep_en(bias), .din());
    kq_analog_edge u_ana (.vin_p(vin_p), .vin_n(vin_n), .cmp_en(rst_n), .cmp_out(cmp), .bias_ok(bias));

    assign scan_out = chain_to_bist;
endmodule
