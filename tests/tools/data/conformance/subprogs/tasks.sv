module sp_tasks;
  logic clk;
  int result;
  task automatic wait_cycles(input int n);
    repeat (n) @(posedge clk);
  endtask
  task drive(output int o, input int v = 5);
    #1 o = v;
  endtask
  task automatic swap(ref int a, ref int b);
    int t = a;
    a = b;
    b = t;
  endtask
  task static counter_t();
    int c;
    c++;
  endtask
  task noargs;
    result = 0;
  endtask
  initial begin
    int x = 1, y = 2;
    wait_cycles(2);
    drive(result);
    drive(.o(result), .v(3));
    swap(x, y);
    counter_t();
    noargs;
    noargs();
  end
endmodule
