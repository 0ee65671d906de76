// File handles with every open mode, multichannel descriptors, character and line reads,
// binary reads into variables and memories, positioning, flushing and error queries.
module sy_file_positioning;
  int fd, mcd, ch, n, pos, err;
  string line, msg;
  logic [7:0] mem [0:15];
  logic [31:0] word;
  string modes [11] = '{"r", "w", "a", "r+", "w+", "a+", "wb", "ab", "r+b", "w+b", "a+b"};
  int fds [11];
  initial begin
    fd = $fopen("data.bin", "rb+");
    mcd = $fopen("log.txt");
    foreach (modes[i]) fds[i] = $fopen("other.txt", modes[i]);
    $fdisplay(mcd | 1, "to log and stdout");
    ch = $fgetc(fd);
    err = $ungetc(ch, fd);
    n = $fgets(line, fd);
    n = $fread(word, fd);
    n = $fread(mem, fd);
    n = $fread(mem, fd, 4);
    n = $fread(mem, fd, 2, 8);
    n = $fread(mem, fd, , 8);
    pos = $ftell(fd);
    err = $fseek(fd, 0, 0);
    err = $fseek(fd, -4, 2);
    err = $rewind(fd);
    if ($feof(fd)) $display("end");
    err = $ferror(fd, msg);
    $fflush(fd);
    $fflush;
    $fclose(fd);
    $fclose(mcd);
  end
endmodule
