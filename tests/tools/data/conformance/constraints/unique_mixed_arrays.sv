// unique over a mix of scalars, whole arrays, array elements and a queue.
module ze_unique_mixed;
  class u_c;
    rand bit [4:0] a, b;
    rand bit [4:0] row [3];
    rand bit [4:0] q [$];
    rand bit [4:0] grid [2][2];
    constraint qs { q.size() == 2; }
    constraint all_apart { unique { a, row, q, b }; }
    constraint some_apart { unique { grid[0][0], grid[1], row[2] }; }
  endclass
  u_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule
