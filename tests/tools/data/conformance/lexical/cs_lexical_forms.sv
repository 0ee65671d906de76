// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c05_comments_m; /* block // inner */ wire a; // line /* not block
endmodule

module c05_decimal_x_m; logic [7:0] a = 8'dx, b = 8'dz, c = 8'd?; endmodule

module c05_id_dollar_inside_m; wire a$b, _c, a1_$; endmodule

module c05_size_zero_pad_m; logic [7:0] a = 8'h0_1; logic [7:0] b = 8 'h 1; endmodule

module c05_strings_m; string s = "tab\tnl\nquote\"bs\\oct\101hex\x41"; initial $display("%s", s); endmodule

module c05_system_name_m; initial begin $display("%0d", $bits(logic[3:0])); end endmodule

module c05_time_literals_m; initial begin #1step; #1.5ns; #2ps; #3fs; #1us; #1ms; #1s; end endmodule

module c05_unbased_unsized_m; logic [63:0] a; initial begin a = '0; a = '1; a = 'z; a = 'x; a = 64'hffff_ffff_ffff_ffff; end endmodule
