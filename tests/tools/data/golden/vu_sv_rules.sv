// hdlx2: -m sv2017 --var-usage
// Context rules: clocking-block signals through a select (an input written, an output read),
// an assignment operator inside a continuous assignment, and pure virtual methods.
module clocked(input clk, input logic [7:0] d, output logic [7:0] q, output logic [3:0] r);
  clocking cb @(posedge clk);
    input d;
    output q;
  endclocking
  always @(posedge clk) cb.d[3:0] <= 4'h0;
  always @(posedge clk) r <= cb.q[3:0];
endmodule
module assign_in_assign(input logic d);
  logic a, b;
  assign a = (b = d);
endmodule
// A pure virtual method in a class that is not virtual; the virtual class may hold one.
class concrete;
  pure virtual function int size();
endclass
virtual class abstract_base;
  pure virtual function int size();
endclass
