// randomize(null) checking the constraints only, randomize of one named member, an inline
// constraint reading a caller's variable through local::, std::randomize with a with clause,
// rand_mode and constraint_mode called as tasks and as functions, and $cast as a task.
module cls_rnl_top;
  class cls_rnl_item;
    rand bit [3:0] k;
    rand bit [3:0] j;
    constraint c_k { k < 4'd9; }
  endclass
  virtual class cls_rnl_shape;
    pure virtual function real area();
  endclass
  class cls_rnl_square extends cls_rnl_shape;
    real side = 2.0;
    virtual function real area(); return side * side; endfunction
  endclass
  cls_rnl_item it;
  cls_rnl_shape sh;
  cls_rnl_square sq, sq2;
  int n;
  initial begin
    it = new;
    sq = new;
    sh = sq;
    if (it.randomize(null)) n++;
    if (it.randomize(k)) n++;
    if (it.randomize() with { local::n > 0 -> k != 0; }) n++;
    if (std::randomize(n) with { n inside {[1:5]}; }) n++;
    it.k.rand_mode(0);
    it.c_k.constraint_mode(0);
    n = it.c_k.constraint_mode() + it.k.rand_mode();
    $cast(sq2, sh);
    if (!$cast(sq2, sh)) $error("cast");
    $display("%f", sh.area());
  end
endmodule
