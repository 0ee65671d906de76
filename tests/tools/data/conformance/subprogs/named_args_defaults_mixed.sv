// Calls binding by name in another order, skipping defaulted formals positionally with empty
// places, mixing positional then named arguments, and named binding of a task with outputs.
module sp_named_mixed;
  function automatic int scale(int x, int mul = 2, int add = 0, int sh = 0);
    return ((x * mul) + add) << sh;
  endfunction
  task automatic report(input string tag = "r", input int level = 1, output string line);
    line = $sformatf("%s:%0d", tag, level);
  endtask
  int r;
  string s;
  initial begin
    r = scale(1);
    r = scale(1, , 3);
    r = scale(1, , , 2);
    r = scale(.add(1), .x(4));
    r = scale(2, .sh(1));
    r = scale(.x(3), .mul(), .add(5));
    report(.line(s));
    report("t", , s);
    report(.level(3), .tag("x"), .line(s));
  end
endmodule
