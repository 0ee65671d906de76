// Streaming into and out of unpacked arrays and queues: a packed value unpacked into a byte
// array and a byte queue, a dynamic array grown by a stream, slices of a stream with a
// with clause, and an unpacked struct streamed into a packed vector.
module zr_si_top;
  typedef struct { byte hdr; shortint len; } frm_t;
  logic [31:0] word = 32'h1122_3344;
  byte ba [4];
  byte bq [$];
  bit [7:0] dyn [];
  int unsigned lens [$];
  frm_t f = '{8'h1, 16'h0203};
  logic [23:0] flat;
  int n = 2;
  initial begin
    ba = {>>{word}};
    bq = {<<8{word}};
    dyn = {>>byte{word}};
    word = {>>{ba}};
    word = {<<byte{bq}};
    {>>{ba}} = word;
    {>>{bq with [0 +: 2]}} = word[15:0];
    lens = {>>{32'd5, 32'd6}};
    flat = {>>{f}};
    {>>{f}} = flat;
    dyn = {>>{dyn with [0 +: n], dyn with [n +: 2]}};
    $display("%p %p %p %h", ba, bq, lens, flat);
  end
endmodule
