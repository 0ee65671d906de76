// $cast of every kind: as a task and as a function, integer to enum, enum to enum, base to
// derived handle, real to integer, packed struct to vector, and a cast that may fail into a
// queue element; the assignment-pattern casts of struct and array types beside them.
module zr_ce_top;
  typedef enum bit [2:0] { CE_A, CE_B, CE_C } abc_t;
  typedef enum { CE_X = 2, CE_Y } xy_t;
  typedef struct packed { logic [3:0] a; logic [3:0] b; } two_t;
  typedef int arr3_t [3];
  class base_c; endclass
  class derv_c extends base_c; int k; endclass
  abc_t e1;
  xy_t e2;
  base_c bh;
  derv_c dh = new;
  int i;
  logic [7:0] v;
  two_t two;
  arr3_t a3;
  abc_t eq [$] = '{CE_A};
  initial begin
    $cast(e1, 2);
    if ($cast(e2, e1)) i = 1;
    bh = dh;
    $cast(dh, bh);
    if (!$cast(i, 2.7)) i = 0;
    $cast(v, two);
    $cast(two, v);
    void'($cast(eq[0], i));
    two = two_t'{4'h1, 4'h2};
    a3 = arr3_t'{1, 2, 3};
    a3 = arr3_t'{default: i};
    $display("%s %s %0d %h %p", e1.name(), e2.name(), i, v, a3);
  end
endmodule
