// Recursive helpers of the stream library in its Verilog-2001 style: a priority encoder that
// instantiates itself on the two halves of its input inside a generate if until one or two
// bits remain, widths rounded up to a power of two by a localparam chain of $clog2 and **,
// and an OR-reduction tree built the same way, with an arbiter front end that uses both.
`resetall
`timescale 1ns / 1ps
`default_nettype none

module axsx_prio_enc #
(
    parameter WIDTH = 4,
    // LSB priority selection
    parameter LSB_HIGH_PRIORITY = 0
)
(
    input  wire [WIDTH-1:0]         input_unencoded,
    output wire                     output_valid,
    output wire [$clog2(WIDTH)-1:0] output_encoded,
    output wire [WIDTH-1:0]         output_unencoded
);

localparam LEVELS = WIDTH > 2 ? $clog2(WIDTH) : 1;
localparam W = 2**LEVELS;

// pad the input to a power of two
wire [W-1:0] input_padded = {{W-WIDTH{1'b0}}, input_unencoded};

generate
    if (W == 2) begin : base
        assign output_valid = |input_padded;
        if (LSB_HIGH_PRIORITY) begin : lsb
            assign output_encoded = !input_padded[0];
        end else begin : msb
            assign output_encoded = input_padded[1];
        end
    end else begin : split
        wire [W/2-1:0] unused_lo, unused_hi;
        wire [$clog2(W/2)-1:0] out1, out2;
        wire valid1, valid2;
        axsx_prio_enc #(
            .WIDTH(W/2),
            .LSB_HIGH_PRIORITY(LSB_HIGH_PRIORITY)
        )
        enc1 (
            .input_unencoded(input_padded[W/2-1:0]),
            .output_valid(valid1),
            .output_encoded(out1),
            .output_unencoded(unused_lo)
        );
        axsx_prio_enc #(
            .WIDTH(W/2),
            .LSB_HIGH_PRIORITY(LSB_HIGH_PRIORITY)
        )
        enc2 (
            .input_unencoded(input_padded[W-1:W/2]),
            .output_valid(valid2),
            .output_encoded(out2),
            .output_unencoded(unused_hi)
        );
        assign output_valid = valid1 | valid2;
        if (LSB_HIGH_PRIORITY) begin : lsb
            assign output_encoded = valid1 ? {1'b0, out1} : {1'b1, out2};
        end else begin : msb
            assign output_encoded = valid2 ? {1'b1, out2} : {1'b0, out1};
        end
    end
endgenerate

assign output_unencoded = 1 << output_encoded;

endmodule

module axsx_or_tree #
(
    parameter WIDTH = 13
)
(
    input  wire [WIDTH-1:0] in,
    output wire             out
);

generate
    if (WIDTH == 1) begin : leaf
        assign out = in[0];
    end else if (WIDTH == 2) begin : pair
        assign out = in[0] | in[1];
    end else begin : node
        localparam LO = WIDTH / 2;
        wire lo_out, hi_out;
        axsx_or_tree #(.WIDTH(LO)) lo (.in(in[LO-1:0]), .out(lo_out));
        axsx_or_tree #(.WIDTH(WIDTH-LO)) hi (.in(in[WIDTH-1:LO]), .out(hi_out));
        assign out = lo_out | hi_out;
    end
endgenerate

endmodule

module axsx_fixed_arbiter #
(
    parameter PORTS = 6
)
(
    input  wire                     clk,
    input  wire                     rst,
    input  wire [PORTS-1:0]         request,
    output reg  [PORTS-1:0]         grant = {PORTS{1'b0}},
    output reg  [$clog2(PORTS)-1:0] grant_encoded = {$clog2(PORTS){1'b0}},
    output wire                     any_request
);

wire valid;
wire [$clog2(PORTS)-1:0] encoded;
wire [PORTS-1:0] unencoded;

axsx_prio_enc #(.WIDTH(PORTS), .LSB_HIGH_PRIORITY(1)) u_enc (
    .input_unencoded(request),
    .output_valid(valid),
    .output_encoded(encoded),
    .output_unencoded(unencoded)
);

axsx_or_tree #(.WIDTH(PORTS)) u_any (.in(request), .out(any_request));

always @(posedge clk) begin
    grant <= valid ? unencoded : {PORTS{1'b0}};
    grant_encoded <= encoded;
    if (rst) begin
        grant <= {PORTS{1'b0}};
        grant_encoded <= {$clog2(PORTS){1'b0}};
    end
end

endmodule

`resetall
