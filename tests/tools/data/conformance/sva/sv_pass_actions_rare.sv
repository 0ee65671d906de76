// Pass actions on the assertion forms that rarely carry one: assumptions (concurrent,
// immediate and deferred), deferred assertions with #0, expect in a task, and a property
// clocked by the global clock without parentheses. Local variables of a sequence may hold a
// virtual interface of a parameterised interface.
interface sv_pa_bus #(parameter int W = 1) (input logic clk);
  logic [W-1:0] vld, rdy;
endinterface

module sv_pa_top (input logic clk, a, b);
  sv_pa_bus #(2) bus (clk);
  virtual sv_pa_bus #(2) bus_h = bus;
  global clocking gclk @(posedge clk); endclocking
  int passes;

  asm_c : assume property (@(posedge clk) a |=> b) passes++;
  asm_ce : assume property (@(posedge clk) a |-> ##[0:2] b) passes++; else $error("assume");
  gc_chk : assert property (@$global_clock $rose(a) |=> b);

  assert #0 (a | b) $info("either");
  assert #0 (a || !b) $display("deferred ok"); else $warning("deferred fail");
  assume #0 (!(a && b)) $info("not both");
  assume #0 (a !== 1'bx) $display("known"); else $error("unknown");

  sequence s_vif_hold;
    virtual interface sv_pa_bus #(2) vi;
    virtual sv_pa_bus #(.W(2)) vj;
    (1, vi = bus_h, vj = bus_h) ##1 (vi.vld == vj.rdy);
  endsequence
  cover property (@(posedge clk) s_vif_hold);

  always @(posedge clk) begin
    assume (a || b) passes++;
    assume (b) $display("b seen"); else $warning("no b");
    assume (a) else $info("no a");
  end

  task automatic wait_handshake;
    expect (@(posedge clk) a ##1 b) passes++;
    expect (@(posedge clk) ##[1:3] b) $display("b came"); else $error("b late");
  endtask

  initial wait_handshake();
endmodule
