// Unpacked array assignments between equivalent element types: int and signed 32-bit bit
// vectors, logic and reg vectors, packed arrays, packed structs and int unsigned of equal
// width and state, reversed ranges, and fixed, dynamic and queue arrays in both directions.
module zv_eet_top;
  int a [4];
  bit signed [31:0] b [4];
  logic [7:0] x [2];
  reg [7:0] y [2];
  bit [3:0][7:0] p [2];
  int unsigned u [2];
  typedef struct packed { bit [15:0] hi; bit [15:0] lo; } w_t;
  w_t w [2];
  bit [0:31] rev [2];
  byte signed sb [3];
  byte bb [3];
  logic signed [7:0] ls [1:0];
  reg signed [7:0] rs [0:1];
  int dyn [];
  bit signed [31:0] bq [$];
  initial begin
    a = b; b = a;
    x = y; y = x;
    p = u; u = p;
    w = u; rev = w;
    sb = bb;
    ls = rs;
    dyn = b;
    bq = a;
    a = bq;
  end
endmodule
