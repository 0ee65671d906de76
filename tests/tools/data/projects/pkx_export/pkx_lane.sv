// A lane applies one command; the types come through the exporting package alone.
module pkx_lane import pkx_all_pkg::*; (
    input  logic  clk,
    input  cmd_t  cmd,
    input  pkx_nib_t tag,
    output word_t res,
    output pkx_nib_t tag_q
);
    always_ff @(posedge clk) begin
        res   <= apply(cmd);
        tag_q <= tag;
    end
endmodule
