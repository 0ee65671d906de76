// The register file model through its out-of-body accessors, its coverage groups and a
// sequence of randomised accesses at its addresses.
`include "mlib47_macros.svh"

module tb_s47_regfile;
  import mlib47_pkg::*;

  m47_regfile rf, rf2;
  m47_sequencer seqr;
  m47_regfile_seq seq;

  initial begin
    rf = m47_regfile::create("rf");
    rf.set_base(16'h2000);
    rf.add("ctrl", 16'h0);
    rf.add("status", 16'h4, m47_regfile::RO);
    rf.add("irq", 16'h8, m47_regfile::W1C);
    void'(rf.write(16'h0, 32'h0000_00a5));
    void'(rf.write(16'h8, 32'hffff_ffff));
    `m47_check(rf.read(16'h0) == 32'ha5 && !rf.write(16'h4, 1), "RF", "register access")
    `m47_check(rf.get_size() == 3 && rf.get_deflt() == m47_regfile::RW, "RF")
    rf2 = new("rf2");
    rf2.copy(rf);
    `m47_check(rf2.get_base() == 16'h2000, "RF", "copied base")
    `m47_info("RF", {rf.sprint(), $sformatf(" cov %0.1f", rf.addr_cg.get_inst_coverage())})
    seqr = new("seqr", null);
    seq = new();
    seq.rf = rf;
    fork
      seq.start(seqr);
    join_none
    #10 `m47_check(seqr.pending() == rf.get_size(), "SEQ", "accesses queued")
  end
endmodule
