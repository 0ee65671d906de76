// Arguments passed by reference to array elements, struct members and class properties, and a
// const ref to a whole queue; the callee writes through each reference.
typedef struct { int a; int b [2]; } r44_rr_pair_t;
class r44_rr_obj;
  int field;
  int arr [4];
endclass
module r44_rr_top;
  task automatic inc(ref int v, input int by = 1);
    v += by;
  endtask
  function automatic int count(const ref int q [$]);
    return q.size();
  endfunction
  r44_rr_pair_t p;
  r44_rr_obj o = new();
  int mem [8];
  int q [$] = {1, 2};
  initial begin
    inc(mem[3]);
    inc(p.a, 2);
    inc(p.b[1]);
    inc(o.field);
    inc(o.arr[o.field]);
    inc(q[0], count(q));
  end
endmodule
