// Module instances with parameters by position and by name, a value that is an expression of
// parameters, an empty override list, unconnected ports in both forms, port expressions that
// are concatenations, selects and constants, and instance arrays of modules.
module zy_inst_cell #(parameter W = 2, parameter [W-1:0] INIT = 0) (input [W-1:0] d, output [W-1:0] q);
  assign q = d ^ INIT;
endmodule

module zy_inst_param_delay_forms;
  wire [1:0] a, b;
  wire [3:0] wide;
  wire [7:0] arr_q;
  reg [7:0] arr_d;
  zy_inst_cell #(2, 2'b01) p0 (a, b);
  zy_inst_cell #(.W(4), .INIT(4'hc)) p1 (.d({a, b}), .q(wide));
  zy_inst_cell #(.W(1)) p2 (.d(wide[0]), .q());
  zy_inst_cell #() p3 (.d(2'b11), .q(a));
  zy_inst_cell #(.INIT(), .W(2)) p4 (.d(), .q());
  zy_inst_cell #(2 * 2, 4'd3 << 1) p5 (.d(wide), .q({b, a}));
  zy_inst_cell #(.W(2)) row [3:0] (.d(arr_d), .q(arr_q));
  initial begin
    arr_d = 8'b10_01_11_00;
    #1 $display("PASSED");
  end
endmodule
