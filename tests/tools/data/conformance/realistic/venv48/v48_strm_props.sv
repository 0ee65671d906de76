// Rules of the FIFO's two streams, bound into the bench's FIFO instance.
module v48_strm_props #(parameter int LOG_DEPTH = 3) (
  input logic clk,
  input logic rst_n,
  input logic in_valid,
  input logic in_ready,
  input logic in_last,
  input logic out_valid,
  input logic out_ready,
  input logic out_last,
  input logic [LOG_DEPTH:0] level
);
  wire in_take = in_valid && in_ready;
  wire out_take = out_valid && out_ready;

  // A beat taken in shows at the output some time later.
  property p_flows_through;
    @(posedge clk) disable iff (!rst_n)
      in_take |-> ##[1:$] out_valid;
  endproperty

  // The level moves by one step at most.
  property p_level_steps;
    @(posedge clk) disable iff (!rst_n)
      $changed(level) |-> level == $past(level) + 1 || level == $past(level) - 1;
  endproperty

  // A packet goes in and comes out whole: its last beat out follows its last beat in.
  sequence s_packet_in;
    @(posedge clk) in_take && !in_last ##1 (in_take && !in_last) [*0:$] ##1 in_take && in_last;
  endsequence

  property p_last_out;
    @(posedge clk) disable iff (!rst_n)
      s_packet_in |-> ##[0:$] out_take && out_last;
  endproperty

  a_flows: assert property (p_flows_through);
  a_level: assert property (p_level_steps);
  a_last: assert property (p_last_out);
  c_full: cover property (@(posedge clk) level == (1 << LOG_DEPTH) ##1 level < (1 << LOG_DEPTH));
  c_drain: cover property (@(posedge clk) $fell(out_valid, @(posedge clk)));

  // Used by the bench: waits for a packet to leave, else gives up.
  task automatic wait_packet_out(int unsigned cycles);
    expect (@(posedge clk) ##[1:16] out_take && out_last)
      else $display("no packet left the FIFO");
  endtask
endmodule
