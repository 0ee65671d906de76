// dist with both weight forms: ':=' per value and ':/' shared by a range, weights that are
// expressions of other members, enum values, and a dist inside an implication.
module c46_dist;
  typedef enum {SMALL, MEDIUM, LARGE} size_e;
  class sizer;
    rand int unsigned len;
    rand size_e size;
    rand bit [3:0] prio;
    int unsigned bias = 3;
    constraint c_size { size dist {SMALL := bias, MEDIUM := 2, LARGE := 1}; }
    constraint c_len {
      (size == SMALL) -> len dist {[1:15] :/ 10, 16 := 5};
      (size != SMALL) -> len dist {[16:255] :/ bias * 2, [256:1023] :/ 1, 1024 := 1};
    }
    constraint c_prio { prio dist {0 := 1, [1:14] :/ 7, 15 := 2}; }
  endclass

  sizer s = new();
  initial repeat (4) if (s.randomize()) $display("%s %0d %0d", s.size.name(), s.len, s.prio);
endmodule
