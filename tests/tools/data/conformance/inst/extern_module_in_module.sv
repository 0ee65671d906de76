// Extern module declarations inside a module: one defined later inside it, one defined at the top level, both instanced before their definitions.
module in_extn_top;
  extern module in_extn_inner (input logic a, output logic y);
  extern module in_extn_outer #(parameter int W = 2) (input logic [W-1:0] d);
  logic a, y;
  logic [3:0] d;
  in_extn_inner u (.a, .y);
  in_extn_outer #(4) v (.d);
  module in_extn_inner (.*);
    assign y = ~a;
  endmodule
endmodule
module in_extn_outer #(parameter int W = 2) (input logic [W-1:0] d);
endmodule
