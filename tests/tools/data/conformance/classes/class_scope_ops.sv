module cl_scope_ops;
  class Cfg;
    typedef enum { LOW, HIGH } level_t;
    localparam int MAXV = 7;
    level_t lvl = LOW;
    static function level_t top_level();
      return HIGH;
    endfunction
  endclass
  Cfg::level_t l;
  int m;
  initial begin
    l = Cfg::HIGH;
    l = Cfg::top_level();
    m = Cfg::MAXV;
  end
endmodule
