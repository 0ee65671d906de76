package subprogram_returns_sp;
  function automatic int recur(int n); return n <= 0 ? 0 : n + recur(n - 1); endfunction
  task automatic delay_t(input time t); #t; endtask
  function automatic void ptr(ref int arr[], input int v); foreach (arr[i]) arr[i] = v; endfunction
endpackage
module subprogram_returns_m import subprogram_returns_sp::*;;
  function automatic int sum_q(const ref int q[$]); int s = 0; foreach (q[i]) s += q[i]; return s; endfunction
  function automatic logic [3:0] ret_vec(logic [3:0] v); return ~v; endfunction
  function automatic int unsigned count(); static int c; return c++; endfunction
  function automatic void early(int x); if (x) return; $display(x); endfunction
  function int def_mid(int a, int b = 2, int c); return a + b + c; endfunction
  task two_out(output int a, b); a = 1; b = 2; endtask
  int qq[$] = '{1}; int d[] = new[2]; int o1, o2;
  initial begin
    $display(recur(3), sum_q(qq), ret_vec(4'h1), count(), def_mid(1, , 3));
    ptr(d, 3); delay_t(1ns); early(0); two_out(o1, o2);
    $display(def_mid(.c(1), .a(2)));
  end
  function int fn_with_output(input int a, output int b); b = a; return a; endfunction
endmodule
