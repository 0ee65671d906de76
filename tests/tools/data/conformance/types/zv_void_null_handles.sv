// void functions and void casts of function and method results, class handles defaulting to
// null compared and assigned in both orders, null passed as an argument and returned, and a
// handle tested in a condition.
module zv_vnh_top;
  class item; int v; endclass
  item h, k;
  int q [$] = {1, 2};
  function automatic item maybe(bit make);
    if (make) begin
      item t = new;
      return t;
    end
    return null;
  endfunction
  function automatic int use_it(item it = null);
    return it == null ? -1 : it.v;
  endfunction
  function void log(string s); endfunction
  int n;
  initial begin
    if (h == null && null == k && h == k) n++;
    h = maybe(1);
    k = maybe(0);
    if (h != null && k == null) n++;
    if (h) n++;
    if (!k) n++;
    n += use_it() + use_it(null) + use_it(h);
    void'(maybe(1));
    void'(q.pop_back());
    log("x");
    h = null;
    $display("%0d %0d", n, q.size());
  end
endmodule
