// A pipelined bitonic sorting network over keyed records: the comparator positions of every
// stage come from constant functions of the stage and lane numbers, the network is a nest of
// genvar loops with a register stage between passes selected by a bit mask parameter, and
// records are packed structs with a signed key compared through a function.
package bts_pkg;
    typedef struct packed {
        logic signed [11:0] key;
        logic [7:0]         payload;
    } rec_t;

    function automatic logic greater(rec_t a, rec_t b);
        return a.key > b.key;
    endfunction

    function automatic int unsigned log2(int unsigned n);
        int unsigned r = 0;
        while ((1 << r) < n) r++;
        return r;
    endfunction

    // Stage s (0-based) of the network belongs to merge phase p and pass q, where the phases
    // have 1, 2, ... passes.
    function automatic int unsigned phase_of(int unsigned s);
        int unsigned p = 0, left = s;
        while (left > p) begin
            left -= p + 1;
            p++;
        end
        return p;
    endfunction

    function automatic int unsigned pass_of(int unsigned s);
        int unsigned p = phase_of(s);
        return s - p * (p + 1) / 2;
    endfunction
endpackage

module bts_sorter
    import bts_pkg::*;
#(
    parameter int unsigned N         = 8,
    parameter bit          ASCENDING = 1'b1,
    // Bit s registers the output of stage s.
    parameter logic [63:0] REG_MASK  = 64'h5555_5555_5555_5555
) (
    input  logic       clk,
    input  logic       in_valid,
    input  rec_t [N-1:0] in_recs,
    output logic       out_valid,
    output rec_t [N-1:0] out_recs
);
    localparam int unsigned LOGN   = log2(N);
    localparam int unsigned STAGES = LOGN * (LOGN + 1) / 2;

    if (N != (1 << LOGN)) begin : g_check
        $fatal(1, "N (%0d) must be a power of two", N);
    end

    rec_t [N-1:0] data  [STAGES+1];
    logic         valid [STAGES+1];

    assign data[0]  = in_recs;
    assign valid[0] = in_valid;

    for (genvar s = 0; s < STAGES; s++) begin : g_stage
        localparam int unsigned P    = phase_of(s);
        localparam int unsigned Q    = pass_of(s);
        localparam int unsigned DIST = 1 << (P - Q);
        localparam int unsigned BLK  = 1 << (P + 1);

        rec_t [N-1:0] result;

        for (genvar i = 0; i < N; i++) begin : g_lane
            if ((i & DIST) == 0) begin : g_cmp
                // Ascending blocks alternate with descending ones until the last phase.
                localparam bit UP = ((i / BLK) % 2 == 0) ~^ !ASCENDING;
                wire swap = UP ? greater(data[s][i], data[s][i + DIST])
                               : greater(data[s][i + DIST], data[s][i]);
                assign result[i]        = swap ? data[s][i + DIST] : data[s][i];
                assign result[i + DIST] = swap ? data[s][i] : data[s][i + DIST];
            end
        end

        if (REG_MASK[s]) begin : g_reg
            always_ff @(posedge clk) begin
                data[s+1]  <= result;
                valid[s+1] <= valid[s];
            end
        end else begin : g_comb
            assign data[s+1]  = result;
            assign valid[s+1] = valid[s];
        end
    end

    assign out_recs  = data[STAGES];
    assign out_valid = valid[STAGES];

    function automatic int unsigned latency();
        int unsigned n = 0;
        for (int unsigned s = 0; s < STAGES; s++) n += REG_MASK[s];
        return n;
    endfunction

    localparam int unsigned LATENCY = latency();

`ifndef SYNTHESIS
    always_ff @(posedge clk)
        if (out_valid)
            for (int i = 0; i + 1 < N; i++)
                assert (ASCENDING ? !greater(out_recs[i], out_recs[i+1]) : !greater(out_recs[i+1], out_recs[i]))
                    else $error("%m: lanes %0d and %0d out of order after %0d cycles", i, i + 1, LATENCY);
`endif
endmodule

module bts_top (
    input  logic              clk,
    input  logic              v,
    input  bts_pkg::rec_t [7:0] recs,
    output logic              ov,
    output bts_pkg::rec_t [7:0] sorted,
    output logic              ov4,
    output bts_pkg::rec_t [3:0] top4
);
    bts_sorter #(.N(8)) u_8 (.clk, .in_valid(v), .in_recs(recs), .out_valid(ov), .out_recs(sorted));
    bts_sorter #(.N(4), .ASCENDING(1'b0), .REG_MASK('1)) u_4 (
        .clk, .in_valid(v), .in_recs(recs[3:0]), .out_valid(ov4), .out_recs(top4));
endmodule
