// Gates driving resolved nets together: wired-or and wired-and nets driven by two gates,
// pulled three-state nets driven by three-state gates, and a gate array whose delay is a
// module specparam over a parameterised width.
module nqg_resolved #(parameter N = 4) (input [N-1:0] a, b, input en, output [N-1:0] y,
                                        output t0, t1, w, v, x);
  specparam tG = 2;
  nand #tG nqg_g [N-1:0] (y, a, b);
  bufif1 (t1, a[0], en);
  bufif0 (t0, a[1], en);
  or (w, a[0], b[0]);
  and (w, a[1], b[1]);
  buf (v, a[2]);
  buf (v, b[2]);
  xor (x, a[3], b[3]);
  xnor (x, a[0], b[3]);
endmodule
module nqg_resolved_top (input [3:0] a, b, input en, output [3:0] y);
  tri1 t1;
  tri0 t0;
  wor w;
  triand v;
  trior x;
  nqg_resolved #(4) nqg_r (a, b, en, y, t0, t1, w, v, x);
endmodule
