// Verilog-2005 generate selection as IP vendors wrote it before SystemVerilog: one label
// shared by every alternative of an if/else-if chain and of a case generate, so that the
// parent and a wrapper reach the chosen block by one name whichever is built; genvar loops
// nested inside the chosen block; defparam from the wrapper into the instance.
module vga_reverse_core (clk, a, y);
  parameter MODE = 2;
  parameter W = 8;
  input          clk;
  input  [W-1:0] a;
  output [W-1:0] y;

  genvar i;
  generate
    if (MODE == 0) begin : g_sel
      assign y = a;
    end else if (MODE == 1) begin : g_sel
      assign y = ~a;
    end else if (MODE == 2) begin : g_sel
      wire [W-1:0] t;
      for (i = 0; i < W; i = i + 1) begin : g_bit
        assign t[i] = a[W-1-i];
      end
      assign y = t;
    end else if (MODE == 3) begin : g_sel
      reg [W-1:0] t;
      always @(posedge clk) t <= a ^ {W{1'b1}};
      assign y = t;
    end else begin : g_sel
      assign y = {W{1'b0}};
    end
  endgenerate

  generate
    case (W)
      8: begin : g_w
        localparam K = 1;
        localparam [8*5-1:0] TAG = "byte ";
      end
      16, 32: begin : g_w
        localparam K = 2;
        localparam [8*5-1:0] TAG = "word ";
      end
      default: begin : g_w
        localparam K = 3;
        localparam [8*5-1:0] TAG = "other";
      end
    endcase
  endgenerate

  // The chosen blocks by their shared names.
  localparam KIND = g_w.K;
  wire [W-1:0] peek = g_sel.t;
  wire         b3   = g_sel.g_bit[3].t;

  initial $display("%m: kind %0d (%s)", KIND, g_w.TAG);
endmodule

module vga_reverse_wrap (clk, a, y, y_reg, probe);
  input        clk;
  input  [7:0] a;
  output [7:0] y;
  output [7:0] y_reg;
  output       probe;

  vga_reverse_core #(.MODE(2)) u_rev (.clk(clk), .a(a), .y(y));
  vga_reverse_core u_reg (.clk(clk), .a(a), .y(y_reg));
  defparam u_reg.MODE = 3;
  defparam u_reg.W = 8;

  assign probe = u_rev.g_sel.t[0] ^ u_reg.g_sel.t[7];
endmodule

// A wider variant picked through a case generate on a string-valued parameter.
module vga_width_pick (a, y);
  parameter FAMILY = "ASIC";
  input  [15:0] a;
  output [15:0] y;

  generate
    if (FAMILY == "FPGA") begin : g_impl
      vga_reverse_core #(.MODE(1), .W(16)) u (.clk(1'b0), .a(a), .y(y));
    end else if (FAMILY == "ASIC") begin : g_impl
      vga_reverse_core #(.MODE(2), .W(16)) u (.clk(1'b0), .a(a), .y(y));
    end else begin : g_impl
      assign y = a;
    end
  endgenerate
endmodule
