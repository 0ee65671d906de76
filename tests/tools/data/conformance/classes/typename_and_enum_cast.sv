// $typename of class handles, parameterised types and enums, and $cast of integers into enums as task and as function.
module ze_typename_cast;
  typedef enum bit [2:0] { RD = 1, WR = 2, NOP = 4 } op_e;
  class box_c #(type T = int, int N = 2);
    T items [N];
  endclass
  box_c #(op_e, 3) b = new;
  op_e op;
  string s;
  int raw = 2;
  initial begin
    s = $typename(b);
    s = $typename(box_c #(byte)::T);
    s = $typename(op_e);
    s = $typename(b.items);
    if (!$cast(op, raw)) $display("bad op %0d", raw);
    $cast(op, raw + 2);
    if ($cast(b.items[0], 3'd1)) s = op.name();
  end
endmodule
