// Pulse-limit specparams for a module and for one path, specparams of ranges and triples
// used in path delays, and trireg and net declarations combining charge strength, vectored
// and scalared with signed ranges and delays.
module mw_specparam_pathpulse (a, b, y, z);
  input a, b;
  output y, z;
  trireg (medium) #(1, 2, 3) t1;
  trireg (large) [3:0] t2;
  trireg scalared [1:0] t3;
  wire vectored signed [3:0] w;
  tri0 scalared [1:0] t4;
  specify
    specparam PATHPULSE$ = (1, 2);
    specparam PATHPULSE$a$y = (3);
    specparam tAY = 1:2:3, tBZ = 2;
    (a => y) = tAY;
    (b *> z) = (tBZ, tBZ + 1);
  endspecify
  assign y = a;
  assign z = b;
endmodule
