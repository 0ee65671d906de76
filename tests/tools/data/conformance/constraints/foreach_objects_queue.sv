// foreach over a queue of random objects, constraining members through each handle and against a neighbour.
module ze_foreach_objs;
  class cell_c;
    rand bit [7:0] val;
    rand bit last;
  endclass
  class chain_c;
    rand cell_c cells [$];
    constraint links {
      foreach (cells[i]) {
        cells[i].val > 0;
        if (i > 0) cells[i].val != cells[i-1].val;
        cells[i].last == (i == cells.size() - 1);
      }
    }
    function new(int n);
      repeat (n) begin
        cell_c c = new;
        cells.push_back(c);
      end
    endfunction
  endclass
  chain_c c;
  initial begin
    c = new(3);
    void'(c.randomize());
  end
endmodule
