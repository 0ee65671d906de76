// Instruction encodings and decoding of the rvh core, built on its base types, which it
// passes on to its importers (those of them it names itself).
package rvh_isa_pkg;
    import rvh_types_pkg::*;
    export rvh_types_pkg::*;

    typedef enum logic [2:0] { BR_EQ = 3'b000, BR_NE = 3'b001, BR_LT = 3'b100, BR_GE = 3'b101,
                               BR_LTU = 3'b110, BR_GEU = 3'b111 } br_e;

    typedef enum logic [1:0] { SZ_B, SZ_H, SZ_W } size_e;

    typedef enum logic [3:0] {
        K_ALU, K_ALUI, K_LUI, K_AUIPC, K_JAL, K_JALR, K_BR, K_LD, K_ST, K_SYS, K_BAD
    } kind_e;

    typedef struct packed {
        kind_e  kind;
        reg_t   rd, rs1, rs2;
        logic [2:0] f3;
        logic   f7b5;
        word_t  imm;
    } dec_t;

    function automatic dec_t decode(word_t i);
        dec_t d;
        d = '{kind: K_BAD, rd: i[11:7], rs1: i[19:15], rs2: i[24:20], f3: i[14:12], f7b5: i[30],
              imm: {{21{i[31]}}, i[30:20]}};
        case (i[6:0]) inside
            7'b0110011: d.kind = K_ALU;
            7'b0010011: d.kind = K_ALUI;
            7'b0110111: begin d.kind = K_LUI;   d.imm = {i[31:12], 12'h0}; end
            7'b0010111: begin d.kind = K_AUIPC; d.imm = {i[31:12], 12'h0}; end
            7'b1101111: begin
                d.kind = K_JAL;
                d.imm = {{12{i[31]}}, i[19:12], i[20], i[30:21], 1'b0};
            end
            7'b1100111: d.kind = K_JALR;
            7'b1100011: begin
                d.kind = K_BR;
                d.imm = {{20{i[31]}}, i[7], i[30:25], i[11:8], 1'b0};
            end
            7'b0000011: d.kind = K_LD;
            7'b0100011: begin d.kind = K_ST; d.imm = {{21{i[31]}}, i[30:25], i[11:7]}; end
            7'b1110011: d.kind = K_SYS;
            default: d.kind = K_BAD;
        endcase
        return d;
    endfunction

    function automatic logic taken(br_e op, word_t a, word_t b);
        unique case (op)
            BR_EQ:  return a == b;
            BR_NE:  return a != b;
            BR_LT:  return $signed(a) < $signed(b);
            BR_GE:  return $signed(a) >= $signed(b);
            BR_LTU: return a < b;
            BR_GEU: return a >= b;
            default: return 1'b0;
        endcase
    endfunction
endpackage
