// Array reductions in constraints with a named iterator, item.index, and a reduction over rows of a two-dimensional array.
module ze_reduce_index;
  class r_c;
    rand bit [3:0] a [6];
    rand bit [3:0] m [2][3];
    constraint by_name { a.sum(e) with (int'(e)) == 20; }
    constraint by_pos { a.sum() with (item.index < 3 ? int'(item) : 0) > 4; }
    constraint count_odd { a.sum() with (int'(item[0])) == 3; }
    constraint rows { m.sum(row) with (row.sum() with (int'(item))) < 40; }
    constraint prod { a.product() with (item != 0 ? 1 : 0) == 1; a.and() with (item | 4'h1) != 0; }
  endclass
  r_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule
