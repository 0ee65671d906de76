module ol_expr_parts;
  reg [31:0] big;
  reg [0:31] rev;
  reg [7:0] mem [0:3];
  reg [7:0] byte_;
  integer i;
  initial begin
    big = 32'hDEAD_BEEF;
    rev = 32'hDEAD_BEEF;
    byte_ = big[8 +: 8];
    if (byte_ !== 8'hBE) $display("FAILED +: on a descending vector");
    byte_ = big[15 -: 8];
    if (byte_ !== 8'hBE) $display("FAILED -: on a descending vector");
    byte_ = rev[0 +: 8];
    if (byte_ !== 8'hDE) $display("FAILED +: on an ascending vector");
    byte_ = rev[15 -: 8];
    if (byte_ !== 8'hAD) $display("FAILED -: on an ascending vector");
    for (i = 0; i < 4; i = i + 1) big[i*8 +: 8] = i;
    if (big !== 32'h03020100) $display("FAILED variable base as target");
    mem[2] = 8'hC3;
    if (mem[2][7 -: 4] !== 4'hC) $display("FAILED part select of a memory word");
    if (mem[2][1 +: 2] !== 2'b01) $display("FAILED +: of a memory word");
    i = 30;
    if (big[i +: 4] !== 4'bxx00) $display("FAILED out of range bits are x %b", big[i +: 4]);
    $display("PASSED");
  end
endmodule
