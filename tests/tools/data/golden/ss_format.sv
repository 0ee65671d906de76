// Format texts of the display tasks against their arguments.
module ss_format(input [7:0] a, b);
  initial begin
    $display("%d %d", a);
    $display("%d", , b);
    $display("%q", a);
    $display("%0d %-5.2f %% %m %h", a, b, a);
    $display(a, "%d", b);
    $write("%b%o", a);
    $strobe("%s", a);
    $monitor("%x %z", a);
    $display("%p", a);
    $display("100%");
    $display("%5");
    $display("%D %H", a, b);
    $fdisplay(1, "%d");
    $display();
  end
endmodule
