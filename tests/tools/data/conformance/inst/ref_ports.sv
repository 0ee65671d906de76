// Ref ports of a variable, an array and a struct, and a const ref port.
module in_ref_leaf (ref int cnt, ref logic [7:0] arr [4], const ref int lim);
  initial if (cnt < lim) cnt++;
  initial arr[0] = 8'h1;
endmodule
module in_ref_top;
  int n = 0, m = 5;
  logic [7:0] mem [4];
  in_ref_leaf u (.cnt(n), .arr(mem), .lim(m));
endmodule
