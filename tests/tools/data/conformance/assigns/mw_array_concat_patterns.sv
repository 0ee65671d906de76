// Unpacked array concatenations of elements and arrays, string concatenation, queue
// concatenations growing and rotating a queue, and assignment patterns with replication,
// nested replication, defaults, type keys and member names.
module mw_array_concat_patterns;
  typedef struct { int a; byte b; shortint c; } rec_t;
  int a3 [1:3];
  int a9 [1:9];
  string s, hello = "hi";
  int q [$];
  int n [3][2];
  rec_t rec;
  initial begin
    a3 = {1, 2, 3};
    a9 = {a3, 4, 5, a3, 6};
    s = {hello, " world"};
    q = {q, 5};
    q = {q[1:$], q[0]};
    q = {};
    n = '{3{'{1, 2}}};
    n = '{default: 1};
    n = '{'{1, 2}, '{3, 4}, '{default: 0}};
    a3 = '{3{7}};
    rec = '{a: 1, b: 2, c: 3};
    rec = '{int: 5, default: 0};
    rec = '{byte: 1, shortint: 2, default: 9};
  end
endmodule
