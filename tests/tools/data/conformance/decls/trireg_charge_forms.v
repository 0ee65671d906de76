// trireg nets with every charge strength, with delays of one to three values (the third is the
// charge decay time), vectored and scalared ranges and initial drives through assigns.
module de_trireg_forms (input a, en);
  trireg t0;
  trireg (small) ts;
  trireg (medium) tm;
  trireg (large) tl;
  trireg #5 td1;
  trireg #(1, 2) td2;
  trireg #(1, 2, 50) td3;
  trireg (large) #(0, 0, 100) tld;
  trireg vectored [3:0] tv;
  trireg scalared [7:0] tsc;
  trireg (small) signed [1:0] tsig;
  bufif1 (ts, a, en);
  bufif1 (tm, a, en);
  assign tl = en ? a : 1'bz;
  assign tv = {4{a}};
  assign tsc[0] = a;
endmodule
