// Streaming concatenations nested in each other as sources and targets, bit-stream casts of
// streams into structs and sized vectors, streams of casts and selects, and a stream
// compared after a cast.
module zv_nst_top;
  logic [7:0] a = 8'h12, b = 8'h34;
  logic [15:0] w;
  byte q [$] = {1, 2, 3};
  int n = 2;
  typedef struct { byte x; byte y; } xy_t;
  xy_t s;
  initial begin
    w = {>>{ {<<4{a}}, b }};
    w = {<<8{ {>>{a, b}} }};
    {>>{ {<<{a}}, b }} = w;
    s = xy_t'({<<8{w}});
    w = 16'({>>{q with [1 +: n]}});
    {<<byte{s}} = w;
    w = {<<{ 8'(a + 1), b[3:0], 4'hf }};
    if (8'({<<{a}}) == 8'h48) n++;
    $display("%h %p %0d", w, s, n);
  end
endmodule
