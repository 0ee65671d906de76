// The condition of an if statement has a truth value: a fixed-size array or an unpacked
// struct or union is refused, also in an else-if. Handles, virtual interfaces, packed
// structs, elements, members and method results are tested, as are comparisons, logical
// operators, reductions and inside over unpacked operands; an assignment, a bitwise not or
// a ?: whose value is unpacked is refused.
class s39_handle; endclass
interface s39_if_bus; logic a; endinterface
module s39_if_conditions_clean;
  typedef struct { int x; } rec_t;
  typedef struct packed { logic [3:0] x; } word_t;
  int a[2], q[$], aa[string];
  rec_t r;
  word_t w;
  s39_handle h;
  virtual s39_if_bus v;
  logic l;
  initial begin
    if (h) ;
    if (h == null) ;
    if (v) ;
    if (w) ;
    if (a[0]) ;
    if (r.x) ;
    if (q.size()) ;
    if (aa.exists("k")) ;
    if ($isunknown(l)) ;
    if (l) ; else if (w.x) ;
    if (a == a) ;
    if (a != a || !l) ;
    if (r == r && l) ;
    if (!h) ;
    if (&w) ;
    if (l inside {1'b1}) ;
  end
endmodule
module neg_s39_if_conditions;
  typedef struct { int x; } rec_t;
  int a[2];
  rec_t r;
  logic l;
  initial begin
    if (a) ;
    if (r) ;
    if (l) ; else if (a) ;
    if (l) ; else if (l) ; else if (r) ;
    if ((r = r)) ;
    if (~a) ;
    if (l ? a : a) ;
    if (l) ; else if ((a = a)) ;
  end
endmodule
