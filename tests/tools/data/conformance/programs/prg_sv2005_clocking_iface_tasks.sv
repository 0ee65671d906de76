// mode: sv2005
// SystemVerilog 2005 verification forms: an interface whose modports import and export a
// task, a clocking block with default skews, a program with a class on a virtual interface,
// a cycle-delayed clocking drive, $exit and a final block.
interface k45o_if (input bit clk);
  logic [7:0] d;
  logic v;
  clocking cb @(posedge clk);
    default input #1step output #2;
    input v;
    output d;
  endclocking
  modport tb (clocking cb, import task put(input logic [7:0] x));
  modport dut (input d, output v, export task put(input logic [7:0] x));
  task put(input logic [7:0] x);
    d = x;
  endtask
endinterface
program k45o_prog (k45o_if.tb p);

  class k45o_c;
    virtual k45o_if vif;
    rand bit [7:0] x;
    constraint c { x inside {[1:9]}; }
  endclass
  k45o_c obj;
  initial begin
    obj = new;
    void'(obj.randomize());
    p.cb.d <= ##2 obj.x;
    @(p.cb);
    p.put(8'h1);
    $exit;
  end
  final $display("done");
endprogram
module k45o_top;
  bit clk;
  k45o_if bus (clk);
  k45o_prog pr (bus.tb);
  always #5 clk = ~clk;
  property p_v; @(posedge clk) bus.v |=> !bus.v; endproperty
  a_v: assert property (p_v);
endmodule
