module string_line_continuation_m; initial $display("a\
b"); endmodule
