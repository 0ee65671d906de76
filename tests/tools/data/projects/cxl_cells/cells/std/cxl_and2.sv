module cxl_and2 (input logic a, b, output logic y);
    logic n;
    cxl_nand2 u_n (.a, .b, .y(n));
    cxl_inv u_i (.a(n), .y);
endmodule
