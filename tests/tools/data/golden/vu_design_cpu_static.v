// hdlx2: -m v2001 --var-usage=static --ram-candidates
// A small CPU: a 32x32 register file (one clocked write, two combinational reads), an
// ALU in always @*, a PC with asynchronous reset, a CSR array cleared by a reset loop.
module cpu(input clk, input rst, input [31:0] instr, output [31:0] pc_out, output [31:0] result);
  reg [31:0] regs [0:31];
  reg [31:0] csr [0:7];
  reg [31:0] pc;
  reg [31:0] alu;
  wire [4:0] rs1 = instr[19:15];
  wire [4:0] rs2 = instr[24:20];
  wire [4:0] rd = instr[11:7];
  wire [31:0] a = regs[rs1];
  wire [31:0] b = regs[rs2];
  integer i;
  always @* begin
    case (instr[14:12])
      3'd0: alu = a + b;
      3'd1: alu = a - b;
      3'd2: alu = a & b;
      default: alu = a | b;
    endcase
  end
  always @(posedge clk) if (rd != 5'd0) regs[rd] <= alu;
  always @(posedge clk or posedge rst)
    if (rst) pc <= 32'd0;
    else pc <= pc + 32'd4;
  always @(posedge clk or posedge rst)
    if (rst) for (i = 0; i < 8; i = i + 1) csr[i] <= 32'd0;
    else if (instr[6:0] == 7'h73) csr[instr[22:20]] <= a;
  assign pc_out = pc;
  assign result = alu ^ csr[instr[22:20]];
endmodule
