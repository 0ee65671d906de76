// A class nested in a parameterised class uses the outer parameters and typedefs.
module zv_nested_params;
  class table_c #(type E = int, int SIZE = 3);
    typedef E row_t[SIZE];
    class cursor;
      int pos;
      E last;
      function bit more();
        return pos < SIZE;
      endfunction
      function void step(row_t r);
        last = r[pos];
        pos++;
      endfunction
    endclass
    row_t row;
    function cursor start();
      start = new();
    endfunction
  endclass

  table_c #(byte, 2) t = new();
  initial begin
    table_c #(byte, 2)::cursor c = t.start();
    t.row = '{1, 2};
    while (c.more()) c.step(t.row);
    $display("%0d %0d", c.pos, c.last);
  end
endmodule
