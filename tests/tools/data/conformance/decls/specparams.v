module de_specparams (input a, output y);
  specparam tRISE = 1.2, tFALL = 1.5;
  specparam [31:0] tWIDE = 10;
  assign y = a;
  specify
    specparam tPD = 2;
    (a => y) = (tRISE, tFALL);
  endspecify
endmodule
