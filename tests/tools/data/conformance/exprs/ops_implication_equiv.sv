// Logical implication and equivalence operators in expressions and constraints.
module ex_implies;
  bit a, b, c;
  class imp_c;
    rand bit x, y;
    constraint k { x -> y; (x <-> y) == 1; }
  endclass
  initial begin
    c = a -> b;
    c = a <-> b;
    c = (a -> b) && (b <-> !a);
  end
endmodule
