// Names from $root down through the top instance, in expressions, as targets of a
// procedural assignment and as event controls.
module zw_i2_sub;
  logic [3:0] reg_a;
  event go;
endmodule
module zw_i2_top;
  zw_i2_sub s ();
  logic [3:0] copy;
  initial begin
    $root.zw_i2_top.s.reg_a = 4'h3;
    copy = $root.zw_i2_top.s.reg_a + 4'd1;
    -> $root.zw_i2_top.s.go;
  end
  always @($root.zw_i2_top.s.go) copy = $root.zw_i2_top.s.reg_a;
endmodule
