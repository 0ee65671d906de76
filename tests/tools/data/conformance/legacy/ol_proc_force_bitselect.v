module ol_proc_force_bits;
  wire [7:0] w;
  reg [7:0] d;
  assign w = d;
  initial begin
    d = 8'h00;
    force w[3] = 1'b1;
    force w[7:6] = 2'b10;
    #1 if (w !== 8'b1000_1000) $display("FAILED force on bits of a net %b", w);
    release w[3];
    #1 if (w !== 8'b1000_0000) $display("FAILED release of one bit");
    release w[7:6];
    #1 if (w !== 0) $display("FAILED release of a part");
    $display("PASSED");
  end
endmodule
