// Verilog 2001 file tasks: open with modes, formatted write, reading lines and characters, seek, flush and close.
module lg01_file_io;
  integer fd, code, c, pos;
  reg [8*80-1:0] line;
  reg [31:0] val;
  initial begin
    fd = $fopen("lg01_out.txt", "w");
    $fwrite(fd, "%0d\n", 42);
    $fdisplay(fd, "value %h", 32'hbeef);
    $fflush(fd);
    $fclose(fd);
    fd = $fopen("lg01_out.txt", "r");
    code = $fgets(line, fd);
    c = $fgetc(fd);
    code = $ungetc(c, fd);
    code = $fscanf(fd, "%d", val);
    pos = $ftell(fd);
    code = $fseek(fd, 0, 0);
    code = $rewind(fd);
    code = $feof(fd);
    code = $ferror(fd, line);
    $fclose(fd);
  end
endmodule
