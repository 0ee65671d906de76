// Intra-assignment delays and event controls on blocking and nonblocking assignments, with repeat.
module st_intra (input logic clk, input logic [3:0] d);
  logic [3:0] a, b, c;
  initial begin
    a = #2 d;
    b <= #(1.5) d;
    c <= @(posedge clk) d;
    a = @(negedge clk or d) d;
    b <= repeat (3) @(posedge clk) d;
    #0 c = a;
    #(1:2:3) b = c;
  end
endmodule
