module ty_assoc;
  int aa [string];
  int bb [int];
  int cc [*];
  logic [7:0] dd [bit [3:0]];
  string key;
  int ik, n;
  initial begin
    aa["one"] = 1;
    aa["two"] = 2;
    n = aa.num();
    n = aa.size();
    if (aa.exists("one")) aa.delete("one");
    if (aa.first(key)) do n++; while (aa.next(key));
    if (aa.last(key)) void'(aa.prev(key));
    bb[5] = 3;
    bb = '{1: 10, 2: 20, default: 0};
    cc[3] = 1;
    dd[4'h3] = 8'h1;
    foreach (aa[k]) n += aa[k];
    aa.delete();
  end
endmodule
