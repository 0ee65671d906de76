module as_sv (input logic clk);
  logic [7:0] a, b;
  int i;
  always_ff @(posedge clk) begin
    a <= b;
    b[3:0] <= a[7:4];
    {a, b} <= 16'h1234;
  end
  initial begin
    i = 0;
    i += 2;
    {a, b} = 16'hffff;
    '{a, b} = '{8'h1, 8'h2};
  end
endmodule
