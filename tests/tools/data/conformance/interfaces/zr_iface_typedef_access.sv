// Types and functions reached through interface ports: a typedef of an interface port's
// type, the interface's parameter read through the port, a modport importing a function
// and a modport with expression ports, and a task exported through a modport.
interface zr_ta_if #(parameter int W = 4);
  typedef logic [W-1:0] d_t;
  d_t d;
  logic [3:0] a;
  function automatic logic odd(); return ^d; endfunction
  task put(input d_t v); d = v; endtask
  modport use_fn (import odd, input d);
  modport split (input .lo(a[1:0]), output .hi(a[3:2]));
  modport filler (import put);
endinterface

module zr_ta_reader (zr_ta_if b);
  typedef b.d_t word_t;
  localparam int WW = b.W;
  word_t x;
  assign x = b.d;
endmodule

module zr_ta_fn (zr_ta_if.use_fn p);
  wire w = p.odd();
endmodule

module zr_ta_split (zr_ta_if.split p);
  assign p.hi = p.lo;
endmodule

module zr_ta_fill (zr_ta_if.filler p);
  initial p.put('1);
endmodule

module zr_ta_top;
  zr_ta_if #(8) i ();
  zr_ta_reader r (i);
  zr_ta_fn f1 (i.use_fn);
  zr_ta_fn f2 (.p(i));
  zr_ta_split s (i);
  zr_ta_fill fl (.p(i.filler));
endmodule
