// hdlx2: -m sv2017 --var-usage
// A function called in a continuous assignment or an event control has nowhere to put what
// an output, inout or ref formal gives back: such a call is warned about. Procedural calls
// and functions with inputs only are not.
module s41_function_writes_clean(input logic clk, input logic a, output logic q);
  function logic f_out(input logic x, output logic y); y = x; return x; endfunction
  function logic f_in(input logic x); return !x; endfunction
  logic z, r;
  assign q = f_in(a);
  always @(f_in(clk)) r <= a;
  always @(posedge clk) r <= f_out(a, z);
endmodule
module neg_s41_function_writes_outside(input logic clk, input logic a, output logic q1, output logic q2);
  function logic f_out(input logic x, output logic y); y = x; return x; endfunction
  function automatic logic f_ref(ref logic x); return x; endfunction
  function logic f_inout(inout logic x); return x; endfunction
  logic z, w, r, v;
  assign q1 = f_out(a, z);
  assign q2 = a & f_ref(w);
  always @(f_inout(v)) r <= a;
endmodule
