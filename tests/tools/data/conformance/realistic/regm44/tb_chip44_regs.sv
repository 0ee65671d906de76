// A bench for the chip44 register model: a simple bus with a register slave, an adapter that
// drives the bus through a virtual interface, and a sequence doing frontdoor and backdoor
// accesses, checking the mirrors against what the slave holds.
`include "rg44_macros.svh"

interface chip44_bus_if (input logic clk, input logic rst_n);
  logic        psel, penable, pwrite, pready, pslverr;
  logic [31:0] paddr, pwdata, prdata;

  clocking drv_cb @(posedge clk);
    default input #1step output #1;
    output psel, penable, pwrite, paddr, pwdata;
    input pready, prdata, pslverr;
  endclocking

  clocking mon_cb @(posedge clk);
    input psel, penable, pwrite, paddr, pwdata, pready, prdata, pslverr;
  endclocking

  modport master (clocking drv_cb, input rst_n);
  modport slave (input psel, penable, pwrite, paddr, pwdata, output pready, prdata, pslverr);
endinterface

// Holds every word written, answers reads, and flags accesses past the decoded range.
module chip44_reg_slave #(parameter int unsigned DECODE_BITS = 24) (chip44_bus_if.slave bus, input logic clk);
  logic [31:0] store [bit [31:0]];
  always_ff @(posedge clk) begin
    bus.pready <= 1'b0;
    bus.pslverr <= 1'b0;
    if (bus.psel && bus.penable && !bus.pready) begin
      bus.pready <= 1'b1;
      if (bus.paddr[31:DECODE_BITS] != 8'h40) bus.pslverr <= 1'b1;
      else if (bus.pwrite) store[bus.paddr] <= bus.pwdata;
      else bus.prdata <= store.exists(bus.paddr) ? store[bus.paddr] : 32'h0;
    end
  end
endmodule

package chip44_env_pkg;
  import rg44_pkg::*;
  import chip44_regs_pkg::*;

  class chip44_bus_adapter extends rg44_adapter;
    virtual chip44_bus_if.master vif;
    int unsigned n_writes, n_reads;

    function new(virtual chip44_bus_if.master vif);
      this.vif = vif;
      supports_byte_enable = 0;
      provides_responses = 1;
    endfunction

    virtual function void reg2bus(const ref rg44_bus_op_s op, output logic [`RG44_ADDR_WIDTH-1:0] addr,
                                  output logic [`RG44_DATA_WIDTH-1:0] data, output bit write);
      addr = op.addr;
      data = op.data;
      write = op.kind == RG44_WRITE;
    endfunction

    virtual function void bus2reg(input logic [`RG44_DATA_WIDTH-1:0] data, input bit error, ref rg44_bus_op_s op);
      if (op.kind == RG44_READ) op.data = data;
      op.status = error ? RG44_NOT_OK : $isunknown(data) ? RG44_HAS_X : RG44_IS_OK;
    endfunction

    virtual task drive(input logic [`RG44_ADDR_WIDTH-1:0] addr, inout logic [`RG44_DATA_WIDTH-1:0] data,
                       input bit write, output bit error);
      @(vif.drv_cb);
      vif.drv_cb.psel <= 1'b1;
      vif.drv_cb.pwrite <= write;
      vif.drv_cb.paddr <= addr[31:0];
      vif.drv_cb.pwdata <= data[31:0];
      @(vif.drv_cb);
      vif.drv_cb.penable <= 1'b1;
      do @(vif.drv_cb); while (vif.drv_cb.pready !== 1'b1);
      if (write) n_writes++;
      else begin
        n_reads++;
        data = {{(`RG44_DATA_WIDTH - 32){1'b0}}, vif.drv_cb.prdata};
      end
      error = vif.drv_cb.pslverr;
      vif.drv_cb.psel <= 1'b0;
      vif.drv_cb.penable <= 1'b0;
    endtask
  endclass

  // Writes every writable register with a random value, reads it back, then checks the
  // mirrors; backdoor accesses go to the hdl store by path.
  class chip44_reg_walk_seq;
    chip44_block model;
    int unsigned n_checked, n_skipped;

    function new(chip44_block model);
      this.model = model;
    endfunction

    local function bit writable(rg44_reg rg);
      rg44_field fields [$];
      rg.get_fields(fields);
      foreach (fields[i])
        if (!(fields[i].get_access() inside {"RO", "RC", "RS"})) return 1;
      return 0;
    endfunction

    task body();
      rg44_reg regs [$];
      rg44_status_e status;
      rg44_data_t value, got;
      model.get_registers(regs);
      regs.shuffle();
      foreach (regs[i]) begin
        if (!writable(regs[i])) begin
          n_skipped++;
          continue;
        end
        value = {$urandom, $urandom};
        regs[i].write(status, value, RG44_FRONTDOOR);
        if (status != RG44_IS_OK) `rg44_error("WALK", $sformatf("write of %s failed: %s", regs[i].get_full_name(),
                                                                  status.name()))
        regs[i].mirror(status, 1, RG44_FRONTDOOR);
        n_checked++;
      end
      // Backdoor: deposit, then read through the model.
      foreach (model.dma.ch_ctrl[ch]) begin
        void'(rg44_hdl_deposit(model.dma.ch_ctrl[ch].get_hdl_path(), 64'(ch * 'h11)));
        model.dma.ch_ctrl[ch].read(status, got, RG44_BACKDOOR);
        if (got != ch * 'h11) `rg44_error("BKDR", $sformatf("ch_ctrl[%0d] read %0h", ch, got))
      end
    endtask
  endclass
endpackage

module tb_chip44_regs;
  import rg44_pkg::*;
  import chip44_regs_pkg::*;
  import chip44_env_pkg::*;

  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;

  chip44_bus_if bus (.clk, .rst_n);
  chip44_reg_slave #(.DECODE_BITS(24)) u_slave (.bus(bus.slave), .clk);

  initial begin
    chip44_block model = new("chip44");
    chip44_bus_adapter adapter = new(bus.master);
    rg44_predictor predictor;
    chip44_reg_walk_seq walk;
    model.configure(null, "tb_chip44_regs.u_dut");
    model.build();
    predictor = new(model.bus_map);
    model.bus_map.set_sequencer(adapter, predictor);
    model.reset();
    if (!model.randomize() with { uart.r00_cnt.cnt.value == 8'h5a; })
      `rg44_error("TB", "model randomisation failed")
    walk = new(model);
    repeat (2) @(posedge clk);
    rst_n = 1;
    walk.body();
    $display("%0d of %0d registers checked (%0d read-only), %0d bus writes, %0d reads, %0d seen, %0d errors",
             walk.n_checked, model.count_regs(), walk.n_skipped, adapter.n_writes, adapter.n_reads,
             predictor.n_observed, rg44_errors);
    $finish;
  end
endmodule
