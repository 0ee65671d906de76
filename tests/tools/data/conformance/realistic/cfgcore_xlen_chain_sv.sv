// A processor core whose whole configuration is one struct-typed parameter, passed unchanged
// through several levels of hierarchy and read as Cfg.Field in port widths, casts, types and
// generate conditions; packages that derive structs from it, and a large opcode enum.
package ccx_cfg_pkg;
    localparam int unsigned NrPmp = 4;

    typedef struct packed {
        logic [31:0] base;
        logic [31:0] mask;
        logic        exec;
    } region_t;

    typedef struct packed {
        int unsigned XLEN;
        int unsigned VLEN;
        int unsigned PLEN;
        bit          RVF;
        bit          RVD;
        bit          RVC;
        bit          RVA;
        bit          EnableMmu;
        int unsigned NrCommitPorts;
        int unsigned IcacheSets;
        int unsigned IcacheLineBits;
        region_t [NrPmp-1:0] Regions;
        logic [63:0] BootAddr;
    } cfg_t;

    localparam cfg_t Default = '{
        XLEN: 64, VLEN: 39, PLEN: 56,
        RVF: 1'b1, RVD: 1'b1, RVC: 1'b1, RVA: 1'b1, EnableMmu: 1'b1,
        NrCommitPorts: 2, IcacheSets: 64, IcacheLineBits: 128,
        Regions: '{
            '{base: 32'h8000_0000, mask: 32'hF000_0000, exec: 1'b1},
            '{base: 32'h1000_0000, mask: 32'hFFFF_0000, exec: 1'b0},
            '{base: 32'h0001_0000, mask: 32'hFFFF_0000, exec: 1'b1},
            '{default: '0}
        },
        BootAddr: 64'h0000_0000_0001_0000
    };

    // A 32-bit variant derived from any configuration by a function returning the struct.
    function automatic cfg_t rv32_of(cfg_t c);
        cfg_t r = c;
        r.XLEN = 32;
        r.VLEN = 32;
        r.PLEN = 34;
        r.RVD = 1'b0;
        r.EnableMmu = 1'b0;
        return r;
    endfunction

    localparam cfg_t Small = rv32_of(Default);

    function automatic int unsigned flen(cfg_t c);
        return c.RVD ? 64 : c.RVF ? 32 : 0;
    endfunction

    function automatic region_t region(cfg_t c, int unsigned i);
        return c.Regions[i];
    endfunction
endpackage

package ccx_isa_pkg;
    typedef enum logic [6:0] {
        OpLoad     = 7'b00_000_11,
        OpLoadFp   = 7'b00_001_11,
        OpCustom0  = 7'b00_010_11,
        OpMiscMem  = 7'b00_011_11,
        OpImm      = 7'b00_100_11,
        OpAuipc    = 7'b00_101_11,
        OpImm32    = 7'b00_110_11,
        OpStore    = 7'b01_000_11,
        OpStoreFp  = 7'b01_001_11,
        OpCustom1  = 7'b01_010_11,
        OpAmo      = 7'b01_011_11,
        OpOp       = 7'b01_100_11,
        OpLui      = 7'b01_101_11,
        OpOp32     = 7'b01_110_11,
        OpMadd     = 7'b10_000_11,
        OpMsub     = 7'b10_001_11,
        OpNmsub    = 7'b10_010_11,
        OpNmadd    = 7'b10_011_11,
        OpFp       = 7'b10_100_11,
        OpVector   = 7'b10_101_11,
        OpCustom2  = 7'b10_110_11,
        OpBranch   = 7'b11_000_11,
        OpJalr     = 7'b11_001_11,
        OpRsvd     = 7'b11_010_11,
        OpJal      = 7'b11_011_11,
        OpSystem   = 7'b11_100_11,
        OpRsvd2    = 7'b11_101_11,
        OpCustom3  = 7'b11_110_11
    } opcode_e;

    typedef enum logic [3:0] {FuNone, FuAlu, FuBranch, FuLoad, FuStore, FuMult, FuCsr, FuFpu, FuAmo} fu_e;
endpackage

