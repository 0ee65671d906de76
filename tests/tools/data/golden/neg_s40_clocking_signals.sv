// A clocking block samples its inputs and drives its outputs: an input is never written
// and an output never read, whether whole, selected or as a struct member.
module s40_clocking_signals_clean(input logic clk);
  logic [7:0] d, q;
  logic [3:0] x;
  int i;
  typedef struct packed { logic [3:0] t; logic v; } s_t;
  s_t s, so;
  clocking cb @(posedge clk);
    input d;
    output q;
    input s;
    output so;
    inout i;
    input #1 low = d[3:0];
  endclocking
  always @(cb) begin
    x = cb.d[3:0];
    x[0] = cb.d[1];
    cb.q[3:0] <= x;
    cb.q <= cb.d + 1;
    x = cb.s.t;
    cb.so.t <= 1;
    cb.i <= cb.i + 1;
    x = cb.low;
  end
  initial begin
    @(cb.d);
    wait (cb.d == 1);
    $display(cb.d);
    cb.q <= ##1 8'h1;
  end
endmodule
// Modport ports naming the block or its signals declare them; the signal forms warn.
interface s40_clocking_bus(input logic clk);
  logic [7:0] d, q;
  clocking cb @(posedge clk);
    input d;
    output q;
  endclocking
  modport tb(clocking cb);
  modport tb_signals(input cb.d, output cb.q);
endinterface
module neg_s40_clocking_input_written(input logic clk);
  logic [7:0] d;
  clocking cb @(posedge clk);
    input d;
  endclocking
  always @(cb) cb.d <= 8'h0;
  assign cb.d = 8'h1;
endmodule
module neg_s40_clocking_output_read(input logic clk);
  logic [7:0] q, r;
  clocking cb @(posedge clk);
    output q;
  endclocking
  always @(cb) r <= cb.q;
  initial if (cb.q == 8'h0) r = 0;
  initial @(cb.q) r = 1;
  initial $display(cb.q);
endmodule
