// Sequences: a body run on a sequencer, the item hand-shake the send macros use, and a few
// stock sequences built on the macros.
`ifndef M47_SEQUENCE_SVH
`define M47_SEQUENCE_SVH

virtual class m47_sequence extends m47_object;
  protected m47_sequencer m_seqr;
  protected m47_sequence m_parent_seq;
  int unsigned items_sent;

  function new(string name = "seq");
    super.new(name);
  endfunction

  pure virtual task body();

  task start(m47_sequencer seqr, m47_sequence parent = null);
    m_seqr = seqr;
    m_parent_seq = parent;
    `m47_trace("seq", {"start ", get_name(), " on ", seqr.get_full_name()})
    body();
  endtask

  task start_item(m47_item it);
    m_seqr.wait_for_grant();
  endtask

  task finish_item(m47_item it);
    m_seqr.send(it);
    items_sent++;
  endtask
endclass

class m47_write_seq extends m47_sequence;
  `m47_object_utils(m47_write_seq)
  int unsigned count = 4;
  bit [15:0] base = 16'h100;

  function new(string name = "m47_write_seq");
    super.new(name);
  endfunction

  virtual task body();
    for (int i = 0; i < count; i++)
      `m47_send_with(m47_item, m47_req.kind = M47_K_WRITE; m47_req.addr = base + 16'(4 * i); m47_req.data = {16'hcafe, 16'(i)};)
  endtask
endclass

class m47_random_seq extends m47_sequence;
  `m47_object_utils(m47_random_seq)
  bit [15:0] limit = 16'h0fff;

  function new(string name = "m47_random_seq");
    super.new(name);
  endfunction

  virtual task body();
    repeat (3) `m47_rand_send_with(m47_item, { addr < limit; kind == M47_K_READ; })
    `m47_rand_send_with(m47_burst, { beats == 2; addr[1:0] == 2'b00; })
    `m47_send(m47_item)
  endtask
endclass

// Runs the two stock sequences one after the other, then the writes again under another name.
class m47_mixed_seq extends m47_sequence;
  `m47_object_utils(m47_mixed_seq)

  function new(string name = "m47_mixed_seq");
    super.new(name);
  endfunction

  virtual task body();
    `m47_do_seq(m47_write_seq)
    `m47_do_seq(m47_random_seq, )
    `m47_do_seq(m47_write_seq, "again")
  endtask
endclass

`endif
