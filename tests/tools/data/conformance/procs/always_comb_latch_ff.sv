module pc_always_kinds (input logic clk, rst_n, en, input logic [3:0] d, output logic [3:0] q, l, c);
  logic [3:0] cnt;
  always_ff @(posedge clk, negedge rst_n) begin : ff
    if (!rst_n) cnt <= '0;
    else if (en) cnt <= cnt + 1'b1;
  end
  always_ff @(posedge clk) q <= d;
  always_latch begin
    if (en) l <= d;
  end
  always_comb begin : comb
    automatic logic [3:0] t = d ^ cnt;
    c = t;
  end
  final begin
    $display("count %0d", cnt);
  end
endmodule
