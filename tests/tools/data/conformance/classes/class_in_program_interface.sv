// Classes declared in a program and in an interface, a program's class holding a virtual
// interface of the interface whose class it also uses.
interface r44_cp_if (input logic clk);
  logic [7:0] d;
  class beat;
    logic [7:0] v;
    time at;
  endclass
  beat last;
  function automatic void note(logic [7:0] v);
    last = new();
    last.v = v;
    last.at = $time;
  endfunction
endinterface
program automatic r44_cp_prog (r44_cp_if bus);
  class driver;
    virtual r44_cp_if vif;
    function new(virtual r44_cp_if vif);
      this.vif = vif;
    endfunction
    task drive(logic [7:0] v);
      @(posedge vif.clk);
      vif.d <= v;
      vif.note(v);
    endtask
  endclass
  initial begin
    driver drv = new(bus);
    repeat (3) drv.drive($urandom);
  end
endprogram
module r44_cp_top;
  logic clk = 0;
  always #1 clk = ~clk;
  r44_cp_if bus (clk);
  r44_cp_prog p (bus);
endmodule
