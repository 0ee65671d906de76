// File output through a multichannel descriptor joined with the standard output, a file
// descriptor opened for reading with its errors read back, and $fgetc with $ungetc.
module r44_fd_top;
  integer mcd, fd, c, err;
  string msg, line;
  initial begin
    mcd = $fopen("r44_log.txt") | 1;
    $fdisplay(mcd, "start at %0t", $time);
    $fwrite(mcd, "%s", "no newline");
    $fstrobe(mcd, "strobe");
    fd = $fopen("r44_in.txt", "r");
    if (fd == 0) begin
      err = $ferror(fd, msg);
    end
    else begin
      c = $fgetc(fd);
      if (c != -1) void'($ungetc(c, fd));
      void'($fgets(line, fd));
      if ($feof(fd)) $rewind(fd);
      $fclose(fd);
    end
    $fclose(mcd & ~1);
  end
endmodule
