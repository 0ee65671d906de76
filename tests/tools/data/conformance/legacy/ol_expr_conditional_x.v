// mode: v95
module ol_expr_cond;
  reg sel;
  reg [3:0] a, b, y;
  initial begin
    a = 4'b1100; b = 4'b1010;
    sel = 1; y = sel ? a : b;
    if (y !== a) $display("FAILED true arm");
    sel = 0; y = sel ? a : b;
    if (y !== b) $display("FAILED false arm");
    sel = 1'bx; y = sel ? a : b;
    if (y !== 4'b1xx0) $display("FAILED unknown condition merges the arms %b", y);
    sel = 1'bz; y = sel ? a : a;
    if (y !== a) $display("FAILED equal arms under z");
    y = (a > b) ? (b > 4 ? 1 : 2) : 3;
    if (y !== 1) $display("FAILED nested conditional");
    $display("PASSED");
  end
endmodule
