// Enums and typedefs declared in a class, used through the class scope outside it, in
// constraints of a derived class, in a case statement and as a method's return type.
module cls_enum_scope;
  class packet;
    typedef enum bit [1:0] { SHORT, MEDIUM, LONG } size_e;
    typedef bit [7:0] byte_t;
    rand size_e size;
    rand byte_t len;
    constraint c_len { size == SHORT -> len < 16; size == LONG -> len > 200; }
    function size_e classify(byte_t l);
      return l < 16 ? SHORT : l > 200 ? LONG : MEDIUM;
    endfunction
  endclass
  class jumbo extends packet;
    constraint c_big { size != packet::SHORT; }
  endclass
  packet::size_e s;
  packet::byte_t b;
  jumbo j;
  initial begin
    j = new;
    void'(j.randomize() with { size == packet::LONG; });
    s = j.classify(8'd20);
    case (s)
      packet::SHORT : b = 1;
      packet::MEDIUM, packet::LONG : b = 2;
    endcase
    s = s.next();
    $display("%s %0d", s.name(), s.num());
  end
endmodule
