module cxl_nand2 (a, b, y);
    input a, b;
    output y;
    assign y = ~(a & b);
endmodule
