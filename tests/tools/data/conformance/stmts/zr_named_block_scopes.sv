// Named blocks as scopes: variables of named begin and fork blocks read through the block
// name from outside, a block name reused in sibling processes, a loop variable of a for
// statement hiding a module variable, a foreach index hiding one, and labels on statements
// that a disable names from inside a nested block.
module zr_nb_top;
  int i = 100;
  int k = 7;
  int arr [3];
  initial begin : first
    int local_v;
    local_v = 1;
    for (int i = 0; i < 3; i++) arr[i] = i;
    foreach (arr[k]) arr[k] += k;
  end
  initial begin : second
    int local_v;
    #1 local_v = first.local_v + 1;
    fork : par
      int shared;
      begin shared = 2; end
      begin #1 $display("%0d", par.shared); end
    join
  end
  initial begin
    step: begin
      int n;
      n = i + k;
      begin : deep
        if (n > 0) disable step;
      end
    end
    #2 $display("%0d %0d %0d %p", i, k, second.local_v, arr);
  end
endmodule
