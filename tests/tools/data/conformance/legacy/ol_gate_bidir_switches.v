// mode: v95
module ol_gate_bidir;
  reg ctl;
  reg da;
  wire a, b, c, d, e, f, g, h, i, j, k, l;
  assign a = da;
  tran          t1 (a, b);
  rtran         t2 (a, c);
  tranif1       t3 (a, d, ctl);
  tranif0       t4 (a, e, ctl);
  rtranif1 #(1, 2) t5 (a, f, ctl);
  rtranif0 #3   t6 (a, g, ctl);
  initial begin
    da = 1; ctl = 1;
    #10;
    if (b !== 1 || c !== 1) $display("FAILED tran");
    if (d !== 1 || e !== 1'bz) $display("FAILED tranif");
    if (f !== 1 || g !== 1'bz) $display("FAILED rtranif");
    $display("PASSED");
  end
endmodule
