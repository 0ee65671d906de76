// A static method of a parameterised class using the class's enum literals, typedefs,
// localparams and static constants, and making and randomising an object of its class.
module zt_cl_static_uses_statics;
  class cfg_c #(int W = 4);
    typedef enum {LOW, HIGH} lvl_e;
    typedef logic [W-1:0] word_t;
    localparam int DOUBLE = 2 * W;
    static const int LIMIT = 9;
    rand int x;
    static function lvl_e classify(int v);
      word_t w = word_t'(v);
      cfg_c c = new;
      void'(c.randomize());
      return (w > DOUBLE || v > LIMIT || c.x > W) ? HIGH : LOW;
    endfunction
  endclass
  int n;
  initial n = cfg_c#(8)::classify(3);
endmodule
