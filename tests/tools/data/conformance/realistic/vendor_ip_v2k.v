// Vendor-style Verilog-2001 IP: a `timescale before every module, a strict default net type,
// build options chosen by `ifdef/`elsif/`else ladders, cells between `celldefine and
// `endcelldefine with specparams and module paths, constant functions (one automatic and
// recursive) sizing ports and loops, generate regions written with and without the generate
// keywords, localparams inside generate blocks and defparams reaching into generated scopes.
`resetall
`default_nettype none
`define VX6_FAMILY_B
`define VX6_DATA_W 16

`timescale 1ns / 10ps
`celldefine
module vx6_sync_cell (q, d, ck);
  output q;
  input d, ck;
  reg q;
  wire d, ck;
  specify
    specparam t_cq = 0.12, t_su = 0.05, t_h = 0.02;
    (posedge ck => (q +: d)) = (t_cq, t_cq);
    $setup(d, posedge ck, t_su);
    $hold(posedge ck, d, t_h);
  endspecify
  always @(posedge ck) q <= d;
endmodule
`endcelldefine

`timescale 1ns / 10ps
module vx6_fifo (clk, rst, wr, din, rd, dout, level);
  parameter WIDTH = 8;
  parameter DEPTH = 16;
  localparam AW = clog2(DEPTH);
  input  wire             clk, rst, wr, rd;
  input  wire [WIDTH-1:0] din;
  output reg  [WIDTH-1:0] dout;
  output wire [AW:0]      level;

  function integer clog2;
    input integer value;
    integer v;
    begin
      v = value - 1;
      for (clog2 = 0; v > 0; clog2 = clog2 + 1) v = v >> 1;
    end
  endfunction

  reg [WIDTH-1:0] mem [0:DEPTH-1];
  reg [AW:0]      wp, rp;

  assign level = wp - rp;

  always @(posedge clk)
    if (rst) begin
      wp <= {AW+1{1'b0}};
      rp <= {AW+1{1'b0}};
    end else begin
      if (wr) begin
        mem[wp[AW-1:0]] <= din;
        wp <= wp + 1'b1;
      end
      if (rd) begin
        dout <= mem[rp[AW-1:0]];
        rp <= rp + 1'b1;
      end
    end
endmodule

`timescale 1ns / 10ps
module vx6_lanes #(parameter LANES = 4) (
  input  wire                        clk,
  input  wire                        rst,
  input  wire [LANES*`VX6_DATA_W-1:0] din,
  input  wire [LANES-1:0]            wr,
  input  wire [LANES-1:0]            rd,
  output wire [LANES*`VX6_DATA_W-1:0] dout,
  output wire [sel_bits(LANES)-1:0]  busiest
);
  localparam W = `VX6_DATA_W;

  // Bits needed to number n items, by recursion.
  function automatic integer sel_bits;
    input integer n;
    begin
      if (n <= 2) sel_bits = 1;
      else sel_bits = 1 + sel_bits((n + 1) / 2);
    end
  endfunction

  function automatic integer fact;
    input integer n;
    begin
      fact = (n <= 1) ? 1 : n * fact(n - 1);
    end
  endfunction

  localparam SCRAMBLE_SEED = fact(5) % 97;

  genvar i;
  generate
    for (i = 0; i < LANES; i = i + 1) begin : g_lane
      localparam SEED = SCRAMBLE_SEED + i;
      wire [W-1:0] scrambled;
      wire [4:0]   lvl;
      assign scrambled = din[i*W +: W] ^ SEED[W-1:0];
      vx6_fifo #(.WIDTH(W), .DEPTH(8)) u_buf (
        .clk(clk), .rst(rst), .wr(wr[i]), .din(scrambled), .rd(rd[i]),
        .dout(dout[i*W +: W]), .level(lvl)
      );
    end
  endgenerate

  // The second lane gets a deeper buffer.
  defparam g_lane[1].u_buf.DEPTH = 16;

  // Without the generate keywords: a conditional region and a loop.
  if (LANES > 2) begin : g_wide
    wire any_wr;
    assign any_wr = |wr;
  end else begin : g_narrow
    wire any_wr;
    assign any_wr = wr[0];
  end

  genvar j;
  for (j = 0; j < LANES; j = j + 1) begin : g_sync
    wire q;
    vx6_sync_cell u_sync (.q(q), .d(wr[j]), .ck(clk));
  end

  reg [sel_bits(LANES)-1:0] best;
  integer k;
  always @* begin
    best = 0;
    for (k = 1; k < LANES; k = k + 1)
      if (rd[k] && !rd[best]) best = k;
  end
  assign busiest = best;
endmodule

`timescale 1ns / 10ps
module vx6_top (
  input  wire        clk,
  input  wire        rst_n,
  input  wire [63:0] din,
  input  wire [3:0]  wr,
  input  wire [3:0]  rd,
  output wire [63:0] dout,
  output wire [1:0]  busiest,
  output wire        ready
);
  wire rst;
  assign rst = ~rst_n;

`ifdef VX6_FAMILY_A
  localparam FAMILY = 1;
`elsif VX6_FAMILY_B
  localparam FAMILY = 2;
  `ifdef VX6_USE_DSP
  localparam USE_DSP = 1;
  `else
  localparam USE_DSP = 0;
  `endif
`elsif VX6_FAMILY_C
  localparam FAMILY = 3;
`else
  localparam FAMILY = 0;
`endif

`ifndef VX6_NO_LANES
  vx6_lanes #(.LANES(4)) u_lanes (
    .clk(clk), .rst(rst), .din(din), .wr(wr), .rd(rd), .dout(dout), .busiest(busiest)
  );
`else
  assign dout = 64'd0;
  assign busiest = 2'd0;
`endif

  generate
    case (FAMILY)
      1: begin : g_fam_a
        assign ready = 1'b1;
      end
      2: begin : g_fam_b
        reg r;
        always @(posedge clk) r <= rst_n;
        assign ready = r;
      end
      default: begin : g_fam_other
        assign ready = rst_n;
      end
    endcase
  endgenerate
endmodule
`default_nettype wire
`undef VX6_FAMILY_B
`undef VX6_DATA_W
