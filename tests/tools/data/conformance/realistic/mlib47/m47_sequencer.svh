// The sequencer: a mailbox of items from the sequences to the driver, granted in order.
`ifndef M47_SEQUENCER_SVH
`define M47_SEQUENCER_SVH

class m47_sequencer extends m47_component;
  `m47_component_utils(m47_sequencer)

  local mailbox #(m47_item) m_items = new();
  local semaphore m_grant = new(1);
  `m47_counter_decls(sent, 32, "items sent")

  function new(string name, m47_component parent);
    super.new(name, parent);
  endfunction

  task wait_for_grant();
    m_grant.get(1);
  endtask

  task send(m47_item it);
    m_items.put(it);
    sent_count++;
    m_grant.put(1);
  endtask

  task get_next(output m47_item it);
    m_items.get(it);
    sent_hits++;
  endtask

  function int unsigned pending();
    return m_items.num();
  endfunction
endclass

`endif
