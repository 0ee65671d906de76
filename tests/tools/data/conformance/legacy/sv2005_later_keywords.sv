// mode: sv2005
// Names reserved only by later editions (checker, global, let, untyped, implies, restrict) used freely in the 2005 dialect.
module lg05_names (input logic checker, output logic global);
  logic let, untyped, implies, restrict, accept_on, eventually;
  assign global = checker ^ let;
  always_comb begin
    untyped = implies & restrict;
    accept_on = eventually;
  end
endmodule
