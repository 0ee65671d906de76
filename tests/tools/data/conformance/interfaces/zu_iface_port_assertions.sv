// Signals of interface ports in temporal and constant contexts: concurrent assertions and a
// cover with a clock of the port, a sequence and a property with port signals, an event
// control on port members, and `$size` and `$bits` of a port array and a port member used
// as constants that size a loop and declarations.
interface zu_pa_i (input logic clk);
  logic req, ack;
  logic [7:0] data [4];
  logic [1:0] idx;
  modport m (input clk, req, ack, data, idx);
endinterface
module zu_pa_chk (zu_pa_i.m b, zu_pa_i.m many [3], output logic [7:0] o);
  assert property (@(posedge b.clk) b.req |-> ##1 b.ack);
  cover property (@(posedge b.clk) b.req ##[1:2] b.ack);
  always @(b.req or b.ack) o = b.data[b.idx];
  localparam int S = $size(many);
  localparam int BW = $bits(b.data[0]);
  logic [BW-1:0] w [S];
  for (genvar k = 0; k < S; k++) begin : g
    assign w[k] = many[k].data[0];
  end
  sequence s_rq; @(posedge b.clk) b.req; endsequence
  property p_q(x); @(posedge b.clk) x |=> !x; endproperty
  assert property (p_q(b.ack));
endmodule
module zu_pa_top;
  logic clk;
  zu_pa_i one (clk);
  zu_pa_i three [3] (clk);
  logic [7:0] o;
  zu_pa_chk c (.b(one), .many(three), .o(o));
endmodule
