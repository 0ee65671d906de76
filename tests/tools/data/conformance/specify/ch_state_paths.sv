module state_paths_m(input a, b, c, output y);
  wire t;
  specify
    specparam D = 2;
    if (!a) (b => y) = D;
    if (a == 1'b1 && c) (b => y) = (D, D);
    if (~b) (posedge a => (y +: c)) = 1;
    (a => y) = (1.0:1.5:2.0);
    $setuphold(posedge a, b, 1, 1);
    $hold(posedge a &&& c, b, 2);
    $width(posedge a &&& (c == 1), 3);
  endspecify
  assign y = a & b;
endmodule
