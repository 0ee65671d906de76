// Module paths between vector ports with bit- and part-selects, several sources and several
// destinations, edge-sensitive paths to selects, conditions of every operator kind, and
// specparams used in delays of min:typ:max form.
module sp_vec_paths (input [3:0] a, input clk, en, input [1:0] s, output [3:0] y, output [1:0] z);
  assign y = a;
  assign z = s;
  specify
    specparam tlo = 1:2:3, thi = 2:3:4;
    (a[0] => y[0]) = tlo;
    (a[3:1] => y[3:1]) = (tlo, thi);
    (a, s *> y, z) = 1;
    (a[1], a[2] *> z[0]) = (1, 2, 3);
    (posedge clk => (y[2] +: a[2])) = 2;
    (negedge clk *> (y[1:0] -: a[1:0])) = 3;
    if (en & s[0]) (a[0] => y[1]) = 1;
    if (s == 2'b10) (s[1] => z[1]) = 2;
    if (~en) (clk *> y) = 3;
    if (^s) (a[2] => z[0]) = 4;
  endspecify
endmodule
