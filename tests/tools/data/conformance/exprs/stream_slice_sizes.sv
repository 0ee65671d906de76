// Streaming with slice sizes given by types and constants, of arrays, queues and as targets.
module ex_stream_sizes;
  localparam int S = 4;
  logic [31:0] w = 32'h1234_5678;
  byte b [4];
  bit q [$];
  logic [15:0] h;
  logic [7:0] a8, b8;
  initial begin
    b = {<< byte {w}};
    w = {>> {b}};
    w = {<< S {w}};
    q = {<< {h}};
    h = {<< 2 {{a8, b8}}};
    {>> {a8, b8}} = h;
    {<< 8 {a8, b8}} = {<< 16 {h}};
    w = {<< shortint {w}};
  end
endmodule
