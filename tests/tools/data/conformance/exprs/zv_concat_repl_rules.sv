// Concatenation and replication rules: zero replication inside a larger concatenation, a
// replication count from a parameter and a constant function, nested replications, string
// replication with a variable count, and concatenations as part-selected operands.
module zv_crr_top #(parameter int N = 0, parameter int M = 3);
  function automatic int twice(int v); return 2 * v; endfunction
  logic [7:0] a = 8'h5a;
  logic [31:0] w;
  string s;
  int k = 3;
  initial begin
    w = {a, {N{1'b1}}, a};
    w = {M{a[1:0]}};
    w = {twice(2){a[3:0]}};
    w = {2{{2{a[1:0]}}, 4'h0}};
    s = {k{"ab"}};
    s = {s, {2{"-"}}};
    w = {a, a}[11:4];
    w[15:0] = {a[7:4], {3{a[0]}}, 9'd0};
    $display("%h %s", w, s);
  end
endmodule
