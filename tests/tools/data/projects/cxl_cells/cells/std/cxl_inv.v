module cxl_inv (a, y);
    input a;
    output y;
    cxl_nand2 u_n (.a(a), .b(a), .y(y));
endmodule
