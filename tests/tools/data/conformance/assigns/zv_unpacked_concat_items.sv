// Unpacked array concatenations whose items are scalars and arrays of the element type, into
// fixed, dynamic and queue targets, of strings, of arrays of arrays, and empty ones.
module zv_uci_top;
  int a3 [1:3];
  int a9 [9];
  int dyn [];
  int q [$];
  string s2 [2] = '{"b", "c"};
  string sd [];
  int row [3] = '{7, 8, 9};
  int mat [2][3];
  initial begin
    a3 = {1, 2, 3};
    a9 = {a3, 4, 5, a3, 6};
    dyn = {a3, a3};
    q = {dyn, 0};
    q = {q, a3[2], q[0]};
    sd = {"a", s2, "d"};
    mat = {row, row};
    mat = {a3, row};
    dyn = {};
    q = {dyn};
    $display("%p %p %p %p", a9, q, sd, mat);
  end
endmodule
