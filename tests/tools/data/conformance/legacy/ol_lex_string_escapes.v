// mode: v95
module ol_lex_strings;
  reg [8*12:1] s;
  reg [7:0] c;
  initial begin
    s = "Hello";
    if (s[40:1] !== "Hello") $display("FAILED string into wider reg");
    if (s[96:41] !== 0) $display("FAILED left fill with zeros");
    c = "\n";
    if (c !== 8'd10) $display("FAILED newline escape");
    c = "\t";
    if (c !== 8'd9) $display("FAILED tab escape");
    c = "\\";
    if (c !== 8'h5c) $display("FAILED backslash escape");
    c = "\"";
    if (c !== 8'h22) $display("FAILED quote escape");
    c = "\101";
    if (c !== "A") $display("FAILED octal escape");
    c = "\0";
    if (c !== 0) $display("FAILED one-digit octal escape");
    $display("tab:\t quote:\" percent:%% done");
    $display("PASSED");
  end
endmodule
