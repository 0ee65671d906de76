// Non-blocking writes of dynamic variables and $cast of aggregates; elements of dynamic
// arrays and single values pass.
module neg_c35_assignments_calls(input logic clk, input logic d);
  typedef struct { int a; } us_t;
  typedef struct packed { logic [3:0] a; } ps_t;
  typedef enum {A, B} e_t;
  string s;
  int dq[$];
  int da[];
  int aa[string];
  int plain, arr[4];
  us_t u1;
  ps_t p;
  e_t e;
  always @(posedge clk) begin
    s <= "x";
    dq <= {1, 2};
    da <= {1};
    aa <= '{default: 0};
    dq[0] <= 3;
    plain <= 1;
  end
  initial begin
    $cast(u1, plain);
    $cast(plain, arr);
    $cast(e, plain);
    $cast(p, plain);
    $cast(plain, 3.5);
  end
endmodule
