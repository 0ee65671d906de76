// Interface items: a non-ANSI port declaration, generate regions with a case and a
// conditional, every always kind, final, a net alias, a nested program and a checker.
interface iek_bus (clk, rst);
  input clk;
  input rst;
  parameter int MODE = 1;
  logic [7:0] data, held, latched;
  wire [3:0] lo_a, lo_b;
  alias lo_a = lo_b;
  always @(posedge clk) held <= data;
  always_comb data = {held[6:0], rst};
  always_latch if (clk) latched <= data;
  final $display("bus done %0d", held);
  generate
    if (MODE == 1) begin : g_one
      logic flag;
    end
  endgenerate
  case (MODE)
    0: begin : g_zero
      logic none;
    end
    default: begin : g_other
      logic some;
    end
  endcase
  checker iek_chk (input logic a);
    assert property (@(posedge clk) a |-> ##1 !a);
  endchecker
  program iek_prog;
    initial $display("in program");
  endprogram
  modport m_in (input data, held), m_out (output latched);
endinterface
module iek_top;
  logic c, r;
  iek_bus b (c, r);
endmodule
