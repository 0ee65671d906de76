// wait_order with an else-only action, a pass statement with an else, a block action and no
// action at all, over events and hierarchical-free event lists.
module st_wait_order_actions;
  event e1, e2, e3;
  int passed, failed;
  initial begin
    fork
      begin #1 -> e1; #1 -> e2; #1 -> e3; end
      begin #1 -> e1; #1 -> e2; end
    join_none
    wait_order (e1, e2) else failed++;
    wait_order (e1, e2, e3) passed++; else failed++;
    wait_order (e2, e3) begin
      passed++;
      $display("in order");
    end else $error("out of order");
    wait_order (e1, e3);
  end
endmodule
