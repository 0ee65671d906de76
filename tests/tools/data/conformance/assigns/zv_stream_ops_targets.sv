// Streaming concatenations as sources and targets: left and right streams with slice sizes
// given by constants, types and expressions, of arrays, queues and structs, with 'with'.
module zv_sot_top;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } pr_t;
  logic [31:0] word = 32'h1234_5678;
  byte bytes [4];
  bit [3:0] nib [$];
  int q [$] = {1, 2, 3};
  logic [15:0] h;
  pr_t p;
  int n = 2;
  initial begin
    {>>{bytes}} = word;
    {<<byte{bytes}} = word;
    word = {<<4{word}};
    word = {>>byte{bytes}};
    word = {<<shortint{word}};
    {<<pr_t{p}} = 8'hc3;
    nib = {<<4{16'habcd}};
    h = {<<{q with [0:n-1]}};
    {>>{h, p}} = {word[23:0]};
    h = {>>{nib with [1 +: 2]}};
    $display("%h %p %p %h %h", word, bytes, nib, h, p);
  end
endmodule
