// A synchroniser's output follows its input within its depth, once the input is stable.
module kq_xd_sync_sva #(
    parameter int unsigned Stages = 2
) (
    input logic clk_i,
    input logic rst_ni,
    input logic d_i,
    input logic q_o
);
    a_follows: assert property (@(posedge clk_i) disable iff (!rst_ni)
        $stable(d_i) [*Stages+1] |-> q_o == d_i);
endmodule
