// Unpacked array concatenation: fixed, dynamic and queue targets built from elements and
// from whole arrays whose element type matches, and string arrays.
module zt_ag_unpacked_concat;
  int a [2] = {1, 2};
  int b [2] = '{3, 4};
  int c [4];
  int d [];
  int q [$];
  string names [] = {"x", "y"};
  string more [$];
  logic [7:0] bytes [3];
  initial begin
    c = {a, b};
    c = {0, a, 9};
    d = {c, a};
    d = {d, 5};
    q = {a, d, q};
    q = {q[1:$], q[0]};
    more = {names, "z", names[0]};
    bytes = {8'h1, 8'h2, 8'h3};
    c = {b, b};
    d = {};
  end
endmodule
