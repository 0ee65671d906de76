// A program-based test of a request/grant arbiter: the interface carries clocking blocks for
// the driver and monitor with skews, the program drives through the clocking block with
// event controls and synchronous drives with cycle delays, waits on clocking events and sequences, checks with
// expect and immediate assertions, and a final block reports.
interface pcq_arb_if #(parameter int N = 4) (input logic clk);
  logic [N-1:0] req, gnt;
  logic         rst_n;

  clocking dcb @(posedge clk);
    default input #1step output #2;
    output req;
    output negedge rst_n;
    input gnt;
  endclocking

  clocking mcb @(posedge clk);
    input #0 req;
    input gnt;
    sequence s_grant_any;
      |gnt;
    endsequence
  endclocking

  modport tb (clocking dcb, clocking mcb);
  modport dut (input clk, req, rst_n, output gnt);
endinterface

module pcq_arbiter #(parameter int N = 4) (pcq_arb_if.dut bus);
  logic [$clog2(N)-1:0] last;
  always_ff @(posedge bus.clk or negedge bus.rst_n)
    if (!bus.rst_n) begin
      bus.gnt <= '0;
      last <= '0;
    end else begin
      bus.gnt <= '0;
      for (int k = 1; k <= N; k++) begin
        automatic int idx = (last + k) % N;
        if (bus.req[idx]) begin
          bus.gnt[idx] <= 1'b1;
          last <= idx;
          break;
        end
      end
    end

  a_onehot : assert property (@(posedge bus.clk) disable iff (!bus.rst_n) $onehot0(bus.gnt));
  a_granted_requested : assert property (@(posedge bus.clk) disable iff (!bus.rst_n) (bus.gnt & ~$past(bus.req)) == 0);
endmodule

program pcq_test #(parameter int N = 4) (pcq_arb_if.tb bus);
  int unsigned grants [N];
  int unsigned cycles;

  task automatic reset_dut();
    bus.dcb.rst_n <= 1'b0;
    bus.dcb.req <= '0;
    repeat (3) @(bus.dcb);
    bus.dcb.rst_n <= 1'b1;
    @(bus.dcb);
  endtask

  task automatic request(input logic [N-1:0] mask, input int hold);
    bus.dcb.req <= mask;
    repeat (hold) begin
      @(bus.mcb);
      cycles++;
      foreach (grants[i]) if (bus.mcb.gnt[i]) grants[i]++;
    end
    bus.dcb.req <= ##1 '0;
  endtask

  initial begin
    reset_dut();
    request(4'b0001, 4);
    expect (@(posedge bus.mcb.gnt[0]) 1'b1) else $error("no grant to 0");
    request(4'b1111, 16);
    fork
      begin
        wait (bus.mcb.s_grant_any.triggered);
        @(bus.mcb.gnt);
      end
      repeat (50) @(bus.dcb);
    join_any
    disable fork;
    for (int i = 0; i < N; i++) begin
      request(1 << i, 2);
      assert (grants[i] > 0) else $error("port %0d never granted", i);
    end
    repeat (N * 2) @(bus.dcb);
    bus.dcb.req[N-1] <= 1'b1;
    @(bus.dcb.gnt);
    bus.dcb.req <= '0;
  end

  final begin
    $display("cycles %0d", cycles);
    foreach (grants[i]) $display("port %0d: %0d grants (%0.1f%%)", i, grants[i], 100.0 * grants[i] / (cycles ? cycles : 1));
  end
endprogram

module tb_s42_program_clocked_agent;
  localparam int N = 4;
  logic clk = 0;
  always #5 clk = ~clk;
  pcq_arb_if #(N) bus (clk);
  pcq_arbiter #(N) dut (bus);
  pcq_test #(N) test (bus);
  initial begin
    #10us $fatal(1, "watchdog");
  end
endmodule
