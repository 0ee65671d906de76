// Calls on the results of calls: a static factory returning a handle, a method returning this
// for chaining, an array returned and indexed, and a struct member of a returned struct.
typedef struct { int id; string name; } r44_fr_info_t;
typedef int r44_fr_ints_t [3];
class r44_fr_b;
  int x;
  static function r44_fr_b make(int x);
    r44_fr_b b = new();
    b.x = x;
    return b;
  endfunction
  function r44_fr_b add(int d);
    x += d;
    return this;
  endfunction
  function r44_fr_info_t info();
    return '{x, "b"};
  endfunction
  function r44_fr_ints_t triple();
    return '{x, 2 * x, 3 * x};
  endfunction
endclass
module r44_fr_top;
  int v;
  string s;
  r44_fr_ints_t arr;
  initial begin
    v = r44_fr_b::make(1).add(2).add(3).x;
    s = r44_fr_b::make(4).info().name;
    v += r44_fr_b::make(v).info().id;
    arr = r44_fr_b::make(2).triple();
  end
endmodule
