// Path delays of one, two, three, six and twelve values, as literals, specparams and
// min:typ:max triples, with and without parentheses around the list.
module nqs_counts (input a, b, c, d, e, output y1, y2, y3, y4, y5);
  assign y1 = a, y2 = b, y3 = c, y4 = d, y5 = e;
  specify
    specparam tR = 1.2, tF = 1.4, tZ = 2:3:4;
    (a => y1) = 3;
    (b => y2) = (tR, tF);
    (c => y3) = (tR, tF, tZ);
    (d => y4) = (1, 2, 3, 4, 5, 6);
    (e => y5) = (1:2:3, 1:2:3, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6);
  endspecify
endmodule
