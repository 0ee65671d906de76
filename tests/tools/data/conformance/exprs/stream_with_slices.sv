// Streaming of array slices chosen by with-ranges, of dynamic arrays and queues, and unpacking into them.
module ex_stream_with;
  byte arr [8];
  byte dq [];
  int q [$];
  logic [31:0] w;
  logic [63:0] d;
  int n = 2;
  initial begin
    w = {>> byte {arr with [0 +: 4]}};
    w = {<< byte {arr with [4:7]}};
    dq = {>> byte {w}};
    {>> byte {dq}} = w;
    d = {>> {q}};
    {>> {q with [0 +: n]}} = d;
    {<< 4 {arr with [n]}} = 8'h12;
  end
endmodule
