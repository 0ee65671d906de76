// hdlx2: -m v2001
// A concatenation of nets is a net target: continuous assignments to it are legal,
// from nets, variables, literals and parameters typed by their values alike.
module tc_net_concat_target_v2001;
  parameter MASK = 64'hFFFF_0000_FFFF_0000;
  wire [15:0] a, b;
  wire [31:0] c;
  reg [31:0] r;
  wand [3:0] d;
  assign {a, b} = c;
  assign {a, b} = r;
  assign {a, b} = 32'd5;
  assign {a, b} = {MASK[15:0], MASK[31:16]};
  assign {d, a[3:0]} = MASK[7:0];
endmodule
