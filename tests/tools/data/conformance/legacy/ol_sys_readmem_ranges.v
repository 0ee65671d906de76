module ol_sys_readmem;
  reg [7:0] mh [0:7];
  reg [3:0] mb [15:0];
  integer fd, i;
  initial begin
    fd = $fopen("ol_sys_readmem.hex", "w");
    $fdisplay(fd, "// a comment line");
    $fdisplay(fd, "00 11 22");
    $fdisplay(fd, "@4");
    $fdisplay(fd, "44 55 /* block */ 66 77");
    $fclose(fd);
    fd = $fopen("ol_sys_readmem.bin", "w");
    $fdisplay(fd, "0001 0010");
    $fdisplay(fd, "@a 1010 1x1z");
    $fclose(fd);
    $readmemh("ol_sys_readmem.hex", mh);
    if (mh[1] !== 8'h11 || mh[4] !== 8'h44 || mh[7] !== 8'h77) $display("FAILED readmemh");
    if (mh[3] !== 8'bx) $display("FAILED skipped word stays x");
    $readmemh("ol_sys_readmem.hex", mh, 0, 2);
    $readmemh("ol_sys_readmem.hex", mh, 4);
    $readmemb("ol_sys_readmem.bin", mb);
    if (mb[15] !== 4'b0001 || mb[14] !== 4'b0010) $display("FAILED readmemb fills from the left index");
    if (mb[10] !== 4'b1010) $display("FAILED address in a binary file");
    $readmemb("ol_sys_readmem.bin", mb, 15, 14);
    for (i = 0; i < 8; i = i + 1) mh[i] = 0;
    $display("PASSED");
  end
endmodule
