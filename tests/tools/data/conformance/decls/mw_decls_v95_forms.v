// Verilog 95 declarations: registers and integers with ranges and memories, time and real
// variables, parameters with ranges implied by their values, events, and nets with drive
// strengths and delays declared with their assignment.
module mw_decls_v95_forms (clk, d, q);
  input clk;
  input [7:0] d;
  output [7:0] q;
  parameter WIDTH = 8, DEPTH = 4;
  parameter MASK = 8'h0f;
  reg [WIDTH-1:0] q;
  reg [WIDTH-1:0] mem [0:DEPTH-1];
  reg flag, other;
  integer i, counts [0:3];
  time last;
  real ratio;
  realtime when;
  event done;
  wire (strong0, weak1) #(1, 2) pulled = d[0];
  tri [7:0] #2 bus = d & MASK;
  always @(posedge clk) begin
    mem[0] = d;
    for (i = 1; i < DEPTH; i = i + 1) mem[i] = mem[i - 1];
    q = mem[DEPTH - 1] ^ bus;
    last = $time;
    when = $realtime;
    ratio = last / 2.0;
    flag = pulled;
    other = flag;
    -> done;
  end
endmodule
