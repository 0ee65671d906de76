// Nonblocking writes in an automatic module and an automatic program: of unit variables, of
// variables of procedural blocks (static there) and of a static variable of an automatic task.
module automatic k45q6_m (input logic clk);
  logic x;
  int cnt;
  always @(posedge clk) begin
    int y;
    x <= ~x;
    y <= cnt;
    cnt <= y + 1;
  end
  task automatic t();
    static int s;
    s <= s + 1;
    cnt <= 2;
  endtask
  initial begin : blk
    logic z;
    z <= 1'b0;
  end
endmodule
program automatic k45q6_p (input logic clk);
  int px;
  initial begin
    px <= 1;
    @(posedge clk) px <= 2;
  end
endprogram
