// A small RISC-V style core in plain Verilog-2005 as hobby and teaching cores write it: build
// options chosen by `ifdef (multiply/divide, compressed decode, counters, a trap on misaligned
// access), opcode and funct values as macros, one large case over the opcode with nested cases
// over funct3 and funct7, a register file with a zero register, a multi-cycle divider as a
// separate state machine, and counters read through a CSR case.
`define RVC_EN
`define RVM_EN
`ifndef RV_XLEN
`define RV_XLEN 32
`endif
`define OPC_LUI     7'b0110111
`define OPC_AUIPC   7'b0010111
`define OPC_JAL     7'b1101111
`define OPC_JALR    7'b1100111
`define OPC_BRANCH  7'b1100011
`define OPC_LOAD    7'b0000011
`define OPC_STORE   7'b0100011
`define OPC_OPIMM   7'b0010011
`define OPC_OP      7'b0110011
`define OPC_SYSTEM  7'b1110011
`define CSR_CYCLE   12'hC00
`define CSR_INSTRET 12'hC02
`define CSR_MSCRATCH 12'h340

module rvx_regfile #(parameter XLEN = `RV_XLEN, parameter ZERO_REG = 1) (
    input                 clk,
    input      [4:0]      raddr1,
    input      [4:0]      raddr2,
    output     [XLEN-1:0] rdata1,
    output     [XLEN-1:0] rdata2,
    input                 we,
    input      [4:0]      waddr,
    input      [XLEN-1:0] wdata
);
    reg [XLEN-1:0] regs [0:31];
    integer k;
    initial for (k = 0; k < 32; k = k + 1) regs[k] = {XLEN{1'b0}};
    always @(posedge clk)
        if (we && (waddr != 5'd0 || !ZERO_REG)) regs[waddr] <= wdata;
    assign rdata1 = (ZERO_REG && raddr1 == 5'd0) ? {XLEN{1'b0}} : regs[raddr1];
    assign rdata2 = (ZERO_REG && raddr2 == 5'd0) ? {XLEN{1'b0}} : regs[raddr2];
endmodule

// Restoring division, one quotient bit a cycle.
module rvx_divider #(parameter XLEN = 32) (
    input                 clk,
    input                 rst,
    input                 start,
    input                 is_signed,
    input                 want_rem,
    input      [XLEN-1:0] dividend,
    input      [XLEN-1:0] divisor,
    output reg            busy,
    output reg            done,
    output reg [XLEN-1:0] result
);
    localparam CW = $clog2(XLEN + 1);
    reg [XLEN-1:0] quo, den;
    reg [XLEN:0]   rem;
    reg [CW-1:0]   count;
    reg            neg_q, neg_r;
    wire [XLEN:0]  diff = {rem[XLEN-1:0], quo[XLEN-1]} - {1'b0, den};

    always @(posedge clk) begin
        done <= 1'b0;
        if (rst) begin
            busy <= 1'b0;
            count <= {CW{1'b0}};
        end else if (start && !busy) begin
            busy  <= 1'b1;
            count <= XLEN[CW-1:0];
            neg_q <= is_signed && (dividend[XLEN-1] ^ divisor[XLEN-1]) && |divisor;
            neg_r <= is_signed && dividend[XLEN-1];
            quo   <= (is_signed && dividend[XLEN-1]) ? -dividend : dividend;
            den   <= (is_signed && divisor[XLEN-1]) ? -divisor : divisor;
            rem   <= {(XLEN+1){1'b0}};
        end else if (busy) begin
            if (!diff[XLEN]) begin
                rem <= diff;
                quo <= {quo[XLEN-2:0], 1'b1};
            end else begin
                rem <= {rem[XLEN-1:0], quo[XLEN-1]};
                quo <= {quo[XLEN-2:0], 1'b0};
            end
            count <= count - 1'b1;
            if (count == 1) begin
                busy <= 1'b0;
                done <= 1'b1;
            end
        end
        if (done)
            result <= want_rem ? (neg_r ? -rem[XLEN-1:0] : rem[XLEN-1:0])
                               : (neg_q ? -quo : quo);
    end
endmodule

module rvx_core #(
    parameter [31:0] RESET_PC = 32'h0000_0000,
    parameter        TRAP_MISALIGNED = 1
) (
    input             clk,
    input             resetn,
    output reg [31:0] imem_addr,
    input      [31:0] imem_data,
    output reg        dmem_valid,
    output reg [31:0] dmem_addr,
    output reg [31:0] dmem_wdata,
    output reg [3:0]  dmem_wstrb,
    input      [31:0] dmem_rdata,
    input             dmem_ready,
    output reg        trap
);
    localparam S_FETCH = 3'd0, S_EXEC = 3'd1, S_MEM = 3'd2, S_DIV = 3'd3, S_TRAP = 3'd4;

    reg  [2:0]  state;
    reg  [31:0] pc, instr;
    wire [6:0]  opcode = instr[6:0];
    wire [4:0]  rd = instr[11:7], rs1 = instr[19:15], rs2 = instr[24:20];
    wire [2:0]  funct3 = instr[14:12];
    wire [6:0]  funct7 = instr[31:25];
    wire [31:0] imm_i = {{20{instr[31]}}, instr[31:20]};
    wire [31:0] imm_s = {{20{instr[31]}}, instr[31:25], instr[11:7]};
    wire [31:0] imm_b = {{19{instr[31]}}, instr[31], instr[7], instr[30:25], instr[11:8], 1'b0};
    wire [31:0] imm_u = {instr[31:12], 12'b0};
    wire [31:0] imm_j = {{11{instr[31]}}, instr[31], instr[19:12], instr[20], instr[30:21], 1'b0};
    wire [31:0] rs1_val, rs2_val;
    reg         rf_we;
    reg  [31:0] rf_wdata;
    reg  [31:0] mscratch;
    reg  [63:0] cycle_cnt;
`ifdef RV_COUNTERS
    reg  [63:0] instret_cnt;
`endif

    rvx_regfile #(.XLEN(32)) rf (
        .clk(clk), .raddr1(rs1), .raddr2(rs2), .rdata1(rs1_val), .rdata2(rs2_val),
        .we(rf_we), .waddr(rd), .wdata(rf_wdata)
    );

`ifdef RVM_EN
    wire        div_busy, div_done;
    wire [31:0] div_result;
    reg         div_start;
    rvx_divider #(32) div (
        .clk(clk), .rst(!resetn), .start(div_start), .is_signed(!funct3[0]), .want_rem(funct3[1]),
        .dividend(rs1_val), .divisor(rs2_val), .busy(div_busy), .done(div_done), .result(div_result)
    );
    wire signed [63:0] mul_ss = $signed(rs1_val) * $signed(rs2_val);
    wire        [63:0] mul_uu = rs1_val * rs2_val;
    wire signed [63:0] mul_su = $signed(rs1_val) * $signed({1'b0, rs2_val});
`endif

`ifdef RVC_EN
    // Expands the few compressed forms this core supports; anything else is illegal.
    function [31:0] expand_rvc;
        input [15:0] c;
        begin
            case ({c[15:13], c[1:0]})
                5'b000_00: expand_rvc = {2'b0, c[10:7], c[12:11], c[5], c[6], 2'b00, 5'd2, 3'b000, 2'b01, c[4:2], `OPC_OPIMM};
                5'b010_00: expand_rvc = {5'b0, c[5], c[12:10], c[6], 2'b00, 2'b01, c[9:7], 3'b010, 2'b01, c[4:2], `OPC_LOAD};
                5'b000_01: expand_rvc = {{7{c[12]}}, c[6:2], c[11:7], 3'b000, c[11:7], `OPC_OPIMM};
                5'b010_01: expand_rvc = {{7{c[12]}}, c[6:2], 5'd0, 3'b000, c[11:7], `OPC_OPIMM};
                5'b100_10: expand_rvc = c[12] ? {7'b0, c[6:2], c[11:7], 3'b000, 5'd1, `OPC_JALR}
                                              : {7'b0, c[6:2], 5'd0, 3'b000, c[11:7], `OPC_OP};
                default:   expand_rvc = 32'h0000_0000;
            endcase
        end
    endfunction
    wire [31:0] fetched = (imem_data[1:0] != 2'b11) ? expand_rvc(imem_data[15:0]) : imem_data;
    wire [31:0] ilen = (imem_data[1:0] != 2'b11) ? 32'd2 : 32'd4;
`else
    wire [31:0] fetched = imem_data;
    wire [31:0] ilen = 32'd4;
`endif
    reg  [31:0] step;

    function [31:0] alu;
        input [2:0]  f3;
        input        alt;
        input [31:0] a, b;
        begin
            case (f3)
                3'b000: alu = alt ? a - b : a + b;
                3'b001: alu = a << b[4:0];
                3'b010: alu = {31'b0, $signed(a) < $signed(b)};
                3'b011: alu = {31'b0, a < b};
                3'b100: alu = a ^ b;
                3'b101: alu = alt ? $unsigned($signed(a) >>> b[4:0]) : a >> b[4:0];
                3'b110: alu = a | b;
                default: alu = a & b;
            endcase
        end
    endfunction

    function taken;
        input [2:0]  f3;
        input [31:0] a, b;
        begin
            case (f3)
                3'b000:  taken = a == b;
                3'b001:  taken = a != b;
                3'b100:  taken = $signed(a) < $signed(b);
                3'b101:  taken = $signed(a) >= $signed(b);
                3'b110:  taken = a < b;
                3'b111:  taken = a >= b;
                default: taken = 1'b0;
            endcase
        end
    endfunction

    wire [31:0] ls_addr = rs1_val + (opcode == `OPC_STORE ? imm_s : imm_i);
    wire        misaligned = (funct3[1:0] == 2'b01 && ls_addr[0]) || (funct3[1:0] == 2'b10 && |ls_addr[1:0]);
    reg  [31:0] load_val;

    always @* begin
        case (funct3)
            3'b000:  load_val = {{24{dmem_rdata[8*ls_addr[1:0]+7]}}, dmem_rdata[8*ls_addr[1:0] +: 8]};
            3'b001:  load_val = {{16{dmem_rdata[16*ls_addr[1]+15]}}, dmem_rdata[16*ls_addr[1] +: 16]};
            3'b100:  load_val = {24'b0, dmem_rdata[8*ls_addr[1:0] +: 8]};
            3'b101:  load_val = {16'b0, dmem_rdata[16*ls_addr[1] +: 16]};
            default: load_val = dmem_rdata;
        endcase
    end

    always @(posedge clk) begin
        rf_we <= 1'b0;
`ifdef RVM_EN
        div_start <= 1'b0;
`endif
        cycle_cnt <= cycle_cnt + 64'd1;
        if (!resetn) begin
            state <= S_FETCH;
            pc <= RESET_PC;
            imem_addr <= RESET_PC;
            dmem_valid <= 1'b0;
            trap <= 1'b0;
            cycle_cnt <= 64'd0;
`ifdef RV_COUNTERS
            instret_cnt <= 64'd0;
`endif
        end else begin
            case (state)
                S_FETCH: begin
                    instr <= fetched;
                    step <= ilen;
                    state <= S_EXEC;
                end
                S_EXEC: begin
                    state <= S_FETCH;
                    pc <= pc + step;
                    case (opcode)
                        `OPC_LUI:   begin rf_we <= 1'b1; rf_wdata <= imm_u; end
                        `OPC_AUIPC: begin rf_we <= 1'b1; rf_wdata <= pc + imm_u; end
                        `OPC_JAL:   begin rf_we <= 1'b1; rf_wdata <= pc + step; pc <= pc + imm_j; end
                        `OPC_JALR:  begin rf_we <= 1'b1; rf_wdata <= pc + step; pc <= (rs1_val + imm_i) & ~32'd1; end
                        `OPC_BRANCH: if (taken(funct3, rs1_val, rs2_val)) pc <= pc + imm_b;
                        `OPC_OPIMM: begin
                            rf_we <= 1'b1;
                            rf_wdata <= alu(funct3, funct3 == 3'b101 && funct7[5], rs1_val, imm_i);
                        end
                        `OPC_OP: begin
`ifdef RVM_EN
                            if (funct7 == 7'b0000001) begin
                                case (funct3)
                                    3'b000: begin rf_we <= 1'b1; rf_wdata <= mul_uu[31:0]; end
                                    3'b001: begin rf_we <= 1'b1; rf_wdata <= mul_ss[63:32]; end
                                    3'b010: begin rf_we <= 1'b1; rf_wdata <= mul_su[63:32]; end
                                    3'b011: begin rf_we <= 1'b1; rf_wdata <= mul_uu[63:32]; end
                                    default: begin div_start <= 1'b1; state <= S_DIV; pc <= pc; end
                                endcase
                            end else
`endif
                            begin
                                rf_we <= 1'b1;
                                rf_wdata <= alu(funct3, funct7[5], rs1_val, rs2_val);
                            end
                        end
                        `OPC_LOAD, `OPC_STORE: begin
                            if (TRAP_MISALIGNED && misaligned) state <= S_TRAP;
                            else begin
                                dmem_valid <= 1'b1;
                                dmem_addr <= {ls_addr[31:2], 2'b00};
                                dmem_wstrb <= opcode == `OPC_LOAD ? 4'b0000 :
                                              funct3[1:0] == 2'b00 ? 4'b0001 << ls_addr[1:0] :
                                              funct3[1:0] == 2'b01 ? 4'b0011 << {ls_addr[1], 1'b0} : 4'b1111;
                                dmem_wdata <= funct3[1:0] == 2'b00 ? {4{rs2_val[7:0]}} :
                                              funct3[1:0] == 2'b01 ? {2{rs2_val[15:0]}} : rs2_val;
                                state <= S_MEM;
                            end
                        end
                        `OPC_SYSTEM: begin
                            rf_we <= |rd;
                            case (instr[31:20])
                                `CSR_CYCLE:    rf_wdata <= cycle_cnt[31:0];
`ifdef RV_COUNTERS
                                `CSR_INSTRET:  rf_wdata <= instret_cnt[31:0];
`endif
                                `CSR_MSCRATCH: begin
                                    rf_wdata <= mscratch;
                                    if (funct3 == 3'b001) mscratch <= rs1_val;
                                end
                                default:       rf_wdata <= 32'd0;
                            endcase
                        end
                        default: state <= S_TRAP;
                    endcase
`ifdef RV_COUNTERS
                    instret_cnt <= instret_cnt + 64'd1;
`endif
                end
                S_MEM: if (dmem_ready) begin
                    dmem_valid <= 1'b0;
                    if (opcode == `OPC_LOAD) begin
                        rf_we <= 1'b1;
                        rf_wdata <= load_val;
                    end
                    state <= S_FETCH;
                end
`ifdef RVM_EN
                S_DIV: if (div_done) begin
                    rf_we <= 1'b1;
                    rf_wdata <= div_result;
                    pc <= pc + step;
                    state <= S_FETCH;
                end
`endif
                default: trap <= 1'b1;
            endcase
            if (state == S_EXEC || state == S_MEM || state == S_DIV) imem_addr <= pc + step;
        end
    end
endmodule
