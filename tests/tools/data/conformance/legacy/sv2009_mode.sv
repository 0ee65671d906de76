// mode: sv2009
module lg_sv2009 (input logic clk, a, b);
  let both(x, y) = x && y;
  a1: assert property (@(posedge clk) a |-> both(a, b));
  checker c9 (logic s, event e);
    assert property (@e s);
  endchecker
  c9 inst (a, posedge clk);
endmodule
