// Packed and unpacked dimensions on types, typedefs, names and ports, mixed in one declaration.
typedef logic [3:0] ty_nib_t;
module ty_dims_pos (input ty_nib_t [1:0] pin [2], output logic [1:0][3:0] pout);
  ty_nib_t [2:0] a [4][0:1];
  bit [7:0] b1, b2 [3], b3 [$];
  logic [0:1][2:0] c [1:0][3];
  ty_nib_t d [];
  assign pout = pin[0];
  initial begin
    a[3][1][2] = 4'hf;
    a[0][0] = '0;
    b2[2] = b1;
    b3.push_back(b2[0]);
    c[1][2][0] = 3'b101;
    c[0][0][1][2] = 1'b1;
    d = new[2];
    d[1][3] = 1'b0;
  end
endmodule
