// randomize called with arguments naming properties of the object, of a base class and of a
// member object, std::randomize of a struct and of array elements with inline constraints.
class r44_ra_base;
  rand int b;
  int nb;
endclass
class r44_ra_inner;
  rand byte x;
  byte y;
endclass
class r44_ra_outer extends r44_ra_base;
  rand r44_ra_inner in = new();
  int own;
  function bit shake();
    return randomize(own, nb) with { own < nb; nb < 100; } && randomize(b);
  endfunction
endclass
typedef struct { rand int a; rand bit [3:0] c; } r44_ra_rec_t;
module r44_ra_top;
  r44_ra_outer o = new();
  r44_ra_rec_t r;
  int arr [3];
  initial begin
    void'(o.shake());
    void'(o.in.randomize(y));
    void'(std::randomize(r) with { r.a > 0; r.c != 0; });
    void'(std::randomize(arr[0], arr[2]) with { arr[0] < arr[2]; });
  end
endmodule
