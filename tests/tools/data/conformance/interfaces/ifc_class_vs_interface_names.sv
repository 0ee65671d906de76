// Interface classes next to interfaces of similar names: a class implements an interface
// class and holds a virtual interface, both reached through a package; names of the
// interface and the interface class stay apart.
interface k45_chan (input logic clk);
  logic [7:0] d;
endinterface

package k45_chan_pkg;
  interface class k45_chan_if;
    pure virtual function void send(byte b);
  endclass
  interface class k45_chan_status;
    pure virtual function int pending();
  endclass
  class k45_chan_drv implements k45_chan_if, k45_chan_status;
    virtual k45_chan vif;
    int count;
    virtual function void send(byte b);
      vif.d = b;
      count++;
    endfunction
    virtual function int pending();
      return 0;
    endfunction
  endclass
endpackage

module k45_chan_top;
  import k45_chan_pkg::*;
  logic clk;
  k45_chan ch (clk);
  k45_chan_if port_if;
  k45_chan_drv drv = new();
  initial begin
    drv.vif = ch;
    port_if = drv;
    port_if.send(8'h7e);
  end
endmodule
