// A Verilog-2001 datapath: arrays of instances with defparam through them, a recursive
// constant function sizing a parameter, multi-dimensional memories, casex decoding under a
// parallel_case pragma, carry concatenations on the left, and named generate loops reached
// by hierarchical names.
module rl_dff_en (clk, en, d, q);
  parameter W = 1;
  parameter [W-1:0] INIT = {W{1'b0}};
  input clk, en;
  input [W-1:0] d;
  output [W-1:0] q;
  reg [W-1:0] q;
  initial q = INIT;
  always @(posedge clk) if (en) q <= d;
endmodule

module rl_adder_slice (a, b, ci, s, co);
  input [3:0] a, b;
  input ci;
  output [3:0] s;
  output co;
  assign {co, s} = a + b + ci;
endmodule

module rl_datapath (clk, rst, op, a, b, y, flags, mem_addr, mem_we, mem_d, mem_q);
  parameter N = 4;
  parameter DEPTH = 12;
  localparam W = 4 * N;
  localparam AW = log2up(DEPTH);

  input clk, rst;
  input [3:0] op;
  input [W-1:0] a, b;
  output [W-1:0] y;
  output [3:0] flags;
  input [AW-1:0] mem_addr;
  input mem_we;
  input [W-1:0] mem_d;
  output [W-1:0] mem_q;

  function integer log2up;
    input integer n;
    begin
      if (n <= 1) log2up = 0;
      else log2up = 1 + log2up((n + 1) / 2);
    end
  endfunction

  function automatic integer fact;
    input integer n;
    fact = n < 2 ? 1 : n * fact(n - 1);
  endfunction
  localparam FACT4 = fact(4);

  wire [N:0] carry;
  wire [W-1:0] sum;
  reg  [W-1:0] result;
  wire [W-1:0] q_regs;
  reg  [W-1:0] mem [0:DEPTH-1];
  reg  [7:0] lut [0:3][0:15];
  reg  signed [W-1:0] sa, sb;
  reg  [2*W-1:0] prod;
  integer i, j;

  assign carry[0] = op[3];
  rl_adder_slice add [N-1:0] (.a(a), .b(b), .ci(carry[N-1:0]), .s(sum), .co(carry[N:1]));

  rl_dff_en out_reg [N-1:0] (.clk(clk), .en(~rst), .d(result), .q(q_regs));
  defparam out_reg[0].W = 4, out_reg[1].W = 4, out_reg[2].W = 4, out_reg[3].W = 4;

  always @* begin
    sa = a;
    sb = b;
    prod = sa * sb;
    casex (op) // synopsys parallel_case
      4'b000x: result = sum;
      4'b0010: result = a - b;
      4'b0011: result = a & b;
      4'b01?0: result = a | b;
      4'b0101: result = a ^ b;
      4'b0111: result = sa >>> b[3:0];
      4'b10xx: result = prod[W-1:0];
      4'b1100: result = {a[W/2-1:0], b[W-1:W/2]};
      4'b1101: result = {N{lut[op[1:0]][a[3:0]][3:0]}};
      default: result = {W{1'bx}};
    endcase
  end

  assign y = q_regs;
  assign flags = {carry[N], result == {W{1'b0}}, result[W-1], ^result};

  always @(posedge clk) begin : mem_port
    if (mem_we) mem[mem_addr] <= mem_d;
  end
  assign mem_q = mem[mem_addr];

  initial begin
    for (i = 0; i < 4; i = i + 1)
      for (j = 0; j < 16; j = j + 1)
        lut[i][j] = i * 16 + j;
    if (FACT4 != 24) $display("fact broken");
  end

  genvar g;
  generate
    for (g = 0; g < N; g = g + 1) begin : lane
      wire [3:0] nib = sum[4*g +: 4];
      wire parity = ^nib;
      if (g > 0) begin : chain
        wire both = parity & lane[g-1].parity;
      end
    end
  endgenerate

  wire lane3_both = lane[3].chain.both;
endmodule

module rl_datapath_top (clk, rst, a, b, y);
  input clk, rst;
  input [15:0] a, b;
  output [15:0] y;
  wire [3:0] fl;
  rl_datapath #(4, 16) u_dp (.clk(clk), .rst(rst), .op(4'b0000), .a(a), .b(b), .y(y), .flags(fl),
                              .mem_addr(4'd0), .mem_we(1'b0), .mem_d(16'd0), .mem_q());
  rl_datapath #(.DEPTH(5)) u_small (clk, rst, 4'b0010, a, b, , , 3'd1, 1'b1, a, );
endmodule
