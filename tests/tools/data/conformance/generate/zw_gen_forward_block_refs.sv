// Names of generate blocks used before the blocks are declared, an unnamed if inside a
// named loop named as loop[i].genblk1 from outside and from $root, and a local name of a
// block that hides the unit's item of the same name.
module zw_g11_fwd(output logic [3:0] y, output logic z);
  logic shadow = 1'b0;
  assign y[0] = later.v;
  assign z = lp[1].genblk1.w & $root.zw_g11_fwd.lp[0].genblk1.w;
  if (1) begin : later
    logic v = 1'b1;
    logic shadow = 1'b1;
    assign y[1] = shadow;
  end
  for (genvar i = 0; i < 2; i++) begin : lp
    if (i >= 0) begin
      logic w = 1'b1;
    end
  end
  assign y[3:2] = {shadow, later.shadow};
endmodule
