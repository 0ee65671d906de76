// A bench for the bound design: random requests and pops, and the checkers' counts at the end.
`include "chk44_defines.svh"

module tb_chk44_top;
  logic clk = 1'b0, rst_n = 1'b0;
  logic [3:0] req;
  logic [7:0] din, dout;
  logic pop;
  logic [3:0] gnt;

  always #5 clk = ~clk;

  rtl44_top dut (.clk, .rst_n, .req, .din, .pop, .dout, .gnt);

  // A direct checker on the bench's own stimulus.
  chk44_range #(.width(8), .min(0), .max(200), .severity_level(`CHK_INFO), .msg("din range")) u_din
    (.clk, .reset(rst_n), .test_expr(din));

  initial begin
    req = '0;
    din = '0;
    pop = 1'b0;
    repeat (3) @(posedge clk);
    rst_n <= 1'b1;
    repeat (200) begin
      @(posedge clk);
      req <= $urandom_range(15);
      din <= $urandom_range(200);
      pop <= $urandom_range(1);
    end
    $display("din checker: %0d failures", u_din.chk_error_count);
    $finish;
  end
endmodule
