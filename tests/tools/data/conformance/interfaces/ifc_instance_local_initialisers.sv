// Interface instances as initial values of block and task variables typed by virtual
// interfaces, and as constructor arguments by name and by position.
interface k45q13_if (input logic clk); logic d; endinterface
typedef virtual k45q13_if k45q13_vi;
class k45q13_c;
  k45q13_vi v;
  function new(k45q13_vi v = null); this.v = v; endfunction
endclass
module k45q13_top;
  logic clk;
  k45q13_if bus (clk);
  task automatic t();
    automatic k45q13_vi tv = bus;
    virtual k45q13_if dv = bus;
    tv.d = dv.d;
  endtask
  initial begin
    k45q13_vi lv = bus;
    k45q13_c c = new(.v(bus));
    k45q13_c c2;
    c2 = new(bus);
    lv.d = 1'b0;
  end
endmodule
