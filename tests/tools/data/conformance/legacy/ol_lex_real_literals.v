// mode: v95
module ol_lex_reals;
  real r;
  initial begin
    r = 1.5;
    if (r != 1.5) $display("FAILED fixed point");
    r = 1.2e3;
    if (r != 1200.0) $display("FAILED exponent");
    r = 2E-2;
    if (r != 0.02) $display("FAILED upper-case exponent without point");
    r = 236.123_763_e-12;
    if (r <= 0.0) $display("FAILED underscores in a real");
    r = 0.5e+1;
    if (r != 5.0) $display("FAILED signed exponent");
    r = 1e0 + 3;
    if (r != 4.0) $display("FAILED integer added to real");
    $display("PASSED");
  end
endmodule
