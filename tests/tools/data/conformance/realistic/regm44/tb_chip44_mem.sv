// A bench for the memories and coverage of the chip44 model: an adapter answering from a
// sparse memory of its own, memory walks front door to back door, and coverage sampled per
// register instance.
`include "rg44_macros.svh"

package chip44_mem_env_pkg;
  import rg44_pkg::*;
  import chip44_regs_pkg::*;

  // Stands in for the bus and the design: a sparse word store shared with the backdoor.
  class chip44_model_adapter extends rg44_adapter;
    protected logic [`RG44_DATA_WIDTH-1:0] m_words [rg44_addr_t];
    string hdl_of_addr [rg44_addr_t];
    int unsigned n_ops;

    virtual function void reg2bus(const ref rg44_bus_op_s op, output logic [`RG44_ADDR_WIDTH-1:0] addr,
                                  output logic [`RG44_DATA_WIDTH-1:0] data, output bit write);
      {addr, data, write} = {op.addr, op.data, op.kind == RG44_WRITE};
    endfunction

    virtual function void bus2reg(input logic [`RG44_DATA_WIDTH-1:0] data, input bit error, ref rg44_bus_op_s op);
      op.data = data;
      op.status = error ? RG44_NOT_OK : RG44_IS_OK;
    endfunction

    virtual task drive(input logic [`RG44_ADDR_WIDTH-1:0] addr, inout logic [`RG44_DATA_WIDTH-1:0] data,
                       input bit write, output bit error);
      #1ns;
      n_ops++;
      error = addr[1:0] != 2'b00;
      if (error) return;
      if (write) begin
        m_words[addr] = data;
        if (hdl_of_addr.exists(addr)) void'(rg44_hdl_deposit(hdl_of_addr[addr], data));
      end else data = m_words.exists(addr) ? m_words[addr] : '0;
    endtask
  endclass

  // The memory's bus address of each word, so the adapter mirrors writes into the backdoor.
  function automatic void map_mem_words(chip44_model_adapter adapter, rg44_mem mem, rg44_addr_t base,
                                        int unsigned stride);
    for (longint unsigned k = 0; k < mem.get_size(); k++)
      adapter.hdl_of_addr[base + k * stride] = mem.word_path(k);
  endfunction
endpackage

module tb_chip44_mem;
  import rg44_pkg::*;
  import chip44_regs_pkg::*;
  import chip44_mem_env_pkg::*;

  chip44_block model;
  chip44_model_adapter adapter;
  int unsigned errors [string];

  task automatic walk_mem(rg44_mem mem, rg44_addr_t base);
    int unsigned n;
    map_mem_words(adapter, mem, base, (mem.get_n_bits() - 1) / 8 + 1);
    mem.walk(n, 'h5);
    errors[mem.get_name()] = n;
  endtask

  initial begin
    rg44_status_e status;
    rg44_data_t value;
    model = new();
    adapter = new();
    model.configure(null, "tb_chip44_mem.u_dut");
    model.build();
    model.bus_map.set_sequencer(adapter);
    model.bus_map.set_auto_predict();
    walk_mem(model.spi.txbuf, 'h4001_1000);
    walk_mem(model.dma.desc, 'h4006_1000);
    walk_mem(model.eth.rxdesc, 'h4009_1000);
    foreach (errors[name])
      if (errors[name] != 0) $display("memory %s: %0d words differ", name, errors[name]);
    // Coverage: every gpio pad configuration written with each low nibble.
    for (int v = 0; v < 16; v++)
      foreach (model.gpio.pad_cfg[i]) begin
        model.gpio.pad_cfg[i].write(status, v, RG44_FRONTDOOR);
        model.gpio.pad_cfg[i].read(status, value);
      end
    begin
      rg44_reset_seq #(chip44_block) reset_seq = new(model);
      rg44_random_access_seq #(chip44_block, 64) random_seq = new(model);
      rg44_bit_bash_seq #(uart_block) bash = new(model.uart);
      reset_seq.body();
      if (!random_seq.randomize() with { foreach (pick[i]) pick[i] < local::random_seq.names.size() / 2; })
        $display("random access list failed to randomise");
      random_seq.body();
      bash.door = RG44_BACKDOOR;
      bash.body();
      $display("%0d sequences, %0d errors", rg44_seq_base #(chip44_block)::n_instances,
               reset_seq.n_errors + random_seq.n_errors + bash.n_errors);
    end
    $display("%0d operations, pad_cfg[0] bits covered %0.1f%%, %s", adapter.n_ops,
             model.gpio.pad_cfg[0].cg_bits.get_inst_coverage(), $typename(model.gpio.pad_cfg[0]));
    $finish;
  end
endmodule
