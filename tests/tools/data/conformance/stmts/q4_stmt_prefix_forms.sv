// Statements with labels and attributes in front of each statement kind, attributed null
// statements, case items of several expressions with and without a default colon, case
// inside with ranges, value lists and tolerance-free wildcards, case matches with guards, and
// if chains with unique0, unique and priority over expression-pattern predicates.
module q4_spf_top;
  typedef union tagged { void none; int num; } opt_t;
  logic [3:0] s;
  int n;
  opt_t o;
  event ev;
  initial begin
    a1: n = 1;
    a2: n <= 2;
    (* keep *) n++;
    (* mark *) ;
    (* a, b = 1 *) ;
    c1: case (s)
      4'd0, 4'd1, 4'd2: n = 0;
      4'd3: ;
      default n = 1;
    endcase
    c2: casez (s) 4'b1???: n = 1; default: ; endcase
    (* parallel *) casex (s)
      4'bx0x1, 4'b0z1z: n = 2;
    endcase
    c3: case (s) inside
      [4'd0:4'd3], 4'd9: n = 3;
      4'b1?1?: n = 4;
      [4'd10:$]: n = 5;
      default n = 6;
    endcase
    priority case (s) inside
      [0:7]: n = 7;
      [8:15]: n = 8;
    endcase
    c4: case (o) matches
      tagged none: n = 0;
      tagged num .v &&& v > 2: n = v;
      tagged num 1: n = 1;
      default: n = -1;
    endcase
    unique0 case (1'b1)
      s[0]: n = 0;
      s[1]: n = 1;
    endcase
    i1: if (o matches tagged num .v &&& v > 0) n = v;
    unique0 if (s == 0) n = 0; else if (s == 1) n = 1;
    unique if (s[0]) n = 2; else if (s[1]) n = 3; else n = 4;
    priority if (s inside {[1:3]}) n = 5;
    t1: -> ev;
    t2: ->> #1 ev;
    t3: ->> @(posedge s[0]) ev;
    t4: ->> repeat (2) @(ev) ev;
    b1: begin end
    f1: fork join_none
    w1: wait (n > 0);
    w2: wait fork;
    d1: disable b1;
    d2: disable fork;
    @(ev) n = 0;
    #1 ;
  end
endmodule
