// Generate constructs as Verilog-2005 code uses them: explicit generate regions, genvars
// declared apart from their loops, localparams computed inside loop blocks from the loop
// index, a generate case choosing the adder architecture, a conditional generate item
// without begin/end, defparams reaching into generate scopes by path, references into a
// loop's blocks from outside (`g_stage[2].sum`), real parameters, and the power operator in
// constant expressions.
module gs_reg (clk, d, q);
    parameter W = 8;
    parameter [W-1:0] INIT = {W{1'b0}};
    input clk;
    input [W-1:0] d;
    output reg [W-1:0] q;
    initial q = INIT;
    always @(posedge clk) q <= d;
endmodule

module gs_adder (a, b, s);
    parameter W = 8;
    parameter ARCH = "ripple";
    input [W-1:0] a, b;
    output [W:0] s;

    genvar i;
    generate
        case (ARCH)
            "ripple": begin : g_ripple
                wire [W:0] c;
                assign c[0] = 1'b0;
                for (i = 0; i < W; i = i + 1) begin : g_bit
                    assign s[i] = a[i] ^ b[i] ^ c[i];
                    assign c[i+1] = (a[i] & b[i]) | (c[i] & (a[i] ^ b[i]));
                end
                assign s[W] = c[W];
            end
            "lookahead": begin : g_cla
                wire [W-1:0] p = a ^ b;
                wire [W-1:0] g = a & b;
                wire [W:0] c;
                assign c[0] = 1'b0;
                for (i = 0; i < W; i = i + 1) begin : g_carry
                    // c[i+1] = g[i] | p[i] & c[i], flattened over the block of four.
                    localparam BASE = (i / 4) * 4;
                    if (i == BASE)
                        assign c[i+1] = g[i] | (p[i] & c[i]);
                    else
                        assign c[i+1] = g[i] | (p[i] & g[i-1]) | (p[i] & p[i-1] & c[i-1]);
                end
                assign s = {c[W], p ^ c[W-1:0]};
            end
            default: begin : g_behav
                assign s = a + b;
            end
        endcase
    endgenerate
endmodule

module gs_pipe (clk, x, y, taps);
    parameter STAGES = 4;
    parameter W = 8;
    parameter real GAIN = 1.5;
    localparam integer SCALE = GAIN * 256;
    localparam MAXV = 2 ** W - 1;
    input clk;
    input [W-1:0] x;
    output [W+STAGES-1:0] y;
    output [STAGES*W-1:0] taps;

    genvar s;
    generate
        for (s = 0; s < STAGES; s = s + 1) begin : g_stage
            localparam SW = W + s;
            wire [SW-1:0] in;
            wire [SW:0] sum;
            wire [SW:0] q;
            if (s == 0) begin : g_first
                assign in = x;
            end else begin : g_rest
                assign in = g_stage[s-1].q;
            end
            gs_adder #(.W(SW), .ARCH(s % 2 ? "lookahead" : "ripple")) u_add (.a(in), .b(in >> 1), .s(sum));
            gs_reg u_reg (.clk(clk), .d(sum), .q(q));
            assign taps[s*W +: W] = q[SW:SW-W+1];
        end
    endgenerate

    // Register widths follow the stage widths.
    defparam g_stage[0].u_reg.W = W + 1;
    defparam g_stage[1].u_reg.W = W + 2;
    defparam g_stage[2].u_reg.W = W + 3;
    defparam g_stage[3].u_reg.W = W + 4;

    assign y = g_stage[STAGES-1].q[W+STAGES-1:0];

    wire [W+2:0] probe = g_stage[2].sum;
    wire [31:0] scaled = probe * SCALE;
    wire clip = scaled[31:8] > MAXV;
endmodule

module gs_top (clk, x, y, taps);
    input clk;
    input [7:0] x;
    output [11:0] y;
    output [31:0] taps;
    wire [11:0] y_alt;
    wire [31:0] taps_alt;

    gs_pipe #(.STAGES(4), .W(8), .GAIN(0.75)) p0 (.clk(clk), .x(x), .y(y), .taps(taps));
    gs_pipe p1 (.clk(clk), .x(~x), .y(y_alt), .taps(taps_alt));
    defparam p1.GAIN = 2.25;
    defparam p1.g_stage[0].u_reg.INIT = 9'h1ff;
endmodule
