// Classic generated structures: a gray-to-binary converter from a loop of reductions, a
// ripple adder from a loop of gates over net arrays declared in the block, a two-level loop
// of named blocks, a conditional choosing a multiplier by width and a case choosing an
// adder, each block named alike in every branch so one path reaches whichever is built.
module mw_gcs_add1 (co, s, a, b, ci);
  output co, s;
  input a, b, ci;
  assign {co, s} = a + b + ci;
endmodule

module mw_gcs_add2 (co, s, a, b, ci);
  output co;
  output [1:0] s;
  input [1:0] a, b;
  input ci;
  assign {co, s} = a + b + ci;
endmodule

module mw_gcs_addn (co, s, a, b, ci);
  parameter W = 4;
  output co;
  output [W-1:0] s;
  input [W-1:0] a, b;
  input ci;
  assign {co, s} = a + b + ci;
endmodule

module mw_gcs_mul_small (p, a, b);
  parameter AW = 4, BW = 4;
  output [AW+BW-1:0] p;
  input [AW-1:0] a;
  input [BW-1:0] b;
  assign p = a * b;
endmodule

module mw_gcs_mul_big (p, a, b);
  parameter AW = 8, BW = 8;
  output [AW+BW-1:0] p;
  input [AW-1:0] a;
  input [BW-1:0] b;
  assign p = b * a;
endmodule

module mw_gen_classic_structures (gray, bin, a, b, ci, sum, co, prod, wsum, wco);
  parameter SIZE = 4, AW = 4, BW = 12, WIDTH = 2;
  input [SIZE-1:0] gray, a, b;
  input ci;
  output [SIZE-1:0] bin, sum;
  output co, wco;
  output [AW+BW-1:0] prod;
  output [WIDTH-1:0] wsum;
  wire [SIZE:0] c;
  genvar i, j;
  generate
    for (i = 0; i < SIZE; i = i + 1) begin : bitnum
      assign bin[i] = ^gray[SIZE-1:i];
    end
  endgenerate
  assign c[0] = ci;
  generate
    for (i = 0; i < SIZE; i = i + 1) begin : bitslice
      wire t1, t2, t3;
      xor g1 (t1, a[i], b[i]);
      xor g2 (sum[i], t1, c[i]);
      and g3 (t2, a[i], b[i]);
      and g4 (t3, t1, c[i]);
      or g5 (c[i+1], t2, t3);
    end
  endgenerate
  assign co = c[SIZE];
  generate
    for (i = 0; i < 2; i = i + 1) begin : outer
      for (j = 0; j < 2; j = j + 1) begin : inner
        wire tap = bitslice[i + j].t1;
      end
    end
  endgenerate
  generate
    if ((AW < 8) || (BW < 8)) begin : mult
      mw_gcs_mul_small #(AW, BW) u1 (prod, a, b[BW-1:0]);
    end else begin : mult
      mw_gcs_mul_big #(AW, BW) u1 (prod, a, b[BW-1:0]);
    end
  endgenerate
  generate
    case (WIDTH)
      1: begin : adder
        mw_gcs_add1 x1 (wco, wsum, a[0], b[0], ci);
      end
      2: begin : adder
        mw_gcs_add2 x1 (wco, wsum, a[1:0], b[1:0], ci);
      end
      default: begin : adder
        mw_gcs_addn #(WIDTH) x1 (wco, wsum, a[WIDTH-1:0], b[WIDTH-1:0], ci);
      end
    endcase
  endgenerate
  wire probe = outer[1].inner[1].tap ^ mult.u1.p[0] ^ adder.x1.co;
endmodule
