module pkx_top (
    input  logic                  clk,
    input  pkx_all_pkg::lanes_t   cmds,
    output pkx_all_pkg::word_t    res [PKX_LANES],
    output logic [pkx_cmd_pkg::DEPTH-1:0] flat
);
    pkx_nib_t tags [PKX_LANES];
    pkx_list seen;
    for (genvar i = 0; i < PKX_LANES; i++) begin : g_lane
        pkx_lane u_lane (.clk, .cmd(cmds[i]), .tag(pkx_nib_t'(i)), .res(res[i]), .tag_q(tags[i]));
    end
    assign flat = {res[1], res[0]} & {2{pkx_base_pkg::ones()}};
    initial begin
        pkx_node n;
        seen = new;
        n = new(4'h3);
        seen.push(n);
    end
endmodule
