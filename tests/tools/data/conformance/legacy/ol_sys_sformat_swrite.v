module ol_sys_sfmt;
  reg [8*40:1] s;
  reg [8*8:1] fmt;
  integer n;
  initial begin
    $sformat(s, "%0d-%h", 42, 8'hAB);
    if (s !== "42-ab") $display("FAILED sformat");
    fmt = "%b";
    $sformat(s, fmt, 3'b101);
    if (s !== "101") $display("FAILED sformat with a format in a variable");
    $swrite(s, "v=", 5);
    $swriteb(s, 3'd5);
    if (s !== "101") $display("FAILED swriteb");
    $swriteo(s, 6'o17);
    $swriteh(s, 8'hC);
    if (s !== "0c") $display("FAILED swriteh");
    $display("PASSED");
  end
endmodule
