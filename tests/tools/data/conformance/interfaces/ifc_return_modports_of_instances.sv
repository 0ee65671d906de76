// Functions returning virtual interfaces with modports (directly and by a typedef) that
// return modports of an instance and of an array element, and an element itself.
interface k45q16_if (input logic clk); logic d; modport mp (input d); endinterface
typedef virtual k45q16_if.mp k45q16_mp_vi;
module k45q16_top;
  logic clk;
  k45q16_if bus (clk);
  k45q16_if arr [2] (clk);
  function automatic k45q16_mp_vi get_mp(); return bus.mp; endfunction
  function automatic virtual k45q16_if.mp get_mp2(); return arr[1].mp; endfunction
  function automatic virtual k45q16_if get_el(); return arr[0]; endfunction
  k45q16_mp_vi m;
  initial begin
    m = get_mp();
    m = get_mp2();
    m = get_el();
  end
endmodule
