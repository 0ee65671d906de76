// Formal arguments written with the var keyword, unpacked and dynamic array formals, and
// calls passing slices and whole arrays.
module r44_vk_top;
  function automatic int sum4(input var int a [4], input var logic [7:0] bias = 8'd0);
    sum4 = bias;
    foreach (a[i]) sum4 += a[i];
  endfunction
  function automatic void fill(output int d [], input int n, input var int start);
    d = new[n];
    foreach (d[i]) d[i] = start + i;
  endfunction
  task automatic rotate(ref int q [$]);
    q.push_back(q.pop_front());
  endtask
  int a [4] = '{1, 2, 3, 4};
  int b [8];
  int d [];
  int q [$] = {1, 2, 3};
  int s;
  initial begin
    s = sum4(a) + sum4(b[4:7], 8'd3);
    fill(d, 3, s);
    rotate(q);
  end
endmodule
