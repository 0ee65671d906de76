// hdlx2: -m sv2017 --var-usage
// Context rules: clocking-block signals (an input written, an output read), an assignment
// operator inside a continuous assignment, and pure virtual methods.
module clocked(input clk, input logic d, output logic q, output logic r);
  logic a, b;
  clocking cb @(posedge clk);
    input d;
    output q;
  endclocking
  always @(posedge clk) cb.d <= 1'b0;
  always @(posedge clk) r <= cb.q;
  assign a = (b = d);
endmodule
// A pure virtual method in a class that is not virtual; the virtual class may hold one.
class concrete;
  pure virtual function int size();
endclass
virtual class abstract_base;
  pure virtual function int size();
endclass
