// Procedural blocking and non-blocking assignments to every target form: indexed and sliced
// arrays, members of nested structs, concatenations, queue elements, assoc entries, class
// members through handles, and with intra-assignment delays and events.
module zv_pat_top;
  class box; int v; int arr[2]; endclass
  typedef struct { int a; struct { byte b; } in; } nest_t;
  nest_t n;
  logic [7:0] r, r2;
  logic [3:0] m [2][2];
  int q[$] = {0, 0};
  int aa [string];
  box bx = new;
  logic clk;
  event go;
  initial begin
    n.in.b = 8'd3;
    n.a = n.in.b;
    {r[7:4], r2[1:0]} = 6'b1010_11;
    m[1][0][2] = 1'b1;
    m[0] = '{4'h1, 4'h2};
    q[1] = 5;
    q[$] = 6;
    aa["k"] = 1;
    bx.v = 2;
    bx.arr[1] = bx.v;
    r <= #2 8'h1;
    r2 <= @(posedge clk) 8'h2;
    r[0] <= repeat (2) @(go) 1'b0;
    m[1][1] = #1 4'h3;
    {m[0][0], m[0][1]} <= 8'hab;
  end
endmodule
