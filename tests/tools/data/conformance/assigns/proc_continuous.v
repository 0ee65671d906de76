module as_proc_cont (input wire clk, input wire [3:0] d, input wire hold, output reg [3:0] q, output wire [3:0] n);
  reg [3:0] r;
  wire [3:0] w = d;
  wire [7:0] bus = {d, d};
  always @(posedge clk) q <= d;
  always @(hold) begin
    if (hold) assign q = 4'h0;
    else deassign q;
  end
  initial begin
    force w = 4'hf;
    #5 release w;
    force r = 4'b0011;
    #1 release r;
    force bus[3:0] = 4'h5;
    release bus[3:0];
    force n = d;
    release n;
  end
  assign n = r;
endmodule
