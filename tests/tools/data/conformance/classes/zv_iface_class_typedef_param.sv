// Typedefs and value parameters of a parameterised interface class used by the classes
// implementing it, through the specialised interface class.
module zv_iface_typedefs;
  interface class codec #(int W = 8);
    typedef bit [W-1:0] word_t;
    pure virtual function word_t encode(word_t w);
  endclass

  class inverter #(int N = 8) implements codec #(N);
    virtual function codec#(N)::word_t encode(codec#(N)::word_t w);
      return ~w;
    endfunction
  endclass

  class swapper implements codec #(16);
    virtual function codec#(16)::word_t encode(codec#(16)::word_t w);
      return {w[7:0], w[15:8]};
    endfunction
  endclass

  codec #(4) c4;
  initial begin
    inverter #(4) i4 = new();
    swapper s = new();
    c4 = i4;
    $display("%h %h", c4.encode(4'h3), s.encode(16'h1234));
  end
endmodule
