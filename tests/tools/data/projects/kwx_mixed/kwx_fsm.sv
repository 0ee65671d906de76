// SystemVerilog: the Verilog modules' ports that are keywords here are named escaped.
module kwx_fsm import kwx_pkg::*; (
    input  logic       clk,
    input  logic       go,
    output state_t     state,
    output logic [3:0] count
);
    logic run;
    always_ff @(posedge clk)
        unique case (state)
            IDLE:    if (go) state <= COUNT;
            COUNT:   if (count == 4'hf) state <= HOLD;
            default: state <= IDLE;
        endcase
    always_comb run = state == COUNT;
    kwx_cnt u_cnt (.clk, .\logic (run), .\bit (count));
endmodule
