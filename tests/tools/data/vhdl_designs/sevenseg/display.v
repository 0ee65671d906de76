module display #(parameter DIGITS = 4, parameter LOW = 1) (
  input [4*DIGITS-1:0] value,
  output [8*DIGITS-1:0] segs
);
  genvar i;
  generate
    for (i = 0; i < DIGITS; i = i + 1) begin : d
      hex7seg #(.ACTIVE_LOW(LOW), .DP_ON(i == 2)) u (.digit(value[4*i+3:4*i]), .seg(segs[8*i+7:8*i]));
    end
  endgenerate
endmodule
