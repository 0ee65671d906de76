// mode: v95
module ol_uc_cell (a, b, y, z);
  input a, b;
  output y, z;
  assign y = a & b;
  assign z = a | b;
endmodule
module ol_uc_top;
  reg a;
  wire y1, z2, y3;
  ol_uc_cell u1 (a, 1'b1, y1, );
  ol_uc_cell u2 (.a(a), .b(), .y(), .z(z2));
  ol_uc_cell u3 (.a(a), .b(1'b1), .y(y3));
  initial begin
    a = 1;
    #1;
    if (y1 !== 1) $display("FAILED positional blank output");
    if (z2 !== 1) $display("FAILED open input reads z");
    if (y3 !== 1) $display("FAILED omitted named port");
    $display("PASSED");
  end
endmodule
