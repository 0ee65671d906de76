// Array reduction methods in constraints: a sum of elements widened by a cast, a sum counting
// elements that satisfy a test, a weighted sum by index, and products and xors of small arrays.
module c46_reduce;
  class burst;
    rand bit [7:0] len[];
    rand bit flags[8];
    rand bit [3:0] factors[3];
    rand bit [7:0] bytes_q[$];
    constraint c_size { len.size() inside {[2:6]}; bytes_q.size() == 4; }
    constraint c_total { len.sum() with (int'(item)) == 300; }
    constraint c_count { flags.sum() with (int'(item == 1'b1)) == 3; }
    constraint c_weighted { len.sum() with (item.index * int'(item)) < 2000; }
    constraint c_prod { foreach (factors[i]) factors[i] inside {[1:4]}; factors.product() with (int'(item)) == 8; }
    constraint c_parity { bytes_q.xor() == 8'h00; bytes_q.or() != 0; bytes_q.and() == 0; }
  endclass

  burst b = new();
  initial if (b.randomize()) $display("%p %p %p", b.len, b.flags, b.factors);
endmodule