// The register file: width and port count from the configuration.
module ccx_regfile #(parameter ccx_cfg_pkg::cfg_t Cfg = ccx_cfg_pkg::Default) (
    input  logic                                   clk_i,
    input  logic [1:0][4:0]                        raddr_i,
    output logic [1:0][Cfg.XLEN-1:0]               rdata_o,
    input  logic [Cfg.NrCommitPorts-1:0][4:0]      waddr_i,
    input  logic [Cfg.NrCommitPorts-1:0][Cfg.XLEN-1:0] wdata_i,
    input  logic [Cfg.NrCommitPorts-1:0]           we_i
);
    logic [Cfg.XLEN-1:0] regs [32];
    always_ff @(posedge clk_i)
        for (int unsigned p = 0; p < Cfg.NrCommitPorts; p++)
            if (we_i[p] && waddr_i[p] != 5'd0) regs[waddr_i[p]] <= wdata_i[p];
    for (genvar r = 0; r < 2; r++) begin : g_read
        assign rdata_o[r] = (raddr_i[r] == 5'd0) ? '0 : regs[raddr_i[r]];
    end
endmodule

// Decode: types built from the configuration, casts sized by it.
module ccx_decode
    import ccx_isa_pkg::*;
#(
    parameter ccx_cfg_pkg::cfg_t Cfg = ccx_cfg_pkg::Default
) (
    input  logic [31:0]         instr_i,
    input  logic [Cfg.VLEN-1:0] pc_i,
    output logic [Cfg.XLEN-1:0] imm_o,
    output logic [Cfg.VLEN-1:0] target_o,
    output fu_e                 fu_o,
    output logic                illegal_o
);
    localparam type xlen_t = logic [Cfg.XLEN-1:0];
    localparam type decoded_t = struct packed {
        fu_e                fu;
        logic [4:0]         rd;
        logic [Cfg.XLEN-1:0] imm;
        logic               is_compressed;
    };
    opcode_e opcode;
    decoded_t dec;
    xlen_t imm_i, imm_s, imm_b, imm_u, imm_j;
    assign opcode = opcode_e'(instr_i[6:0]);
    assign imm_i = xlen_t'($signed(instr_i[31:20]));
    assign imm_s = Cfg.XLEN'($signed({instr_i[31:25], instr_i[11:7]}));
    assign imm_b = (Cfg.XLEN)'($signed({instr_i[31], instr_i[7], instr_i[30:25], instr_i[11:8], 1'b0}));
    assign imm_u = $bits(xlen_t)'($signed({instr_i[31:12], 12'b0}));
    assign imm_j = type(imm_i)'($signed({instr_i[31], instr_i[19:12], instr_i[20], instr_i[30:21], 1'b0}));
    always_comb begin
        dec = '0;
        dec.rd = instr_i[11:7];
        dec.is_compressed = instr_i[1:0] != 2'b11;
        illegal_o = 1'b0;
        unique case (opcode)
            OpLoad, OpLoadFp: begin
                dec.fu = FuLoad;
                dec.imm = imm_i;
                if (opcode == OpLoadFp && !(Cfg.RVF || Cfg.RVD)) illegal_o = 1'b1;
            end
            OpStore, OpStoreFp: begin dec.fu = FuStore; dec.imm = imm_s; end
            OpBranch: begin dec.fu = FuBranch; dec.imm = imm_b; end
            OpJal: begin dec.fu = FuBranch; dec.imm = imm_j; end
            OpJalr, OpImm, OpImm32: begin dec.fu = opcode == OpJalr ? FuBranch : FuAlu; dec.imm = imm_i; end
            OpLui, OpAuipc: begin dec.fu = FuAlu; dec.imm = imm_u; end
            OpOp, OpOp32: dec.fu = instr_i[25] ? FuMult : FuAlu;
            OpAmo: begin dec.fu = FuAmo; illegal_o = !Cfg.RVA; end
            OpSystem: dec.fu = FuCsr;
            OpMadd, OpMsub, OpNmsub, OpNmadd, OpFp: begin dec.fu = FuFpu; illegal_o = ccx_cfg_pkg::flen(Cfg) == 0; end
            default: illegal_o = 1'b1;
        endcase
        if (Cfg.XLEN == 32 && (opcode == OpImm32 || opcode == OpOp32)) illegal_o = 1'b1;
    end
    assign imm_o = dec.imm;
    assign fu_o = dec.fu;
    assign target_o = pc_i + Cfg.VLEN'(dec.imm);
endmodule

