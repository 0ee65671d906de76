// Intra-assignment timing controls: delays with expressions and time literals, event controls
// on edges and named events, repeat counts of event controls, on blocking and non-blocking
// assignments and on an element of an array.
module pc_intra_timing (input logic clk, input logic [7:0] d);
  logic [7:0] q1, q2, q3, q4, mem [4];
  event go;
  int n = 2;
  initial begin
    q1 = #5 d;
    q2 = #(n * 2) d + 1;
    q3 = @(posedge clk) d;
    q4 = @go d;
    q1 <= repeat (3) @(posedge clk) d;
    q2 <= repeat (n) @(negedge clk or go) ~d;
    mem[n] <= #1.5ns d;
    mem[0] = @(clk iff n > 0) d;
    q3 <= @(edge clk) q3 ^ d;
    #0 -> go;
  end
endmodule
