module net_forms_m;
  wire [3:0] w = 4'h1;
  wire (weak0, weak1) [1:0] ww = 2'b01;
  trireg (small) #(1,2,3) tr;
  wire scalared [3:0] s1; wire vectored [3:0] v1;
  tri0 t0; triand ta; trior to; uwire uw;
  wire #(1:2:3, 2:3:4, 3:4:5) d3;
  supply0 [3:0] g4;
  pullup (pull1) p1(w[0]); pulldown p2(w[1]);
  bufif1 #(1, 2, 3) b1(ww[0], w[2], w[3]);
  cmos c1(s1[0], w[0], w[1], w[2]);
  tranif0 tr0(s1[1], s1[2], w[0]);
  and ga[3:0] (v1, w, s1);
endmodule
