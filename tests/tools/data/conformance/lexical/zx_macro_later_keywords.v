// Macros named with words later editions reserve, in a Verilog 2000 source: used through the
// backquote they stay macro uses in any edition.
`define logic reg
`define bit 1
`define int integer
`define uwire_w 4
`define interconnect(a, b) (a & b)
`define implements 2'b10
`define nettype "nettype"
`define soft(x) (x + 1)
`define unique0 0
`define checker zx_kw_chk
`define eventually(x) x
`define accept_on wire

module zx_macro_later_keywords (input wire [3:0] a, b, output wire [3:0] y, output wire z);
  `logic [3:0] r;
  `int count;
  `accept_on [`uwire_w-1:0] w;
  assign w = `interconnect(a, b);
  assign y = `soft(w) ^ {2'b00, `implements};
  assign z = `bit ^ `unique0;
  initial begin
    r = `eventually(a);
    count = `soft(`unique0);
    $display("%s %s", `nettype, "`checker");
  end
endmodule
