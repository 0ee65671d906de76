`include "hgs_registers.svh"
`include "hgs_assertions.svh"
// A round-robin arbiter over beats; the grant index width from the math package.
module hgs_arbiter
    import hgs_types_pkg::*;
#(
    parameter int unsigned N = NumSources
) (
    input  logic                                 clk_i,
    input  logic                                 rst_ni,
    input  logic  [N-1:0]                        req_i,
    input  beat_t [N-1:0]                        beat_i,
    output logic  [N-1:0]                        gnt_o,
    output beat_t                                beat_o,
    output logic                                 valid_o,
    input  logic                                 ready_i,
    output logic [hgs_math_pkg::idx_width(N)-1:0] idx_o
);
    logic [hgs_math_pkg::idx_width(N)-1:0] prio_q, idx;
    logic found;
    always_comb begin
        idx = prio_q;
        found = 1'b0;
        for (int unsigned k = 0; k < N; k++) begin
            automatic int unsigned cand = (int'(prio_q) + k) % N;
            if (!found && req_i[cand]) begin
                idx = cand[hgs_math_pkg::idx_width(N)-1:0];
                found = 1'b1;
            end
        end
    end
    assign valid_o = found;
    assign beat_o = beat_i[idx];
    assign gnt_o = found && ready_i ? N'(1) << idx : '0;
    assign idx_o = idx;
    // The priority moves past the last grant; reset and clock from the defaults.
    `HGS_FFL(prio_q, (idx == N - 1) ? '0 : idx + 1'b1, found && ready_i, '0)
    `HGS_ASSERT(onehot_grant, $onehot0(gnt_o))
endmodule
