// Faulty macro uses and definitions, each reported at its own line: an undefined macro,
// too few and too many actuals, a list left out, a macro that uses itself and a pair that
// use each other, a directive name defined as a macro, and a list never closed.
`define S49P_TWO(a, b) ((a) + (b))
`define S49P_SELF (1 + `S49P_SELF)
`define S49P_PING `S49P_PONG
`define S49P_PONG `S49P_PING
`define S49P_DFLT(a, b = 1, c) (a + b + c)
`define ifndef 1
`define __FILE__ "x"
module neg_s49p_macro_uses;
  localparam int P1 = `S49P_NOT_DEFINED;
  localparam int P2 = `S49P_TWO(1);
  localparam int P3 = `S49P_TWO(1, 2, 3);
  localparam int P4 = `S49P_TWO;
  localparam int P5 = `S49P_SELF;
  localparam int P6 = `S49P_PING;
  localparam int P7 = `S49P_DFLT(1);
  localparam int P8 = `S49P_TWO(1, (2);
endmodule
