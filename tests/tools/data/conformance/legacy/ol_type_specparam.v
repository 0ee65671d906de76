// mode: v95
module ol_type_specp (a, y);
  input a;
  output y;
  specparam tRISE = 2, tFALL = 3;
  specparam [7:0] tCODE = 8'd5;
  buf (y, a);
  specify
    specparam tPD = 1.5;
    (a => y) = (tRISE, tFALL);
  endspecify
endmodule
module ol_type_specp_tb;
  reg a;
  wire y;
  ol_type_specp dut (a, y);
  initial begin
    a = 0;
    #10 a = 1;
    #10 if (y !== 1'b1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
