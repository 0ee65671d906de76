// State-dependent path conditions using every module-path operator: the unary negations and
// reductions, the binary equalities, logical and bitwise operators with both xnor
// spellings, a conditional, concatenations and replications of terminals, and numbers.
module q4_mpe_cell (y, a, b, c, s);
  output y;
  input a, b, c;
  input [1:0] s;
  assign y = s[0] ? a : b;
  specify
    if (~c) (a => y) = 1;
    if (!c) (b => y) = 1;
    if (&s) (a => y) = 2;
    if (~&s) (b => y) = 2;
    if (|s) (a => y) = 3;
    if (~|s) (b => y) = 3;
    if (^s) (a => y) = 4;
    if (~^s) (b => y) = 4;
    if (^~s) (c => y) = 4;
    if (s == 2'b01) (a => y) = 5;
    if (s != 2'b10) (b => y) = 5;
    if (c && s[1]) (a => y) = 6;
    if (c || s[0]) (b => y) = 6;
    if (c & s[1] | s[0] ^ c) (c => y) = 7;
    if (c ^~ s[0] ~^ s[1]) (a => y) = 7;
    if ({s, c} == 3'b101) (b => y) = 8;
    if ({2{c}} != 2'b00) (c => y) = 8;
    if (s[0] ? c : !c) (a => y) = 9;
    if (1'b1) (s *> y) = 10;
  endspecify
endmodule
