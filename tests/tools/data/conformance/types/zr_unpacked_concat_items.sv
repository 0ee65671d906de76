// Unpacked array concatenation with arrays among the items, queues of queues and arrays of
// queues filled from concatenations, nested default patterns, and parameters of unpacked
// struct and array types with pattern values.
module zr_uc_top;
  typedef struct { int a; byte b; } rec_t;
  parameter rec_t PR = '{1, 8'h2};
  parameter int PA [3] = '{4, 5, 6};
  int two [2] = '{7, 8};
  int four [4];
  int qq [$][$];
  int aq [3][$];
  int grid [2][2];
  rec_t recs [2];
  initial begin
    four = {two, two};
    four = {1, two, PA[0]};
    qq = '{'{1, 2}};
    qq[0] = {qq[0], 3};
    qq.push_back({4});
    aq[0] = {5, 6};
    aq[2] = aq[0];
    grid = '{default: '{default: 0}};
    grid = '{2{'{1, 2}}};
    recs = '{PR, '{a: PA[1], b: 8'h3}};
    four = {PA, two[0]};
    $display("%p %p %p %p %p", four, qq, aq, grid, recs);
  end
endmodule
