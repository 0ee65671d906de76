// $cast between specialisations of a parameterised hierarchy, as a function and a task.
module zv_cast_specs;
  class msg #(type T = int);
    T body;
  endclass

  class tagged_msg #(type T = int, int TAG = 0) extends msg #(T);
    function int tag();
      return TAG;
    endfunction
  endclass

  msg #(byte) m;
  tagged_msg #(byte, 3) t = new(), back;
  tagged_msg #(byte, 4) wrong;
  initial begin
    m = t;
    if ($cast(back, m)) $display("tag %0d", back.tag());
    if (!$cast(wrong, m)) $display("no match");
    $cast(back, m);
    $display("%0d", back == t);
  end
endmodule
