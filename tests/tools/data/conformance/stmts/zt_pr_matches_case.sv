// Pattern matching in case statements over tagged unions and structures, with constant,
// wildcard and variable patterns, and &&& guards.
module zt_pr_matches_case;
  typedef union tagged {
    struct { int x; int y; } Point;
    int Scalar;
    void None;
  } shape_t;
  typedef struct { logic [3:0] op; logic [7:0] imm; } ins_t;
  shape_t s;
  ins_t ins = '{4'h2, 8'h10};
  int r;
  initial begin
    s = tagged Point '{1, 2};
    case (s) matches
      tagged Point '{x: 0, y: .yy}: r = yy;
      tagged Point '{.xx, .yy} &&& xx > yy: r = xx - yy;
      tagged Point '{.xx, .*}: r = xx;
      tagged Scalar .v: r = v;
      default: r = 0;
    endcase
    case (ins) matches
      '{4'h1, .*}: r = 1;
      '{4'h2, .im} &&& im != 0: r = im;
      '{.*, 8'hff}: r = -1;
      default: r = 0;
    endcase
    unique case (s) matches
      tagged None: r = 0;
      tagged Scalar .*: r = 1;
      tagged Point .*: r = 2;
    endcase
  end
endmodule
