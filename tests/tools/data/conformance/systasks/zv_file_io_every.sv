// File I/O: $fopen with every mode and as a multichannel descriptor, $fdisplay/$fwrite/$fstrobe
// and $fmonitor variants, $fgets $fgetc $ungetc $fscanf $sscanf $fread $fseek $ftell $rewind
// $feof $ferror $fflush $fclose.
module zv_fie_top;
  int fd, mcd, c, n, pos, err;
  string line, msg, word;
  logic [15:0] mem [4];
  logic [31:0] packed_buf;
  initial begin
    fd = $fopen("zv_fie.txt", "w+");
    mcd = $fopen("zv_fie_mcd.txt");
    fd = $fopen("zv_fie.txt", "rb");
    fd = $fopen("zv_fie.txt", "a"); fd = $fopen("zv_fie.txt", "ab+"); fd = $fopen("zv_fie.txt", "r+b");
    $fdisplay(fd, "%0d", 7); $fdisplayb(fd, 1'b1); $fwrite(fd, "x"); $fwriteh(mcd | 1, 8'hf);
    $fstrobe(fd, "s"); $fstrobeo(fd, 3); $fmonitor(fd, "%d", c); $fmonitorh(fd, c);
    n = $fgets(line, fd);
    c = $fgetc(fd);
    c = $ungetc(c, fd);
    n = $fscanf(fd, "%d %s", c, word);
    n = $sscanf("12 ab", "%d %s", c, word);
    n = $fread(mem, fd, 1, 2);
    n = $fread(packed_buf, fd);
    err = $fseek(fd, 0, 0);
    pos = $ftell(fd);
    err = $rewind(fd);
    if ($feof(fd)) err = $ferror(fd, msg);
    $fflush(fd); $fflush();
    $fclose(fd); $fclose(mcd);
  end
endmodule
