// wait_order with a pass action, with a fail action only, with both, and over events named
// through a hierarchy and an array.
module c46_worder;
  event e[3];
  event done;
  int passes, fails;

  initial begin
    fork
      begin #1 ->e[0]; #1 ->e[1]; #1 ->e[2]; end
      begin
        wait_order (e[0], e[1], e[2]) passes++;
        wait_order (e[0], e[1]) else fails++;
        ->done;
      end
    join_none
    @(done);
    fork
      begin #1 ->e[1]; #1 ->e[0]; end
      wait_order (e[0], e[1]) passes++; else begin
        fails++;
        $display("out of order at %0t", $time);
      end
    join_any
    wait_order (c46_worder.e[2], c46_worder.done);
    $display("%0d %0d", passes, fails);
  end
endmodule
