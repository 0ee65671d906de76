// hdlx2: -m sv2017 --var-usage
// An element of a dynamic array, queue or associative array cannot be driven continuously:
// by a continuous assignment or an output port connection. Elements of fixed-size arrays,
// whole dynamic variables and procedural writes of elements are accepted.
module sub(output int o);
  assign o = 1;
endmodule
module clean(input logic clk);
  int d[];
  int q[$];
  int f[4];
  int g;
  assign f[0] = 5;
  sub u(.o(f[1]));
  always @(posedge clk) begin
    d[1] <= 2;
    q[0] = 3;
    g = d[0];
  end
endmodule
module continuous_elements;
  int d[];
  int q[$];
  int a[string];
  assign d[0] = 2;
  assign q[0] = 3;
  assign a["k"] = 4;
endmodule
module port_elements;
  int d[];
  sub u(.o(d[3]));
endmodule
