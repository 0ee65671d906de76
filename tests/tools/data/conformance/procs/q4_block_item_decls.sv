// Declarations inside procedural blocks, functions, tasks and fork blocks: typedefs of
// enums and structs, localparams and parameters, imports of a name and of a package, lets,
// const and static variables, events and nested blocks declaring names that hide outer ones.
package q4_bid_pkg;
  typedef logic [3:0] nib_t;
  localparam int K = 3;
  function automatic int twice(int v);
    return 2 * v;
  endfunction
endpackage
module q4_bid_top;
  int n;
  logic [3:0] x;
  function automatic int f(int a);
    import q4_bid_pkg::twice;
    typedef enum logic [1:0] { A, B, C } abc_t;
    localparam int L = 4;
    let inc(v) = v + 1;
    abc_t e = B;
    return twice(a) + inc(L) + int'(e);
  endfunction
  task automatic t(output int o);
    import q4_bid_pkg::*;
    typedef struct packed { nib_t hi, lo; } pair_t;
    pair_t p;
    static int calls;
    p = '{nib_t'(K), 4'h1};
    calls++;
    o = p + calls;
  endtask
  initial begin : outer
    typedef int count_t;
    localparam count_t M = 2;
    const int c0 = 7;
    event go;
    count_t x;
    x = M + c0;
    begin : inner
      logic [1:0] x;
      let both(a, b) = a & b;
      x = both(2'b11, 2'b01);
      outer.x = x;
    end
    fork : par
      int local_n = 1;
      begin
        import q4_bid_pkg::K;
        n = K + local_n;
      end
      -> go;
    join
    t(n);
    n = f(n);
  end
endmodule
