// Rarer alternatives of the clocking grammar: an event without parentheses, a signal with
// both an input and an output skew, a let, a sequence and a property declared in the block,
// and a global clocking with an end label.
module ck_alts (input logic clk, input logic [3:0] d, output logic [3:0] q, inout wire [1:0] io);
  clocking cb @clk;
    input #1step output #2 q;
    input #1 d;
    inout io;
    let busy = d != 0;
    sequence s_rise; !d[0] ##1 d[0]; endsequence
    property p_hold; busy |=> $stable(d); endproperty
  endclocking : cb
  global clocking gclk @(posedge clk); endclocking : gclk
  a_hold : assert property (@(cb) cb.p_hold);
  initial begin
    @(cb);
    cb.q <= cb.d + 1;
    wait (cb.s_rise.triggered);
  end
endmodule
