// A register model on the mlib44 library: fields with access policies, registers built in
// their constructors, a block with a map, an adapter to a simple bus item, a register
// sequence writing and mirroring, and a test checking mirrored values.
`include "mlib44_macros.svh"

package s44_reg_pkg;
  import mlib44_pkg::*;

  class s44_apb_item extends m44_sequence_item;
    rand bit write;
    rand bit [15:0] paddr;
    rand bit [31:0] pdata;
    bit slverr;
    `m44_object_utils_begin(s44_apb_item)
      `m44_field_int(write)
      `m44_field_int(paddr)
      `m44_field_int(pdata)
      `m44_field_int(slverr, `M44_PRINT)
    `m44_object_utils_end
    function new(string name = "s44_apb_item");
      super.new(name);
    endfunction
  endclass

  class s44_ctrl_reg extends m44_reg;
    rand m44_reg_field enable;
    rand m44_reg_field mode;
    rand m44_reg_field irq_mask;
    m44_reg_field status;

    `m44_object_utils(s44_ctrl_reg)

    function new(string name = "ctrl");
      super.new(name, 32, 0);
    endfunction

    virtual function void build();
      enable = m44_reg_field::type_id::create("enable");
      mode = m44_reg_field::type_id::create("mode");
      irq_mask = m44_reg_field::type_id::create("irq_mask");
      status = m44_reg_field::type_id::create("status");
      enable.configure(this, 1, 0, "RW", 0, 1'b0, 1, 1, 0);
      mode.configure(this, 3, 1, "RW", 0, 3'h2, 1, 1, 0);
      irq_mask.configure(this, 8, 8, "W1C", 0, 8'hff, 1, 1, 1);
      status.configure(this, 4, 28, "RO", 1, '0, 0, 0, 0);
    endfunction
  endclass

  class s44_data_reg extends m44_reg;
    rand m44_reg_field value;
    `m44_object_utils(s44_data_reg)
    function new(string name = "data");
      super.new(name, 32, 0);
    endfunction
    virtual function void build();
      value = m44_reg_field::type_id::create("value");
      value.configure(this, 32, 0, "RW", 0, 32'hdead_beef, 1, 1, 1);
    endfunction
  endclass

  class s44_dev_block extends m44_reg_block;
    rand s44_ctrl_reg ctrl;
    rand s44_data_reg data [4];
    m44_reg_map bus_map;
    `m44_object_utils(s44_dev_block)

    function new(string name = "dev");
      super.new(name, 0);
    endfunction

    virtual function void build();
      bus_map = create_map("bus_map", 'h1000, 4, 0);
      ctrl = s44_ctrl_reg::type_id::create("ctrl");
      ctrl.configure(this, "u_dev.ctrl_q");
      ctrl.build();
      bus_map.add_reg(ctrl, 'h0, "RW");
      foreach (data[i]) begin
        data[i] = s44_data_reg::type_id::create($sformatf("data%0d", i));
        data[i].configure(this, $sformatf("u_dev.data_q[%0d]", i));
        data[i].build();
        bus_map.add_reg(data[i], 'h10 + 4 * i);
      end
      lock_model();
    endfunction
  endclass

  class s44_apb_adapter extends m44_reg_adapter;
    `m44_object_utils(s44_apb_adapter)
    function new(string name = "s44_apb_adapter");
      super.new(name);
      provides_responses = 0;
    endfunction

    virtual function m44_sequence_item reg2bus(const ref m44_reg_bus_op rw);
      s44_apb_item it = s44_apb_item::type_id::create("apb");
      it.write = rw.kind == M44_WRITE;
      it.paddr = rw.addr[15:0];
      it.pdata = rw.data[31:0];
      return it;
    endfunction

    virtual function void bus2reg(m44_sequence_item bus_item, ref m44_reg_bus_op rw);
      s44_apb_item it;
      if (!$cast(it, bus_item)) begin
        `m44_fatal("NOTAPB", "bus item is not an apb item")
        return;
      end
      rw.kind = it.write ? M44_WRITE : M44_READ;
      rw.addr = it.paddr;
      rw.data = it.pdata;
      rw.status = it.slverr ? M44_NOT_OK : M44_IS_OK;
    endfunction
  endclass

  // A backdoor through a bench-provided array, by the register's offset.
  class s44_mem_backdoor extends m44_reg_backdoor;
    static bit [31:0] shadow [int];
    function new(string name = "bkdr");
      super.new(name);
    endfunction
    virtual task read(m44_reg rg, output m44_reg_data_t value, output m44_status_e status);
      value = shadow.exists(rg.get_inst_id()) ? shadow[rg.get_inst_id()] : '0;
      status = M44_IS_OK;
    endtask
    virtual task write(m44_reg rg, input m44_reg_data_t value, output m44_status_e status);
      shadow[rg.get_inst_id()] = value[31:0];
      status = M44_IS_OK;
    endtask
  endclass

  class s44_reg_seq extends m44_sequence #(s44_apb_item);
    s44_dev_block model;
    `m44_object_utils(s44_reg_seq)
    function new(string name = "s44_reg_seq");
      super.new(name);
    endfunction

    virtual task body();
      m44_status_e status;
      m44_reg_data_t value;
      m44_reg regs [$];
      model.ctrl.write(status, 32'h0000_0f05, M44_FRONTDOOR, model.bus_map, this);
      if (status != M44_IS_OK) `m44_error("REGWR", "ctrl write failed")
      model.ctrl.mode.set(3'h5);
      model.ctrl.update(status, M44_FRONTDOOR, model.bus_map);
      model.get_registers(regs);
      foreach (regs[i]) begin
        regs[i].read(status, value, M44_FRONTDOOR, null, this);
        `m44_info("REGRD", $sformatf("%s = 'h%0h (mirror 'h%0h)", regs[i].get_name(), value, regs[i].get_mirrored_value()), M44_HIGH)
      end
      foreach (model.data[i]) model.data[i].mirror(status, M44_CHECK);
      if (model.ctrl.irq_mask.get_mirrored_value() != 8'hf0)
        `m44_warning("REGMIR", $sformatf("irq_mask mirror 'h%0h", model.ctrl.irq_mask.get_mirrored_value()))
    endtask
  endclass

  // Reads every register after reset through the library's register sequence base, once on
  // the default base and once on a typed one.
  class s44_reset_check_seq extends m44_reg_sequence;
    `m44_object_utils(s44_reset_check_seq)
    function new(string name = "s44_reset_check_seq");
      super.new(name);
    endfunction
  endclass

  class s44_typed_reset_seq extends m44_reg_sequence #(m44_sequence #(s44_apb_item));
    `m44_object_utils(s44_typed_reset_seq)
    function new(string name = "s44_typed_reset_seq");
      super.new(name);
    endfunction
    virtual task body();
      super.body();
      if (req != null) `m44_info("TYPED", req.get_name(), M44_HIGH)
    endtask
  endclass

  class s44_reg_test extends m44_test;
    s44_dev_block model;
    m44_sequencer #(s44_apb_item) sqr;
    s44_apb_adapter adapter;
    `m44_component_utils(s44_reg_test)

    function new(string name = "s44_reg_test", m44_component parent = null);
      super.new(name, parent);
    endfunction

    virtual function void build_phase(m44_phase phase);
      model = s44_dev_block::type_id::create("model");
      model.build();
      model.reset();
      sqr = m44_sequencer #(s44_apb_item)::type_id::create("sqr", this);
      adapter = s44_apb_adapter::type_id::create("adapter");
      model.bus_map.set_sequencer(sqr, adapter);
      model.bus_map.set_auto_predict();
      begin
        s44_mem_backdoor bd = new();
        foreach (model.data[i]) model.data[i].set_backdoor(bd);
      end
    endfunction

    virtual task run_phase(m44_phase phase);
      s44_reg_seq seq = s44_reg_seq::type_id::create("seq");
      raise_objection(phase);
      seq.model = model;
      fork
        begin
          s44_reset_check_seq rst_seq = s44_reset_check_seq::type_id::create("rst_seq");
          s44_typed_reset_seq typed_seq = s44_typed_reset_seq::type_id::create("typed_seq");
          rst_seq.model = model;
          typed_seq.model = model;
          rst_seq.start(sqr);
          typed_seq.start(sqr, rst_seq);
          seq.start(sqr);
        end
        begin : responder
          s44_apb_item it;
          forever begin
            sqr.get_next_item(it);
            if (!it.write) it.pdata = model.get_reg_by_name("data0") != null ? 32'h1234 : 0;
            sqr.item_done();
          end
        end
      join_any
      disable fork;
      if (model.ctrl.get_reset() != 32'h0000_ff04) `m44_error("RST", $sformatf("reset 'h%0h", model.ctrl.get_reset()))
      drop_objection(phase);
    endtask
  endclass
endpackage

module tb_s44_reg_env;
  import mlib44_pkg::*;
  import s44_reg_pkg::*;

  initial begin
    m44_root top = m44_root::get();
    top.set_timeout(2us);
    m44_report_server::get().set_id_verbosity("REGRD", M44_FULL);
    m44_run_test("s44_reg_test");
  end
endmodule
