// Cross bins filtered by a with expression over the crossed coverpoints, a select of bins by
// a function of the coverpoint values, and cross bins of a cross of three points.
module c46_cg_with (input logic clk, input logic [2:0] x, input logic [2:0] y, input logic z);
  covergroup cg_with @(posedge clk);
    cx: coverpoint x;
    cy: coverpoint y;
    cz: coverpoint z;
    diag: cross cx, cy {
      bins same = binsof(cx) with (cx == cy);
      bins below = (binsof(cx) && binsof(cy)) with (cx < cy);
      ignore_bins far = binsof(cx) with (cx > 5);
    }
    triple: cross cx, cy, cz {
      bins on_with_low = binsof(cz) intersect {1} with (cx + cy < 4);
    }
  endgroup

  cg_with cg = new();
  initial $display("%0.2f", cg.diag.get_coverage());
endmodule
