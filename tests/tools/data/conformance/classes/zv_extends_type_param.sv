// A class extending its own type parameter: the base is chosen at each specialisation.
module zv_mixin_base;
  class base;
    int id;
    virtual function string name();
      return "base";
    endfunction
  endclass

  class other extends base;
    function string name();
      return "other";
    endfunction
  endclass

  class tagged_w #(type B = base) extends B;
    string tag = "t";
    function string name();
      return {tag, ":", super.name()};
    endfunction
  endclass

  tagged_w #() plain;
  tagged_w #(other) alt;
  base h;
  initial begin
    plain = new();
    alt = new();
    h = alt;
    plain.id = 4;
    $display("%s %s %s %0d", plain.name(), alt.name(), h.name(), plain.id);
  end
endmodule
