// Edge-sensitive paths with a data source: parallel and full, with +: and -: polarity and
// none, posedge and negedge or no edge, conditioned by if, and the ifnone default of a
// simple path.
module nqs_edge_paths (input clk, en, rst, input [3:0] d, output reg [3:0] q, output reg p);
  always @(posedge clk) begin q <= d; p <= ^d; end
  specify
    (posedge clk => (q +: d)) = (3, 4);
    (negedge clk *> (q -: d)) = 5;
    (clk => (p : d[0])) = 2;
    if (en) (posedge clk => (q[0] +: d[0])) = 6;
    if (en && !rst) (clk => p) = 1;
    ifnone (clk => p) = 2;
  endspecify
endmodule
