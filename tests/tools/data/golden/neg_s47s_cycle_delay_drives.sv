// hdlx2: -m sv2017 --var-usage=static
// A cycle delay with no default clocking in force counts the cycles of the clocking block
// whose signal the delayed drive names: warned about through a clocking block, refused
// through none.
interface cd_if(input logic clk);
  logic x;
  clocking cb @(posedge clk); output x; endclocking
endinterface
module cd_clean(input logic clk);
  logic d;
  default clocking dcb @(posedge clk); output d; endclocking
  initial begin
    ##1;
    ##2 dcb.d <= 1'b1;
    dcb.d <= ##1 1'b0;
  end
endmodule
module cd_no_default(input logic clk);
  logic q;
  clocking qcb @(posedge clk); output q; endclocking
  initial ##2 qcb.q <= 1'b1;
endmodule
module cd_through_port(cd_if port);
  initial ##1 port.cb.x <= 1'b0;
endmodule
module cd_plain_name(input logic clk);
  cd_if bus(clk);
  initial ##1 bus.x <= 1'b1;
endmodule
class cd_driver;
  virtual cd_if vif;
  task drive(logic v);
    ##2 vif.cb.x <= v;
  endtask
endclass
