// Module paths with several sources and destinations, parallel paths between equal vectors,
// polarity on simple paths, state-dependent paths on equality, inversion and reduction, and
// timing checks on a vector data signal and with conditions on both events.
module nqs_multi_term (input a, b, c, input [3:0] bus, input [1:0] sel, output y, z, output [3:0] w);
  assign y = a & b, z = a | c, w = bus;
  specify
    specparam tPD = 2, tMin = 1;
    (a, b *> y, z) = (tMin:tPD:3);
    (bus[3:0] => w[3:0]) = 1;
    (a +=> y) = 1;
    (c -*> z) = 2;
    if (sel == 2'b01) (b => z) = 3;
    if (~c) (a => z) = 4;
    if (^bus) (c => y) = 5;
    $setup(bus[3:0], posedge a &&& b, 1);
    $width(edge [01] a, 3);
    $nochange(negedge a, bus, 1, 1);
    $hold(posedge a &&& c, b &&& ~c, 2);
  endspecify
endmodule
