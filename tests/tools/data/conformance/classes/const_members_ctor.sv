// const class properties: an instance constant set once in the constructor and a static constant with an initialiser.
module ze_const_members;
  class tag_c;
    const int id;
    const string label;
    static const int max_tags = 16;
    static int made;
    function new(string l = "t");
      id = made++;
      label = l;
    endfunction
    function bit valid(); return id < max_tags; endfunction
  endclass
  tag_c t = new("first");
  initial if (t.valid() && tag_c::max_tags > 0) $display("%s %0d", t.label, t.id);
endmodule
