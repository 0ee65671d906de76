// Values an enum variable takes without a cast: members, variables and parameters of its
// type, struct members, array and queue elements, associative lookups, method results,
// functions and class properties of the type, ?: between such values, and type() casts.
package zt_ens_pkg;
  typedef enum logic [2:0] {IDLE, FETCH, EXEC, WB} stage_e;
endpackage

module zt_ens_top;
  import zt_ens_pkg::*;
  typedef struct { stage_e st; int id; } slot_t;
  class tracker_c;
    stage_e last = IDLE;
    function stage_e peek(); return last; endfunction
  endclass
  localparam stage_e START = FETCH;
  stage_e s, t, arr [4], q [$], aa [string];
  slot_t slot = '{EXEC, 1};
  tracker_c tr = new;
  bit sel;
  function automatic stage_e after(stage_e x); return x.next(); endfunction
  let pick(a, b) = sel ? a : b;
  initial begin
    s = START;
    t = s;
    t = slot.st;
    arr[1] = WB;
    t = arr[1];
    q.push_back(IDLE);
    t = q[0];
    t = q.pop_front();
    aa["a"] = FETCH;
    t = aa["a"];
    t = s.next(2);
    t = t.prev();
    t = s.first();
    t = after(s);
    t = tr.peek();
    t = tr.last;
    t = sel ? s : WB;
    t = sel ? (s == IDLE ? FETCH : EXEC) : t;
    t = pick(s, t);
    t = type(s)'(3);
    t = stage_e'(s + 1);
    slot.st = t;
  end
endmodule
