// Constant primaries of every kind in parameter values and generate conditions: a let
// expression, a specparam with a part select, a genvar, an enum name through its package,
// a constant concatenation and replication with selects, a constant cast, a constant
// pattern parameter indexed, and type references compared with each other.
package q4_cpk_pkg;
  typedef enum logic [1:0] { LO = 2'd1, HI = 2'd2 } lvl_t;
endpackage
module q4_cpk_top #(parameter type T = int);
  let sq(x) = x * x;
  localparam int L = sq(3);
  specparam [7:0] SP = 8'hA5;
  localparam [3:0] LS = SP[7:4];
  localparam logic [1:0] E = q4_cpk_pkg::HI;
  localparam logic [3:0] C = {E, 2'b01}[3:0];
  localparam logic [1:0] R = {2{LS[0]}}[1:0];
  localparam int K = int'(C) + int'(shortint'(R));
  localparam int TBL [3] = '{4, 5, 6};
  localparam int PICK = TBL[1] + TBL[2];
  logic [L-1:0] v;
  for (genvar g = 0; g < 2; g++) begin : b
    localparam int G = g * L + K;
  end
  if (type(T) == type(int)) begin : is_int
    localparam int W = $bits(T);
  end else if (type(T) != type(logic)) begin : other
  end
endmodule
