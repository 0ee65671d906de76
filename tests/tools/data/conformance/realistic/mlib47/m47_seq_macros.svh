// Sequence, driver and callback macros. The sequence macros expand into blocks with their own
// declarations; the driver macros start threads with fork/join_none.
`ifndef M47_SEQ_MACROS_SVH
`define M47_SEQ_MACROS_SVH

// Creates an item of type T on the sequence's sequencer, lets the statements set it up, and
// hands it to the driver; the response, when the sequence wants one, lands in RSP.
`define m47_send_with(T, SETUP) \
  begin \
    T m47_req; \
    m47_req = T::create(`"T`"); \
    start_item(m47_req); \
    begin \
      SETUP \
    end \
    finish_item(m47_req); \
  end

`define m47_send(T) `m47_send_with(T, )

// The same, randomised under the inline constraints.
`define m47_rand_send_with(T, CONSTRAINTS) \
  `m47_send_with(T, if (!m47_req.randomize() with CONSTRAINTS) `m47_warn("SEQ", {"randomize failed: ", `"CONSTRAINTS`"}))

// Runs a child sequence of type T on the sequencer of this one.
`define m47_do_seq(T, NAME = "child") \
  begin \
    T m47_child = new(NAME); \
    m47_child.start(m_seqr, this); \
  end

// A named background thread of a component, counting its passes in a local of the block.
`define m47_spawn(LABEL, BODY) \
  fork \
    begin : LABEL \
      int unsigned m47_passes; \
      m47_passes = 0; \
      m_threads++; \
      BODY \
      m_threads--; \
    end \
  join_none

// A forever thread that waits on an event and then runs the statements.
`define m47_on_event(LABEL, EV, BODY) `m47_spawn(LABEL, forever begin @(EV); m47_passes++; BODY end)

// A callback registration: the callback class CB_T gets a method bound to the component type
// T, and `m47_call_cbs(CB_T, METHOD(ARGS)) calls it on every enabled callback of this object.
`define m47_register_cb(T, CB_T) \
  local static bit m_cb_``CB_T``_ok = m47_cb_registry #(T, CB_T)::declare(`"T`", `"CB_T`");

`define m47_call_cbs(CB_T, CALL) \
  begin \
    CB_T m47_cbs[$]; \
    m47_cb_pool #(CB_T)::get_all(this, m47_cbs); \
    foreach (m47_cbs[m47_k]) \
      if (m47_cbs[m47_k].is_on()) m47_cbs[m47_k].CALL; \
  end

`endif
