// Virtual sequences: a virtual sequencer holding the bus sequencers by role, and a base whose
// typed handle to it is set when the sequence starts.

class m46_vseqr extends m46_sequencer_base;
  m46_sequencer_base by_role[string];
  m46_sb_base scoreboards[$];

  `m46_register(m46_vseqr)

  function new(string name = "m46_vseqr");
    super.new(name);
  endfunction

  function m46_sequencer_base role(string name);
    if (!by_role.exists(name)) begin
      `m46_err("VSEQR", {"no sequencer for role ", name})
      return null;
    end
    return by_role[name];
  endfunction
endclass

virtual class m46_vseq_base extends m46_sequence #(m46_item);
  `m46_declare_p_seqr(m46_vseqr)

  function new(string name = "m46_vseq_base");
    super.new(name);
  endfunction

  // Runs each sequence on the sequencer of its role, all at once, and waits for them all.
  task run_parallel(m46_sequence_base seqs[string]);
    foreach (seqs[r]) begin
      automatic string role_name = r;
      fork
        seqs[role_name].start(p_seqr.role(role_name), this);
      join_none
    end
    wait fork;
  endtask

  // Runs them side by side until the first ends, then kills the rest.
  task run_first_wins(m46_sequence_base seqs[$], string role_name);
    event one_done;
    fork
      begin
        foreach (seqs[i]) begin
          automatic int k = i;
          fork
            begin
              seqs[k].start(p_seqr.role(role_name), this);
              ->one_done;
            end
          join_none
        end
        @(one_done);
      end
    join
    disable fork;
    foreach (seqs[i]) seqs[i].kill();
  endtask
endclass
