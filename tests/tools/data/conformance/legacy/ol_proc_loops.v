// mode: v95
module ol_proc_loops;
  integer i, n;
  reg [7:0] r;
  initial begin
    n = 0;
    repeat (4) n = n + 2;
    if (n !== 8) $display("FAILED repeat");
    i = 0;
    while (i < 10) i = i + 3;
    if (i !== 12) $display("FAILED while");
    n = 0;
    for (i = 10; i > 0; i = i - 2) n = n + 1;
    if (n !== 5) $display("FAILED for counting down");
    r = 8'b1011_0000;
    n = 0;
    for (i = 0; i < 8; i = i + 1)
      if (r[i]) n = n + 1;
    if (n !== 3) $display("FAILED counting bits");
    repeat (1'bx) $display("FAILED repeat of x ran");
    n = 0;
    begin : frv
      forever begin
        n = n + 1;
        if (n > 2) disable frv;
      end
    end
    if (n !== 3) $display("FAILED forever");
    $display("PASSED");
  end
endmodule
