// Real literals in fixed and exponent forms, signs on the exponent and no fraction.
module lx_reals;
  real r [8];
  initial begin
    r[0] = 1.5e-3;
    r[1] = 2E10;
    r[2] = 0.5;
    r[3] = 3e+2;
    r[4] = 1.0E-0;
    r[5] = 9.99999;
    r[6] = 7e0;
    r[7] = -0.0;
  end
endmodule
