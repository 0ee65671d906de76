// Streaming concatenations as assignment targets and sources, with type and constant
// slice sizes, and array slices chosen with 'with'.
module sls_top;
  typedef byte bytes_t [4];
  logic [31:0] word = 32'h1234_5678;
  logic [7:0] a, b, c, d;
  logic [15:0] hi, lo;
  bytes_t arr = '{8'h1, 8'h2, 8'h3, 8'h4};
  logic [15:0] pair;
  int n = 2;
  initial begin
    {<<8{a, b, c, d}} = word;
    {>>{hi, lo}} = word;
    {<<byte{a, b}} = word[15:0];
    {<< 4 {c}} = 8'hc3;
    pair = {>>{arr with [1 +: 2]}};
    pair = {<<byte{arr with [0 : 1]}};
    {>>{arr with [n - 1]}} = 8'hff;
    word = {<<16{hi, lo}};
    $display("%h %h %h %h %h %h %h", a, b, c, d, hi, lo, pair);
  end
endmodule
