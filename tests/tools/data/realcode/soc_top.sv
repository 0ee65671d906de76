// Putting units together: .* and .name connections mixed with named ones, parameter
// overrides by name and by position, arrays of instances, labelled generate loops and
// conditionals whose branches share block names, and interface ports.
interface handshake_if #(parameter int W = 8);
  logic         valid;
  logic         ready;
  logic [W-1:0] data;
  modport src (output valid, data, input ready);
  modport dst (input valid, data, output ready);
  modport mon (input valid, ready, data);
endinterface

module producer #(parameter int W = 8, parameter logic [W-1:0] START = '0) (
  input logic clk, input logic rst_n, handshake_if.src out
);
  logic [W-1:0] value;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) value <= START;
    else if (out.valid && out.ready) value <= value + 1'b1;
  assign out.valid = rst_n;
  assign out.data = value;
endmodule

module consumer #(parameter int W = 8) (
  input logic clk, input logic rst_n, handshake_if.dst in, output logic [W-1:0] last
);
  assign in.ready = 1'b1;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) last <= '0;
    else if (in.valid) last <= in.data;
endmodule

module reg_slice #(parameter int W = 8) (input logic clk, input logic rst_n, input logic [W-1:0] d,
                                          output logic [W-1:0] q);
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) q <= '0; else q <= d;
endmodule

module soc_top #(parameter int W = 8, parameter int LANES = 4, parameter bit USE_SLICE = 1) (
  input  logic clk,
  input  logic rst_n,
  input  logic [W-1:0] d [LANES],
  output logic [W-1:0] q [LANES],
  output logic [W-1:0] last
);
  handshake_if #(.W(W)) link ();

  producer #(.W(W), .START(8'h10)) u_prod (.clk, .rst_n, .out(link.src));
  consumer #(W) u_cons (.*, .in(link.dst));

  for (genvar i = 0; i < LANES; i++) begin : g_lane
    if (USE_SLICE) begin : g_stage
      reg_slice #(.W(W)) u_slice (.clk, .rst_n, .d(d[i]), .q(q[i]));
    end else begin : g_stage
      assign q[i] = d[i];
    end
  end

  logic [W-1:0] chain [LANES+1];
  assign chain[0] = d[0];
  reg_slice #(.W(W)) u_chain [LANES-1:0] (.clk(clk), .rst_n(rst_n), .d(chain[0:LANES-1]), .q(chain[1:LANES]));

  case (LANES)
    1: begin : g_info localparam int KIND = 1; end
    2, 3: begin : g_info localparam int KIND = 2; end
    default: begin : g_info localparam int KIND = 3; end
  endcase

  generate
    genvar j;
    for (j = 0; j < 2; j = j + 1) begin : g_old_style
      wire [W-1:0] tap = chain[j];
    end
  endgenerate
endmodule
