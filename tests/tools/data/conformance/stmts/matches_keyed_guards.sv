// Pattern matching with keyed struct patterns and wildcards, constant patterns, a guard, a
// chain of &&& conditions in if, patterns as conditional branches, and method calls without
// parentheses.
module st_match_keyed;
  typedef union tagged { struct { int a; int b; } Pair; int Valid; void None; } u_t;
  typedef struct { int x; int y; } xy_t;
  u_t u;
  xy_t c;
  int q [$], r;
  bit sel;
  initial begin
    case (u) matches
      tagged Pair '{a: .x, b: .y}: r = x + y;
      tagged Pair '{a: 0, b: .*}: r = 0;
      tagged Valid 5: r = 5;
      tagged Valid .v &&& (v > 0 && v < 9): r = v;
      tagged None: r = -1;
    endcase
    if (u matches tagged Valid .w &&& w > 2 &&& w < 5) r = w;
    c = sel ? '{1, 2} : '{3, 4};
    r = q.size;
    r = q[q.size() - 1];
    r = q.sum() with (int'(item > 2));
  end
endmodule
