// A static method has no object to refer to, and a static constant takes its value where
// it is declared; the constraints of a randomize ... with name the randomized object.
class neg_static_base;
  int y;
  function void g(); endfunction
endclass
class neg_static_members extends neg_static_base;
  int x;
  static int count;
  const static int k;
  const static int fixed = 1, unset;
  const int per_object;
  static function void uses_this(); this.x = 1; endfunction
  static function int uses_super(); return super.y; endfunction
  static task counts();
    neg_static_members o = new;
    void'(o.randomize() with { this.x > 0; });
    count++;
  endtask
  static function neg_static_members make(); neg_static_members o = new; o.x = 3; return o; endfunction
  function new(); per_object = 1; this.x = 0; super.g(); endfunction
endclass
