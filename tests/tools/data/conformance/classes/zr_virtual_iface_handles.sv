// Virtual interfaces in classes: a parameterised virtual interface member set from the
// constructor, a typedef of a virtual interface, an element of an interface array assigned
// to a virtual interface, and members driven through the handle from a task.
interface zr_vh_if #(int W = 2) (input logic clk);
  logic [W-1:0] a;
  logic ok;
endinterface

typedef virtual zr_vh_if #(4) zr_vh_vif4_t;

class zr_vh_drv;
  virtual zr_vh_if #(4) vif;
  function new(virtual zr_vh_if #(4) v); vif = v; endfunction
  task run();
    @(posedge vif.clk);
    vif.a <= vif.a + 1;
  endtask
endclass

class zr_vh_mon;
  zr_vh_vif4_t v;
  function bit seen(); return v.ok; endfunction
endclass

module zr_vh_top;
  logic clk = 0;
  zr_vh_if #(4) i (clk);
  zr_vh_if #(4) arr [2] (clk);
  zr_vh_drv d = new(i);
  zr_vh_mon m = new;
  virtual zr_vh_if #(4) one;
  initial begin
    m.v = i;
    one = arr[1];
    one.ok = 1'b1;
    fork d.run(); join_none
    #1 $display("%b %h", m.seen(), one.a);
  end
endmodule
