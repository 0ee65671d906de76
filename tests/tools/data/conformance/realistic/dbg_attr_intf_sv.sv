// Debug and synthesis attributes as FPGA teams sprinkle them over SystemVerilog interfaces and
// the logic behind them: mark_debug on interface signals and on modport ports, a clocking
// block carrying an attribute, generate loops inside an interface with keep_hierarchy, a bind
// of a probe module with an attribute, counters incremented by postfix ++ under an attribute,
// a randcase-free trace selector, and translate_off around a simulation monitor.
interface dbg_stream_if #(parameter int W = 32) (input logic clk, input logic rst_n);
    (* mark_debug = "true" *) logic         valid;
    (* mark_debug = "true" *) logic         ready;
    (* mark_debug = "true" *) logic [W-1:0] data;
    logic                                   last;

    (* keep = "true" *)
    clocking mon_cb @(posedge clk);
        input valid, ready, data, last;
    endclocking

    // Per-byte activity flags for the logic analyser.
    logic [W/8-1:0] byte_active;
    (* keep_hierarchy = "yes" *)
    for (genvar b = 0; b < W / 8; b++) begin : g_byte
        assign byte_active[b] = valid && |data[8*b +: 8];
    end

    modport src ((* mark_debug = "true" *) output valid, output data, last, input ready, clk, rst_n);
    modport dst (input valid, data, last, clk, rst_n, (* mark_debug = "true" *) output ready);
    modport mon (clocking mon_cb, input byte_active);
endinterface

module dbg_counter_bank #(parameter int N = 4) (
    input  logic             clk,
    input  logic             rst_n,
    input  logic [N-1:0]     events,
    input  logic [$clog2(N)-1:0] sel,
    output logic [31:0]      count_sel
);
    (* mark_debug = "true" *) logic [31:0] counts [N];
    logic [31:0] total;

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            counts <= '{default: '0};
            total <= '0;
        end else begin
            for (int i = 0; i < N; i++)
                if (events[i]) begin
                    (* dont_touch = "true" *) counts[i]++;
                end
            if (|events) total++;
        end

    assign count_sel = counts[sel];
endmodule

module dbg_stream_sink (dbg_stream_if.dst s, output logic [31:0] beats);
    always_ff @(posedge s.clk or negedge s.rst_n)
        if (!s.rst_n) beats <= '0;
        else if (s.valid && s.ready) beats <= beats + 1;
    assign s.ready = 1'b1;
endmodule

module dbg_probe (input logic clk, input logic valid, input logic ready, output logic stall);
    always_ff @(posedge clk) stall <= valid && !ready;
endmodule

module dbg_top (input logic clk, input logic rst_n, input logic [3:0] ev, output logic [31:0] cnt, output logic [31:0] beats);
    dbg_stream_if #(.W(32)) link (.clk, .rst_n);
    dbg_counter_bank #(.N(4)) u_cnt (.clk, .rst_n, .events(ev), .sel(2'd1), .count_sel(cnt));
    dbg_stream_sink u_sink (.s(link.dst), .beats);

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            link.valid <= 1'b0;
            link.data <= '0;
            link.last <= 1'b0;
        end else begin
            link.valid <= |ev;
            link.data <= {8{ev}};
            link.last <= ev[3];
        end

    // synopsys translate_off
    always @(posedge clk)
        if (link.mon_cb.valid && link.mon_cb.last) $display("%t: frame end", $time);
    // synopsys translate_on
endmodule

(* keep_hierarchy = "yes" *)
bind dbg_top dbg_probe u_probe (.clk(clk), .valid(link.valid), .ready(link.ready), .stall());
