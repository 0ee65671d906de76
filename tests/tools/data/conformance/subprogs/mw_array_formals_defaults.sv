// Formals of array kinds (fixed unpacked, queue as an output, associative, dynamic by
// reference), a defaulted formal before one without a default bound by position and by
// name, old-style bodies with typed ports and an output in a function, and calls nested in
// expressions.
module mw_array_formals_defaults #(parameter int D = 3);
  function automatic int first(int a [3]);
    return a[0];
  endfunction
  function automatic void fill(output int q [$], input int n);
    repeat (n) q.push_back(n);
  endfunction
  function automatic int entries(int aa [string]);
    return aa.num();
  endfunction
  function automatic int add(int a = D, int b);
    return a + b;
  endfunction
  task automatic grow(ref logic [7:0] a [], const ref string s, input int n = D);
    a = new [n + s.len()];
  endtask
  function int copy_out;
    input int a;
    output int o;
    o = a;
    return a;
  endfunction
  task old_body;
    input int a;
    int tmp;
    tmp = a;
  endtask
  initial begin
    int x, o, q [$], aa [string];
    logic [7:0] arr [];
    string s = "x";
    x = first('{1, 2, 3});
    fill(q, 2);
    x = entries(aa);
    x = add(, 2) + add(.b(1)) + add(1, 1);
    grow(arr, s);
    grow(.s(s), .a(arr), .n(2));
    x = copy_out(add(.a(1), .b(2)), o) * (first('{o, o, o}) + 1);
    old_body(x);
  end
endmodule
