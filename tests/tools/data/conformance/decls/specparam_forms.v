// specparams in a module body and in a specify block, with min:typ:max values and a range.
module dc_specparams (input a, output y);
  specparam [7:0] LOAD = 8'd3;
  specparam tpd = 1.5:2.0:2.5;
  assign y = a;
  specify
    specparam trise = tpd, tfall = 2 * LOAD;
    (a => y) = (trise, tfall);
  endspecify
endmodule
