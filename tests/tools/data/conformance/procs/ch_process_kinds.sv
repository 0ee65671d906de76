module process_kinds_m(input clk, rst, d, output logic q, l, c);
  always_ff @(posedge clk iff rst == 0 or negedge rst) if (!rst) q <= 0; else q <= d;
  always_latch if (clk) l <= d;
  always_comb begin c = d; end
  always @* begin end
  always @(*) ;
  final $display("done");
  initial fork #1; #2; join
endmodule
