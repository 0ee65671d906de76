module ex_wild_stream;
  logic [7:0] a = 8'b1010_1010, m;
  logic [15:0] w;
  logic [3:0] n [4];
  byte bq [$];
  bit l;
  initial begin
    l = a ==? 8'b1x1x_1z1z;
    l = a !=? 8'bxxxx_0000;
    l = a inside {8'b1?1?_????, 8'h00};
    m = {<<{a}};
    m = {<<2{a}};
    w = {>>8{a, m}};
    {<<4{n}} = w;
    {>>{bq}} = w;
    w = {<<byte{bq}};
    {>>{m, a}} = w;
    l = 4'b1100 === 4'b1100;
    l = 4'bx101 !== 4'b0101;
  end
endmodule
