// Objects of specialised classes made by typed constructor calls through a specialised class
// scope and a typedef, with arguments by position and by name, assigned to a base handle.
module cls_pvs_top;
  class cls_pvs_base;
    int id;
    function new(int id = 0); this.id = id; endfunction
  endclass
  class cls_pvs_box #(type T = int, int N = 1) extends cls_pvs_base;
    T v [N];
    function new(int id = 0, T fill = T'(0));
      super.new(id);
      foreach (v[i]) v[i] = fill;
    endfunction
  endclass
  typedef cls_pvs_box #(byte, 4) byte_box_t;
  cls_pvs_base b;
  byte_box_t bb;
  initial begin
    b = cls_pvs_box#(shortint, 2)::new(5, 16'sd3);
    bb = byte_box_t::new(.fill(8'h7F), .id(9));
    b = byte_box_t::new();
    if (bb.v[3] != 8'h7F) $error("fill");
  end
endmodule
