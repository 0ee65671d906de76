// A tagged union with void and nested members, built with tagged expressions and matched in case and if.
module ty_tagged_match;
  typedef union tagged {
    void Invalid;
    int Valid;
    struct { bit [3:0] a; bit [3:0] b; } Pair;
  } maybe_t;
  maybe_t m;
  int v;
  initial begin
    m = tagged Invalid;
    m = tagged Valid 5;
    m = tagged Pair '{a: 1, b: 2};
    case (m) matches
      tagged Invalid: v = 0;
      tagged Valid .x: v = x;
      tagged Pair '{.p, 4'd2}: v = p;
      default: v = -1;
    endcase
    if (m matches tagged Valid .y &&& y > 3) v = y;
  end
endmodule
