// static and automatic lifetimes of tasks, functions, blocks and loop variables, with
// automatic loop variables captured by fork branches.
module zt_dt_lifetimes;
  int seen [$];
  function int counter();
    static int n = 0;
    n++;
    return n;
  endfunction
  function automatic int fact(int k);
    static int calls;
    calls++;
    return k <= 1 ? 1 : k * fact(k - 1);
  endfunction
  task static tick(output int t);
    int s;
    s++;
    t = s;
  endtask
  task automatic launch(int count);
    for (int i = 0; i < count; i++) begin
      automatic int id = i;
      fork
        begin
          #(id);
          seen.push_back(id);
        end
      join_none
    end
    wait fork;
  endtask
  initial begin : run
    static int a = 1;
    automatic int b = 2;
    int t;
    a = counter() + fact(4) + b;
    tick(t);
    launch(3);
    begin
      automatic int c = a + t;
      seen.push_back(c);
    end
  end
endmodule
