// System task calls with empty arguments in any position, empty parentheses, file names held
// in regs and built by $sformat, $sscanf and $fread, and system functions as operands of
// continuous assignments, delays and port actuals.
module zy_systask_leaf(input [31:0] v, output [31:0] q);
  assign q = v;
endmodule

module zy_systask_empty_args;
  reg [8*20:1] fname;
  reg [7:0] buffer [0:15];
  reg [31:0] word;
  integer fd, n;
  wire [31:0] rnd;
  wire [31:0] now;
  assign rnd = $random;
  assign #1 now = $time;
  zy_systask_leaf u (.v($unsigned($stime)), .q());
  initial begin
    $display("a", , "b");
    $display(, 1);
    $display(1, );
    $write();
    $display("%m");
    $stop();
    $sformat(fname, "zy_%0d.dat", 7);
    fd = $fopen(fname, "rb");
    n = $fread(buffer, fd);
    n = $fread(word, fd);
    n = $fread(buffer, fd, 2);
    n = $fread(buffer, fd, 2, 4);
    n = $fread(buffer, fd, , 4);
    n = $sscanf("12 ab", "%d %h", word, n);
    $readmemh(fname, buffer);
    $fclose(fd);
    #($time + 1) $display("%0d", $time);
    $display("PASSED");
    $finish();
  end
endmodule
