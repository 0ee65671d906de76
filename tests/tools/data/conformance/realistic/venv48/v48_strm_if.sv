// A valid/ready stream with a last marker, its clocking blocks and its transfer rules.
interface v48_strm_if #(parameter int W = 16) (input logic clk, input logic rst_n);
  logic valid, ready, last;
  logic [W-1:0] data;

  // The source samples ready late in the cycle and drives just after the edge.
  clocking src_cb @(posedge clk);
    input #2 ready;
    output #1 data, last, valid;
  endclocking

  clocking snk_cb @(posedge clk);
    input valid, last, data;
    output #0 ready;
  endclocking

  clocking mon_cb @(posedge clk);
    input #1step valid, ready, last, data;
  endclocking

  modport src_mp (clocking src_cb, input rst_n);
  modport snk_mp (clocking snk_cb, input rst_n);
  modport mon_mp (clocking mon_cb, input rst_n);
  modport fifo_in_mp (input valid, last, data, output ready);
  modport fifo_out_mp (output valid, last, data, input ready);

  // A beat offered stays offered, unchanged, until taken.
  a_valid_stable: assert property (@(posedge clk) disable iff (!rst_n)
    valid && !ready |=> valid && $stable(data) && $stable(last));

  // A packet ends: after a first beat, a last beat comes sometime.
  sequence s_first_beat;
    @(posedge clk) valid && ready ##1 1'b1;
  endsequence

  c_packet: cover property (@(posedge clk) disable iff (!rst_n)
    (valid && ready && !last) ##1 (valid && ready && !last) [*0:$] ##1 (valid && ready && last));
endinterface
