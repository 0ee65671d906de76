// Cells kept in one file: a parity gate and the inverter (also in the standard directory).
module cxl_xor2 (a, b, y);
    input a, b;
    output y;
    wire n, na, nb;
    cxl_nand2 u_n (.a(a), .b(b), .y(n));
    cxl_nand2 u_a (.a(a), .b(n), .y(na));
    cxl_nand2 u_b (.a(b), .b(n), .y(nb));
    cxl_nand2 u_o (.a(na), .b(nb), .y(y));
endmodule

module cxl_inv (a, y);
    input a;
    output y;
    assign y = !a;
endmodule
