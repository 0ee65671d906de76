module ex_streaming;
  logic [31:0] w;
  logic [7:0] b [4];
  byte q [$];
  logic [3:0] n1, n2;
  int i;
  initial begin
    w = {<<{w}};
    w = {>>{w}};
    w = {<<8{w}};
    w = {<<byte{w}};
    {>>{b}} = w;
    w = {>>{b}};
    q = {<<8{w}};
    {>>{n1, n2}} = 8'hA5;
    w = {<<4{n1, n2, 24'h0}};
    w = {<< { b with [0 +: 2] }};
  end
endmodule
