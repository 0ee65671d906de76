// A streaming-link assertion suite: a package of reusable sequences and properties with typed
// and untyped formals, a checker with local variables and free variables, a bound monitor
// with default clocking and default disable, multiclocked handoff checks, a program that waits
// on properties with expect, and deferred checks in the design.
package rgx_props;
  sequence rgx_handshake(logic v, logic r, int unsigned max_wait = 8);
    v ##[0:max_wait] r;
  endsequence

  property rgx_stable_until(logic v, logic r, untyped payload);
    v && !r |=> $stable(payload) until_with r;
  endproperty

  property rgx_no_overflow(logic push, logic pop, int depth);
    int level = 0;
    (push && !pop, level = level + 1) [*1:$] |-> level <= depth;
  endproperty

  let rgx_onehot_or_zero(v) = $onehot0(v);
endpackage

checker rgx_packet_checker (logic clk, logic rst_n, logic sop, logic eop, logic valid,
                            logic [7:0] data, int unsigned max_len = 64);
  default clocking @(posedge clk); endclocking
  default disable iff (!rst_n);

  rand bit [7:0] any_byte;
  bit in_pkt;

  always_ff @(posedge clk) begin
    if (!rst_n) in_pkt <= 1'b0;
    else if (valid && sop && !eop) in_pkt <= 1'b1;
    else if (valid && eop) in_pkt <= 1'b0;
  end

  sequence s_packet;
    int unsigned len;
    (valid && sop, len = 1) ##1 (valid && !eop, len++) [*0:$] ##1 (valid && eop, len++);
  endsequence

  property p_length;
    int unsigned len;
    (valid && sop, len = 1) ##1 ((valid && !eop, len++) or !valid) [*0:$] ##1 (valid && eop)
      |-> len <= max_len;
  endproperty

  a_no_nested_sop : assert property (in_pkt && valid |-> !sop);
  a_length : assert property (p_length);
  c_packet : cover property (s_packet);
  c_value_seen : cover property (valid && data == any_byte);
endchecker

module rgx_link (input logic tx_clk, rx_clk, rst_n,
                 input logic tx_valid, input logic [7:0] tx_data, output logic tx_ready,
                 output logic rx_valid, output logic [7:0] rx_data, input logic rx_ready);
  logic [7:0] fifo [8];
  logic [3:0] wp, rp;
  logic [3:0] wp_sync, rp_sync;
  assign tx_ready = (wp - rp_sync) < 8;
  assign rx_valid = wp_sync != rp;
  assign rx_data = fifo[rp[2:0]];
  always_ff @(posedge tx_clk or negedge rst_n)
    if (!rst_n) wp <= 0;
    else if (tx_valid && tx_ready) begin
      fifo[wp[2:0]] <= tx_data;
      wp <= wp + 1;
    end
  always_ff @(posedge rx_clk or negedge rst_n)
    if (!rst_n) rp <= 0;
    else if (rx_valid && rx_ready) rp <= rp + 1;
  always_ff @(posedge rx_clk) wp_sync <= wp;
  always_ff @(posedge tx_clk) rp_sync <= rp;

  always_comb begin
    a_ptr_gap : assert #0 (wp - rp <= 8) else $error("pointer gap %0d", wp - rp);
    a_sync_known : assert final (!$isunknown({wp_sync, rp_sync}) || !rst_n);
  end
endmodule

module rgx_link_props (input logic tx_clk, rx_clk, rst_n, tx_valid, tx_ready, rx_valid, rx_ready,
                       input logic [7:0] tx_data, rx_data);
  import rgx_props::*;
  default clocking tx_cb @(posedge tx_clk); endclocking
  default disable iff (!rst_n);

  a_tx_hold : assert property (rgx_stable_until(tx_valid, tx_ready, tx_data));
  a_tx_progress : assert property (tx_valid |-> rgx_handshake(tx_valid, tx_ready, 16));
  a_rx_hold : assert property (@(posedge rx_clk) rgx_stable_until(rx_valid, rx_ready, rx_data));
  a_depth : assert property (rgx_no_overflow(tx_valid && tx_ready, 1'b0, 64));

  property p_crossing;
    logic [7:0] d;
    @(posedge tx_clk) (tx_valid && tx_ready, d = tx_data)
      |=> @(posedge rx_clk) ##[0:$] (rx_valid && rx_ready && rx_data == d);
  endproperty
  a_crossing : assert property (p_crossing);

  sequence s_rx_burst;
    @(posedge rx_clk) (rx_valid && rx_ready) [*4];
  endsequence
  c_burst_after_tx : cover property (@(posedge tx_clk) tx_valid ##1 s_rx_burst);
  a_flags : assert property (rgx_onehot_or_zero({tx_valid && !tx_ready, tx_valid && tx_ready}));

  rgx_packet_checker rx_pkts (rx_clk, rst_n, rx_data[7], rx_data[6], rx_valid && rx_ready, rx_data, 32);
endmodule

bind rgx_link rgx_link_props u_props (.*);

program rgx_checks (input logic tx_clk, input logic tx_valid, tx_ready, input logic [7:0] tx_data);
  initial begin
    int n;
    repeat (3) begin
      expect (@(posedge tx_clk) tx_valid ##[1:20] tx_ready)
        n++;
      else
        $error("no handshake");
    end
    expect (@(posedge tx_clk) ##[0:100] tx_data == 8'hff);
  end
endprogram

module tb_s42_stream_sva_suite;
  logic tx_clk = 0, rx_clk = 0, rst_n = 0;
  logic tx_valid = 0, tx_ready, rx_valid, rx_ready = 1;
  logic [7:0] tx_data = 0, rx_data;
  always #4 tx_clk = ~tx_clk;
  always #7 rx_clk = ~rx_clk;

  rgx_link dut (.*);
  rgx_checks checks (tx_clk, tx_valid, tx_ready, tx_data);

  initial begin
    $assertoff(0, tb_s42_stream_sva_suite.dut);
    #20 rst_n = 1;
    $asserton(0, tb_s42_stream_sva_suite.dut);
    repeat (50) begin
      @(posedge tx_clk);
      tx_valid <= $urandom_range(1);
      if (tx_ready) tx_data <= tx_data + 1;
      rx_ready <= $urandom % 4 != 0;
    end
    $finish;
  end
endmodule
