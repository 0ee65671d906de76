// Parameterised interfaces through virtual interfaces: a class parameterised by a width
// holds a virtual interface of that specialisation, another takes the whole virtual
// interface type as a type parameter, and both are given instances from a module.
interface zu_vp_port #(parameter int W = 8) (input logic clk);
  logic [W-1:0] val;
  modport obs (input val, clk);
endinterface

class zu_vp_driver #(int W = 8);
  virtual zu_vp_port #(.W(W)) vif;
  function new(virtual zu_vp_port #(.W(W)) v);
    vif = v;
  endfunction
  task put(logic [W-1:0] x);
    @(posedge vif.clk) vif.val <= x;
  endtask
endclass

class zu_vp_watch #(type VIF = virtual zu_vp_port);
  VIF v;
  function int width_now();
    return $bits(v.val);
  endfunction
endclass

module zu_vp_top;
  logic clk = 0;
  always #1 clk = ~clk;
  zu_vp_port #(.W(16)) p16 (clk);
  zu_vp_port p8 (clk);
  zu_vp_driver #(16) d;
  zu_vp_watch #(virtual zu_vp_port #(16).obs) w16;
  zu_vp_watch w8;
  initial begin
    d = new(p16);
    w16 = new;
    w16.v = p16;
    w8 = new;
    w8.v = p8;
    d.put(16'hBEEF);
    $display("%0d %0d", w16.width_now(), w8.width_now());
  end
endmodule
