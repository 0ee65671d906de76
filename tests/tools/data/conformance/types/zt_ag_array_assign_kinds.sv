// Assignments between fixed, dynamic and queue arrays of equivalent element types, and
// dynamic array construction with an initial copy.
module zt_ag_array_assign_kinds;
  typedef logic [7:0] byte_t;
  byte_t fixed [4] = '{1, 2, 3, 4};
  logic [7:0] dyn [];
  byte_t q [$];
  bit [7:0] other [4];
  logic [7:0] two [2][2];
  initial begin
    dyn = fixed;
    q = fixed;
    dyn = q;
    q = dyn;
    fixed = q;          // sizes checked when run
    dyn = new[8](dyn);
    dyn = new[2];
    q = {q, dyn};
    q = {};
    dyn = {};
    two = '{'{1, 2}, '{3, 4}};
    two[0] = fixed[1:2];
    dyn = two[1];
  end
endmodule
