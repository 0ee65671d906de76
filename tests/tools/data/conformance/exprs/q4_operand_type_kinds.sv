// Operators over every operand kind they accept: equality of unpacked arrays and of
// unpacked structs, string comparison, concatenation and replication of strings, handles,
// chandles and events compared with null and with each other, enums in arithmetic and
// comparisons, reductions and $isunknown of packed structs, and inside over an array.
module q4_otk_top;
  typedef struct { int a; byte b; } rec_t;
  typedef struct packed { logic [3:0] x, y; } pk_t;
  typedef enum { E0, E1, E2 } e_t;
  class node;
    int v;
  endclass
  int ua [3], ub [3];
  rec_t r1, r2;
  string s1 = "ab", s2 = "cd", s3;
  node h1, h2;
  chandle c;
  event ev1, ev2;
  e_t e;
  pk_t pk;
  bit x;
  int n;
  initial begin
    x = ua == ub;
    x = ua != ub;
    x = r1 == r2;
    x = s1 < s2 || s1 >= "aa" || s1 == "ab";
    s3 = {s1, s2, "ef"};
    s3 = {3{s1}};
    s3 = {2{s1, "-"}};
    x = h1 == null || h1 != h2 || h2 === null;
    x = c == null;
    x = ev1 == ev2 || ev1 != null;
    n = e + 1;
    x = e > E0 && e != E2;
    x = ^pk || &pk || $isunknown(pk);
    x = n inside {ua};
    x = n inside {ua, [5:9], ub[0]};
  end
endmodule
