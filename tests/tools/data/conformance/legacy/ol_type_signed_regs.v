module ol_type_signed;
  reg signed [7:0] a, b;
  reg [7:0] u;
  reg signed [15:0] wide;
  integer i;
  initial begin
    a = -8'sd3;
    wide = a;
    if (wide !== -16'sd3) $display("FAILED sign extension");
    u = 8'hFD;
    wide = u;
    if (wide !== 16'h00FD) $display("FAILED unsigned zero extension");
    b = 2;
    if (!(a < b)) $display("FAILED signed compare");
    if (!(u > b)) $display("FAILED mixed compare is unsigned");
    i = a / b;
    if (i !== -1) $display("FAILED signed division truncates %0d", i);
    i = a % b;
    if (i !== -1) $display("FAILED signed modulo takes the sign of the dividend %0d", i);
    $display("PASSED");
  end
endmodule
