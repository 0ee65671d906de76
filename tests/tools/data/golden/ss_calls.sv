// Calls as statements: argument order, $cast and the iterators of array methods.
module ss_calls(input int a, b);
  int i, arr[4];
  task t(input int a, input int b); endtask
  initial t(.a(1), 2);
  initial t(1, .b(2));
  initial $cast(i, a, b);
  initial $cast(i, a);
  initial arr.find(x) with (x > 3);
  initial arr.find() with (item > 3);
  initial arr.find(x, y) with (x > 3);
  initial arr.sort with (-item);
  initial arr.reverse with (item);
  initial arr.shuffle() with (item);
endmodule
