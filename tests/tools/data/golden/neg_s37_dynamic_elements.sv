// hdlx2: -m sv2017 --var-usage
// Elements of dynamic arrays, queues, associative arrays and strings are read only in
// procedural code: a continuous assignment or an instance connection that selects one is
// refused. Procedural reads and writes, casts, methods, system functions, fixed-size arrays
// (of strings too) and string parameters stay clean.
module s37_dyn_sub(input int x);
endmodule
module s37_dynamic_clean(input logic clk);
  int d [];
  int q [$];
  string s;
  string names [2];
  int fixed [2];
  localparam string P = "ab";
  int y1, y2, y3, y4, y5, z;
  assign y1 = fixed[0];
  assign y2 = int'(d[0]);
  assign y3 = d.size();
  assign y4 = $size(q);
  assign y5 = names[0].len();
  wire [7:0] first = P[0];
  always @(posedge clk) z <= d[0] + q[$];
  always_comb if (s[0] == "a") d[0] = 1;
  s37_dyn_sub u(.x(fixed[1]));
endmodule
module neg_s37_dynamic_elements;
  int d [];
  int q [$];
  int aa [int];
  string s;
  int y1, y2, y3;
  byte y4;
  assign y1 = d[0];
  assign y2 = q[1] + 1;
  assign y3 = aa[5];
  assign y4 = s[0];
  s37_dyn_sub u(.x(d[1]));
endmodule
