// Concatenations with a replication of count zero beside other operands (legal inside a
// concatenation with a positive-width operand), nested replications, and parameterised counts.
module ex_concat_zero #(parameter int N = 0, parameter int M = 2) (input logic [3:0] a, output logic [15:0] y);
  logic [7:0] z;
  assign y = {a, {N{a}}, {M{a[1:0]}}, {2{{2{1'b1}}}}};
  initial begin
    z = {{0{1'b1}}, a, a};
    z = {a, {N{2'b10}}, {M{a[1:0]}}};
    z = {{M{{M{1'b0}}}}, a};
    z = {8{1'b1}};
  end
endmodule
