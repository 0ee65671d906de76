// Parameter types used as formal, return and member types, in casts, $bits and as the
// type of another parameter; classes parameterised by them.
module zs_pt_top #(parameter type T = logic [7:0], parameter type E = int, parameter T INIT = T'(1));
  typedef T pair_t [2];
  class holder #(type V = T);
    V val;
    function new(V v = V'(0)); val = v; endfunction
    function V get(); return val; endfunction
  endclass
  localparam int WB = $bits(T) + $bits(E);
  function automatic T inc(T v, E by = 1); return T'(v + by); endfunction
  task automatic put(input pair_t p, output T sum); sum = p[0] + p[1]; endtask
  holder #(E) h = new(3);
  holder hd = new;
  T x = INIT;
  pair_t pr = '{INIT, INIT};
  initial begin
    x = inc(x);
    x = inc(x, E'(h.get()));
    put(pr, x);
    x = hd.get() + T'(WB);
  end
endmodule

module zs_pt_inst;
  zs_pt_top #(.T(logic [3:0]), .E(shortint), .INIT(4'd2)) u1 ();
  zs_pt_top #(bit [15:0]) u2 ();
endmodule
