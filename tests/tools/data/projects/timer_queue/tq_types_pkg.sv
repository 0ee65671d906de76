`include "tq_defs.svh"
// Types of the timer queue; users name them with the package prefix.
package tq_types_pkg;
  typedef logic [`TQ_TIME_W-1:0] stamp_t;
  typedef logic [$clog2(`TQ_SLOTS)-1:0] slot_t;
  typedef struct packed {
    logic   armed;
    stamp_t deadline;
    logic [7:0] cookie;
  } entry_t;
  function automatic logic expired(entry_t e, stamp_t now);
    // Wrap-around compare: the deadline is in the past when now - deadline is "positive".
    stamp_t diff = now - e.deadline;
    return e.armed && !diff[`TQ_TIME_W-1];
  endfunction
endpackage
