// mode: v95
module ol_in_inv (a, y);
  input a;
  output y;
  assign y = ~a;
endmodule
module ol_in_top;
  reg src;
  ol_in_inv u1 (src, mid);
  ol_in_inv u2 (mid, out);
  initial begin
    src = 0;
    #1 if (mid !== 1 || out !== 0) $display("FAILED implicit nets from port connections");
    $display("PASSED");
  end
endmodule
