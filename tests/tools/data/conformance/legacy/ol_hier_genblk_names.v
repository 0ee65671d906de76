module ol_genblk;
  parameter P = 1;
  generate
    if (P == 1) begin
      reg r;
    end
  endgenerate
  generate
    if (P == 2) begin
      reg s;
    end else begin
      reg s;
    end
  endgenerate
  genvar k;
  generate
    for (k = 0; k < 2; k = k + 1) begin : named
      reg q;
    end
  endgenerate
  initial begin
    genblk1.r = 1;
    genblk2.s = 0;
    named[1].q = 1;
    #1 if (genblk1.r !== 1 || genblk2.s !== 0) $display("FAILED generated block names");
    $display("PASSED");
  end
endmodule
