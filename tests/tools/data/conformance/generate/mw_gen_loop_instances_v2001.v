// A generate loop of module instances and gate instances with a named block, the genvar used
// in a parameter override and in a select, a nested loop with its own genvar, and a
// defparam naming an instance inside a generate block.
module mw_gen_cell (a, b, y);
  parameter INV = 0;
  input a, b;
  output y;
  assign y = INV ? ~(a & b) : a & b;
endmodule

module mw_gen_loop_instances_v2001 (a, b, y, z);
  input [3:0] a, b;
  output [3:0] y, z;
  genvar g, h;
  generate
    for (g = 0; g < 4; g = g + 1) begin : stage
      mw_gen_cell #(g % 2) c0 (.a(a[g]), .b(b[g]), .y(y[g]));
      xor x0 (z[g], a[g], b[g]);
      for (h = 0; h < 2; h = h + 1) begin : sub
        wire tap;
        assign tap = a[g] ^ h;
      end
    end
  endgenerate
  defparam stage[0].c0.INV = 1;
endmodule
