// $readmemb and $readmemh with start and end addresses in both directions into memories of
// either direction, $writememh, $sformat and $swrite into regs, and plusargs queries.
module zy_readmem_sformat;
  reg [7:0] up [0:15];
  reg [7:0] dn [15:0];
  reg [3:0] nib [1:4];
  reg [8*32:1] s;
  integer v, found;
  reg [8*8:1] name;
  initial begin
    $readmemh("zy_mem.hex", up);
    $readmemh("zy_mem.hex", up, 4);
    $readmemh("zy_mem.hex", up, 4, 7);
    $readmemh("zy_mem.hex", dn, 15, 0);
    $readmemb("zy_mem.bin", nib, 4, 1);
    $writememh("zy_dump.hex", up, 0, 3);
    $writememb("zy_dump.bin", nib);
    $sformat(s, "%0d-%h", 5, 8'hc);
    $swrite(s, "a", 3, "b");
    $swriteh(s, 8'hff);
    $swriteb(s, 2'b10, " ", 1'b1);
    $sformat(s, "constant text");
    if ($test$plusargs("verbose")) $display("verbose run");
    found = $value$plusargs("count=%d", v);
    if ($value$plusargs("name=%s", name) == 0) name = "none";
    $display("PASSED");
    $finish(2);
  end
  initial #100 $stop;
  initial #200 $stop(0);
endmodule
