// Arguments by ref and const ref (a dynamic array among them), defaults skipped by position
// and by name, named bindings out of order, an inherited type and default, an old-style
// function, recursion, an unpacked-array return, a static function with an automatic
// variable, and early returns from a void function and a task.
module sp_rdsm_top;
  typedef int arr4_t [4];
  int x, y, z, w;
  int dyn [];
  logic [7:0] bytes [];
  function automatic void acc(ref int a, const ref int b, input int c = 5, output int d);
    a += b + c;
    d = a;
  endfunction
  function automatic int sum2(int a = 1, b = 2);
    return a + b;
  endfunction
  function [7:0] legacy;
    input [7:0] a;
    input [7:0] b;
    legacy = a ^ b;
  endfunction
  function automatic int fact(int n);
    if (n <= 1) return 1;
    return n * fact(n - 1);
  endfunction
  function automatic arr4_t ramp(int base);
    foreach (ramp[i]) ramp[i] = base + i;
  endfunction
  function automatic int total(const ref int d []);
    int s = 0;
    foreach (d[i]) s += d[i];
    return s;
  endfunction
  function static int counter();
    automatic int step = 1;
    static int cnt;
    cnt += step;
    return cnt;
  endfunction
  function void note(string msg = "none");
    if (msg == "") return;
    $display("%s", msg);
  endfunction : note
  task automatic fill(ref logic [7:0] arr [], input string tag = "t", input int n = 3);
    arr = new [n];
    foreach (arr[i]) arr[i] = i;
    if (tag == "skip") return;
    #1;
  endtask : fill
  arr4_t r4;
  initial begin
    acc(x, y, , z);
    acc(.a(x), .b(y), .d(z));
    acc(.d(w), .c(1), .b(y), .a(x));
    x = sum2();
    x = sum2(.b(5));
    x = sum2(3);
    x = sum2(, 4);
    void'(sum2(1, 1));
    void'(fact(5));
    x = legacy(8'h0f, 8'hf0);
    r4 = ramp(10);
    dyn = '{1, 2, 3};
    x = total(dyn);
    x = counter() + counter();
    note();
    note("hello");
    note(.msg("named"));
    fill(bytes);
    fill(bytes, "skip");
    fill(.arr(bytes), .n(2));
  end
endmodule
