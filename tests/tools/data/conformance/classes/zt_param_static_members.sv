// Parameterised classes with type and value parameters: static members of each
// specialisation through '::', a typedef of a specialisation, and defaults taken by '#()'.
module c46_pstatic;
  class registry #(type T = int, int DEPTH = 4);
    static T items[$];
    static int unsigned capacity = DEPTH;
    localparam int LAST = DEPTH - 1;
    typedef T item_t;

    static function bit add(T t);
      if (items.size() >= capacity) return 0;
      items.push_back(t);
      return 1;
    endfunction

    static function int unsigned count();
      return items.size();
    endfunction
  endclass

  typedef registry #(string, 2) names;
  typedef registry #(.DEPTH(8), .T(byte)) bytes;

  initial begin
    registry #()::item_t i = 5;
    bytes::item_t b = 8'h7f;
    void'(registry #()::add(i));
    void'(names::add("a"));
    void'(names::add("b"));
    if (names::add("c")) $error("full");
    void'(bytes::add(b));
    $display("%0d %0d %0d %0d", registry #()::count(), names::count(), bytes::LAST, registry #(int, 4)::capacity);
  end
endmodule
