module ol_expr_xzsel;
  parameter [7:0] P = 8'b1010_0110;
  reg [11:0] v;
  integer i;
  initial begin
    v = 12'hx_1z;
    if (v[7:4] !== 4'h1 || v[3:0] !== 4'bzzzz || v[11:8] !== 4'bxxxx) $display("FAILED x and z hex digits");
    v = 12'o7x;
    if (v[2:0] !== 3'bxxx || v[5:3] !== 3'b111) $display("FAILED x octal digit");
    if (P[2] !== 1'b1 || P[7:5] !== 3'b101) $display("FAILED select of a parameter");
    i = 32'h1234_5678;
    if (i[15:8] !== 8'h56 || i[31] !== 1'b0) $display("FAILED select of an integer");
    v = 0;
    v[1'bx] = 1'b1;
    if (v !== 0) $display("FAILED write with an x index is ignored");
    $display("PASSED");
  end
endmodule
