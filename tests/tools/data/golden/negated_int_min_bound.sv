// hdlx2: -m sv2017 --var-usage=static
// A bound written as the negation of a literal that overflows to the smallest int has no int
// value: the static pass leaves its width unchecked instead of overflowing.
module negated_int_min_bound;
  logic [-2147483648:0] a;
  logic [7:-(-8)] b;
endmodule
