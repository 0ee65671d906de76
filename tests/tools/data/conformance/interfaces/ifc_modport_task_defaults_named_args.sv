// Modport imports of a task and a function by prototypes with default values and a ref
// formal, called through the modport port by position, by name in any order, with defaults.
interface k45mt_if;
  int log_q[$];
  task automatic push(input int v, input int times = 1, ref int total);
    repeat (times) log_q.push_back(v);
    total += times;
  endtask
  function automatic int peek(int idx = 0);
    return idx < log_q.size() ? log_q[idx] : -1;
  endfunction
  modport user (import task push(input int v, input int times = 1, ref int total),
                import function int peek(int idx = 0));
endinterface
module k45mt_user (k45mt_if.user u);
  int total;
  initial begin
    u.push(1, 2, total);
    u.push(.v(3), .total(total));
    u.push(.total(total), .times(4), .v(5));
    if (u.peek() != 1 || u.peek(.idx(2)) != 3) $display("order");
  end
endmodule
module k45mt_top;
  k45mt_if i ();
  k45mt_user u (i.user);
endmodule
