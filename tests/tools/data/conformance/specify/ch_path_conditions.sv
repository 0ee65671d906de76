module path_conditions_m(input a, b, en, output y, output [1:0] z);
  reg ntfr;
  specify
    specparam t_rise$a = 1.0, t_fall = 2.0;
    (a => y) = (t_rise$a, t_fall, 3.0);
    (b => y) = (1:2:3, 2:3:4);
    (a *> z) = (1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    (posedge en => (y : a)) = (1, 2);
    (negedge en *> (z -: b)) = 1;
    if (en && !a) (a +=> y) = 1;
    (en => y) = 0;
    $recrem(posedge en, posedge a, 1, 2);
    $removal(posedge en, posedge a, 1);
    $fullskew(posedge a, negedge b, 1, 2);
    $width(negedge en, 2, 1, ntfr);
    $period(negedge en &&& a, 4);
  endspecify

endmodule
