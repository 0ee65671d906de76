// Interface instances and modports reached through instance paths, given to typedef'd
// virtual-interface formals, returned and assigned.
interface k45r1_if (input logic clk); logic d; modport mp (input d); endinterface
typedef virtual k45r1_if k45r1_vi;
typedef virtual k45r1_if.mp k45r1_mp_vi;
module k45r1_sub (input logic clk);
  k45r1_if bus (clk);
endmodule
module k45r1_top;
  logic clk;
  k45r1_sub s (clk);
  k45r1_vi v;
  k45r1_mp_vi m;
  function automatic void take(k45r1_vi x); v = x; endfunction
  function automatic void take_mp(k45r1_mp_vi x); m = x; endfunction
  function automatic k45r1_vi give(); return s.bus; endfunction
  initial begin
    take(s.bus);
    take(k45r1_top.s.bus);
    take_mp(s.bus.mp);
    v = give();
    m = s.bus.mp;
  end
endmodule
