// Parameters given the unbounded value '$' and tested with $isunbounded, bit-stream
// casts between integral values and unpacked arrays and structs, and the real
// conversion functions.
module upb_chk #(parameter int MAX = $) (input logic clk, a, b);
  if ($isunbounded(MAX)) begin : g_open
    a_open: assert property (@(posedge clk) a |-> ##[0:$] b);
  end else begin : g_closed
    a_closed: assert property (@(posedge clk) a |-> ##[0:MAX] b);
  end
endmodule
module upb_top;
  typedef byte bytes4_t [4];
  typedef struct { shortint hi; byte b1, b0; } parts_t;
  logic clk, a, b;
  int word = 32'h1122_3344;
  bytes4_t bytes;
  parts_t parts;
  real r;
  shortreal sr;
  upb_chk u0 (.*);
  upb_chk #(.MAX(4)) u1 (.*);
  initial begin
    bytes = bytes4_t'(word);
    parts = parts_t'(bytes);
    word = int'(parts);
    r = $itor(word);
    word = $rtoi(r);
    r = $bitstoreal($realtobits(r));
    sr = $bitstoshortreal($shortrealtobits(sr));
    $display("%h %h %f", bytes[0], parts.hi, r);
  end
endmodule
