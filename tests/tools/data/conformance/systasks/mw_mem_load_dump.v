// Memory loads and dumps: $readmemb and $readmemh with no range, a start address and both
// addresses, into memories of ascending and descending ranges, and $writememb and $writememh
// with the same forms.
module mw_mem_load_dump;
  reg [7:0] up [0:31];
  reg [3:0] down [15:0];
  initial begin
    $readmemb("init.bin", up);
    $readmemb("init.bin", up, 4);
    $readmemb("init.bin", up, 4, 11);
    $readmemh("init.hex", down);
    $readmemh("init.hex", down, 15, 0);
    $writememb("dump.bin", up);
    $writememb("dump.bin", up, 0, 7);
    $writememh("dump.hex", down, 3);
    $writememh("dump.hex", down, 8, 15);
  end
endmodule
