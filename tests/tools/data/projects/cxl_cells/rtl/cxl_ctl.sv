// The enable: its flop is the low-power cell, the other flops stay the standard one.
module cxl_ctl (
    input  logic clk,
    input  logic go,
    output logic en
);
    logic go_n;
    cxl_inv u_inv (.a(go), .y(go_n));
`uselib dir=cells/lp libext=.v
    cxl_dff u_hold (.clk(clk), .d(go_n), .q(en));
`uselib
endmodule
