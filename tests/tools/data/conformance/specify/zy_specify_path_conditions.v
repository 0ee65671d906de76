// mode: v95
// State-dependent paths whose conditions use every operator a module path condition may hold,
// on scalar and vector inputs, paths with bit- and part-selects of vector ports, and the
// same path repeated under different conditions with an ifnone default.
module zy_specify_path_conditions (y, z, a, b, sel, mode);
  output y;
  output [3:0] z;
  input a, b;
  input [1:0] sel;
  input [2:0] mode;
  assign y = sel[0] ? a : b;
  assign z = {mode, a};
  specify
    if (sel == 2'b00) (a => y) = 1;
    if (sel != 2'b00) (a => y) = 2;
    if (!sel[0] & sel[1]) (b => y) = 3;
    if (~sel[1] | sel[0]) (b => y) = 4;
    if (sel[0] ^ sel[1]) (sel[0] => y) = 5;
    if (&mode) (mode[2:1] *> z[3:2]) = 6;
    if (|mode) (mode[0] => z[1]) = 7;
    if (^mode && a) (a => z[0]) = 8;
    if ((mode === 3'b101) || (mode !== 3'b010)) (mode *> z) = (1, 2);
    if (~^mode) (sel *> z) = 9;
    ifnone (b => y) = 10;
  endspecify
endmodule
