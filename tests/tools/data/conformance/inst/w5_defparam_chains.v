// Defparams into instances two levels down, several in one statement, a value from a local
// parameter, and defparams of a unit above into the same instances.
module w5_dp_leaf; parameter P = 1; parameter Q = 2; endmodule
module w5_dp_mid; w5_dp_leaf l(); parameter M = 5; endmodule
module w5_dp_top;
  w5_dp_mid u();
  w5_dp_mid v();
  defparam u.l.P = 3, u.l.Q = 4;
  localparam K = 6; defparam v.l.P = K + 1;
  defparam v.M = 7;
endmodule
module w5_dp_outer;
  w5_dp_top d();
  defparam d.u.l.Q = 9;
  defparam d.v.M = 8;
endmodule
