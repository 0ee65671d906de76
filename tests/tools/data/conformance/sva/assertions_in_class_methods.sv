// Immediate and deferred assertions inside class methods and functions, and expect with a
// clock and a disable condition inside a class task reaching signals through a virtual
// interface.
interface sa_cls_if (input logic clk);
  logic rst, req, ack;
endinterface
module sa_cls_asserts;
  logic clk = 0;
  sa_cls_if bus (clk);
  function automatic int checked_div(int a, int b);
    assert (b != 0) else $error("divide by zero");
    return b ? a / b : 0;
  endfunction
  class checker_obj;
    virtual sa_cls_if vif;
    int fails;
    function new(virtual sa_cls_if v); vif = v; endfunction
    function void check_state(int level);
      a_level : assert (level >= 0) else fails++;
      assert #0 (level < 100);
      assert final (!$isunknown(level)) else $error("unknown level");
      cover #0 (level == 50);
    endfunction
    task wait_ack();
      expect (@(posedge vif.clk) disable iff (vif.rst) vif.req ##[1:5] vif.ack)
        else fails++;
    endtask
  endclass
  checker_obj c;
  initial begin
    c = new(bus);
    c.check_state(checked_div(100, 2));
    c.wait_ack();
  end
endmodule
