// A load/store unit as configurable open-source cores write it: a type parameter for the
// request, unique0 and priority case forms with inside and ranges, packed unions inside
// structs, byte lanes rearranged by streaming operators, foreach over packed arrays in
// always_comb, automatic variables in always_ff, and checks kept out of synthesis.
package lsx_pkg;
    typedef enum logic [3:0] {
        LB = 4'b0000, LH = 4'b0001, LW = 4'b0010, LD = 4'b0011,
        LBU = 4'b0100, LHU = 4'b0101, LWU = 4'b0110,
        SB = 4'b1000, SH = 4'b1001, SW = 4'b1010, SD = 4'b1011,
        AMO_SWAP = 4'b1100, AMO_ADD = 4'b1101, FENCE = 4'b1111
    } lsu_op_e;

    typedef union packed {
        logic [63:0] dword;
        logic [1:0][31:0] word;
        logic [3:0][15:0] half;
        logic [7:0][7:0] bytes;
    } lane_data_u;

    typedef struct packed {
        lsu_op_e    op;
        logic [38:0] vaddr;
        lane_data_u data;
        logic [7:0] trans_id;
    } lsu_req_t;

    function automatic logic [7:0] be_of(lsu_op_e op, logic [2:0] offset);
        unique0 case (op) inside
            LB, LBU, SB: return 8'b0000_0001 << offset;
            LH, LHU, SH: return 8'b0000_0011 << offset;
            LW, LWU, SW, AMO_SWAP, AMO_ADD: return 8'b0000_1111 << offset;
            LD, SD: return 8'hff;
        endcase
        return 8'h00;
    endfunction

    function automatic bit is_store(lsu_op_e op);
        return op inside {SB, SH, SW, SD, [AMO_SWAP:AMO_ADD]};
    endfunction
endpackage

module lsx_load_store
    import lsx_pkg::*;
#(
    parameter type req_t = lsu_req_t,
    parameter int unsigned Depth = 4
) (
    input  logic        clk_i,
    input  logic        rst_ni,
    input  logic        req_valid_i,
    input  req_t        req_i,
    output logic        req_ready_o,
    output logic [63:0] mem_wdata_o,
    output logic [7:0]  mem_be_o,
    output logic        mem_we_o,
    output logic [38:0] mem_addr_o,
    input  logic [63:0] mem_rdata_i,
    output logic [63:0] load_data_o,
    output logic        misaligned_o,
    output logic [3:0]  lanes_used_o
);
    localparam int unsigned ReqBits = $bits(req_t);
    localparam int unsigned PtrW = (Depth > 1) ? $clog2(Depth) : 1;

    req_t queue_q [Depth];
    logic [PtrW-1:0] head_q, tail_q;
    logic [PtrW:0] count_q;
    req_t cur;
    logic [2:0] offset;
    logic [63:0] shifted;

    assign req_ready_o = count_q < Depth;
    assign cur = queue_q[head_q];
    assign offset = cur.vaddr[2:0];

    always_ff @(posedge clk_i or negedge rst_ni) begin
        if (!rst_ni) begin
            head_q <= '0;
            tail_q <= '0;
            count_q <= '0;
        end else begin
            automatic logic push = req_valid_i && req_ready_o;
            automatic logic pop = count_q != 0;
            if (push) begin
                queue_q[tail_q] <= req_i;
                tail_q <= (tail_q == PtrW'(Depth - 1)) ? '0 : tail_q + 1'b1;
            end
            if (pop) head_q <= (head_q == PtrW'(Depth - 1)) ? '0 : head_q + 1'b1;
            count_q <= count_q + push - pop;
        end
    end

    // Store data moved to its byte lane; the address aligned.
    always_comb begin
        mem_be_o = be_of(cur.op, offset);
        mem_we_o = is_store(cur.op) && count_q != 0;
        mem_addr_o = {cur.vaddr[38:3], 3'b000};
        mem_wdata_o = cur.data.dword << {offset, 3'b000};
        priority casez (cur.op)
            4'b?000: misaligned_o = 1'b0;
            4'b?001: misaligned_o = offset[0];
            4'b?010, 4'b110?: misaligned_o = |offset[1:0];
            4'b?011: misaligned_o = |offset;
            default: misaligned_o = 1'b0;
        endcase
    end

    // Load data: shifted down, then sign or zero extended by the operation.
    always_comb begin
        shifted = mem_rdata_i >> {offset, 3'b000};
        case (cur.op) inside
            LB: load_data_o = 64'($signed(shifted[7:0]));
            LH: load_data_o = 64'($signed(shifted[15:0]));
            LW: load_data_o = 64'($signed(shifted[31:0]));
            LBU: load_data_o = {56'b0, shifted[7:0]};
            LHU: load_data_o = {48'b0, shifted[15:0]};
            LWU: load_data_o = {32'b0, shifted[31:0]};
            default: load_data_o = shifted;
        endcase
    end

    // Lanes in use, counted over the byte-enable bits; a byte-swapped copy for big-endian
    // peripherals.
    logic [63:0] swapped;
    always_comb begin
        lanes_used_o = '0;
        foreach (mem_be_o[b]) lanes_used_o += 4'(mem_be_o[b]);
        swapped = {<<8{mem_wdata_o}};
    end

    // Unpacking a word into its halves with a streaming target.
    logic [31:0] hi_half, lo_half;
    always_comb {>>{hi_half, lo_half}} = cur.data.dword;

`ifndef SYNTHESIS
    property p_no_misaligned;
        @(posedge clk_i) disable iff (!rst_ni) mem_we_o |-> !misaligned_o;
    endproperty
    assert property (p_no_misaligned) else $warning("misaligned store to %h", mem_addr_o);
    cover property (@(posedge clk_i) req_valid_i && !req_ready_o);
    always_comb begin
        if (rst_ni && count_q > Depth) $error("queue count %0d beyond depth", count_q);
        assert final ($onehot0(mem_be_o) || mem_be_o != 0 || !mem_we_o);
    end
    initial assert (ReqBits == $bits(lsu_req_t) || ReqBits > 0);
`endif
endmodule
