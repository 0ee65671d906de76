// An interface class holding a typedef and a localparam that its implementing class reaches through the interface class scope.
module ze_ifc_items;
  interface class codec_if;
    typedef bit [7:0] sym_t;
    localparam int WIDTH = 8;
    pure virtual function sym_t encode(int v);
  endclass
  class xor_codec implements codec_if;
    virtual function codec_if::sym_t encode(int v);
      return codec_if::sym_t'(v) ^ {codec_if::WIDTH{1'b1}};
    endfunction
  endclass
  xor_codec c = new;
  codec_if::sym_t s;
  initial s = c.encode(3);
endmodule
