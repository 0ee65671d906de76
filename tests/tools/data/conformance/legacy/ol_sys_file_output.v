module ol_sys_fout;
  integer fd, mcd, rc;
  initial begin
    mcd = $fopen("ol_sys_fout_a.txt");
    if (mcd == 0) $display("FAILED multichannel open");
    $fdisplay(mcd | 1, "to the file and to the output");
    $fwrite(mcd, "written %0d\n", 3);
    $fstrobe(mcd, "strobed");
    $fmonitor(mcd, "monitor %0d", rc);
    $fdisplayb(mcd, 4'd3); $fdisplayh(mcd, 4'd3); $fdisplayo(mcd, 4'd3);
    $fwriteb(mcd, 4'd3); $fwriteh(mcd, 4'd3); $fwriteo(mcd, 4'd3);
    $fclose(mcd);
    fd = $fopen("ol_sys_fout_b.txt", "w");
    $fdisplay(fd, "line %0d", 1);
    $fflush(fd);
    $fflush;
    $fclose(fd);
    fd = $fopen("ol_sys_fout_b.txt", "a");
    $fwrite(fd, "appended\n");
    $fclose(fd);
    fd = $fopen("ol_sys_fout_b.txt", "r+");
    $fclose(fd);
    fd = $fopen("ol_sys_fout_c.bin", "wb");
    $fclose(fd);
    fd = $fopen("ol_sys_fout_c.bin", "a+b");
    $fclose(fd);
    $display("PASSED");
  end
endmodule
