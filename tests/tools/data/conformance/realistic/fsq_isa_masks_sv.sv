// Instruction matching by package constants that hold '?' digits: casez items naming the
// constants, case inside with constants and wildcard literals, and the wildcard equality.
package fsq_isa_pkg;
  localparam logic [31:0] ADD  = 32'b0000000_?????_?????_000_?????_0110011;
  localparam logic [31:0] SUB  = 32'b0100000_?????_?????_000_?????_0110011;
  localparam logic [31:0] ADDI = 32'b???????_?????_?????_000_?????_0010011;
  localparam logic [31:0] LW   = 32'b???????_?????_?????_010_?????_0000011;
  localparam logic [31:0] BEQ  = 32'b???????_?????_?????_000_?????_1100011;
  localparam logic [31:0] ECALL = 32'h00000073;
  typedef enum logic [2:0] {K_ALU, K_IMM, K_LD, K_BR, K_SYS, K_BAD} kind_e;
endpackage
module fsq_isa_match import fsq_isa_pkg::*; (input logic [31:0] insn, output kind_e kind, output logic sub, output logic hit);
  always_comb begin
    sub = 1'b0;
    casez (insn)
      ADD:      kind = K_ALU;
      SUB: begin kind = K_ALU; sub = 1'b1; end
      ADDI:     kind = K_IMM;
      LW:       kind = K_LD;
      BEQ:      kind = K_BR;
      ECALL:    kind = K_SYS;
      default:  kind = K_BAD;
    endcase
    unique case (insn) inside
      ADD, SUB, 32'b???????_?????_?????_1??_?????_0110011: hit = 1'b1;
      default: hit = insn ==? ADDI;
    endcase
  end
endmodule
