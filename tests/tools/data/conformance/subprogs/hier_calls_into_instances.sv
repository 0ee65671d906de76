// Tasks and functions of other instances called by hierarchical names, from a module above, a
// sibling through the top and from an interface instance's function.
module r44_hc_leaf;
  int count;
  function automatic int peek(int plus = 0);
    return count + plus;
  endfunction
  task automatic tick(int n = 1);
    repeat (n) #1 count++;
  endtask
endmodule
interface r44_hc_if;
  int seen;
  function void saw(int n);
    seen += n;
  endfunction
endinterface
module r44_hc_peer;
  initial #5 r44_hc_top.bus.saw(r44_hc_top.u_leaf.peek());
endmodule
module r44_hc_top;
  r44_hc_leaf u_leaf ();
  r44_hc_peer u_peer ();
  r44_hc_if bus ();
  int v;
  initial begin
    u_leaf.tick(3);
    v = u_leaf.peek(.plus(2));
    bus.saw(v);
  end
endmodule
