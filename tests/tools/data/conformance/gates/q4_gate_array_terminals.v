// Gate and switch instance arrays whose terminals are vectors split over the instances,
// scalars shared by every instance, part selects, concatenations and replications, with
// descending and ascending ranges.
module q4_gat_top;
  wire [3:0] y, a, b;
  wire [0:3] z;
  wire s, en;
  wire [7:0] wide;
  wire [1:0] p, q;
  and ga [3:0] (y, a, s);
  or go [0:3] (z, a, {b[1:0], b[3:2]});
  xor gx [1:0] (p, wide[7:6], {2{s}});
  bufif1 gb [1:0] (q, wide[1:0], en);
  nmos gn [3:0] (wide[7:4], a, en);
  not gi [1:0] (wide[3:2], {s, en});
  pullup pu [1:0] (p);
endmodule
