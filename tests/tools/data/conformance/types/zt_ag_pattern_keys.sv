// Assignment patterns with member keys, type keys, default keys, replication and nesting,
// into structs, arrays of structs and multi-dimensional arrays.
module zt_ag_pattern_keys;
  typedef struct { int x; int y; real w; logic [3:0] f; } pt_t;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } pk_t;
  pt_t p;
  pt_t ps [2];
  pk_t k;
  int grid [2][3];
  logic [7:0] mem [4];
  initial begin
    p = '{x: 1, y: 2, w: 0.5, f: 4'h3};
    p = '{int: 7, real: 1.0, default: '0};
    p = '{default: 0};
    p = '{w: 2.0, default: 1};
    ps = '{'{1, 2, 0.0, 4'h0}, '{default: 3}};
    ps = '{default: '{x: 5, default: 0}};
    k = '{hi: 4'h1, lo: 4'h2};
    k = '{default: 4'hf};
    grid = '{'{1, 2, 3}, '{3{4}}};
    grid = '{default: -1};
    grid = '{2{'{0, 1, 2}}};
    mem = '{0: 8'h1, 3: 8'h2, default: 8'hff};
    mem = '{4{8'h5a}};
  end
endmodule