// Fetch: the cache geometry and the executable regions from the configuration.
module ccx_fetch #(parameter ccx_cfg_pkg::cfg_t Cfg = ccx_cfg_pkg::Default) (
    input  logic                clk_i,
    input  logic                rst_ni,
    input  logic                stall_i,
    input  logic                redirect_i,
    input  logic [Cfg.VLEN-1:0] redirect_pc_i,
    output logic [Cfg.VLEN-1:0] pc_o,
    output logic                exec_ok_o,
    output logic [$clog2(Cfg.IcacheSets)-1:0] set_o
);
    localparam int unsigned OffsetBits = $clog2(Cfg.IcacheLineBits / 8);
    logic [Cfg.VLEN-1:0] pc_q;
    always_ff @(posedge clk_i or negedge rst_ni)
        if (!rst_ni) pc_q <= Cfg.BootAddr[Cfg.VLEN-1:0];
        else if (redirect_i) pc_q <= redirect_pc_i;
        else if (!stall_i) pc_q <= pc_q + (Cfg.RVC ? 2 : 4);
    assign pc_o = pc_q;
    assign set_o = pc_q[OffsetBits +: $clog2(Cfg.IcacheSets)];
    // A region match per entry, from the struct array inside the configuration.
    logic [ccx_cfg_pkg::NrPmp-1:0] hit;
    for (genvar i = 0; i < ccx_cfg_pkg::NrPmp; i++) begin : g_region
        localparam ccx_cfg_pkg::region_t R = ccx_cfg_pkg::region(Cfg, i);
        assign hit[i] = R.exec && ((pc_q[31:0] & R.mask) == (R.base & R.mask));
    end
    assign exec_ok_o = |hit || (Cfg.Regions[0].mask == '0);
endmodule

// The core: the configuration handed down unchanged, an FPU block only when it asks for one.
module ccx_core #(parameter ccx_cfg_pkg::cfg_t Cfg = ccx_cfg_pkg::Default) (
    input  logic                clk_i,
    input  logic                rst_ni,
    input  logic [31:0]         instr_i,
    input  logic                stall_i,
    output logic [Cfg.XLEN-1:0] result_o,
    output logic                illegal_o
);
    logic [Cfg.VLEN-1:0] pc, target;
    logic [Cfg.XLEN-1:0] imm;
    logic [1:0][Cfg.XLEN-1:0] rdata;
    ccx_isa_pkg::fu_e fu;
    logic exec_ok;
    logic [$clog2(Cfg.IcacheSets)-1:0] set;
    ccx_fetch #(.Cfg(Cfg)) i_fetch (
        .clk_i, .rst_ni, .stall_i, .redirect_i(fu == ccx_isa_pkg::FuBranch), .redirect_pc_i(target),
        .pc_o(pc), .exec_ok_o(exec_ok), .set_o(set)
    );
    ccx_decode #(.Cfg(Cfg)) i_decode (
        .instr_i, .pc_i(pc), .imm_o(imm), .target_o(target), .fu_o(fu), .illegal_o
    );
    ccx_regfile #(.Cfg(Cfg)) i_regfile (
        .clk_i, .raddr_i({instr_i[24:20], instr_i[19:15]}), .rdata_o(rdata),
        .waddr_i({Cfg.NrCommitPorts{instr_i[11:7]}}), .wdata_i({Cfg.NrCommitPorts{result_o}}),
        .we_i({{(Cfg.NrCommitPorts - 1){1'b0}}, fu == ccx_isa_pkg::FuAlu})
    );
    if (ccx_cfg_pkg::flen(Cfg) > 0) begin : g_fpu
        logic [ccx_cfg_pkg::flen(Cfg)-1:0] fpr [32];
        always_ff @(posedge clk_i)
            if (fu == ccx_isa_pkg::FuFpu) fpr[instr_i[11:7]] <= rdata[0][ccx_cfg_pkg::flen(Cfg)-1:0];
    end
    assign result_o = rdata[0] + rdata[1] + imm + Cfg.XLEN'(exec_ok) + Cfg.XLEN'(set);
endmodule

// Two cores: the default one and the 32-bit one derived by the package function.
module ccx_dual_top (
    input  logic        clk_i,
    input  logic        rst_ni,
    input  logic [31:0] instr_i,
    output logic [63:0] big_o,
    output logic [31:0] small_o,
    output logic [1:0]  illegal_o
);
    ccx_core i_big (.clk_i, .rst_ni, .instr_i, .stall_i(1'b0), .result_o(big_o), .illegal_o(illegal_o[0]));
    ccx_core #(.Cfg(ccx_cfg_pkg::rv32_of(ccx_cfg_pkg::Default))) i_small (
        .clk_i, .rst_ni, .instr_i, .stall_i(1'b0), .result_o(small_o), .illegal_o(illegal_o[1])
    );
endmodule
