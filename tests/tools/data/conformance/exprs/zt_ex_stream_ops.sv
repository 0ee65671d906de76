// Streaming operators as sources and targets, with slice sizes, types and 'with' ranges.
module zt_ex_stream_ops;
  logic [31:0] w = 32'h1234_5678, v;
  byte bytes [4];
  byte dyn [];
  int  q [$] = {1, 2, 3, 4};
  bit [7:0] hdr;
  bit [23:0] body;
  initial begin
    v = {<<8{w}};
    v = {>>{w}};
    v = {<<byte{w}};
    {>>{bytes}} = w;
    w = {<<4{bytes}};
    dyn = new[4];
    {<<8{dyn}} = v;
    {hdr, body} = {<<{v}};
    {>>{hdr, body}} = w;
    v = {>>{q with [0 +: 1]}};
    v = {<<int{q with [1:1]}};
    dyn = {>>byte{w}};
  end
endmodule
