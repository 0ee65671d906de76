// Two clock domains driven and sampled through clocking blocks: input and output skews per
// signal, a clocking block with its own events and a sequence, cycle delays on drives
// (`cb.sig <= ##2 v`), waits on clocking events with iff, a default clocking per block, and a
// global clocking for the sampled-value functions of the future and past.
interface dual_clk_if (input logic clk_a, input logic clk_b);
  logic [7:0] a_data, b_data;
  logic       a_req, a_ack, b_req, b_ack;

  clocking a_cb @(posedge clk_a);
    default input #1step output #1;
    output a_req;
    output #2 a_data;
    input #0 a_ack;
    input b_ack_seen = b_ack;
    property p_ack_follows;
      a_req |-> ##[1:4] a_ack;
    endproperty
  endclocking

  clocking b_cb @(negedge clk_b);
    input #3ps b_req, b_data;
    output negedge b_ack;
    inout a_req;
  endclocking

  global clocking gclk @(posedge clk_a or posedge clk_b); endclocking

  modport a_side (clocking a_cb);
  modport b_side (clocking b_cb);

  a_ack_follows: assert property (a_cb.p_ack_follows);
  // Properties over the global clock: a request stays until its acknowledge.
  a_req_steady: assert property (@gclk a_req && !a_ack |-> $future_gclk(a_req) || $rising_gclk(a_ack));
  a_no_glitch: assert property (@gclk $changing_gclk(b_req) |-> !$falling_gclk(b_ack));
  a_steady_gclk: assert property (@gclk $steady_gclk(a_data) || a_req);
  c_past: cover property (@(posedge clk_a) $past_gclk(a_req) && !a_req);
endinterface

module cdc_bridge (input logic clk_a, clk_b, rst, dual_clk_if io);
  logic [1:0] sync_req;
  always_ff @(posedge clk_b or posedge rst)
    if (rst) sync_req <= '0;
    else sync_req <= {sync_req[0], io.a_req};
  assign io.b_req = sync_req[1];
  assign io.b_data = io.a_data;
  always_ff @(posedge clk_a) io.a_ack <= io.b_ack;
endmodule

program automatic domain_test (dual_clk_if io, output logic rst);
  default clocking pcb @(posedge io.clk_a); endclocking

  task automatic a_send(byte v);
    io.a_cb.a_data <= v;
    io.a_cb.a_req <= 1;
    @(io.a_cb iff io.a_cb.a_ack);
    io.a_cb.a_req <= 0;
    io.a_cb.a_data <= ##2 8'h00;
  endtask

  task automatic b_answer(int n);
    repeat (n) begin
      @(io.b_cb iff io.b_cb.b_req);
      io.b_cb.b_ack <= 1;
      ##1;
      @(io.b_cb);
      io.b_cb.b_ack <= ##1 0;
    end
  endtask

  initial begin
    byte sent[$];
    rst = 1;
    ##4 rst = 0;
    fork
      b_answer(5);
    join_none
    for (int i = 0; i < 5; i++) begin
      sent.push_back(byte'(i * 17));
      a_send(sent[$]);
      ##($urandom_range(3, 1));
    end
    @(io.a_cb);
    if (io.a_cb.b_ack_seen !== 1'b0) $error("acknowledge still high");
    wait fork;
    $display("sent %p", sent);
  end

  final $display("domain test ends at %0t", $time);
endprogram

module tb_clocking_domains_gclk;
  logic clk_a = 0, clk_b = 0, rst;
  always #5 clk_a = ~clk_a;
  always #7.5 clk_b = ~clk_b;

  dual_clk_if io (.clk_a, .clk_b);
  cdc_bridge bridge (.clk_a, .clk_b, .rst, .io);
  domain_test test (.io, .rst);
endmodule
