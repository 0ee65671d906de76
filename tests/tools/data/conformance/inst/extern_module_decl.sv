// An extern module declaration and the module whose header it gives, with .* ports.
extern module in_ext #(parameter int W = 4) (input logic [W-1:0] a, output logic [W-1:0] y);
module in_ext (.*);
  assign y = ~a;
endmodule
module in_ext_top;
  logic [7:0] a, y;
  in_ext #(.W(8)) u (.a, .y);
endmodule
