// Dynamic arrays created with new of a size, with new copying another array, resized keeping
// their contents, of strings and of classes, and multi-dimensional dynamic arrays.
module ty_dyn_new;
  int d [];
  int e [];
  string names [];
  int grid [][];
  class obj_c; int v; endclass
  obj_c objs [];
  initial begin
    d = new [4];
    e = new [8] (d);
    d = new [d.size() * 2] (d);
    names = new [2];
    names = '{"a", "b"};
    grid = new [3];
    foreach (grid[i]) grid[i] = new [i + 1];
    objs = new [2];
    foreach (objs[i]) objs[i] = new;
    e = d;
    d = {e, 1, 2};
    d.delete();
  end
endmodule
