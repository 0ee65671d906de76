// mode: v95
module ol_sched_mdrv;
  reg clk, a;
  reg [7:0] r, s;
  reg [7:0] mem [0:15];
  wire w;
  integer i;
  assign w = a;
  buf (w, clk);
  always @(posedge clk) r <= r + 1;
  always @(negedge clk) r <= 0;
  initial r = 0;
  task bump; s = s + 1; endtask
  always @(posedge clk) bump;
  always @(negedge clk) bump;
  always @(posedge clk) mem[r[3:0]] <= s;
  always @(negedge clk) mem[s[3:0]] <= r;
  initial for (i = 0; i < 16; i = i + 1) mem[i] = 0;
  always @(a) if (a) assign s = 0; else deassign s;
  initial begin
    clk = 0;
    #1 $display("PASSED");
    force r = 1;
    release r;
    forever #5 clk = ~clk;
  end
endmodule
