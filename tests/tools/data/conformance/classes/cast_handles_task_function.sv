// $cast on class handles as a function whose result is tested and as a task.
module cls_cast_handles;
  class shape;
    virtual function string kind(); return "shape"; endfunction
  endclass
  class square extends shape;
    int side = 2;
    virtual function string kind(); return "square"; endfunction
  endclass
  shape s;
  square q, r;
  initial begin
    q = new;
    s = q;
    if ($cast(r, s)) $display("%s %0d", r.kind(), r.side);
    $cast(r, s);
    if (!$cast(r, null)) $display("no");
    void'($cast(r, s));
  end
endmodule
