// Automatic and static variables by scope: a static function's variables kept between calls,
// automatic locals of an automatic task in concurrent calls, an automatic variable in a
// fork copied per branch, a static variable declared in a loop body, and locals of a named
// block inside a function.
module zr_as_top;
  function int counter();
    int calls;
    calls++;
    return calls;
  endfunction
  task automatic wait_and_tell(int d, output int seen);
    int mine = d * 10;
    #d seen = mine;
  endtask
  function automatic int body_locals(int n);
    begin : work
      int acc = 0;
      for (int j = 0; j < n; j++) acc += j;
      return acc;
    end
  endfunction
  int a, b, c;
  initial begin
    void'(counter());
    c = counter();
    fork
      wait_and_tell(1, a);
      wait_and_tell(2, b);
    join
    for (int i = 0; i < 3; i++) begin
      automatic int copy = i;
      static int total;
      total += copy;
      fork
        #1 $display("%0d", copy);
      join_none
    end
    #5 $display("%0d %0d %0d %0d", a, b, c, body_locals(4));
  end
endmodule
