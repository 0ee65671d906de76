// mode: v95
module ol_proc_evexpr;
  reg [3:0] bus;
  reg [7:0] mem [0:3];
  reg a, b;
  integer hits;
  initial hits = 0;
  always @(a + b) hits = hits + 1;
  always @(posedge bus[2]) hits = hits + 10;
  always @(negedge bus[0] or posedge a or negedge b) hits = hits + 100;
  always @(mem[1]) hits = hits + 1000;
  initial begin
    a = 0; b = 0; bus = 0;
    #1 a = 1;
    #1 bus = 4'b0100;
    #1 mem[1] = 8'h01;
    #1 if (hits < 1111) $display("FAILED %0d", hits);
    else $display("PASSED");
  end
endmodule
