module ol_cfg_adder (a, b, s);
  input [3:0] a, b;
  output [4:0] s;
  assign s = a + b;
endmodule
module ol_cfg_adder_slow (a, b, s);
  input [3:0] a, b;
  output [4:0] s;
  assign #2 s = a + b;
endmodule
module ol_cfg_top;
  reg [3:0] a, b;
  wire [4:0] s1, s2;
  ol_cfg_adder u1 (a, b, s1);
  ol_cfg_adder u2 (a, b, s2);
  initial begin
    a = 3; b = 4;
    #5 if (s1 !== 7 || s2 !== 7) $display("FAILED");
    else $display("PASSED");
  end
endmodule
config ol_cfg_rules;
  design work.ol_cfg_top;
  default liblist work;
  instance ol_cfg_top.u2 use work.ol_cfg_adder_slow;
  cell ol_cfg_adder liblist work;
endconfig
config ol_cfg_plain;
  design ol_cfg_top;
  default liblist work;
endconfig
