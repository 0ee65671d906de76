// Declarations nested in generate blocks of several unit kinds: checkers instantiated in an
// interface's generate loop, a nested module and interface declared in a module and
// instantiated in its generate branches, tasks and functions in generate blocks called by
// hierarchical names, and a bind of a checker into an interface.
checker q4_nuk_chk (logic c, logic v);
  a_v: assert property (@(posedge c) !$isunknown(v));
endchecker
interface q4_nuk_ifc #(parameter int N = 2) (input logic clk);
  logic [N-1:0] v;
  for (genvar i = 0; i < N; i++) begin : g
    q4_nuk_chk c (clk, v[i]);
    function automatic logic bit_of();
      return v[i];
    endfunction
  end
endinterface
module q4_nuk_top #(parameter bit WIDE = 1);
  logic clk;
  module q4_nuk_inner (input logic a, output logic y);
    assign y = ~a;
  endmodule
  interface q4_nuk_nested;
    logic s;
  endinterface
  q4_nuk_ifc #(3) bus (.clk);
  logic y0, y1;
  if (WIDE) begin : w
    q4_nuk_inner u (.a(bus.v[0]), .y(y0));
    q4_nuk_nested n ();
    task automatic pulse(output logic o);
      o = 1'b1;
    endtask
  end else begin : n
    q4_nuk_inner u (.a(bus.v[1]), .y(y0));
  end
  for (genvar k = 0; k < 2; k++) begin : rep
    function automatic int twice(int v);
      return 2 * v + k;
    endfunction
  end
  initial begin
    w.pulse(y1);
    $display("%0d %b", rep[1].twice(3), bus.g[2].bit_of());
  end
endmodule
bind q4_nuk_ifc q4_nuk_chk c_bound (clk, v[0]);
