// A local variable formal of a sequence or property holds a sampled value of an integral or
// packed type: real, string, event, chandle, class handles, dynamic and associative arrays
// are refused.
class s39_local_handle; endclass
module s39_local_formals_clean;
  logic clk, a;
  typedef struct packed { logic [3:0] tag; logic ok; } flit_t;
  sequence count_up(local input int v, local inout bit [3:0] w, local output logic [1:0] o);
    a;
  endsequence
  property tagged_ok(local input flit_t f);
    a;
  endproperty
  sequence gives(local output int v); (a, v = 1); endsequence
  sequence plain(x); x; endsequence
  int q;
  initial wait (gives(q).triggered);
  initial wait (plain(a).triggered);
  assert property (@(posedge clk) plain(a).matched);
endmodule
module neg_s39_local_formals;
  logic a;
  sequence s_event(local input event e); a; endsequence
  sequence s_real(local input real r); a; endsequence
  sequence s_string(local input string t); a; endsequence
  sequence s_handle(local input s39_local_handle h); a; endsequence
  sequence s_dynamic(local input int d []); a; endsequence
  property p_assoc(local input int m [string]); a; endproperty
endmodule
