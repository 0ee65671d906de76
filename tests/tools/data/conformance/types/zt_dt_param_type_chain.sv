// Type parameters whose defaults come from other parameters, in modules, classes and
// interfaces, overridden in part.
interface zt_ptc_if #(parameter int W = 4, parameter type T = logic [W-1:0]);
  T data;
  logic valid;
  modport src(output data, valid);
endinterface

class zt_ptc_box #(type E = int, type C = E [$], int N = $bits(E));
  C items;
  function int width(); return N; endfunction
endclass

module zt_ptc_top #(parameter type A = byte, parameter type B = A [1:0], parameter int NB = $bits(B));
  B pair;
  logic [NB-1:0] flat;
  zt_ptc_if #(.W(NB)) bus ();
  zt_ptc_if #(.T(A)) narrow ();
  zt_ptc_box #(shortint) b1 = new;
  zt_ptc_box #(.E(logic [2:0]), .N(3)) b2 = new;
  initial begin
    pair = '{A'(1), A'(2)};
    flat = {pair[0], pair[1]};
    bus.data = flat;
    narrow.data = pair[1];
    b1.items.push_back(16'sd5);
    b2.items = {3'd1, 3'd2};
    flat = NB'(b1.width() + b2.width());
  end
endmodule
