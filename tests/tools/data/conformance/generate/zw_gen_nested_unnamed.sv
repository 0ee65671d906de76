// Unnamed blocks nested in unnamed blocks: each level counts its own constructs, so the
// inner names restart at genblk1 inside the outer block.
module zw_g2_nest #(parameter bit A = 1, parameter bit B = 1) (output logic [1:0] y);
  if (A) begin
    logic p;
    if (B) begin
      logic q;
      assign q = 1'b1;
    end
    assign p = genblk1.q;
  end
  assign y[0] = genblk1.p;
  assign y[1] = genblk1.genblk1.q;
endmodule
