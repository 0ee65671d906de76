// Names in the compilation unit reached through $unit:: and shadowed by local ones.
typedef int in_unit_t;
localparam int IN_UNIT_P = 3;
function automatic int in_unit_f(int x); return x + IN_UNIT_P; endfunction
module in_unit_refs;
  localparam int IN_UNIT_P = 7;
  $unit::in_unit_t a;
  int b;
  initial begin
    a = $unit::IN_UNIT_P + IN_UNIT_P;
    b = $unit::in_unit_f(a);
  end
endmodule
