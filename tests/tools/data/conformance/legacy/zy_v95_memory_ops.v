// mode: v95
// Memory accesses a Verilog 95 suite checks: words of odd widths, reads at an x address and
// beyond the bounds giving x, writes there changing nothing, read-modify-write of one bit
// through a temporary, and a memory loaded without an address range.
module zy_v95_memory_ops;
  reg [4:0] mem [3:10];
  reg [4:0] t;
  reg [3:0] addr;
  integer i;
  initial begin
    for (i = 3; i <= 10; i = i + 1) mem[i] = i;
    addr = 4'bx;
    t = mem[addr];
    if (t !== 5'bx) $display("FAILED 1");
    t = mem[2];
    if (t !== 5'bx) $display("FAILED 2");
    mem[11] = 5'h1f;
    mem[addr] = 5'h1f;
    for (i = 3; i <= 10; i = i + 1)
      if (mem[i] !== i) $display("FAILED 3 %0d", i);
    t = mem[7];
    t[4] = 1'b1;
    mem[7] = t;
    if (mem[7] !== 5'd23) $display("FAILED 4");
    $readmemb("zy_v95_mem.txt", mem);
    $display("PASSED");
  end
endmodule
