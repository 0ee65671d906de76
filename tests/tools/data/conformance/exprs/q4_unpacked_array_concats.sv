// Unpacked array concatenations into fixed arrays, queues and dynamic arrays: element
// lists, arrays spliced with elements, an empty concatenation, strings into a string array,
// a concatenation as an initial value and as an argument, and splices of several arrays.
module q4_uac_top;
  int a3 [1:3];
  int a2 [2];
  int q [$];
  int dyn [] = {4, 5};
  string ss [2];
  int total;
  function automatic int sum(int v [3]);
    return v[0] + v[1] + v[2];
  endfunction
  initial begin
    a3 = {1, 2, 3};
    a2 = {a3[1], 5};
    q = {a2, a3};
    a3 = {a2, 7};
    ss = {"x", "y"};
    q = {};
    q = {q, a2, dyn, 9};
    dyn = {dyn, a2};
    total = sum({1, 2, 3}) + sum(a3);
  end
endmodule
