module st_old_loops;
  integer i, j;
  reg [7:0] mem [0:7];
  initial begin
    for (i = 0; i < 8; i = i + 1)
      mem[i] = i;
    i = 0;
    while (i < 8) begin
      j = mem[i];
      i = i + 1;
    end
    repeat (3) i = i - 1;
    if (i) ; else i = 1;
  end
endmodule
