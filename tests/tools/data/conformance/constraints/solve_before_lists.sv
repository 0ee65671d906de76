// solve ... before with lists on both sides and whole arrays, next to constraints on a member of a random object.
module ze_solve_lists;
  class part_c;
    rand bit [2:0] k;
  endclass
  class order_c;
    rand bit mode, dir;
    rand bit [7:0] len, gap;
    rand bit [7:0] arr [2];
    rand part_c p = new;
    constraint c_ord { solve mode, dir before len, gap; }
    constraint c_arr { solve arr before len; }
    constraint c_sub { solve gap before dir; }
    constraint c_val { mode -> len > gap; dir -> arr[0] < len; p.k == 0 -> gap == 0; }
  endclass
  order_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule
