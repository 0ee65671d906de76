// mode: ams
// Ports of a header given a discipline before their net type, signing and packed dimensions:
// printed in that order, as they read back (the net type first read back as another type,
// a reg was lost and a signed one was refused).
nature am_dp_v
  units = "V";
  access = V;
  abstol = 1u;
endnature
nature am_dp_i
  units = "A";
  access = I;
  abstol = 1p;
endnature
discipline am_dp_elec
  potential am_dp_v;
  flow am_dp_i;
enddiscipline
module am_disciplined_ports (input am_dp_elec wire signed [1:0] a, input am_dp_elec b,
                             output am_dp_elec reg [1:0] q, inout am_dp_elec wire c);
  real r;
  analog r = V(a) + V(b);
endmodule
