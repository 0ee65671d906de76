// Declarations typed by type() of another variable, with var, through a type parameter and in a cast.
module dc_type_of;
  logic [3:0] a;
  var type(a) b;
  type(a) c;
  localparam type T = type(a);
  T d;
  int n;
  initial begin
    b = a;
    c = type(a)'(n);
    d = b ^ c;
    n = $bits(type(d));
  end
endmodule
