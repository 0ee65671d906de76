// Argument binding: defaults skipped positionally and by name, named arguments in any
// order, an empty positional argument taking its default, ref and const ref formals bound
// to variables, array elements and members, output formals of a base class type bound to a
// base handle, and a function returning an unpacked array through a typedef.
module zr_ab_top;
  typedef int vec3_t [3];
  class animal; int legs = 4; endclass
  class bird extends animal; function new(); legs = 2; endfunction endclass
  function automatic int mix(int a, int b = 2, int c = 3);
    return a * 100 + b * 10 + c;
  endfunction
  function automatic void sum_into(const ref int src [3], ref int acc, input int bias = 0);
    foreach (src[i]) acc += src[i] + bias;
  endfunction
  task automatic make(output animal a, input bit as_bird = 1);
    bird b;
    if (as_bird) begin b = new; a = b; end else a = new;
  endtask
  function automatic vec3_t ramp(int start);
    foreach (ramp[i]) ramp[i] = start + i;
  endfunction
  int r, acc;
  int data [3] = '{1, 2, 3};
  struct { int f; } s;
  animal pet;
  vec3_t v;
  initial begin
    r = mix(1);
    r = mix(1, , 5);
    r = mix(.c(9), .a(1));
    r = mix(1, .c(4));
    sum_into(data, acc);
    sum_into(.acc(s.f), .src(data), .bias(1));
    sum_into(data, data[0]);
    make(pet);
    make(.as_bird(0), .a(pet));
    v = ramp(5);
    v = ramp(.start(2));
    r = v[0] + v[2];
    $display("%0d %0d %0d %p", r, acc, pet.legs, v);
  end
endmodule
