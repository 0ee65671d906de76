// Arithmetic and logical shifts and power on signed and unsigned operands of mixed widths.
module ex_shift_power;
  logic signed [7:0] s = -8'sd16;
  logic [7:0] u = 8'd200;
  int k;
  initial begin
    s = s >>> 2;
    s = s <<< 1;
    u = u >> 3;
    u = u << k[1:0];
    k = 2 ** 10;
    k = (-2) ** 3;
    k = s ** 2;
    u = 8'd2 ** u[2:0];
    k = $signed(u) >>> 1;
    k = $unsigned(s) >> 1;
  end
endmodule
