// Level waits, waits with and without a statement, wait fork and wait_order with an else branch.
module st_wait_forms;
  logic ready;
  event a, b, c;
  int n;
  initial begin
    wait (ready) n = 1;
    wait (n == 1);
    fork
      #5 n = 2;
    join_none
    wait fork;
    wait_order (a, b, c) n = 3; else n = -1;
    wait_order (a, b);
  end
endmodule
