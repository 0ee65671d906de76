// A forward typedef never completed, and one completed in its own scope.
module m;
  typedef t;
  typedef u;
  typedef logic [1:0] u;
endmodule
