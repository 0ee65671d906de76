// rand_mode and constraint_mode called as tasks on the object, on one variable and on one
// constraint, and called as functions to query the state.
module cr_mode_calls;
  class obj;
    rand int a, b;
    rand bit [3:0] arr [2];
    constraint c_small { a < 10; }
    constraint order { a < b; }
  endclass
  obj o;
  int st;
  initial begin
    o = new;
    o.rand_mode(0);
    o.a.rand_mode(1);
    o.arr.rand_mode(1);
    st = o.a.rand_mode();
    o.constraint_mode(0);
    o.c_small.constraint_mode(1);
    st = o.order.constraint_mode() + o.b.rand_mode();
    if (o.randomize() == 0) $error("failed");
  end
endmodule
