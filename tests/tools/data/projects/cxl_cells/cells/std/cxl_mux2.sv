// y = s ? b : a out of four nand gates and an inverter.
module cxl_mux2 (input logic s, a, b, output logic y);
    logic s_n, ta, tb;
    cxl_inv   u_si (.a(s), .y(s_n));
    cxl_nand2 u_na (.a(a), .b(s_n), .y(ta));
    cxl_nand2 u_nb (.a(b), .b(s), .y(tb));
    cxl_nand2 u_no (.a(ta), .b(tb), .y(y));
endmodule
