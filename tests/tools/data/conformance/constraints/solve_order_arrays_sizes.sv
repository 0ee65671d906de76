// Dynamic array and queue sizes constrained with size(), solve before over a size and a
// scalar, sum/product with a with clause, and an element bound by its index.
module cr_sizes_sums;
  class frame;
    rand bit [7:0] data [];
    rand int q [$];
    rand bit [2:0] hdr;
    constraint c_size { data.size() inside {[1:8]}; q.size() == hdr + 1; }
    constraint c_elem { foreach (data[i]) data[i] <= i * 4; }
    constraint c_sum { data.sum() with (int'(item)) < 100; q.sum() with (item > 0 ? 1 : 0) == q.size(); }
    constraint c_prod { q.product() with (item % 3 + 1) > 0; }
    constraint c_order { solve hdr before q; solve data before hdr; }
  endclass
  frame f;
  initial begin
    f = new;
    void'(f.randomize());
  end
endmodule
