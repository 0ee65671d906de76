module de_lifetime;
  const int C = 5;
  var int v = C;
  static int s;
  function automatic int f(int x);
    automatic int t = x;
    static int calls = 0;
    const int k = 2;
    calls++;
    return t * k;
  endfunction
  task static ts();
    int persistent;
    persistent++;
  endtask
  initial begin
    automatic int local_a = 1;
    static int local_s;
    local_s = f(local_a);
    ts();
  end
endmodule
module automatic de_auto_mod;
  function int g(int a); return a; endfunction
  initial begin
    int z = g(1);
  end
endmodule
