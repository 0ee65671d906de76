// File and console output of a test bench with its C side: DPI imports of open arrays,
// chandles, reals, structures and aliased names, exported functions and tasks, memory images
// read and written by address range, the file-positioning and scanning functions, display
// format corners, dump control and the severity tasks.
module tf_io_top;
  typedef struct packed { logic [15:0] lo, hi; } pair_t;
  import "DPI-C" function void c_fill(output bit [7:0] buf_o[], input int n);
  import "DPI-C" function void c_open(input bit [31:0] a[], inout logic [3:0] b[][]);
  import "DPI-C" context function chandle c_new(string name);
  import "DPI-C" function void c_free(chandle h);
  import "DPI-C" function real c_scale(real x, shortreal y);
  import "DPI-C" function longint c_wide(input longint unsigned a, byte b, shortint c);
  import "DPI-C" function bit c_bit(input bit [127:0] v);
  import "DPI-C" function void c_struct(input pair_t p, output pair_t q);
  import "DPI-C" c_alias = function int my_name(int x);
  import "DPI-C" task c_task(input int x, output int y);
  export "DPI-C" function sv_cb;
  export "DPI-C" sv_alias = task sv_t;
  function int sv_cb(int x); return x + 1; endfunction
  task sv_t(); #1; endtask
  logic [7:0] mem [0:255];
  logic [15:0] mem2 [16];
  reg [31:0] mem3 [0:7][0:3];
  integer fd, r, c;
  string line, s;
  real rv;
  bit [7:0] bytes[];
  initial begin
    chandle h;
    $readmemh("m.hex", mem);
    $readmemh("m.hex", mem, 16);
    $readmemh("m.hex", mem, 8'h10, 8'h1f);
    $readmemb("m.bin", mem2, 15, 0);
    $readmemh("m3.hex", mem3);
    $writememb("o.bin", mem2);
    $writememh("o.hex", mem, 0, 127);
    fd = $fopen("out.txt", "a+");
    if (fd == 0) $fatal(1, "open");
    $fwrite(fd, "%0d%s", 5, "\n");
    $fdisplay(fd, "%h %o %b", 8'hff, 8'hff, 8'hff);
    $fdisplayb(fd, 4'ha);
    $fwriteh(fd, 16'hbeef);
    $fmonitor(fd, "%t", $time);
    $fflush(fd);
    r = $fgets(line, fd);
    r = $fscanf(fd, "%d %s", c, s);
    c = $fgetc(fd);
    r = $ungetc(c, fd);
    r = $ftell(fd);
    r = $fseek(fd, 0, 0);
    r = $rewind(fd);
    r = $ferror(fd, s);
    r = $fread(mem2, fd, 0, 4);
    if ($feof(fd)) $display("eof");
    $fclose(fd);
    $display("%10.3f|%-10.3f|%g|%e", 3.14159, 2.5, 1e-9, 6.02e23);
    $display("%0t|%t|%10t", $time, $realtime, $stime);
    $display("%h|%0h|%8h|%x|%X", 12'habc, 12'habc, 12'habc, 4'hf, 4'hf);
    $display("%s|%10s|%-10s|", "abc", "abc", "abc");
    $display("%l|%m", 1);
    $display("%z|%u|%v", 8'h0f, 8'h0f, 1'bz);
    $display("%5d|%05d|%-5d|", 42, 42, 42);
    $display("%p|%0p", '{1, 2}, '{3});
    $display("\101\x41\t\\\"\n");
    $display("%c%c", "h", 105);
    $timeformat(-9, 3, " ns", 12);
    $printtimescale;
    $printtimescale(tf_io_top);
    s = $sformatf("%0d-%0s", 3, "x");
    $sformat(s, "%b", 3'b101);
    rv = $itor(5) + $bitstoreal(64'h3ff0000000000000) + $realtobits(1.0) + $rtoi(2.7) + $ln(2.0) + $pow(2, 3) +
         $sqrt(4.0) + $clog2(9) + $floor(1.5) + $ceil(1.5) + $atan2(1.0, 1.0) + $hypot(3.0, 4.0);
    h = c_new("x");
    c_free(h);
    c_fill(bytes, 4);
    c_task(1, r);
    r = my_name(2);
    $monitor("%b", c);
    $monitoroff;
    $monitoron;
    $strobe("%d", r);
    $dumpfile("w.vcd");
    $dumpvars(0, tf_io_top);
    $dumpvars(1, mem2, r);
    $dumpoff;
    $dumpon;
    $dumpall;
    $dumpflush;
    $dumplimit(1000000);
    $info("i %0d", 1);
    $warning("w");
    $error("e");
    $system("true");
    $stop(0);
    $exit;
  end
endmodule
