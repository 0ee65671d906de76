// Nested module declarations seen only inside their parent, an extern module whose body uses
// .*, and a nested module instantiated twice under different parameters.
extern module in_nx_ext (input logic a, output logic y);
module in_nx_ext (.*);
  assign y = !a;
endmodule
module in_nx_outer (input logic a, output logic y, z);
  module in_nx_inner #(parameter bit INV = 0) (input logic i, output logic o);
    assign o = INV ? ~i : i;
  endmodule
  logic t;
  in_nx_inner #(1) n1 (.i(a), .o(t));
  in_nx_inner n2 (.i(t), .o(y));
  in_nx_ext e (.a(t), .y(z));
endmodule
