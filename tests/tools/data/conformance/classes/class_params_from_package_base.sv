// A class extending a specialisation of a class from another package, with constructor
// arguments in the extends clause and a type parameter given by a class of a third scope.
package r44_pb_lib;
  virtual class r44_pb_store #(type T = int, int DEPTH = 4);
    protected T slots [DEPTH];
    protected string label;
    function new(string label);
      this.label = label;
    endfunction
    pure virtual function bit accept(T v);
    function int depth();
      return DEPTH;
    endfunction
  endclass
endpackage
package r44_pb_app;
  class r44_pb_word;
    bit [15:0] w;
  endclass
  class r44_pb_words extends r44_pb_lib::r44_pb_store #(r44_pb_word, 2 * 4) ("words");
    virtual function bit accept(r44_pb_word v);
      foreach (slots[i])
        if (slots[i] == null) begin
          slots[i] = v;
          return 1;
        end
      return 0;
    endfunction
  endclass
endpackage
module r44_pb_top;
  r44_pb_app::r44_pb_words s = new();
  r44_pb_app::r44_pb_word w = new();
  bit ok;
  initial ok = s.accept(w) && s.depth() == 8;
endmodule
