// $fopen with every type string, read and update variants, the multichannel form and its
// combination with the standard output bit, writes to each descriptor and $fclose of each.
module zv_fem_top;
  int fd [14];
  int mcd, both;
  string modes [14] = '{"r", "rb", "w", "wb", "a", "ab", "r+", "r+b", "rb+", "w+", "w+b", "wb+", "a+", "a+b"};
  initial begin
    foreach (modes[i]) fd[i] = $fopen("zv_fem.txt", modes[i]);
    fd[0] = $fopen("zv_fem.txt", "ab+");
    mcd = $fopen("zv_fem_mcd.txt");
    both = mcd | 32'h1;
    $fdisplay(both, "to file and stdout");
    $fwrite(32'h8000_0001, "stdout by descriptor\n");
    $fdisplay(fd[2]);
    $fwrite(fd[3], "%0d", fd[3]);
    foreach (fd[i]) if (fd[i]) $fclose(fd[i]);
    $fclose(mcd);
  end
endmodule
