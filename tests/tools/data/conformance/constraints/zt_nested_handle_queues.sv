// Constraints through random handles in arrays and queues: a size and each element's member,
// guarded against null, a relation between neighbours through their handles, and a sum over
// members of the handles.
module c46_handles;
  class slot;
    rand bit [7:0] w;
    constraint c_w { w inside {[1:100]}; }
  endclass
  class row;
    rand slot cells[];
    rand slot spare;
    function new();
      cells = new[4];
      foreach (cells[i]) cells[i] = new();
    endfunction
    constraint c_rel {
      foreach (cells[i]) {
        cells[i] != null -> cells[i].w > 2;
        if (i > 0) cells[i].w >= cells[i-1].w;
      }
      (spare != null) -> spare.w == 7;
      cells.sum() with (int'(item.w)) < 300;
    }
  endclass

  row r = new();
  initial if (r.randomize()) $display("%0d", r.cells[3].w);
endmodule
