module ty_dynamic;
  int d [];
  int e [];
  logic [7:0] bytes [];
  int n;
  initial begin
    d = new[10];
    d = new[20](d);
    e = d;
    n = d.size();
    d.delete();
    bytes = new[4];
    bytes = '{1, 2, 3, 4};
    e = new[3] ('{5, 6, 7});
    foreach (e[k]) n += e[k];
  end
endmodule
