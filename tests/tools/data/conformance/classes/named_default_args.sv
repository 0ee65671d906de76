// Method calls with named arguments, skipped positional arguments taking defaults, and defaults referring to members.
module ze_named_args;
  class cfg_c;
    int base = 10;
    function int pick(int a = 1, int b = base, string tag = "p");
      return a + b + tag.len();
    endfunction
    task automatic wait_n(int n = 1, output int waited);
      waited = n;
    endtask
  endclass
  cfg_c c = new;
  int r, w;
  initial begin
    r = c.pick();
    r = c.pick(2);
    r = c.pick(, 3);
    r = c.pick(.tag("xy"), .a(4));
    r = c.pick(5, , "z");
    c.wait_n(.waited(w));
    c.wait_n(2, w);
  end
endmodule
