// Dynamic arrays created empty, sized, copied on resize and nested in dimensions.
module ty_dyn_forms;
  int d [];
  int e [] = '{1, 2};
  byte m [][];
  string names [];
  int n;
  initial begin
    d = new[4];
    d = new[8](d);
    d = new[0];
    d = e;
    m = new[2];
    m[0] = new[3];
    m[1] = '{8'd1};
    names = '{"a", "b"};
    n = d.size() + m[0].size();
    d.delete();
  end
endmodule
