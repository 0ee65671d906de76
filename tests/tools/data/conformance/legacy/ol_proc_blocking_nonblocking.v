// mode: v95
module ol_proc_bnb;
  reg a, b, c, d;
  initial begin
    a = 0; b = 1;
    a = b;
    b = a;
    if (a !== 1 || b !== 1) $display("FAILED blocking order");
    c = 0; d = 1;
    c <= d;
    d <= c;
    #1 if (c !== 1 || d !== 0) $display("FAILED nonblocking swap");
    $display("PASSED");
  end
endmodule
