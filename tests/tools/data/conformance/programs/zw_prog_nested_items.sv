// Items a program may hold: a class, a function called from final, a clocking block that
// is not the default, the items of a program instance named from
// a module, and several final blocks in order.
program zw_p2_prog(input logic clk, input logic ready);
  class counter;
    int n;
    function void bump(); n++; endfunction
  endclass
  counter c = new;
  clocking ck @(negedge clk); input ready; endclocking
  function automatic string summary(int v); return $sformatf("n=%0d", v); endfunction
  initial begin
    @(ck);
    if (ck.ready) c.bump();
    @(ck) c.bump();
  end
  final $display(summary(c.n));
  final begin : second
    $display("done");
  end
endprogram
module zw_p2_top;
  logic clk = 0, ready = 1;
  zw_p2_prog pr (.clk(clk), .ready(ready));
  initial #100 $display("%0d", pr.c.n);
endmodule
