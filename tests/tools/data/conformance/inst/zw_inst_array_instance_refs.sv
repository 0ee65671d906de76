// Arrays of instances: an element named with an index from outside, a constant index
// expression, and the elements in a loop of generate blocks.
module zw_i6_flag(output logic f);
  assign f = 1'b1;
endmodule
module zw_i6_top(output logic [3:0] y);
  localparam int LAST = 3;
  zw_i6_flag fl [0:3] (.f());
  for (genvar i = 0; i < 4; i++) begin : pick
    assign y[i] = fl[i].f;
  end
  wire last = fl[LAST].f;
  wire first = fl[LAST-3].f;
endmodule
