// Names used before their declarations where the language allows it: functions and tasks
// called before they are declared, a hierarchical reference into a block declared later, and
// forward type declarations of a struct, an enum and a class completed later.
module zr_fwd_uses;
  typedef struct zr_pair_t;
  typedef enum zr_state_t;
  typedef class zr_node;
  int total;
  zr_node head;
  initial begin
    total = add(1, 2);
    bump(total);
    total = blk.inner + total;
    head = new;
    head.next = null;
  end
  function automatic int add(int a, int b);
    return a + b;
  endfunction
  task automatic bump(inout int v);
    v++;
  endtask
  if (1) begin : blk
    int inner = 4;
  end
  typedef struct packed { logic [3:0] lo, hi; } zr_pair_t;
  typedef enum logic [1:0] { IDLE, RUN } zr_state_t;
  zr_pair_t p = '{lo: 4'h1, hi: 4'h2};
  zr_state_t st = RUN;
  class zr_node;
    zr_node next;
  endclass
endmodule
