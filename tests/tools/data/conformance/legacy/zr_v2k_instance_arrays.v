// Verilog 2001 arrays of instances: a port vector split over the instances, a scalar
// connected to every instance, an instance array with a descending range, gate arrays,
// and ports connected by expressions and by concatenations of nets.
module zr_ia_bit (input a, input b, input en, output y);
  assign y = en & (a ^ b);
endmodule

module zr_ia_v2k_top;
  wire [3:0] a, b, y, y2;
  wire en;
  wire [1:0] hi, lo;
  zr_ia_bit u [3:0] (.a(a), .b(b), .en(en), .y(y));
  zr_ia_bit v [0:3] (a, ~b, en, y2);
  zr_ia_bit w (.a(a[0] & b[0]), .b(|a), .en(1'b1), .y(hi[0]));
  and g [1:0] (lo, hi, {en, en});
  nand n1 (hi[1], a[3], b[3]);
endmodule
