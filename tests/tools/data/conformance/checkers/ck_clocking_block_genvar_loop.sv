// A checker declaring a named clocking block as its default, clockvars in its assertions,
// and a genvar loop of covers with a repetition count from the genvar.
checker k45q2_ck (logic a, b, event clk);
  clocking ccb @clk;
    input a, b;
  endclocking
  default clocking ccb;
  genvar gi;
  a_ab: assert property (ccb.a |=> ccb.b);
  a_def: assert property (a ##1 b);
  for (gi = 0; gi < 2; gi++) begin : g
    c_g: cover property (a [*gi+1]);
  end
endchecker
module k45q2_m (input logic clk, a, b);
  k45q2_ck u (a, b, posedge clk);
endmodule
