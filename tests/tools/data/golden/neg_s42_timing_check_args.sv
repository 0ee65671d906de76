// hdlx2: -m sv2017
// The arguments of a timing check: a terminal is a net or an integral variable, the notifier
// an integral variable (no net, no real, no event, no constant), and no attribute instance
// stands before the check. Notifiers of any integral kind, typedefs of one included, limits
// from specparams and empty trailing arguments stay clean.
typedef logic flag_t;
module s42_timing_clean(input a, input clk, output flag_t q, output logic [1:0] v);
  reg n1; logic n2; integer n3; flag_t n4; bit [1:0] n5;
  specify
    specparam tS = 1;
    $setup(a, posedge clk, tS, n1);
    $hold(posedge clk, a, 1, n2);
    $setuphold(posedge clk, a, 1, 1, n3, , , , );
    $width(posedge clk, 1, 0, n4);
    $period(posedge clk, 2, n5);
    $recovery(posedge clk, q, 1);
    $skew(posedge clk, v[0], 1);
    $nochange(posedge clk, a &&& q, 0, 0, n1);
  endspecify
endmodule
module neg_s42_timing_notifiers(input a, input clk);
  wire w; real r; event e;
  specify
    $setup(a, posedge clk, 1, w);
    $hold(posedge clk, a, 1, r);
    $period(posedge clk, 2, 1'b0);
    $width(posedge clk, 1, 0, e);
  endspecify
endmodule
module neg_s42_timing_terminals(input a, input clk);
  real r;
  specify
    $setup(r, posedge clk, 1);
  endspecify
endmodule
module neg_s42_timing_attributes(input a, input clk);
  reg n;
  specify
    (* cell_check *) $setup(a, posedge clk, 1, n);
  endspecify
endmodule
