// $readmemh/$readmemb with start and end addresses, $writememh/$writememb with ranges,
// $test$plusargs and $value$plusargs with several formats, and $system as a task and as a
// function, with and without a command.
module zv_rmp_top;
  logic [7:0] rom [0:15];
  logic [3:0] two_d [0:3][0:1];
  int depth, status;
  string name;
  real ratio;
  initial begin
    $readmemh("zv_rom.hex", rom);
    $readmemh("zv_rom.hex", rom, 4);
    $readmemb("zv_rom.bin", rom, 2, 9);
    $readmemh("zv_rom.hex", rom, 15, 0);
    $readmemb("zv_2d.bin", two_d);
    $writememh("zv_out.hex", rom);
    $writememb("zv_out.bin", rom, 0, 7);
    $writememh("zv_out2.hex", rom, 8);
    if ($test$plusargs("verbose")) $display("verbose");
    if ($value$plusargs("depth=%d", depth)) $display("%0d", depth);
    status = $value$plusargs("name=%s", name);
    void'($value$plusargs("ratio=%f", ratio));
    status = $value$plusargs("hex=%h", depth) + $value$plusargs("bin=%b", depth);
    status = $system("true");
    status = $system();
    $system("echo hi");
  end
endmodule
