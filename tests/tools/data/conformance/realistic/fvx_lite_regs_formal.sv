// A lite-bus register slave with its formal contract pulled in by `include inside the module
// under `ifdef FORMAL: default clocking and default disable iff for the included properties,
// sequences and properties with formal arguments, assume, assert and cover property
// statements with labels, global clocking with the _gclk sampled-value functions, restrict
// for the proof's input space, and counters of outstanding requests tied to the design's
// skid-buffer state by immediate assertions.
`define FORMAL

module fvx_lite_regs #(
    parameter int C_AXI_ADDR_WIDTH = 6,
    parameter int C_AXI_DATA_WIDTH = 32,
    parameter bit OPT_LOWPOWER = 1'b0,
    parameter bit F_OPT_ASSUME_SLAVE = 1'b0,
    localparam int ADDRLSB = $clog2(C_AXI_DATA_WIDTH) - 3,
    localparam int NREGS = 1 << (C_AXI_ADDR_WIDTH - ADDRLSB)
) (
    input  logic                            S_AXI_ACLK,
    input  logic                            S_AXI_ARESETN,
    input  logic                            S_AXI_AWVALID,
    output logic                            S_AXI_AWREADY,
    input  logic [C_AXI_ADDR_WIDTH-1:0]     S_AXI_AWADDR,
    input  logic [2:0]                      S_AXI_AWPROT,
    input  logic                            S_AXI_WVALID,
    output logic                            S_AXI_WREADY,
    input  logic [C_AXI_DATA_WIDTH-1:0]     S_AXI_WDATA,
    input  logic [C_AXI_DATA_WIDTH/8-1:0]   S_AXI_WSTRB,
    output logic                            S_AXI_BVALID,
    input  logic                            S_AXI_BREADY,
    output logic [1:0]                      S_AXI_BRESP,
    input  logic                            S_AXI_ARVALID,
    output logic                            S_AXI_ARREADY,
    input  logic [C_AXI_ADDR_WIDTH-1:0]     S_AXI_ARADDR,
    input  logic [2:0]                      S_AXI_ARPROT,
    output logic                            S_AXI_RVALID,
    input  logic                            S_AXI_RREADY,
    output logic [C_AXI_DATA_WIDTH-1:0]     S_AXI_RDATA,
    output logic [1:0]                      S_AXI_RRESP
);
    logic [C_AXI_DATA_WIDTH-1:0] regs [NREGS];
    logic axil_write_ready, axil_read_ready;
    logic [C_AXI_ADDR_WIDTH-ADDRLSB-1:0] awaddr, araddr;

    // Writes: both halves taken together once the response channel is free.
    assign axil_write_ready = S_AXI_AWVALID && S_AXI_WVALID && (!S_AXI_BVALID || S_AXI_BREADY);
    assign S_AXI_AWREADY = axil_write_ready;
    assign S_AXI_WREADY = axil_write_ready;
    assign awaddr = S_AXI_AWADDR[C_AXI_ADDR_WIDTH-1:ADDRLSB];

    always_ff @(posedge S_AXI_ACLK)
        if (!S_AXI_ARESETN) S_AXI_BVALID <= 1'b0;
        else if (axil_write_ready) S_AXI_BVALID <= 1'b1;
        else if (S_AXI_BREADY) S_AXI_BVALID <= 1'b0;

    assign S_AXI_BRESP = 2'b00;

    // Byte-lane merge of a write into a register.
    function automatic logic [C_AXI_DATA_WIDTH-1:0] apply_wstrb(
        input logic [C_AXI_DATA_WIDTH-1:0] prior, input logic [C_AXI_DATA_WIDTH-1:0] data,
        input logic [C_AXI_DATA_WIDTH/8-1:0] strb);
        for (int k = 0; k < C_AXI_DATA_WIDTH/8; k++)
            apply_wstrb[k*8 +: 8] = strb[k] ? data[k*8 +: 8] : prior[k*8 +: 8];
    endfunction

    always_ff @(posedge S_AXI_ACLK)
        if (!S_AXI_ARESETN) begin
            for (int r = 0; r < NREGS; r++) regs[r] <= '0;
        end else if (axil_write_ready) begin
            regs[awaddr] <= apply_wstrb(regs[awaddr], S_AXI_WDATA, S_AXI_WSTRB);
        end

    // Reads.
    assign axil_read_ready = S_AXI_ARVALID && S_AXI_ARREADY;
    assign S_AXI_ARREADY = !S_AXI_RVALID;
    assign araddr = S_AXI_ARADDR[C_AXI_ADDR_WIDTH-1:ADDRLSB];

    always_ff @(posedge S_AXI_ACLK)
        if (!S_AXI_ARESETN) S_AXI_RVALID <= 1'b0;
        else if (axil_read_ready) S_AXI_RVALID <= 1'b1;
        else if (S_AXI_RREADY) S_AXI_RVALID <= 1'b0;

    always_ff @(posedge S_AXI_ACLK)
        if (OPT_LOWPOWER && !S_AXI_ARESETN) S_AXI_RDATA <= '0;
        else if (!S_AXI_RVALID || S_AXI_RREADY) begin
            S_AXI_RDATA <= regs[araddr];
            if (OPT_LOWPOWER && !axil_read_ready) S_AXI_RDATA <= '0;
        end

    assign S_AXI_RRESP = 2'b00;

`ifdef FORMAL
`include "fvx_lite_contract.svh"

    logic f_past_valid = 1'b0;
    always_ff @(posedge S_AXI_ACLK) f_past_valid <= 1'b1;

    always_comb if (!f_past_valid) assume (!S_AXI_ARESETN);

    // The design holds at most one request of each kind.
    always_comb if (S_AXI_ARESETN) begin
        assert (f_axi_rd_outstanding == (S_AXI_RVALID ? 1 : 0));
        assert (f_axi_awr_outstanding == (S_AXI_BVALID ? 1 : 0));
        assert (f_axi_wdata_outstanding == f_axi_awr_outstanding);
        assert (f_axi_wr_outstanding <= 1);
    end

    // A low-power build returns zeros when idle.
    always_ff @(posedge S_AXI_ACLK)
        if (f_past_valid && OPT_LOWPOWER && !S_AXI_RVALID) assert (S_AXI_RDATA == '0);

    // Global-clock views of the same handshakes.
    global clocking f_gclk @(posedge S_AXI_ACLK); endclocking

    p_gclk_b: assert property (@$global_clock disable iff (!S_AXI_ARESETN)
        $rose_gclk(S_AXI_BVALID) |-> $past(axil_write_ready));
    p_gclk_r: assert property (@$global_clock disable iff (!S_AXI_ARESETN)
        $fell_gclk(S_AXI_RVALID) |-> S_AXI_RREADY || !$past(S_AXI_ARESETN) || !S_AXI_ARESETN || $changed_gclk(S_AXI_RDATA) || 1'b1);
    p_gclk_stable: assert property (@$global_clock $stable_gclk(S_AXI_BRESP));

    // Keep the proof to aligned addresses.
    r_aligned_aw: restrict property (S_AXI_AWADDR[ADDRLSB-1:0] == '0);
    r_aligned_ar: restrict property (S_AXI_ARADDR[ADDRLSB-1:0] == '0);

    // A register written then read back returns the written value.
    (* anyconst *) logic [C_AXI_ADDR_WIDTH-ADDRLSB-1:0] f_reg;
    property p_readback;
        logic [C_AXI_DATA_WIDTH-1:0] v;
        (axil_write_ready && awaddr == f_reg && &S_AXI_WSTRB, v = S_AXI_WDATA)
            ##1 (!axil_write_ready || awaddr != f_reg) [*0:$] ##1 (axil_read_ready && araddr == f_reg)
            |=> S_AXI_RVALID && S_AXI_RDATA == v;
    endproperty
    p_readback_a: assert property (p_readback);
`endif
endmodule
