module statement_mix_m;
  int a, b, c[4]; logic [3:0] l; event e;
  initial begin
    a = b; b = a;
    c = '{default: 1}; c[0:1] = '{2, 3};
    {a, b} = {b, a};
    a = (b == 1) ? c[0] : c[1];
    if (a) if (b) a = 1; else a = 2;
    case (1) a: ; b: ; endcase
    l = '1; l[0] = 1'b0; l[3 -: 2] = 2'b01;
    #1 @(e);
    a = $urandom % 10;
    a <<= 2; a >>>= 1;
    while (1) begin if (a++ > 10) break; end
    do begin a--; end while (a);
    repeat (c[0]) ;
    for (int i = 0, j = 3; i < j; i++, j--) c[i] = c[j];
    foreach (c[i]) if (c[i] == 0) continue; else break;
    forever begin break; end
  end
  always_comb begin : comb_b logic t; t = l[0]; end
  logic ff_q; always_ff @(posedge l[0], negedge l[1]) ff_q <= 0;
endmodule
