// Static members through handles and class scopes, class enum literals through the class
// scope, typedefs of other classes' types, and this/super chains in constructors.
package zs_sa_pkg;
  class cfg;
    typedef enum {LOW, MID, HIGH} level_t;
    static level_t dflt = MID;
    static int made;
    const int id;
    function new(); id = made++; endfunction
    static function cfg make(); cfg c = new; return c; endfunction
  endclass
  class user;
    typedef cfg::level_t lvl_t;
    lvl_t l = cfg::HIGH;
    cfg c;
    function new(cfg c = null);
      this.c = c == null ? cfg::make() : c;
      if (this.c.dflt == cfg::MID && this.c.made > 0) l = cfg::LOW;
    endfunction
  endclass
  class power_user extends user;
    function new();
      super.new(cfg::make());
      l = lvl_t'(super.l + 1);
    endfunction
  endclass
endpackage

module zs_sa_top;
  import zs_sa_pkg::*;
  power_user p = new;
  cfg::level_t lv = cfg::dflt;
  initial $display("%0d %s %0d", cfg::made, p.l.name(), p.c.id);
endmodule
