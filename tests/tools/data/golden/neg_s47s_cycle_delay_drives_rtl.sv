// hdlx2: -m sv2017 --var-usage
// In the RTL pass a delayed drive whose name resolution left unbound (through an
// interface port or a virtual interface) is warned about, as elaboration binds it.
interface cdr_if(input logic clk);
  logic y;
  clocking ycb @(posedge clk); output y; endclocking
endinterface
module cdr_clean(cdr_if port);
  initial port.ycb.y <= 1'b0;
endmodule
module cdr_port(cdr_if port);
  initial ##3 port.ycb.y <= 1'b1;
endmodule
class cdr_agent;
  virtual cdr_if vif;
  task go();
    ##1 vif.ycb.y <= 1'b0;
  endtask
endclass
