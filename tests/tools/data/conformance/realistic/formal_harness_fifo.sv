// Design code with the formal properties kept beside it, as open-source formal flows write
// them: a synchronous FIFO and a wishbone-style request counter whose checks sit under
// `ifdef FORMAL, a past-valid register, initial assumptions on reset, immediate assume and
// assert in clocked and combinational always blocks, $past with a depth, $rose, $fell,
// $stable and $changed, concurrent cover and assume properties, an arbitrary constant address
// tracked through the FIFO with a flag, and a checker module bound into the design.
`define FORMAL
`ifdef FORMAL
`define FASSERT(cond) assert (cond)
`define FASSUME(cond) assume (cond)
`endif

module ff_fifo #(parameter int DW = 8, parameter int LGN = 3) (
    input  logic          i_clk,
    input  logic          i_reset,
    input  logic          i_wr,
    input  logic [DW-1:0] i_data,
    output logic          o_full,
    input  logic          i_rd,
    output logic [DW-1:0] o_data,
    output logic          o_empty,
    output logic [LGN:0]  o_fill
);
    logic [DW-1:0]  mem [0:(1<<LGN)-1];
    logic [LGN:0]   wr_addr, rd_addr;
    logic           w_wr, w_rd;

    assign w_wr = i_wr && !o_full;
    assign w_rd = i_rd && !o_empty;

    always_ff @(posedge i_clk)
        if (i_reset) wr_addr <= '0;
        else if (w_wr) wr_addr <= wr_addr + 1'b1;

    always_ff @(posedge i_clk)
        if (w_wr) mem[wr_addr[LGN-1:0]] <= i_data;

    always_ff @(posedge i_clk)
        if (i_reset) rd_addr <= '0;
        else if (w_rd) rd_addr <= rd_addr + 1'b1;

    assign o_data  = mem[rd_addr[LGN-1:0]];
    assign o_fill  = wr_addr - rd_addr;
    assign o_full  = o_fill == {1'b1, {LGN{1'b0}}};
    assign o_empty = o_fill == '0;

`ifdef FORMAL
    logic f_past_valid = 1'b0;
    always_ff @(posedge i_clk) f_past_valid <= 1'b1;

    initial `FASSUME(i_reset);
    always_comb if (!f_past_valid) `FASSUME(i_reset);

    always_comb begin
        `FASSERT(o_fill <= (1 << LGN));
        if (o_full) `FASSERT(!o_empty);
    end

    always_ff @(posedge i_clk)
        if (f_past_valid && $past(i_reset)) begin
            `FASSERT(o_fill == 0);
            `FASSERT(o_empty);
        end

    always_ff @(posedge i_clk)
        if (f_past_valid && !$past(i_reset)) begin
            if ($past(w_wr) && !$past(w_rd)) `FASSERT(o_fill == $past(o_fill) + 1);
            if (!$past(w_wr) && $past(w_rd)) `FASSERT(o_fill == $past(o_fill) - 1);
            if ($past(w_wr) == $past(w_rd)) `FASSERT($stable(o_fill));
            if ($past(i_reset, 2) && f_past_valid) `FASSERT(!$fell(o_empty) || $past(w_wr));
        end

    // Two writes of arbitrary values at an arbitrary address come out in order.
    (* anyconst *) logic [LGN:0] f_addr;
    logic [DW-1:0] f_first, f_second;
    logic f_first_in, f_second_in;
    always_ff @(posedge i_clk) begin
        if (i_reset) begin
            f_first_in <= 1'b0;
            f_second_in <= 1'b0;
        end else begin
            if (w_wr && wr_addr == f_addr) begin
                f_first <= i_data;
                f_first_in <= 1'b1;
            end
            if (w_wr && wr_addr == f_addr + 1'b1 && f_first_in) begin
                f_second <= i_data;
                f_second_in <= 1'b1;
            end
            if (w_rd && rd_addr == f_addr) f_first_in <= 1'b0;
            if (w_rd && rd_addr == f_addr + 1'b1) f_second_in <= 1'b0;
        end
    end
    always_comb
        if (f_first_in && rd_addr == f_addr && !o_empty) `FASSERT(o_data == f_first);

    sequence s_fill_up;
        (i_wr && !i_rd) [*(1 << LGN)];
    endsequence
    cover_full: cover property (@(posedge i_clk) disable iff (i_reset) s_fill_up ##1 o_full);
    cover_wrap: cover property (@(posedge i_clk) disable iff (i_reset) $rose(o_full) ##[1:$] $rose(o_empty));
    assume_no_rd_empty: assume property (@(posedge i_clk) o_empty |-> !i_rd);
    always_ff @(posedge i_clk) if (f_past_valid) cover (f_second_in && o_fill == 2);
`endif
endmodule

module ff_req_counter #(parameter int MAXOUT = 4) (
    input  logic i_clk,
    input  logic i_reset,
    input  logic i_stb,
    output logic o_stall,
    input  logic i_ack,
    output logic [$clog2(MAXOUT+1)-1:0] o_outstanding
);
    localparam int CW = $clog2(MAXOUT + 1);
    always_ff @(posedge i_clk)
        if (i_reset) o_outstanding <= '0;
        else case ({i_stb && !o_stall, i_ack})
            2'b10: o_outstanding <= o_outstanding + 1'b1;
            2'b01: o_outstanding <= o_outstanding - 1'b1;
            default: ;
        endcase
    assign o_stall = o_outstanding == CW'(MAXOUT);
`ifdef FORMAL
    default clocking fclk @(posedge i_clk); endclocking
    default disable iff (i_reset);
    a_no_ack_idle: assume property (o_outstanding == 0 |-> !i_ack);
    a_bounded: assert property (o_outstanding <= MAXOUT);
    a_stall: assert property (o_stall |-> !$changed(o_outstanding) || $past(i_ack));
    a_step: assert property (i_stb && !o_stall && !i_ack |=> o_outstanding == $past(o_outstanding) + 1);
    c_max: cover property (o_stall ##1 !o_stall ##1 o_stall);
`endif
endmodule

`ifdef FORMAL
module ff_fifo_props #(parameter int LGN = 3) (
    input logic         clk,
    input logic         rst,
    input logic         full,
    input logic         empty,
    input logic [LGN:0] fill
);
    a_not_both: assert property (@(posedge clk) disable iff (rst) !(full && empty));
    a_empty_fill: assert property (@(posedge clk) empty == (fill == 0));
    c_half: cover property (@(posedge clk) fill == (1 << (LGN - 1)));
endmodule

bind ff_fifo ff_fifo_props #(.LGN(LGN)) u_props (
    .clk(i_clk), .rst(i_reset), .full(o_full), .empty(o_empty), .fill(o_fill)
);
`endif

module ff_top (
    input  logic       clk,
    input  logic       reset,
    input  logic       wr,
    input  logic [7:0] wdata,
    input  logic       rd,
    output logic [7:0] rdata,
    output logic       full,
    output logic       empty
);
    logic [3:0] fill;
    logic stall, ack;
    logic [2:0] outstanding;
    ff_fifo #(.DW(8), .LGN(3)) u_fifo (
        .i_clk(clk), .i_reset(reset), .i_wr(wr), .i_data(wdata), .o_full(full), .i_rd(rd),
        .o_data(rdata), .o_empty(empty), .o_fill(fill)
    );
    ff_req_counter #(.MAXOUT(4)) u_cnt (
        .i_clk(clk), .i_reset(reset), .i_stb(wr), .o_stall(stall), .i_ack(rd), .o_outstanding(outstanding)
    );
endmodule
