// Overriding virtual methods that call the overridden method through super, across three
// levels, with a non-virtual method hidden in the derived class.
module cls_override_super;
  class level0;
    virtual function string show(); return "0"; endfunction
    function string plain(); return "p0"; endfunction
    virtual task step(inout int acc); acc += 1; endtask
  endclass
  class level1 extends level0;
    virtual function string show(); return {super.show(), "1"}; endfunction
    function string plain(); return {"p1", super.plain()}; endfunction
  endclass
  class level2 extends level1;
    function string show(); return {super.show(), "2"}; endfunction
    task step(inout int acc); super.step(acc); acc *= 2; endtask
  endclass
  level0 h;
  level2 l2;
  int acc;
  initial begin
    l2 = new;
    h = l2;
    h.step(acc);
    $display("%s %s %s %0d", h.show(), h.plain(), l2.plain(), acc);
  end
endmodule
