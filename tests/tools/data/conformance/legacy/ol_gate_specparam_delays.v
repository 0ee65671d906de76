module ol_gate_spdel (a, y1, y2);
  input a;
  output y1, y2;
  specparam tRise = 2, tFall = 3;
  buf #(tRise, tFall) b1 (y1, a);
  assign #(tRise) y2 = a;
endmodule
module ol_gate_spdel_tb;
  reg a;
  wire y1, y2;
  ol_gate_spdel u (a, y1, y2);
  initial begin
    a = 0;
    #10 a = 1;
    #5 if (y1 !== 1 || y2 !== 1) $display("FAILED");
    else $display("PASSED");
  end
endmodule
