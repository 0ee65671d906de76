// Casts of every form: to a type name, a built-in type, a size (a constant expression too),
// signing, const, a parameter type, and $cast as task and function.
module ty_cast_forms #(parameter type PT = shortint, parameter int N = 6);
  typedef logic [11:0] w12_t;
  typedef enum {C0, C1, C2} col_t;
  logic [7:0] b;
  logic signed [15:0] s;
  int i;
  real r;
  col_t c;
  initial begin
    b = 8'(s);
    b = N'(s);
    b = (N + 2)'(i);
    s = signed'(b);
    b = unsigned'(s);
    i = int'(r);
    r = real'(i);
    r = shortreal'(r);
    s = w12_t'(b);
    s = PT'(i);
    i = type(i)'(b);
    i = const'(i);
    c = col_t'(1);
    $cast(c, i);
    if (!$cast(c, 2)) $display("bad");
    i = int'(byte'("A"));
    b = byte'(i) + 8'(i);
  end
endmodule
