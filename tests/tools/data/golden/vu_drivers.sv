// hdlx2: --kernel -m sv2017 --var-usage
// Drivers: a continuous and a procedural driver of one variable (an error; a warning when
// the process stands in a generate branch), two continuous drivers, two drivers of
// different bits, and a variable read before it is assigned in always_comb.
module mixed(input clk, a, b, output y);
  logic x;
  buf (x, a);
  always_ff @(posedge clk) x <= b;
  assign y = x;
endmodule
module mixed_in_generate(input clk, a, b, output y);
  logic x;
  assign x = a;
  if (1) begin : g
    always_ff @(posedge clk) x <= b;
  end
  assign y = x;
endmodule
module two_drivers(input a, b, output [1:0] y);
  logic x;
  logic [1:0] bits;
  assign x = a;
  assign x = b;
  assign bits[0] = a;
  assign bits[1] = b;
  assign y = bits ^ {x, x};
endmodule
module comb_order(input a, output logic y);
  logic t;
  always_comb begin
    y = t;
    t = a;
  end
endmodule
// The enum queries first, last and num ask the type of their prefix, not its value; next reads it.
module comb_enum_queries(output logic [1:0] y, z, output int n);
  typedef enum logic [1:0] {R0, R1, R2} r_e;
  r_e r, s;
  always_comb begin
    n = r.num;
    r = r.first;
    y = r;
  end
  always_comb begin
    s = s.next;
    z = s.last;
  end
endmodule
// The array queries and $bits ask the type of their argument too; $isunknown reads it.
module comb_type_queries(input logic [7:0] a, output int n, m, output logic [7:0] y, z);
  logic [7:0] t, u;
  always_comb begin
    n = $bits(t) + $size(t) + $left(t) + $high(t) + $increment(t) + $dimensions(t);
    t = a;
    y = t;
  end
  always_comb begin
    m = $isunknown(u);
    u = ~a;
    z = u;
  end
endmodule
