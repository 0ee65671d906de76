// Parallel and full paths, edge-sensitive paths with data, state-dependent paths, ifnone and polarity.
module sp_path_kinds (input clk, en, a, b, input [1:0] d, output q, output [1:0] y);
  assign q = a & b;
  assign y = d;
  specify
    (a => q) = 1;
    (a, b *> q) = (1, 2);
    (d => y) = (1, 2, 3);
    (posedge clk => (q +: a)) = 2;
    (negedge clk *> (y -: d)) = (1, 1);
    if (en) (b => q) = 3;
    ifnone (b => q) = 4;
    (a +=> q) = 1;
    (b -*> q) = 2;
    (clk => q) = (1, 2, 3, 4, 5, 6);
  endspecify
endmodule
