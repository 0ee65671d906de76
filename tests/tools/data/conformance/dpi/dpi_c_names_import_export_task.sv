// DPI imports and exports under C names different from their SystemVerilog names, an
// exported task that consumes time, and an import declared in a module and an interface.
interface r44_dn_if;
  import "DPI-C" c_if_peek = function int r44_dn_if_peek(input int addr);
  int last;
  function void poll(int a);
    last = r44_dn_if_peek(a);
  endfunction
endinterface
module r44_dn_top;
  import "DPI-C" context c_kick = function void r44_dn_kick();
  export "DPI-C" c_tick = task r44_dn_tick;
  export "DPI-C" c_get = function r44_dn_get;
  r44_dn_if bus ();
  int count;
  task r44_dn_tick(input int n);
    repeat (n) #1 count++;
  endtask
  function int r44_dn_get();
    return count;
  endfunction
  initial begin
    r44_dn_kick();
    bus.poll(4);
  end
endmodule
