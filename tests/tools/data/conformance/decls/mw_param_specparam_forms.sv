// Parameter forms: typed, ranged, signed and real localparams, lists with several names,
// parameters of a type and of an unpacked array, values depending on earlier parameters and
// on constant functions, specparams in a module and in a specify block with ranges and
// triples.
module mw_param_specparam_forms #(parameter W = 8, parameter int unsigned D = 4, parameter type T = logic [W-1:0],
                                  localparam int WD = W * D)
  (input T a, output T y);
  localparam A = 1, B = A + 1, C = B << 2;
  localparam [3:0] R4 = 4'b1010;
  localparam signed [7:0] NEG = -8'sd3;
  localparam real HALF = 0.5, THIRD = 1.0 / 3.0;
  localparam realtime STEP = 1.5ns;
  localparam int TABLE [3] = '{1, 2, 3};
  localparam byte PAIR [2][2] = '{'{1, 2}, '{3, 4}};
  localparam string NAME = "unit";
  localparam type U = logic [WD-1:0];
  localparam bit [$clog2(WD+1)-1:0] ONE = 1;
  specparam tRISE = 2, tFALL = 3:4:5;
  specparam [7:0] tMASK = 8'hff;
  U wide;
  specify
    specparam tPD = 1.0, tPD2 = tPD * 2;
    specparam [1:0] tSMALL = 2'd1;
    (a => y) = (tPD, tPD2);
  endspecify
  assign wide = {D{a}};
  assign y = a ^ T'(C + R4 + NEG + TABLE[2] + PAIR[1][0] + ONE);
endmodule
