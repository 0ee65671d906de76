// A select that ends the name after '@' or '#' needs parentheses: it is warned about and the
// indexed name is used. A select inside a hierarchical name, or in parentheses, is not.
interface bus_if; logic clk; endinterface
module clean(input logic [1:0] c, output logic q);
  bus_if b[2] ();
  parameter int D[2] = '{1, 2};
  always @(c[0]) q = c[1];
  always @b[0].clk q = 0;
  initial #(D[1]) q = 1;
endmodule
module event_select(input logic [1:0] c, output logic q);
  always @c[0] q = c[1];
endmodule
module clocking_select(input logic [1:0] c);
  clocking cb @c[1]; endclocking
endmodule
module delay_select(output logic q);
  parameter int D[2] = '{1, 2};
  initial #D[1] q = 1;
endmodule
