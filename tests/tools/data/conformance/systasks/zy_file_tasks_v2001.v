// Files opened with modes and as multichannel descriptors, written with $fdisplay, $fwrite,
// $fstrobe and $fmonitor, read back with $fgetc, $fgets and $fscanf, and closed.
module zy_file_tasks_v2001;
  integer fd, mcd, c, n, code;
  reg [8*16:1] line;
  reg [7:0] byte0;
  initial begin
    fd = $fopen("zy_out.txt", "w");
    if (fd == 0) $display("FAILED open");
    $fdisplay(fd, "%0d %h", 12, 8'hab);
    $fwrite(fd, "tail\n");
    $fstrobe(fd, "strobed");
    $fflush(fd);
    $fclose(fd);
    mcd = $fopen("zy_mcd.txt");
    $fdisplay(mcd | 1, "to the file and standard output");
    $fmonitor(mcd, "%0d", n);
    #1 $fclose(mcd);
    fd = $fopen("zy_out.txt", "r");
    c = $fgetc(fd);
    code = $ungetc(c, fd);
    code = $fgets(line, fd);
    code = $fscanf(fd, "%s", line);
    n = $ftell(fd);
    code = $fseek(fd, 0, 0);
    code = $rewind(fd);
    code = $ferror(fd, line);
    if ($feof(fd)) $display("FAILED eof");
    $fclose(fd);
    $display("PASSED");
  end
endmodule
