module kwx_top (
    input  logic          clk,
    input  logic          go,
    input  logic          we,
    input  kwx_pkg::pair_t din,
    output logic [3:0]    y,
    output logic [3:0]    q
);
    kwx_pkg::state_t state;
    logic [3:0] count;
    bit flag;
    kwx_fsm u_fsm (.clk, .go, .state, .count);
    kwx_sel u_sel (.\int (din.lo), .\byte (din.hi), .sel(state == kwx_pkg::HOLD), .y);
    kwx_mem u_mem (clk, we, count, din.lo, q);
    always_ff @(posedge clk) flag <= ^q;
endmodule
