// Structures holding enumeration members filled by patterns with a default: the default
// reaches the members no key names, so an enumeration member is named, covered by its type
// as key, or takes a default of its own type.
module ty_enum_member_defaults;
  typedef enum logic [1:0] {IDLE, RUN, DONE} state_t;
  typedef struct { state_t st; int count; logic [7:0] tag; } job_t;
  typedef struct { state_t only; } one_t;
  typedef struct { one_t inner; int count; } outer_t;
  job_t a, b, c, d;
  one_t o;
  outer_t n, k;
  initial begin
    a = '{st: IDLE, default: '0};
    b = '{state_t: RUN, default: 0};
    c = '{default: DONE};
    d = '{default: '0, st: DONE};
    o = '{default: IDLE};
    n = '{default: RUN};
    k = '{inner: '{only: DONE}, default: '0};
  end
endmodule
