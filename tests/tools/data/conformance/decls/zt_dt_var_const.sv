// var with and without a data type, const variables with initialisers, and var ports.
module zt_dt_var_const(input var logic [3:0] a, input var b, output var int c);
  var x;
  var logic [7:0] y;
  var int z = 3;
  var [3:0] w;
  const int K = 5;
  const logic [7:0] MASK = 8'h0f;
  const real HALF = 0.5;
  assign c = K + z;
  always_comb begin
    y = {a, a} & MASK;
    x = b;
    w = a ^ 4'(K);
  end
  initial begin
    const automatic int local_k = K * 2;
    z = local_k + int'(HALF * 4);
  end
endmodule
