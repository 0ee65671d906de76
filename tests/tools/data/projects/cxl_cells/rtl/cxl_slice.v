// One bit of the datapath: a selectable, registered and gated bit.
module cxl_slice (clk, sel, a, b, en, q);
    input clk, sel, a, b, en;
    output q;
    wire m, g;
    cxl_mux2 u_mux (.s(sel), .a(a), .b(b), .y(m));
    cxl_and2 u_gate (.a(m), .b(en), .y(g));
    cxl_dff u_ff (.clk(clk), .d(g), .q(q));
endmodule
