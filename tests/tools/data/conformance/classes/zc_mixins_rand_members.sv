// Classes extending a type parameter (mixins), pure and static constraints, random structure
// members and arrays of random handles, random stability calls on objects and processes, and
// randcase and randsequence inside methods.
package zc_mix_pkg;
  class zc_base;
    int unsigned hits;
    virtual function string tag();
      return "base";
    endfunction
  endclass

  class zc_counted #(type BASE = zc_base) extends BASE;
    static int unsigned made;
    function new();
      super.new();
      made++;
    endfunction
    virtual function string tag();
      return {"counted ", super.tag()};
    endfunction
  endclass

  class zc_logged #(type BASE = zc_base) extends BASE;
    string lines[$];
    virtual function string tag();
      lines.push_back(super.tag());
      return {"logged ", super.tag()};
    endfunction
  endclass

  typedef zc_logged #(zc_counted #(zc_base)) zc_both_t;

  virtual class zc_shape_req;
    rand int unsigned w, h;
    pure constraint c_area;
    static constraint c_pos { w > 0; h > 0; }
  endclass

  class zc_small_req extends zc_shape_req;
    typedef struct packed {
      bit [3:0] x;
      bit [3:0] y;
    } point_t;
    rand point_t origin;
    rand struct {
      rand bit [2:0] kind;
      rand bit flip;
    } style;
    constraint c_area { w * h <= 64; w <= 16; h <= 16; }
    constraint c_origin { origin.x + w <= 16; origin.y < 8; style.kind != 0; }
  endclass

  class zc_scene;
    rand zc_small_req parts[3];
    rand int unsigned n_used;
    constraint c_used { n_used inside {[1:3]}; }
    constraint c_parts {
      foreach (parts[i]) {
        parts[i].w inside {[1:i + 4]};
        i >= n_used -> parts[i].h == 1;
      }
    }
    function new();
      foreach (parts[i]) parts[i] = new();
    endfunction

    task paint();
      randcase
        3: parts[0].style.flip = 1;
        1: parts[0].style.flip = 0;
        n_used: parts[1].style.kind = 3'd1;
      endcase
      randsequence (stroke)
        stroke : first rest;
        first : { parts[0].w++; };
        rest : repeat (2) step | { parts[2].h = 2; };
        step : { parts[1].h++; };
      endsequence
    endtask
  endclass
endpackage

module zc_mix_bench;
  import zc_mix_pkg::*;

  initial begin
    zc_both_t both = new();
    zc_scene s = new();
    process p = process::self();
    string state;
    int unsigned r;

    s.srandom(17);
    state = s.get_randstate();
    if (!s.randomize()) $display("no solution");
    s.set_randstate(state);
    p.srandom(5);
    r = $urandom_range(10, 2);
    if (!std::randomize()) $display("nothing to solve fails");
    s.paint();
    $display("%s %0d %0d %0d %0d", both.tag(), zc_counted #(zc_base)::made, s.parts[0].w, r, both.lines.size());
  end
endmodule
