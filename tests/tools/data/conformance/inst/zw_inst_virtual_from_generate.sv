// Virtual interface handles set from instances inside generate blocks and from an
// instance array element, and a class that reaches the signals through the handle.
interface zw_i12_if;
  logic [3:0] s;
endinterface
class zw_i12_agent;
  virtual zw_i12_if vif;
  function new(virtual zw_i12_if v); vif = v; endfunction
  task poke(logic [3:0] v); vif.s = v; endtask
  function logic [3:0] peek(); return vif.s; endfunction
endclass
module zw_i12_top;
  for (genvar i = 0; i < 2; i++) begin : g
    zw_i12_if bus ();
  end
  zw_i12_if arr [3] ();
  zw_i12_agent a0, a1, a2;
  virtual zw_i12_if handles [2];
  initial begin
    a0 = new(g[0].bus);
    a1 = new(g[1].bus);
    a2 = new(arr[2]);
    handles[0] = g[1].bus;
    handles[1] = arr[0];
    a0.poke(4'h2);
    $display("%h", a1.peek() ^ handles[1].s);
  end
endmodule
