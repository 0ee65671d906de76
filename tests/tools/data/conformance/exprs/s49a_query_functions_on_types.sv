// Array query functions given a data type and a dimension, inside larger expressions, in
// constant and procedural contexts.
module s49a_query_functions_on_types;
  typedef logic [3:0] nib_t;
  localparam int W = $size(logic [2:0][1:0], 2) + $left(bit [7:0], 1);
  int r;
  logic [W-1:0] v;
  initial begin
    r = $size(int, 1);
    r = $right(logic [3:0], 1) + $low(byte, 1) * 2;
    r = $high(bit [1:0][5:0], 2) - $increment(logic [0:3], 1);
    r = ($size(shortint, 1) > 8) ? $left(nib_t, 1) : $right(longint, 1);
    if ($size(logic [2:0][1:0], 1) == 3) r = $bits(v);
  end
endmodule
