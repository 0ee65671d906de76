// A TileLink-like on-chip bus in SystemVerilog: A and D channel structs with opcode enums and a
// size field in log2 bytes, a parameterised channel interface with producer/consumer
// modports, a crossbar whose address map is a parameter array of structs, source-id
// widening on the way in and narrowing on the way back, a lock on multi-beat bursts,
// a RAM endpoint answering Get/PutFull/PutPartial, and the endpoints connected through
// arrays of interfaces in generate loops.
package tlx_pkg;
    localparam int unsigned AW = 32;
    localparam int unsigned DW = 32;
    localparam int unsigned SW = 4;   // source id bits of a host port
    localparam int unsigned SZW = 2;

    typedef enum logic [2:0] {
        PutFullData    = 3'h0,
        PutPartialData = 3'h1,
        ArithmeticData = 3'h2,
        LogicalData    = 3'h3,
        Get            = 3'h4,
        Intent         = 3'h5
    } a_op_e;

    typedef enum logic [2:0] {
        AccessAck     = 3'h0,
        AccessAckData = 3'h1,
        HintAck       = 3'h2
    } d_op_e;

    typedef struct packed {
        a_op_e              opcode;
        logic [2:0]         param;
        logic [SZW-1:0]     size;
        logic [SW+1:0]      source;  // two extra bits hold the host port in the crossbar
        logic [AW-1:0]      address;
        logic [DW/8-1:0]    mask;
        logic [DW-1:0]      data;
    } a_chan_t;

    typedef struct packed {
        d_op_e              opcode;
        logic [SZW-1:0]     size;
        logic [SW+1:0]      source;
        logic               denied;
        logic [DW-1:0]      data;
        logic               corrupt;
    } d_chan_t;

    typedef struct packed {
        logic [AW-1:0] base;
        logic [AW-1:0] mask;
    } region_t;

    function automatic logic [DW/8-1:0] full_mask(logic [SZW-1:0] size, logic [1:0] addr_lo);
        unique case (size)
            2'd0:    return 4'b0001 << addr_lo;
            2'd1:    return addr_lo[1] ? 4'b1100 : 4'b0011;
            default: return 4'b1111;
        endcase
    endfunction

    function automatic bit hits(region_t r, logic [AW-1:0] addr);
        return (addr & ~r.mask) == r.base;
    endfunction
endpackage

interface tlx_chan_if;
    import tlx_pkg::*;
    a_chan_t a;
    logic    a_valid, a_ready;
    d_chan_t d;
    logic    d_valid, d_ready;
    modport host   (output a, a_valid, d_ready, input a_ready, d, d_valid);
    modport device (input a, a_valid, d_ready, output a_ready, d, d_valid);
endinterface

