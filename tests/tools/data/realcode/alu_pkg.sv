// Arithmetic in packages: typedef enums and unions, constant functions feeding
// localparams, signed arithmetic, casez priority encoding and a pipelined multiplier.
package alu_types;
  typedef enum logic [3:0] {
    ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND
  } alu_op_e;

  typedef union packed {
    logic [31:0] u;
    logic signed [31:0] s;
  } word_u;

  function automatic int unsigned log2_ceil(int unsigned value);
    int unsigned result = 0;
    while ((1 << result) < value) result++;
    return result;
  endfunction

  function automatic int unsigned max_of(int unsigned a, int unsigned b);
    return (a > b) ? a : b;
  endfunction

  localparam int unsigned LANES = 4;
  localparam int unsigned LANE_IDX_W = log2_ceil(LANES);
endpackage

module alu
  import alu_types::*;
(
  input  alu_op_e     op_i,
  input  logic [31:0] a_i,
  input  logic [31:0] b_i,
  output logic [31:0] y_o,
  output logic        lt_o
);
  logic signed [31:0] as, bs;
  logic [4:0] shamt;
  assign as = $signed(a_i);
  assign bs = $signed(b_i);
  assign shamt = b_i[4:0];

  always_comb begin
    lt_o = 1'b0;
    unique case (op_i)
      ALU_ADD:  y_o = a_i + b_i;
      ALU_SUB:  y_o = a_i - b_i;
      ALU_SLL:  y_o = a_i << shamt;
      ALU_SLT:  begin lt_o = as < bs; y_o = {31'b0, lt_o}; end
      ALU_SLTU: begin lt_o = a_i < b_i; y_o = {31'b0, lt_o}; end
      ALU_XOR:  y_o = a_i ^ b_i;
      ALU_SRL:  y_o = a_i >> shamt;
      ALU_SRA:  y_o = $unsigned(as >>> shamt);
      ALU_OR:   y_o = a_i | b_i;
      ALU_AND:  y_o = a_i & b_i;
      default:  y_o = 'x;
    endcase
  end
endmodule

module prio_enc #(parameter int N = 8, localparam int W = $clog2(N)) (
  input  logic [N-1:0] req_i,
  output logic [W-1:0] idx_o,
  output logic         valid_o
);
  always_comb begin
    idx_o = '0;
    valid_o = 1'b0;
    for (int i = N - 1; i >= 0; i--) begin
      if (req_i[i]) begin
        idx_o = W'(i);
        valid_o = 1'b1;
      end
    end
  end
endmodule

module prio_enc8 (input logic [7:0] req, output logic [2:0] idx);
  always_comb begin
    casez (req)
      8'b1???????: idx = 3'd7;
      8'b01??????: idx = 3'd6;
      8'b001?????: idx = 3'd5;
      8'b0001????: idx = 3'd4;
      8'b00001???: idx = 3'd3;
      8'b000001??: idx = 3'd2;
      8'b0000001?: idx = 3'd1;
      default:     idx = 3'd0;
    endcase
  end
endmodule

module mul_pipe #(parameter int W = 16, parameter int STAGES = 3) (
  input  logic clk,
  input  logic signed [W-1:0] a, b,
  output logic signed [2*W-1:0] p
);
  localparam int DEPTH = alu_types::max_of(STAGES, 1);
  logic signed [2*W-1:0] pipe [DEPTH];
  always_ff @(posedge clk) begin
    pipe[0] <= a * b;
    for (int s = 1; s < DEPTH; s++) pipe[s] <= pipe[s-1];
  end
  assign p = pipe[DEPTH-1];
endmodule

module lanes
  import alu_types::*;
(
  input  logic        clk,
  input  alu_op_e     op,
  input  word_u       a [LANES],
  input  word_u       b [LANES],
  output logic [31:0] y [LANES]
);
  logic [LANES-1:0] lt;
  alu u_alu [LANES-1:0] (.op_i(op), .a_i(), .b_i(), .y_o(), .lt_o(lt));
  for (genvar l = 0; l < LANES; l++) begin : g_lane
    logic [31:0] r;
    alu u_lane (.op_i(op), .a_i(a[l].u), .b_i(b[l].u), .y_o(r), .lt_o());
    always_ff @(posedge clk) y[l] <= r;
  end
endmodule
