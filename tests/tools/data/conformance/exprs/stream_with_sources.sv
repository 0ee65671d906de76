// Streaming concatenations as sources: with array slices chosen by with [i], [i:j], [i+:n]
// and [i-:n], nested streams, streams of structs and of mixed operands, casts of a stream, and
// a cast stream in a comparison.
module ex_stream_src;
  byte arr [8];
  int q [$] = {1, 2, 3};
  typedef struct packed { logic [3:0] a; logic [3:0] b; } nib2_t;
  nib2_t s;
  logic [63:0] w;
  logic [31:0] x;
  initial begin
    w = {>>{arr}};
    x = {<<8{arr with [0:3]}};
    x = {>>byte{arr with [2+:4]}};
    x = {<<{arr with [7-:4]}};
    x = {>>{arr with [1]}};
    w = {<<16{ {>>{q}} }};
    x[7:0] = {<<4{s}};
    x = 32'({<<{s, arr[0], 4'b1010}});
    if (32'({>>{arr with [0:3]}}) == x) x = 0;
    w = {<<int{q}};
  end
endmodule
