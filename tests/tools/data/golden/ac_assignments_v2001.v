// hdlx2: -m v2001
// Assignments that only the Verilog modes refuse.
module ac_assignments_v2001;
  reg r;
  wire w;
  reg [7:0] m1 [0:3];
  reg [7:0] m2 [0:3];
  assign r = 1'b1;                  // VERI-1195
  assign w = r;                     // silent
  initial m1 = m2;                  // VERI-1006 and VERI-1002 (memories), nothing more
endmodule
