// The rvh core with one instruction and one data memory behind simple always-ready ports.
module rvh_soc #(
    parameter int unsigned IMEM_WORDS = 1024,
    parameter int unsigned DMEM_WORDS = 1024,
    parameter string       IMEM_INIT = ""
) (
    input  logic clk_i,
    input  logic rst_ni,
    output logic trap_o
);
    import rvh_types_pkg::exc_t;

    rvh_mem_if #(.AW(32), .DW(32)) imem (clk_i);
    rvh_mem_if #(.AW(32), .DW(32)) dmem (clk_i);
    exc_t trap;

    rvh_core #(.BOOT_ADDR(32'h0), .TRAP_ADDR(32'h10)) u_core (
        .clk_i, .rst_ni, .imem(imem.host), .dmem(dmem.host), .trap_o(trap)
    );

    logic [31:0] irom [IMEM_WORDS];
    logic [31:0] dram [DMEM_WORDS];

    initial if (IMEM_INIT != "") $readmemh(IMEM_INIT, irom);

    assign imem.gnt = 1'b1;
    assign imem.err = 1'b0;
    always_ff @(posedge clk_i) begin
        imem.rvalid <= imem.req;
        imem.rdata <= irom[imem.addr[$clog2(IMEM_WORDS)+1:2]];
    end

    assign dmem.gnt = 1'b1;
    assign dmem.err = 1'b0;
    always_ff @(posedge clk_i) begin
        dmem.rvalid <= dmem.req && !dmem.we;
        if (dmem.req && dmem.we)
            for (int b = 0; b < 4; b++)
                if (dmem.be[b]) dram[dmem.addr[$clog2(DMEM_WORDS)+1:2]][8*b +: 8] <= dmem.wdata[8*b +: 8];
        dmem.rdata <= dram[dmem.addr[$clog2(DMEM_WORDS)+1:2]];
    end

    assign trap_o = trap.valid;
endmodule
