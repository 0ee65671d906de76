// A module whose header lists ports named like the constants of a package it imports (the
// port declarations hide them), and a memory sized by a sum of many package constants.
package zt_mpn_pkg;
  localparam int LANE0 = 1;
  localparam int LANE1 = 2;
  localparam int LANE2 = 3;
  localparam int LANE3 = 1;
  localparam int LANE4 = 2;
  localparam int LANE5 = 3;
  localparam int LANE6 = 1;
  localparam int LANE7 = 2;
  localparam int LANE8 = 3;
  localparam int LANE9 = 1;
  localparam int LANE10 = 2;
  localparam int LANE11 = 3;
  localparam int LANE12 = 1;
  localparam int LANE13 = 2;
  localparam int LANE14 = 3;
  localparam int LANE15 = 1;
  localparam int LANE16 = 2;
  localparam int LANE17 = 3;
  localparam int depth = 2;
endpackage

module zt_mpn_lanes import zt_mpn_pkg::*; (LANE0, LANE1, LANE2, LANE3, LANE4, LANE5, LANE6, LANE7, LANE8, LANE9, LANE10, LANE11, LANE12, LANE13, LANE14, LANE15, LANE16, y);
  input LANE0;
  input LANE1;
  input LANE2;
  input LANE3;
  input LANE4;
  input LANE5;
  input LANE6;
  input LANE7;
  input LANE8;
  input LANE9;
  input LANE10;
  input LANE11;
  input LANE12;
  input LANE13;
  input LANE14;
  input LANE15;
  input LANE16;
  output y;
  assign y = ^{LANE0, LANE1, LANE2, LANE3, LANE4, LANE5, LANE6, LANE7, LANE8, LANE9, LANE10, LANE11, LANE12, LANE13, LANE14, LANE15, LANE16};
endmodule

module zt_mpn_mem;
  import zt_mpn_pkg::*;
  logic [7:0] depth [LANE0 + LANE1 + LANE2 + LANE3 + LANE4 + LANE5 + LANE6 + LANE7 + LANE8 + LANE9 + LANE10 + LANE11 + LANE12 + LANE13 + LANE14 + LANE15 + LANE16 + LANE17];
  initial depth[LANE0] = 8'h1;
endmodule
