// Dynamic arrays: new with and without an initialiser, growing and shrinking copies, size and
// delete, arrays of arrays, dynamic arrays of structs and assignment from fixed arrays.
module zv_dao_top;
  int d[], e[];
  byte grid[][];
  typedef struct { int k; } kv_t;
  kv_t recs[];
  int fixed [3] = '{7, 8, 9};
  initial begin
    d = new[4];
    foreach (d[i]) d[i] = i * i;
    d = new[6](d);
    e = new[2](d);
    d = new[d.size() - 1](d);
    grid = new[2];
    grid[0] = new[3];
    grid[1] = new[1](grid[0]);
    recs = new[2];
    recs[1].k = 5;
    e = fixed;
    d = {e, 10};
    d.delete();
    $display("%0d %p %0d %0d", d.size(), e, grid[0].size(), recs[1].k);
    e = {};
    d = new[0];
    $display("%0d %0d", $size(e), d.size());
  end
endmodule
