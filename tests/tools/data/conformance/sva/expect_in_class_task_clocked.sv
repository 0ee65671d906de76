// expect statements inside a class task over a virtual interface's signals, with a pass
// statement, a failure action, and a property with a local variable.
interface r44_ex_if (input logic clk);
  logic req, ack;
  logic [3:0] tag, rtag;
endinterface
class r44_ex_mon;
  virtual r44_ex_if vif;
  int pass_count;
  function new(virtual r44_ex_if vif);
    this.vif = vif;
  endfunction
  task wait_ack();
    expect (@(posedge vif.clk) vif.req ##[1:5] vif.ack) pass_count++;
    else $error("no ack");
  endtask
  task wait_tag();
    expect (@(posedge vif.clk) (vif.req, vif.rtag = vif.tag) |-> ##[1:3] vif.tag == 4'hf);
  endtask
endclass
module r44_ex_top;
  logic clk = 0;
  r44_ex_if bus (clk);
  initial begin
    r44_ex_mon m = new(bus);
    fork m.wait_ack(); m.wait_tag(); join
  end
endmodule
