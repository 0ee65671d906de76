// mode: v95
// v95only: every name below is a keyword of a later standard
module ol_v95_kwnames (logic, bit, int);
  input logic;
  input bit;
  output int;
  reg int;
  reg [7:0] byte;
  wire interface, do, final, uwire, alias, string;
  reg generate, genvar, localparam, signed, unsigned, automatic;
  reg cell, config, design, instance, liblist, library, use, incdir, include;
  reg shortint, longint, void, priority, unique, program, class;
  always @(logic or bit) int = logic & bit;
  assign interface = logic, do = bit, final = ~logic, uwire = 1'b0, alias = 1'b1, string = 1'b0;
  initial begin
    byte = 8'd7;
    generate = 1; genvar = 0; localparam = 1; signed = 0; unsigned = 1; automatic = 0;
    cell = 0; config = 0; design = 0; instance = 0; liblist = 0; library = 0; use = 0; incdir = 0; include = 0;
    shortint = 0; longint = 0; void = 0; priority = 0; unique = 0; program = 0; class = 0;
  end
endmodule
module ol_v95_kwnames_tb;
  reg a, b;
  wire y;
  ol_v95_kwnames u (a, b, y);
  initial begin
    a = 1; b = 1;
    #1 if (y !== 1 || u.byte !== 7) $display("FAILED");
    else $display("PASSED");
  end
endmodule
