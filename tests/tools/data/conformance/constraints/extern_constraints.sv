module cn_extern;
  class C;
    rand int x, y;
    constraint c1;
    extern constraint c2;
    constraint c3 { x < 10; }
  endclass
  constraint C::c1 { x > 0; }
  constraint C::c2 { y == x + 1; }
  class D extends C;
    constraint c3 { x < 5; }
    constraint c4 { y dist { [0:3] := 1 }; }
  endclass
  D d;
  initial begin
    d = new;
    void'(d.randomize());
  end
endmodule
