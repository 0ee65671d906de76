// Escaped names holding operators, braces, slashes and backslashes; real literals with an
// underscore before the exponent; integer literals with blanks after the size and the base,
// negated sized literals and a signed decimal z digit; structure literals by position, member
// and type; nested and replicated array literals; and a string continued over a line.
module mw_literal_examples;
  logic \busa+index , \-clock , \***error-condition*** , \net1/\net2 , \{a,b} , \a*(b+c) ;
  real r [9] = '{1.2, 0.1, 2394.26331, 1.2E12, 1.30e-2, 0.1e-0, 23E10, 29E-2, 236.123_763_e-12};
  logic [31:0] n [14] = '{659, 'h 837FF, 'o7460, 4'b1001, 5 'D 3, 3'b01x, 12'hx, 16'hz, -8 'd 6, 4 'shf, -4 'sd15, 16'sd?, 27_195_000, 32 'h 12ab_f001};
  typedef struct { int a; shortreal b; } mw_le_ab_t;
  mw_le_ab_t c1 = '{0, 0.0}, c2 = '{a:0, b:0.0}, c3 = '{int:1, shortreal:1.0};
  int n2 [2][3] = '{'{1, 2, 3}, '{4, 5, 6}};
  int n3 [3] = '{3{0}};
  int n4 [2][3] = '{2{'{3{1}}}};
  string s = "Humpty Dumpty sat on a wall. \
Humpty Dumpty had a great fall.";
endmodule

