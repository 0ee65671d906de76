// An automatic program ending with $exit after cycles of its default clocking, and a named
// final block with a declaration of its own.
program automatic zw_p6_p(input logic clk);
  default clocking cb @(posedge clk); endclocking
  initial begin
    ##3;
    $exit;
  end
  final begin : wrap
    int n;
    n = $time;
    $display("%0d", n);
  end
endprogram
module zw_p6_top; logic clk; zw_p6_p p (clk); endmodule
