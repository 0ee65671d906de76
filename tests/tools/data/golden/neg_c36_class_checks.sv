// $cast between classes on no common line of derivation, out-of-block method bodies whose
// return type names a type of the class without the class, and constraint_mode/rand_mode
// called on members that are neither constraint blocks nor random variables.
class base_c; typedef int base_t; endclass
class mid_c extends base_c; endclass
class leaf_c extends mid_c; endclass
class other_c; endclass
class holder_c extends base_c;
  typedef int inner_t;
  rand int r;
  int plain;
  constraint c1 { r < 10; }
  extern function inner_t from_inside();
  extern function base_t from_base();
  function void modes();
    plain.rand_mode(0);
    this.plain.rand_mode(1);
    r.constraint_mode(0);
  endfunction
endclass
function inner_t holder_c::from_inside(); return 0; endfunction
function base_t holder_c::from_base(); return 0; endfunction
module neg_c36_class_checks;
  base_c b; leaf_c l; other_c o; holder_c h;
  initial begin
    $cast(o, b);
    $cast(l, o);
    $cast(o, h);
    h.plain.rand_mode(0);
    h.plain.constraint_mode(0);
    h.c1.rand_mode(0);
  end
endmodule
