// Module path delays of two, three, six and twelve values, from specparams and min:typ:max expressions.
module sp_path_delays (input a, b, c, output x, y, z);
  assign x = a;
  assign y = b;
  assign z = c;
  specify
    specparam t01 = 1, t10 = 2, t0z = 3;
    (a => x) = (t01, t10);
    (b => y) = (t01, t10, t0z);
    (c => z) = (1:2:3, 2:3:4, 1, 2, 3, 4);
    (a => z) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    (b *> x, z) = t01 + 1;
  endspecify
endmodule
