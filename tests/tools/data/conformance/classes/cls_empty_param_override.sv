// A parameterised class used with an empty parameter override: as a variable type, in a
// typedef, for a static call through its scope and as a base class.
module cls_epo_top;
  class cls_epo_box #(type T = int, int N = 2);
    T items [N];
    static function int capacity(); return N; endfunction
  endclass
  typedef cls_epo_box #() box_default_t;
  class cls_epo_big extends cls_epo_box #();
    function int twice(); return 2 * capacity(); endfunction
  endclass
  cls_epo_box #() b1;
  box_default_t b2;
  cls_epo_big b3;
  int n;
  initial begin
    b1 = new;
    b2 = b1;
    b3 = new;
    n = cls_epo_box#()::capacity() + b3.twice() + $size(b2.items);
  end
endmodule
