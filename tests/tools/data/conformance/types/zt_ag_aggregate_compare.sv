// Aggregate expressions compared with equality and inequality, selected by ?:, copied
// through assignments and arguments.
module zt_ag_aggregate_compare;
  typedef struct { int a; byte b; string s; } rec_t;
  typedef int row_t [3];
  rec_t r1 = '{1, 2, "x"}, r2;
  row_t x = '{1, 2, 3}, y = '{default: 0}, z;
  int dyn1 [], dyn2 [];
  int q1 [$], q2 [$];
  bit same, sel;
  function automatic bit eq_rows(row_t a, row_t b); return a == b; endfunction
  initial begin
    r2 = r1;
    same = r1 == r2;
    same = r1 != '{1, 2, "y"};
    same = x == y || x != '{1, 2, 4};
    z = sel ? x : y;
    r2 = sel ? r1 : '{0, 0, ""};
    dyn1 = '{4, 5};
    dyn2 = dyn1;
    same = dyn1 == dyn2;
    q1 = {1, 2};
    q2 = q1;
    same = q1 == q2 && eq_rows(x, z);
    same = x === z;
  end
endmodule
