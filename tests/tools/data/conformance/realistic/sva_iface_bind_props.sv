// Protocol checks that live beside the interfaces they watch: a property module bound to every
// instance of an APB-like interface, assertions written in the interface itself with default
// clocking and disable iff, sequences whose end points are used through .triggered and
// .matched, let expressions in a module, and a checker bound to one interface instance only.
interface apb_like_if #(parameter int AW = 12, parameter int DW = 32) (input logic pclk, input logic presetn);
  logic          psel, penable, pwrite, pready, pslverr;
  logic [AW-1:0] paddr;
  logic [DW-1:0] pwdata, prdata;
  logic [DW/8-1:0] pstrb;

  default clocking @(posedge pclk); endclocking
  default disable iff (!presetn);

  sequence s_setup;
    psel && !penable;
  endsequence
  sequence s_access_done;
    psel && penable && pready;
  endsequence

  a_setup_then_access: assert property (s_setup |=> psel && penable);
  a_stable_in_access: assert property (psel && penable && !pready |=> $stable({paddr, pwrite, pwdata, pstrb}));
  a_no_enable_alone: assert property (penable |-> psel);
  a_strobe_on_write: assert property (psel && !pwrite |-> pstrb == '0);
  c_error_response: cover property (s_access_done ##0 pslverr);

  modport requester (output psel, penable, pwrite, paddr, pwdata, pstrb, input pready, pslverr, prdata, pclk);
  modport completer (input psel, penable, pwrite, paddr, pwdata, pstrb, pclk, output pready, pslverr, prdata);
endinterface

// Checks bound into each interface instance; the ports take the interface's signals.
module apb_like_props #(parameter int AW = 12, parameter int MAX_WAIT = 16) (
  input logic pclk, presetn, psel, penable, pready, pwrite, pslverr,
  input logic [AW-1:0] paddr
);
  let in_access = psel && penable;
  let waiting = in_access && !pready;
  let addr_aligned(a, n = 4) = a % n == 0;

  sequence s_wait_then_ready;
    @(posedge pclk) waiting [*0:MAX_WAIT] ##1 in_access && pready;
  endsequence

  property p_bounded_wait;
    @(posedge pclk) disable iff (!presetn) $rose(in_access) |-> s_wait_then_ready;
  endproperty

  property p_done_after_ready;
    @(posedge pclk) disable iff (!presetn) s_wait_then_ready.triggered |=> !penable;
  endproperty

  a_bounded: assert property (p_bounded_wait) else $error("%m: transfer waited over %0d cycles", MAX_WAIT);
  a_done: assert property (p_done_after_ready);
  a_aligned: assert property (@(posedge pclk) psel |-> addr_aligned(paddr));
  a_err_only_done: assert property (@(posedge pclk) pslverr |-> in_access && pready);
  c_write_ended: cover property (@(posedge pclk) pwrite ##1 s_wait_then_ready.matched);
endmodule

// Counts outstanding writes of one instance with its own state.
checker apb_write_budget (logic clk, logic rst_n, logic wr_done, logic wr_start, int unsigned budget = 2);
  default clocking @(posedge clk); endclocking
  int unsigned open_writes = 0;
  always_ff @(posedge clk)
    if (!rst_n) open_writes <= 0;
    else open_writes <= open_writes + wr_start - wr_done;
  a_budget: assert property (disable iff (!rst_n) open_writes <= budget);
endchecker

module apb_like_slave (apb_like_if.completer bus);
  logic [31:0] mem [0:255];
  logic [1:0] wait_cnt;
  always_ff @(posedge bus.pclk) begin
    bus.pready <= 1'b0;
    bus.pslverr <= 1'b0;
    if (bus.psel && bus.penable && !bus.pready) begin
      wait_cnt <= wait_cnt + 1;
      if (wait_cnt == 2'd2) begin
        bus.pready <= 1'b1;
        bus.pslverr <= bus.paddr[11];
        if (bus.pwrite) mem[bus.paddr[9:2]] <= bus.pwdata;
        else bus.prdata <= mem[bus.paddr[9:2]];
        wait_cnt <= '0;
      end
    end
  end
endmodule

module sva_iface_bind_tb;
  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;

  apb_like_if #(.AW(12)) bus0 (.pclk(clk), .presetn(rst_n));
  apb_like_if #(.AW(12)) bus1 (.pclk(clk), .presetn(rst_n));
  apb_like_slave s0 (.bus(bus0));
  apb_like_slave s1 (.bus(bus1));

  task automatic write(virtual apb_like_if.requester vif, logic [11:0] a, logic [31:0] d);
    @(posedge clk);
    vif.psel <= 1;
    vif.penable <= 0;
    vif.pwrite <= 1;
    vif.paddr <= a;
    vif.pwdata <= d;
    vif.pstrb <= '1;
    @(posedge clk) vif.penable <= 1;
    @(posedge clk iff vif.pready);
    vif.psel <= 0;
    vif.penable <= 0;
    vif.pstrb <= '0;
  endtask

  initial begin
    {bus0.psel, bus0.penable, bus1.psel, bus1.penable} = '0;
    repeat (2) @(posedge clk);
    rst_n = 1;
    for (int i = 0; i < 4; i++) write(bus0.requester, 12'(i * 4), 32'(i));
    write(bus1.requester, 12'h800, 32'hbad);
    $finish;
  end
endmodule

bind apb_like_if apb_like_props #(.AW(AW)) u_props (.pclk, .presetn, .psel, .penable, .pready, .pwrite, .pslverr,
                                                      .paddr);
bind sva_iface_bind_tb.bus0 apb_write_budget u_budget (.clk(pclk), .rst_n(presetn),
                                                      .wr_done(psel && penable && pready && pwrite),
                                                      .wr_start(psel && !penable && pwrite), .budget(1));
