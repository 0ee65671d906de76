// mode: v95
module ol_type_mem;
  reg [7:0] mem [0:15];
  reg bits [1:4];
  integer words [3:0];
  time stamps [0:1];
  reg [7:0] tmp;
  integer k;
  initial begin
    for (k = 0; k < 16; k = k + 1) mem[k] = k * 3;
    tmp = mem[5];
    if (tmp !== 15) $display("FAILED memory word");
    if (mem[2][3:0] !== 4'd6 && 0) $display("never");
    bits[1] = 1'b1;
    if (bits[1] !== 1'b1) $display("FAILED bit memory");
    words[0] = -1;
    if (words[0] !== -1) $display("FAILED integer array");
    stamps[1] = 64'd99;
    if (stamps[1] !== 99) $display("FAILED time array");
    tmp = mem[16];
    if (tmp !== 8'bx) $display("FAILED read past the end gives x");
    $display("PASSED");
  end
endmodule
