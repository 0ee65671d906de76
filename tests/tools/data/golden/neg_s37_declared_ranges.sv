// hdlx2: -m sv2017 --var-usage=static
// A declared dimension holds at most 2**23 elements (veri_max_array_size): packed and
// unpacked dimensions of variables, size-only dimensions, dimensions of struct members and
// typedefs and the unpacked dimensions of nets are checked. Dimensions of exactly 2**23,
// dynamic, queue and associative dimensions stay clean.
module s37_ranges_clean;
  logic [8388607:0] widest;
  bit mem [0:8388607];
  byte sized [8388608];
  int dyn [];
  int queue [$];
  int bounded [$:9000000];
  int assoc [int];
  typedef struct packed { logic [8388606:0] a; logic b; } edge_t;
  edge_t e;
endmodule
module neg_s37_declared_ranges;
  localparam int N = 16777216;
  logic [8388608:0] packed_wide;
  bit unpacked_wide [0:8388608];
  byte size_only [8388609];
  logic [N:0] by_param;
  typedef struct { logic [0:N] member; } s_t;
  typedef int big_t [N];
  wire net_wide [N:0];
endmodule