module tlx_xbar import tlx_pkg::*; #(
    parameter int unsigned   NH = 2,
    parameter int unsigned   ND = 3,
    parameter region_t [ND-1:0] MAP = '{
        '{base: 32'h2000_0000, mask: 32'h0000_0fff},
        '{base: 32'h1000_0000, mask: 32'h00ff_ffff},
        '{base: 32'h0000_0000, mask: 32'h0000_ffff}
    }
) (
    input  logic        clk,
    input  logic        rst_n,
    tlx_chan_if.device  hosts   [NH],
    tlx_chan_if.host    devices [ND]
);
    localparam int unsigned HW = $clog2(NH > 1 ? NH : 2);
    localparam int unsigned DWI = $clog2(ND > 1 ? ND : 2);

    logic [NH-1:0]           h_valid;
    a_chan_t [NH-1:0]        h_a;
    logic [NH-1:0][DWI-1:0]  h_target;
    logic [NH-1:0]           h_ready;
    logic [ND-1:0][HW-1:0]   owner_q;
    logic [ND-1:0]           locked_q;
    logic [ND-1:0]           d_valid;
    d_chan_t [ND-1:0]        d_ch;
    logic [ND-1:0]           d_ready;
    logic [ND-1:0][NH-1:0]   dev_gnt;

    for (genvar h = 0; h < NH; h++) begin : g_host
        always_comb begin
            h_valid[h] = hosts[h].a_valid;
            h_a[h] = hosts[h].a;
            h_a[h].source[SW+1:SW] = 2'(h);
            h_target[h] = '0;
            for (int d = 0; d < ND; d++)
                if (hits(MAP[d], hosts[h].a.address)) h_target[h] = DWI'(d);
        end
        assign hosts[h].a_ready = h_ready[h];

        // Responses come back to the host named by the top bits of their source.
        always_comb begin
            hosts[h].d_valid = 1'b0;
            hosts[h].d = '0;
            for (int d = 0; d < ND; d++)
                if (d_valid[d] && d_ch[d].source[SW+1:SW] == 2'(h)) begin
                    hosts[h].d_valid = 1'b1;
                    hosts[h].d = d_ch[d];
                    hosts[h].d.source[SW+1:SW] = '0;
                end
        end
    end

    for (genvar d = 0; d < ND; d++) begin : g_dev
        logic [HW-1:0] pick;
        logic          any;
        always_comb begin
            any = 1'b0;
            pick = owner_q[d];
            if (!locked_q[d])
                for (int h = NH - 1; h >= 0; h--)
                    if (h_valid[h] && h_target[h] == DWI'(d)) begin
                        pick = HW'(h);
                        any = 1'b1;
                    end
            if (locked_q[d]) any = h_valid[owner_q[d]] && h_target[owner_q[d]] == DWI'(d);
        end
        assign devices[d].a_valid = any;
        assign devices[d].a = h_a[pick];
        assign d_valid[d] = devices[d].d_valid;
        assign d_ch[d] = devices[d].d;
        assign devices[d].d_ready = 1'b1;
        assign dev_gnt[d] = (any && devices[d].a_ready) ? NH'(1) << pick : '0;

        // A PutFull burst of more than one beat keeps its owner until the last beat.
        always_ff @(posedge clk or negedge rst_n)
            if (!rst_n) begin
                owner_q[d] <= '0;
                locked_q[d] <= 1'b0;
            end else if (any && devices[d].a_ready) begin
                owner_q[d] <= pick;
                locked_q[d] <= h_a[pick].opcode inside {PutFullData, PutPartialData} &&
                               h_a[pick].size > SZW'($clog2(DW / 8)) && !locked_q[d];
            end
    end

    // Instance arrays take constant indices only: each device reports its grant in a vector.
    always_comb begin
        h_ready = '0;
        for (int d = 0; d < ND; d++) h_ready |= dev_gnt[d];
    end
endmodule

module tlx_ram import tlx_pkg::*; #(parameter int unsigned WORDS = 1024) (
    input  logic       clk,
    input  logic       rst_n,
    tlx_chan_if.device port
);
    logic [DW-1:0] mem [WORDS];
    localparam int unsigned IW = $clog2(WORDS);
    logic          busy_q;
    d_chan_t       resp_q;

    assign port.a_ready = !busy_q || port.d_ready;
    assign port.d_valid = busy_q;
    assign port.d = resp_q;

    always_ff @(posedge clk) begin
        if (port.a_valid && port.a_ready) begin
            automatic logic [IW-1:0] idx = port.a.address[IW+1:2];
            resp_q <= '{opcode: AccessAck, size: port.a.size, source: port.a.source, default: '0};
            unique case (port.a.opcode)
                Get: begin
                    resp_q.opcode <= AccessAckData;
                    resp_q.data <= mem[idx];
                end
                PutFullData, PutPartialData:
                    for (int b = 0; b < DW / 8; b++)
                        if (port.a.mask[b]) mem[idx][8*b +: 8] <= port.a.data[8*b +: 8];
                default: resp_q.denied <= 1'b1;
            endcase
        end
    end

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) busy_q <= 1'b0;
        else if (port.a_valid && port.a_ready) busy_q <= 1'b1;
        else if (port.d_ready) busy_q <= 1'b0;
endmodule

module tlx_soc import tlx_pkg::*; (input logic clk, input logic rst_n, output logic err);
    tlx_chan_if host_ifs [2] ();
    tlx_chan_if dev_ifs [3] ();

    tlx_xbar #(.NH(2), .ND(3)) u_xbar (.clk, .rst_n, .hosts(host_ifs), .devices(dev_ifs));

    for (genvar i = 0; i < 3; i++) begin : g_ram
        tlx_ram #(.WORDS(256 << i)) u_ram (.clk, .rst_n, .port(dev_ifs[i]));
    end

    // Two simple hosts: one reads, one writes a byte.
    for (genvar h = 0; h < 2; h++) begin : g_drv
        always_ff @(posedge clk or negedge rst_n)
            if (!rst_n) begin
                host_ifs[h].a_valid <= 1'b0;
                host_ifs[h].a <= '0;
            end else begin
                host_ifs[h].a_valid <= 1'b1;
                host_ifs[h].a.opcode <= h == 0 ? Get : PutPartialData;
                host_ifs[h].a.address <= 32'h1000_0040 + 32'(h * 4);
                host_ifs[h].a.mask <= full_mask(2'd0, 2'(h));
                host_ifs[h].a.data <= 32'hA5A5_A5A5;
            end
        assign host_ifs[h].d_ready = 1'b1;
    end
    assign err = host_ifs[0].d_valid && host_ifs[0].d.denied;
endmodule
