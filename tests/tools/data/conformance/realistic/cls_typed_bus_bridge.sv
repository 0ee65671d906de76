// Bus types carried by a parameterised virtual class, as some SystemVerilog code bases do to
// get parameterised typedefs from a package: request and response structs typedef'd inside the
// class and reached through specialisations in port lists, module typedefs naming a
// specialisation, static functions of the class used in RTL, imports inside functions and
// generate blocks, an interface whose parameters are read through its port, and a width
// down-converter between two such buses.
package ctb_pkg;
    virtual class bus_t #(parameter int AW = 32, parameter int DW = 64, parameter int IW = 4);
        typedef logic [AW-1:0]   addr_t;
        typedef logic [DW-1:0]   data_t;
        typedef logic [DW/8-1:0] strb_t;
        typedef logic [IW-1:0]   id_t;

        typedef struct packed {
            id_t   id;
            addr_t addr;
            logic  write;
            data_t wdata;
            strb_t wstrb;
        } req_t;

        typedef struct packed {
            id_t   id;
            data_t rdata;
            logic  error;
        } rsp_t;

        // The number of narrow beats that carry one wide word.
        static function int unsigned ratio(int unsigned narrow_dw);
            return DW / narrow_dw;
        endfunction
    endclass

    localparam int unsigned ALIGN_BYTES = 4;

    function automatic logic is_aligned(logic [63:0] addr, int unsigned bytes);
        return (addr & (bytes - 1)) == 0;
    endfunction
endpackage

interface ctb_link_if #(
    parameter int AW = 32,
    parameter int DW = 32
) (
    input logic clk,
    input logic rst_n
);
    typedef ctb_pkg::bus_t#(.AW(AW), .DW(DW)) types;
    typedef types::data_t data_t;

    types::req_t req;
    types::rsp_t rsp;
    logic        req_valid, req_ready, rsp_valid, rsp_ready;

    modport master (input clk, rst_n, output req, req_valid, rsp_ready, input req_ready, rsp, rsp_valid);
    modport slave  (input clk, rst_n, input req, req_valid, rsp_ready, output req_ready, rsp, rsp_valid);
endinterface

module ctb_downsizer #(
    parameter int AW      = 32,
    parameter int WIDE_DW = 64
) (
    input  logic                                         clk,
    input  logic                                         rst_n,
    input  logic                                         wide_valid,
    output logic                                         wide_ready,
    input  ctb_pkg::bus_t#(.AW(AW), .DW(WIDE_DW))::req_t wide_req,
    output logic                                         wide_rsp_valid,
    output ctb_pkg::bus_t#(.AW(AW), .DW(WIDE_DW))::rsp_t wide_rsp,
    ctb_link_if.master                                   narrow
);
    typedef ctb_pkg::bus_t#(.AW(AW), .DW(WIDE_DW)) wide_t;
    typedef wide_t::data_t wide_data_t;

    localparam int NARROW_DW = narrow.DW;
    localparam int BEATS     = wide_t::ratio(NARROW_DW);
    localparam int BEAT_W    = BEATS > 1 ? $clog2(BEATS) : 1;

    if (AW != narrow.AW) begin : g_bad_aw
        $error("address widths differ: %0d and %0d", AW, narrow.AW);
    end

    wide_t::req_t          held;
    logic                  busy;
    logic [BEAT_W-1:0]     beat, rsp_beat;
    wide_data_t            gathered;
    logic                  any_error;

    // Byte address of a beat: the wide address plus the beat's offset.
    function automatic logic [AW-1:0] beat_addr(logic [AW-1:0] base, int unsigned b);
        import ctb_pkg::ALIGN_BYTES;
        return base + AW'(b * (NARROW_DW / 8)) & ~AW'(ALIGN_BYTES - 1);
    endfunction

    assign wide_ready       = !busy;
    assign narrow.req_valid = busy;
    assign narrow.rsp_ready = 1'b1;

    always_comb begin
        narrow.req       = '0;
        narrow.req.id    = held.id;
        narrow.req.write = held.write;
        narrow.req.addr  = beat_addr(held.addr, beat);
        narrow.req.wdata = held.wdata[beat*NARROW_DW +: NARROW_DW];
        narrow.req.wstrb = held.wstrb[beat*(NARROW_DW/8) +: NARROW_DW/8];
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            held           <= '0;
            busy           <= 1'b0;
            beat           <= '0;
            rsp_beat       <= '0;
            gathered       <= '0;
            any_error      <= 1'b0;
            wide_rsp_valid <= 1'b0;
            wide_rsp       <= '0;
        end else begin
            wide_rsp_valid <= 1'b0;
            if (wide_valid && wide_ready) begin
                held <= wide_req;
                busy <= 1'b1;
                beat <= '0;
            end else if (busy && narrow.req_ready) begin
                beat <= beat + 1'b1;
                if (beat == BEAT_W'(BEATS - 1)) busy <= 1'b0;
            end
            if (narrow.rsp_valid) begin
                gathered[rsp_beat*NARROW_DW +: NARROW_DW] <= narrow.rsp.rdata;
                any_error <= any_error | narrow.rsp.error;
                rsp_beat  <= rsp_beat + 1'b1;
                if (rsp_beat == BEAT_W'(BEATS - 1)) begin
                    wide_rsp_valid <= 1'b1;
                    wide_rsp       <= '{id: narrow.rsp.id, rdata: gathered, error: any_error | narrow.rsp.error};
                    wide_rsp.rdata[rsp_beat*NARROW_DW +: NARROW_DW] <= narrow.rsp.rdata;
                    any_error      <= 1'b0;
                    rsp_beat       <= '0;
                end
            end
        end
    end
endmodule

module ctb_sram_slave #(
    parameter int WORDS = 256
) (
    ctb_link_if.slave port
);
    typedef port.data_t data_t;
    data_t mem [WORDS];
    localparam int AB = $clog2(WORDS);
    localparam int LSB = $clog2(port.DW / 8);

    assign port.req_ready = 1'b1;

    always_ff @(posedge port.clk) begin
        port.rsp_valid <= port.req_valid;
        port.rsp.id    <= port.req.id;
        port.rsp.error <= !ctb_pkg::is_aligned(64'(port.req.addr), port.DW / 8);
        if (port.req_valid && port.req.write)
            for (int b = 0; b < port.DW / 8; b++)
                if (port.req.wstrb[b]) mem[port.req.addr[LSB +: AB]][8*b +: 8] <= port.req.wdata[8*b +: 8];
        port.rsp.rdata <= mem[port.req.addr[LSB +: AB]];
    end
endmodule

module ctb_system (
    input  logic        clk,
    input  logic        rst_n,
    input  logic        valid,
    output logic        ready,
    input  ctb_pkg::bus_t#(.AW(20), .DW(128))::req_t req,
    output logic        rsp_valid,
    output ctb_pkg::bus_t#(.AW(20), .DW(128))::rsp_t rsp
);
    ctb_link_if #(.AW(20), .DW(32)) link (.clk, .rst_n);

    ctb_downsizer #(.AW(20), .WIDE_DW(128)) u_down (
        .clk, .rst_n,
        .wide_valid(valid), .wide_ready(ready), .wide_req(req),
        .wide_rsp_valid(rsp_valid), .wide_rsp(rsp),
        .narrow(link)
    );

    ctb_sram_slave #(.WORDS(1024)) u_mem (.port(link));

    for (genvar g = 0; g < 1; g++) begin : g_probe
        import ctb_pkg::*;
        wire aligned = is_aligned(64'(link.req.addr), ALIGN_BYTES);
    end
endmodule
