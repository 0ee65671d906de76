// Constraint forms naming members, base members and module constants: foreach over a
// member array, solve-before, dist with a constant, soft, unique, implication; std::randomize
// with a with clause over locals; rand_mode and constraint_mode.
module zs_cf_top;
  localparam int LIM = 10;
  localparam int WT = 3;
  class base;
    rand bit [7:0] len;
    rand int arr [4];
  endclass
  class pkt extends base;
    rand bit kind;
    rand int a, b;
    constraint c_len { len inside {[1:LIM]}; }
    constraint c_arr { foreach (arr[i]) { arr[i] < LIM * (i + 1); arr[i] >= 0; } }
    constraint c_ord { solve kind before len; kind -> len > 2; }
    constraint c_dist { a dist { 0 := WT, [1:LIM] :/ 1 }; soft b == LIM; unique {a, b}; }
  endclass
  pkt p = new;
  int x, y;
  initial begin
    p.c_dist.constraint_mode(0);
    p.len.rand_mode(0);
    void'(p.randomize(a, b));
    if (!std::randomize(x, y) with { x < y; y < LIM; x > -WT; }) $display("fail");
    void'(p.randomize() with { len == LIM - 1; arr[0] == x; });
  end
endmodule
