// Methods called through selects of handle containers: a queue's last element, an associative
// array entry, an element of a dynamic array of handles and a member handle of each.
class r44_hs_node;
  int value;
  r44_hs_node next;
  function new(int v = 0);
    value = v;
  endfunction
  function r44_hs_node link(r44_hs_node n);
    next = n;
    return this;
  endfunction
  function int total();
    return value + (next == null ? 0 : next.total());
  endfunction
endclass
module r44_hs_top;
  r44_hs_node q [$];
  r44_hs_node by_name [string];
  r44_hs_node dyn [];
  int t;
  initial begin
    r44_hs_node n1 = new(1), n2 = new(2);
    q.push_back(n1);
    q.push_back(n2);
    void'(q[$].link(q[0]));
    by_name["head"] = q[$];
    dyn = new[2];
    dyn[1] = by_name["head"].next;
    t = q[$].total() + by_name["head"].next.value + dyn[1].total();
    t += q[q.size() - 1].link(null).total();
    if (by_name.exists("head") && by_name["head"] === q[1]) t++;
    if (dyn[0] !== null) t--;
  end
endmodule
