// specparams in a module body and a specify block with ranges and min:typ:max values,
// localparams of every type form, and parameters declared in generate blocks and packages.
package zv_slf_pkg;
  localparam real SCALE = 0.25;
  localparam int DEPTH = 16;
endpackage

module zv_slf_top (input a, output y);
  specparam tRise = 1.5, tFall = 2:3:4;
  specparam [7:0] tSized = 8'd10;
  localparam bit [3:0] LB = 4'b1010;
  localparam byte LBY = -1;
  localparam LU = zv_slf_pkg::DEPTH * 2;
  localparam type LT = logic [LU-1:0];
  localparam LT LV = '0;
  specify
    specparam tPath = 3;
    (a => y) = (tRise, tFall);
  endspecify
  assign y = a;
  for (genvar i = 0; i < 2; i++) begin : g
    localparam int OFF = i * LB;
  end
  initial $display("%0d %0d %0d %f", LU, g[1].OFF, $bits(LV), zv_slf_pkg::SCALE);
endmodule
