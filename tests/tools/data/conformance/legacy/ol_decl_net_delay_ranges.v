module ol_decl_netdelay;
  reg [7:0] d;
  wire [7:0] #(2, 3) w = d;
  wire signed [3:0] #1 s = d[3:0];
  trireg (small) vectored [3:0] #(1, 2, 3) t;
  tri scalared [1:0] #(0:1:2) tr;
  wand #5 wa;
  assign t = d[3:0];
  assign tr = d[1:0];
  assign wa = d[0];
  initial begin
    d = 8'h81;
    #10;
    if (w !== 8'h81 || s !== 4'sb0001) $display("FAILED delayed nets");
    if (t !== 4'h1 || tr !== 2'b01 || wa !== 1) $display("FAILED ranged delayed nets");
    $display("PASSED");
  end
endmodule
