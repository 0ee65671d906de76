// Real literals in decimal and exponent forms, and time literals in every unit with fractions.
module lx_real_forms;
  real r;
  shortreal s;
  realtime rt;
  initial begin
    r = 1.5e-3;
    r = 0.5;
    r = 1e10;
    r = 1E-10;
    r = 12_34.5_6e+0_1;
    r = 236.123_763e-12;
    r = 9.0;
    s = 1.0e0;
    rt = 1.5us;
    rt = 0.1ns;
    rt = 2.25ps;
    rt = 1_000fs;
    rt = 3.0ms;
    rt = 1.0s;
    #0.5ns r = r + 1step;
    #(1.5us) s = 2.0;
    #10ns;
  end
endmodule
