// Sequence and property local variables of several types, assigned in match items with
// increments, compound assignments and several assignments in one item, and read later.
module sa_local_match (input logic clk, start, step, stop, input logic [7:0] data);
  sequence counted;
    int n;
    byte first;
    (start, n = 0, first = data) ##1 (step, n++, n += 1) [*1:4] ##1 (stop && n > 1 && data != first);
  endsequence
  property echo;
    logic [7:0] saved;
    bit seen = 0;
    (start, saved = data, seen = 1) |-> ##[1:3] (data == saved && seen);
  endproperty
  assert property (@(posedge clk) counted);
  assert property (@(posedge clk) echo);
endmodule
