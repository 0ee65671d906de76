// Nets and variables of user types: a wire of a packed struct driven by a continuous
// assignment and read by member, a net declaration assignment of an enum, a var of a
// typedef with an initial value, a tri of a packed array driven in parts, and a uwire
// read through a function.
module zr_nv_top;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pair_t;
  typedef enum logic [1:0] { NV_A, NV_B } sel_t;
  typedef logic [1:0][3:0] bus_t;
  wire pair_t wp;
  wire sel_t ws = NV_B;
  var pair_t vp = '{4'h1, 4'h2};
  tri bus_t tb;
  uwire [7:0] uw;
  logic [3:0] x = 4'h5;
  function automatic logic [3:0] low(input logic [7:0] v); return v[3:0]; endfunction
  assign wp = '{a: x, b: ~x};
  assign tb[0] = wp.a;
  assign tb[1] = vp.b;
  assign uw = {tb[1], tb[0]};
  initial #1 $display("%h %s %h %h %h", wp.b, ws.name(), tb, uw, low(uw));
endmodule
