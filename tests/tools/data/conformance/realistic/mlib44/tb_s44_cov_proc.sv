// A coverage and process bench on the mlib44 library: a subscriber with an embedded
// covergroup sampled with arguments, a sequence whose body is a random grammar, scope
// randomisation of locals, stall profiles, ids taken from threads, and threads controlled
// through their process handles.
`include "mlib44_macros.svh"

package s44_cov_pkg;
  import mlib44_pkg::*;

  typedef enum {S44_OP_NOP, S44_OP_LOAD, S44_OP_STORE, S44_OP_FENCE} s44_op_e;

  class s44_op_item extends m44_sequence_item;
    rand s44_op_e op;
    rand bit [11:0] offset;
    rand bit [1:0] size;
    constraint c_size { op inside {S44_OP_NOP, S44_OP_FENCE} -> size == 0; }
    `m44_object_utils_begin(s44_op_item)
      `m44_field_enum(s44_op_e, op)
      `m44_field_int(offset)
      `m44_field_int(size)
    `m44_object_utils_end
    function new(string name = "s44_op_item");
      super.new(name);
    endfunction
  endclass

  class s44_op_subscriber extends m44_component implements m44_listener #(s44_op_item);
    m44_analysis_imp #(s44_op_item, s44_op_subscriber) analysis_export;
    int unsigned samples;

    covergroup op_cg with function sample(s44_op_item it, bit aligned);
      option.per_instance = 1;
      option.name = "op_cg";
      cp_op: coverpoint it.op {
        bins mem [] = {S44_OP_LOAD, S44_OP_STORE};
        bins other = default;
      }
      cp_size: coverpoint it.size iff (it.op != S44_OP_NOP) {
        bins byte_ = {0};
        bins wide [] = {[1:3]};
      }
      cp_aligned: coverpoint aligned;
      cp_offset: coverpoint it.offset {
        bins low = {[0:255]};
        bins high = {[256:$]};
        illegal_bins odd_fence = {12'hfff};
      }
      x_op_size: cross cp_op, cp_size {
        ignore_bins no_wide_store = binsof(cp_op) intersect {S44_OP_STORE} && binsof(cp_size.wide);
      }
    endgroup

    `m44_component_utils(s44_op_subscriber)

    function new(string name, m44_component parent);
      super.new(name, parent);
      analysis_export = new("analysis_export", this);
      op_cg = new();
    endfunction

    function void write(s44_op_item t);
      notify(t);
    endfunction

    virtual function void notify(s44_op_item item);
      samples++;
      op_cg.sample(item, item.offset[1:0] == 0);
    endfunction

    virtual function void report_phase(m44_phase phase);
      `m44_info("COV", $sformatf("%0d samples, %.1f%%", samples, op_cg.get_inst_coverage()), M44_LOW)
    endfunction
  endclass

  class s44_grammar_seq extends m44_sequence #(s44_op_item);
    int unsigned n_loads, n_stores;
    `m44_object_utils(s44_grammar_seq)
    function new(string name = "s44_grammar_seq");
      super.new(name);
    endfunction

    task send(s44_op_e op);
      `m44_do_with(req, { op == local::op; })
    endtask

    virtual task body();
      randsequence (burst)
        burst : preamble accesses fence;
        preamble : { send(S44_OP_NOP); };
        accesses : access | access accesses := 3;
        access : load := 2 | store := 1;
        load : { send(S44_OP_LOAD); n_loads++; };
        store : { send(S44_OP_STORE); n_stores++; };
        fence : { if (n_stores != 0) send(S44_OP_FENCE); };
      endsequence
    endtask
  endclass

  class s44_cov_test extends m44_test;
    m44_sequencer #(s44_op_item) sqr;
    s44_op_subscriber sub;
    m44_analysis_port #(s44_op_item) ap;
    m44_id_source ids;
    `m44_component_utils(s44_cov_test)

    function new(string name = "s44_cov_test", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      sqr = m44_creator #(m44_sequencer #(s44_op_item))::make("sqr", this);
      sub = m44_creator #(s44_op_subscriber)::make("sub", this);
      ap = new("ap", this);
      ids = new("op");
    endfunction

    virtual function void connect_phase(m44_phase phase);
      ap.connect(sub.analysis_export);
    endfunction

    // Answers items until told to stop; each answer takes a random stall.
    task responder(m44_stall_profile prof);
      s44_op_item it;
      forever begin
        int unsigned stall;
        sqr.get_next_item(it);
        if (!std::randomize(stall) with { stall inside {[prof.min_stall : prof.max_stall]}; }) stall = 0;
        #(stall * 1ns);
        ap.write(it);
        sqr.item_done();
      end
    endtask

    virtual task run_phase(m44_phase phase);
      m44_stall_profile prof = new();
      s44_grammar_seq seq = m44_creator #(s44_grammar_seq)::make("seq");
      process workers [3];
      int unsigned got [3];
      event done_a, done_b;
      raise_objection(phase);
      if (!prof.randomize() with { max_stall <= 8; }) `m44_error("RND", "stall profile")
      fork
        responder(prof);
      join_none
      foreach (workers[i])
        fork
          automatic int k = i;
          begin
            workers[k] = process::self();
            ids.take(got[k]);
            if (k == 0) ->done_a;
            if (k == 1) ->done_b;
          end
        join_none
      #0;
      workers[2].suspend();
      workers[2].resume();
      foreach (workers[i]) workers[i].await();
      wait_order (done_a, done_b) else `m44_warning("ORDER", "the second worker finished first")
      randcase
        3: seq.start(sqr);
        1: begin
          seq.start(sqr);
          seq.start(sqr);
        end
      endcase
      if (m44_id_source::taken() < 3) `m44_error("IDS", "ids not taken")
      if (!m44_creator #(s44_grammar_seq)::is_a(seq)) `m44_error("CAST", "creator type")
      drop_objection(phase);
    endtask
  endclass
endpackage

module tb_s44_cov_proc;
  import mlib44_pkg::*;
  import s44_cov_pkg::*;

  initial m44_run_test("s44_cov_test");
endmodule
