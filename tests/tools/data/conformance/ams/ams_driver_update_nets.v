// mode: ams
// Discrete events on driver updates, and nets declared with a net type and a
// discipline, with a range, a signing, a delay or 'vectored'.
nature adu_volt
  units = "V";
  access = V;
  abstol = 1e-6;
endnature
nature adu_amp
  units = "A";
  access = I;
  abstol = 1e-12;
endnature
discipline adu_elec
  potential adu_volt;
  flow adu_amp;
enddiscipline
discipline adu_dig
  domain discrete;
enddiscipline
module adu_top (input din, output reg seen);
  wire adu_elec plain_e;
  wire adu_elec [1:0] pair_e;
  wire adu_elec signed [3:0] bus_e;
  wire adu_dig #2 dly;
  wire adu_dig vectored [1:0] vec;
  wire adu_dig signed sgn;
  always @(driver_update din) seen = 1'b1;
endmodule
