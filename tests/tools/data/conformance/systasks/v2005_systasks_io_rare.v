// System tasks and functions of Verilog-2005 test benches: file output and input with
// every mode, formatted strings, memory dumps over ranges, random distributions with
// seeds, plusargs, and run control with an argument.
module vsi_top;
  integer fd, fr, n, seed, value;
  reg [7:0] mem [0:15];
  reg [8*16:1] text;
  reg [31:0] word;
  real rv;
  initial begin
    seed = 7;
    fd = $fopen("vsi_out.txt", "w");
    fr = $fopen("vsi_in.txt", "r+");
    $fwrite(fd, "%h %0d\n", 8'hab, 12);
    $fdisplay(fd, "%m");
    $fstrobe(fd, "%t", $time);
    $fmonitor(fd, "%b", word);
    n = $fscanf(fr, "%d", value);
    n = $sscanf("12 34", "%d %d", word, value);
    $sformat(text, "%0d-%0d", 1, 2);
    $swrite(text, "v=", value);
    $readmemb("vsi_bits.txt", mem, 2, 9);
    $writememh("vsi_dump.txt", mem, 0, 15);
    word = $random(seed);
    word = $dist_uniform(seed, 0, 100);
    word = $dist_normal(seed, 50, 5);
    word = $dist_exponential(seed, 10);
    word = $dist_poisson(seed, 4);
    word = $dist_chi_square(seed, 3);
    word = $dist_t(seed, 2);
    word = $dist_erlang(seed, 2, 8);
    if ($test$plusargs("verbose")) $display("verbose");
    if ($value$plusargs("count=%d", value)) $display("%0d", value);
    rv = $itor(word) * 0.5;
    word = $clog2(value) + $signed(word[7:0]) + $unsigned(-1);
    $fflush(fd);
    $fclose(fd);
    $strobe("%h", word);
    $monitoron;
    $monitoroff;
    $finish(2);
  end
endmodule
