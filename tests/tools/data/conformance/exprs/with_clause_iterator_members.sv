// The with clauses of array methods read what they name: the members and methods of the
// iterators (structures, objects, strings, nested arrays), named iterators and their index,
// variables of the caller, in processes, functions, continuous assignments and constraints.
module wci_top (input logic clk, input logic [7:0] d, input int k, output int total, output int big);
  typedef struct { int f; logic [3:0] g; } wci_pair_t;
  class wci_obj;
    int v;
    rand int q [4];
    constraint c_sum { q.sum with (int'(item > 0)) == 2; }
  endclass
  logic [7:0] mem [4];
  wci_pair_t pairs [3];
  wci_obj objs [2];
  string names [2];
  int grid [2][3];
  int found [$];
  wci_obj picked [$];
  int a [4] = '{1, 2, 3, 4};
  function automatic int scaled(int arr [4], int by);
    return arr.sum with (item * by);
  endfunction
  always_ff @(posedge clk) mem[0] <= d;
  assign big = a.sum(e) with (e > k ? e : 0);
  always_comb total = scaled(a, k) + (a.sum with (item + k));
  initial begin
    found = pairs.find_index with (item.f == 2 && item.g[1]);
    found = pairs.find_index(p) with (p.f > p.index);
    picked = objs.find with (item != null && item.v == k);
    found = names.find_index with (item.len() > 2);
    found = a.find_first_index with (item == item.index);
    void'(grid.sum with (item.sum with (item)));
    pairs.rsort(p) with (p.f);
    a.sort with (item % 3);
    objs[0] = new;
    void'(objs[0].randomize() with { q.sum with (item) < 10; });
  end
endmodule
