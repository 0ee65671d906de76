module uses_macro;
    localparam integer WIDTH = `WIDTH;
endmodule
