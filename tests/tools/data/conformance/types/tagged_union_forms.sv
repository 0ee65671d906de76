// Tagged unions: void members, nested tagged unions, packed tagged unions, tagged expressions
// in assignments and returns, and matching in case, if and conditional expressions.
module ty_tagged_forms;
  typedef union tagged { void Invalid; int Valid; } maybe_t;
  typedef union tagged packed { logic [7:0] Byte; logic [7:0] Char; } pk_t;
  typedef union tagged {
    struct { int a; int b; } Pair;
    maybe_t Opt;
  } nest_t;
  maybe_t m;
  pk_t p;
  nest_t n;
  int r;
  function automatic maybe_t mk(int v);
    return v > 0 ? tagged Valid v : tagged Invalid;
  endfunction
  initial begin
    m = tagged Invalid;
    m = tagged Valid (5);
    p = tagged Byte 8'h41;
    n = tagged Pair '{1, 2};
    n = tagged Opt (tagged Valid 3);
    m = mk(2);
    case (m) matches
      tagged Invalid: r = 0;
      tagged Valid .v: r = v;
    endcase
    case (n) matches
      tagged Pair '{.x, .y}: r = x + y;
      tagged Opt (tagged Valid .z) &&& z > 1: r = z;
      tagged Opt .*: r = -1;
    endcase
    if (m matches tagged Valid .w &&& w > 1) r = w;
    r = (m matches tagged Valid .k) ? k : 0;
  end
endmodule
