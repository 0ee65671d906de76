// File input and output: $fopen with every mode string and as a channel descriptor, $fgets,
// $fgetc, $ungetc, $fscanf and $sscanf with several conversions, $fread into a variable and a
// memory, $ftell, $fseek, $rewind, $feof, $ferror, $fflush and $fclose, and the
// file-directed display forms.
module mw_scan_file_forms;
  integer fd, mcd, code, pos, c;
  string line, word, err;
  logic [31:0] value, hexv;
  real rv;
  logic [7:0] mem [0:15];
  initial begin
    mcd = $fopen("mw_out.log");
    fd = $fopen("mw_in.txt", "r");
    void'($fopen("a.bin", "rb")); void'($fopen("b.txt", "w")); void'($fopen("c.txt", "wb"));
    void'($fopen("d.txt", "a")); void'($fopen("e.txt", "ab")); void'($fopen("f.txt", "r+"));
    void'($fopen("g.txt", "w+b")); void'($fopen("h.txt", "a+"));
    code = $fgets(line, fd);
    c = $fgetc(fd);
    code = $ungetc(c, fd);
    code = $fscanf(fd, "%d %h %s %f", value, hexv, word, rv);
    code = $sscanf(line, "%b %o %c %e %g %t %v %m %u %z", value, value, value, rv, rv, rv, value, value, value, value);
    code = $sscanf("12 ab", "%d%*s", value);
    code = $fread(value, fd);
    code = $fread(mem, fd, 2, 4);
    code = $fread(mem, fd, , 8);
    pos = $ftell(fd);
    code = $fseek(fd, 0, 0);
    code = $rewind(fd);
    if ($feof(fd)) code = $ferror(fd, err);
    $fdisplay(mcd | 1, "v=%h", value);
    $fwrite(fd, "%s", line); $fwriteb(fd, value); $fwriteh(fd, value); $fwriteo(fd, value);
    $fdisplayb(fd, value); $fdisplayh(fd, value); $fdisplayo(fd, value);
    $fstrobe(fd, value); $fstrobeh(fd, value); $fmonitor(fd, value); $fmonitorb(fd, value);
    $fflush(fd);
    $fflush;
    $fclose(fd);
    $fclose(mcd);
  end
endmodule
