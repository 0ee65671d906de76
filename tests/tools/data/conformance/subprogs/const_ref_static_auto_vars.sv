// const ref formals of arrays and strings, ref formals of class handles and queues, and
// static variables kept across calls of an automatic function.
module sp_const_ref;
  typedef int arr_t [8];
  function automatic int total(const ref arr_t a, const ref string s);
    int sum = 0;
    foreach (a[i]) sum += a[i];
    return sum + s.len();
  endfunction
  function automatic void grow(ref int q [$], input int by);
    static int calls;
    calls++;
    repeat (by) q.push_back(calls);
  endfunction
  class item; int v; endclass
  task automatic renew(ref item h);
    h = new;
    h.v = 3;
  endtask
  arr_t data = '{default: 1};
  string name = "abc";
  int q [$];
  item h;
  int r;
  initial begin
    r = total(data, name);
    grow(q, 2);
    renew(h);
  end
endmodule
