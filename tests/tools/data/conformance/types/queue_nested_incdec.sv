// Queues of queues and associative arrays of queues, increments and assignments used as
// values inside expressions.
module ty_queue_nested_incdec;
  int i, x;
  int q [$][$];
  int aq [string][$];
  initial begin
    x = i++ + ++i;
    x = (i -= 1) + 2;
    q = '{'{1, 2}, '{3}};
    q[0].push_back(5);
    aq["a"].push_back(1);
    x = q[1][0];
  end
endmodule
