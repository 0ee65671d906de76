// Recursive automatic functions and tasks, static variables inside automatic subprograms,
// and automatic subprograms in a static module.
module zt_sf_recursion_statics;
  function automatic int fib(int n);
    static int calls = 0;
    calls++;
    if (n < 2) return n;
    return fib(n - 1) + fib(n - 2);
  endfunction
  function automatic int depth(int q [$]);
    if (q.size() == 0) return 0;
    q.pop_front();
    return 1 + depth(q);
  endfunction
  task automatic hanoi(int n, int from, int to, int via, ref int moves);
    if (n == 0) return;
    hanoi(n - 1, from, via, to, moves);
    moves++;
    hanoi(n - 1, via, to, from, moves);
  endtask
  function automatic longint gcd(longint a, longint b);
    return b == 0 ? a : gcd(b, a % b);
  endfunction
  int m;
  initial begin
    m = fib(8) + depth('{1, 2, 3});
    hanoi(4, 0, 2, 1, m);
    m += int'(gcd(84, 36));
  end
endmodule
