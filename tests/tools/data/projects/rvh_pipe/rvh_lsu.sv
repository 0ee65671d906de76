// Load/store unit: aligns store data and byte enables, extends loads, and flags misaligned
// accesses. The port's word and address types come from the interface it is given.
`include "rvh_defs.svh"
module rvh_lsu
    import rvh_types_pkg::*, rvh_isa_pkg::*;
(
    input  logic  clk_i,
    input  logic  rst_ni,
    input  logic  valid_i,
    input  logic  store_i,
    input  logic [2:0] f3_i,
    input  word_t addr_i,
    input  word_t wdata_i,
    output word_t rdata_o,
    output logic  done_o,
    output exc_t  exc_o,
    rvh_mem_if.host mem
);
    typedef mem.addr_t maddr_t;
    typedef mem.data_t mdata_t;

    size_e  size;
    logic   misaligned, pending_q, pending_d;
    logic [1:0] ofs_q;
    logic [2:0] f3_q;
    mdata_t raw;

    assign size = size_e'(f3_i[1:0]);
    assign misaligned = (size == SZ_H && addr_i[0]) || (size == SZ_W && addr_i[1:0] != 2'b00);

    always_comb begin
        mem.req = valid_i && !misaligned && !pending_q;
        mem.we = store_i;
        mem.addr = maddr_t'({addr_i[$bits(maddr_t)-1:2], 2'b00});
        mem.wdata = mdata_t'(wdata_i << (8 * addr_i[1:0]));
        unique case (size)
            SZ_B:    mem.be = 4'b0001 << addr_i[1:0];
            SZ_H:    mem.be = 4'b0011 << addr_i[1:0];
            default: mem.be = 4'b1111;
        endcase
    end

    assign pending_d = (mem.req && mem.gnt && !store_i) || (pending_q && !mem.rvalid);
    `RVH_FF(pending_q, pending_d, 1'b0)
    `RVH_FFE(ofs_q, addr_i[1:0], mem.req && mem.gnt, 2'b00)
    `RVH_FFE(f3_q, f3_i, mem.req && mem.gnt, 3'b000)

    assign raw = mem.rdata >> (8 * ofs_q);
    always_comb
        unique casez (f3_q)
            3'b000:  rdata_o = {{24{raw[7]}}, raw[7:0]};
            3'b001:  rdata_o = {{16{raw[15]}}, raw[15:0]};
            3'b100:  rdata_o = {24'b0, raw[7:0]};
            3'b101:  rdata_o = {16'b0, raw[15:0]};
            default: rdata_o = raw;
        endcase

    assign done_o = (store_i && mem.req && mem.gnt) || (pending_q && mem.rvalid) || (valid_i && misaligned);
    always_comb begin
        exc_o = NO_EXC;
        if (valid_i && misaligned) exc_o = '{valid: 1'b1, cause: store_i ? EXC_STORE_ALIGN : EXC_LOAD_ALIGN, tval: addr_i};
    end
endmodule
