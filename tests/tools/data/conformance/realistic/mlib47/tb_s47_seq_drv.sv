// A bench running the library's sequences through its driver against a small responder: the
// threads the driver macros start, the sequence macros' blocks, and a sequence written here.
`include "mlib47_macros.svh"

module tb_s47_responder (m47_bus_if.dut bus);
  logic [31:0] mem [0:255];
  int unsigned wait_cycles;

  always_ff @(posedge bus.clk or negedge bus.rst_n)
    if (!bus.rst_n) begin
      bus.ready <= 1'b0;
      wait_cycles <= 0;
    end else if (bus.valid && !bus.ready) begin
      wait_cycles <= wait_cycles + 1;
      if (wait_cycles[0]) begin
        bus.ready <= 1'b1;
        if (bus.write) mem[bus.addr[9:2]] <= bus.wdata;
        else bus.rdata <= mem[bus.addr[9:2]];
      end
    end else bus.ready <= 1'b0;
endmodule

module tb_s47_seq_drv;
  import mlib47_pkg::*;

  // A sequence of this bench: writes each register of the generated table its reset value.
  class reset_values_seq extends m47_sequence;
    `m47_object_utils(reset_values_seq)

    function new(string name = "reset_values_seq");
      super.new(name);
    endfunction

    virtual task body();
      foreach (M47_REGS[i])
        if (M47_REGS[i].writable)
          `m47_send_with(m47_item, m47_req.kind = M47_K_WRITE;
                                   m47_req.addr = M47_REGS[i].addr;
                                   m47_req.data = 32'(M47_REGS[i].reset);)
      `m47_do_seq(m47_write_seq, {"after_", get_name()})
    endtask
  endclass

  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;

  m47_bus_if #(.AW(16), .DW(32)) bus (clk, rst_n);
  tb_s47_responder resp (bus.dut);

  m47_env env;

  initial begin
    reset_values_seq rs;
    m47_mixed_seq mixed;
    env = new("env");
    env.vif = bus;
    env.build_all();
    env.connect_all();
    fork
      env.run_all();
    join_none
    repeat (3) @(posedge clk);
    rst_n = 1;
    rs = reset_values_seq::create();
    rs.start(env.seqr);
    mixed = new();
    mixed.start(env.seqr);
    wait (env.seqr.pending() == 0);
    repeat (20) @(posedge clk);
    `m47_info("SEQ", $sformatf("driven %0d, seen %0d reads and %0d writes, threads %0d",
                               env.drv.driven, env.counts.reads, env.counts.writes, env.drv.threads_running()))
    `m47_check(env.writable(M47_REG_CTRL) && !env.writable(M47_REG_STATUS), "TABLE")
    $finish;
  end
endmodule
