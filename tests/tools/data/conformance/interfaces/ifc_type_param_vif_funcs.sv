// An interface with a type parameter, an extern forkjoin task and a function imported by a
// modport; a class holds two virtual interfaces of one specialisation, one written with the
// interface keyword, compares them and calls the function through one.
interface k45r_if #(parameter type T = logic [7:0]) (input logic clk);
  T d;
  extern forkjoin task k45r_cnt(output int n);
  function automatic T twice(T v); return v + v; endfunction
  modport mp (import twice, input d);
endinterface
typedef struct packed { logic [3:0] a; logic [3:0] b; } k45r_s;
class k45r_c;
  virtual interface k45r_if #(.T(k45r_s)) vif;
  virtual k45r_if #(.T(k45r_s)) vif2;
  function bit same(); return vif == vif2 && vif != null; endfunction
  function k45r_s dbl(); return vif.twice(vif.d); endfunction
endclass
module k45r_if_top;
  logic clk;
  k45r_if #(.T(k45r_s)) i (clk);
  k45r_c c = new();
  initial begin c.vif = i; c.vif2 = i; if (c.same()) void'(c.dbl()); end
endmodule
