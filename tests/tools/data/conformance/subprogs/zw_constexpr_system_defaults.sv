// $bits, $clog2, $size and the other array queries in parameter defaults and localparams,
// of types, of parameters and of declared variables.
module zw_c3_top #(parameter type T = logic [11:0], parameter int DEPTH = 24,
                   parameter int AW = $clog2(DEPTH), parameter int TW = $bits(T))
    (input T d, output logic [AW-1:0] addr);
  typedef T row_t [DEPTH];
  row_t rows;
  localparam int ROWS = $size(rows);
  localparam int HI = $high(rows, 1);
  localparam int DIMS = $dimensions(rows);
  localparam int TOTAL = $bits(row_t);
  localparam int INC = $increment(rows);
  localparam int LEFT = $left(T);
  logic [$clog2(TOTAL + 1)-1:0] count;
  logic [$bits(d)*2-1:0] doubled;
  assign addr = AW'(ROWS - 1);
  initial $display(HI, DIMS, INC, LEFT, TW);
endmodule
