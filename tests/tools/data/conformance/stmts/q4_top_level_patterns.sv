// Patterns standing alone at the top of a case-matches item and of an if-matches
// condition: a constant, a variable pattern with a guard, the wildcard, and a variable
// pattern binding the whole value.
module q4_tlp_top;
  int x, n;
  initial begin
    case (x) matches
      5: n = 1;
      .v &&& v > 9: n = v;
      .*: n = 0;
    endcase
    if (x matches .w) n = w;
    if (x matches 3 &&& n > 0) n = 3;
  end
endmodule
