// Dynamic arrays of handles resized with new[] keeping their contents, and handles in a queue copied by value and by shallow copy.
module ze_dyn_new_copy;
  class leaf_c;
    int v;
  endclass
  leaf_c arr [];
  leaf_c q [$];
  leaf_c dup;
  initial begin
    arr = new[2];
    foreach (arr[i]) begin arr[i] = new; arr[i].v = i; end
    arr = new[4](arr);
    arr[3] = new arr[0];
    q = {arr[0], arr[1]};
    q = {q, arr};
    dup = new q[$];
    arr.delete();
  end
endmodule
