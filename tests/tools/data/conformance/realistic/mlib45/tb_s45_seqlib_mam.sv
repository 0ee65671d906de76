// A sequence-library bench on the mlib45 library: DMA descriptors whose buffers the
// allocation manager places, a library of sequences run at random, random-cyclically and by
// a user choice, and a driver on a virtual interface that answers every item.
`include "mlib45_macros.svh"

interface s45_dma_if #(parameter int AW = 32, parameter int DW = 64) (input logic clk);
  logic valid, ready;
  logic [AW-1:0] addr;
  logic [DW-1:0] data;
  logic [7:0] len;

  clocking drv_cb @(posedge clk);
    default input #1step output #2;
    output valid, addr, data, len;
    input ready;
  endclocking

  modport drv (clocking drv_cb, input clk);
endinterface

package s45_seq_pkg;
  import mlib45_pkg::*;

  typedef enum bit [1:0] {S45_DMA_COPY, S45_DMA_FILL, S45_DMA_CHECK} s45_dma_op_e;

  class s45_dma_item extends m45_sequence_item;
    rand s45_dma_op_e op;
    rand m45_addr_t src, dst;
    rand int unsigned n_bytes;
    rand bit [7:0] pattern[4];
    m45_mam_region src_region, dst_region;

    constraint c_bytes { n_bytes inside {[16:4096]}; n_bytes % 16 == 0; }
    constraint c_op { op dist {S45_DMA_COPY := 6, S45_DMA_FILL := 3, S45_DMA_CHECK := 1}; }
    constraint c_pattern { unique {pattern}; foreach (pattern[i]) pattern[i] != 8'h00; }

    `m45_object_utils(s45_dma_item)

    function new(string name = "s45_dma_item");
      super.new(name);
    endfunction

    virtual function void do_print(m45_printer printer);
      super.do_print(printer);
      printer.print_string("op", op.name());
      printer.print_field("src", src, 64);
      printer.print_field("dst", dst, 64);
      printer.print_field("n_bytes", n_bytes, 32, M45_DEC);
    endfunction
  endclass

  // Places the buffers of every item in the manager's space.
  class s45_buffers;
    static m45_mam mam;
    static m45_mam_page_policy paged = new();

    static function void setup();
      m45_mam_cfg cfg = new();
      if (!cfg.randomize() with { n_bytes == 1; start_offset == 0; end_offset == 'h3f_ffff; })
        $error("cfg randomization failed");
      mam = new("dma_mam", cfg);
    endfunction

    static function bit place(s45_dma_item it, bit use_pages = 0);
      it.src_region = mam.request_region(it.n_bytes, use_pages ? paged : null);
      it.dst_region = mam.request_region(it.n_bytes);
      if (it.src_region == null || it.dst_region == null) return 0;
      it.src = it.src_region.get_start_offset();
      it.dst = it.dst_region.get_start_offset();
      return 1;
    endfunction

    static function void release_item(s45_dma_item it);
      if (it.src_region != null) it.src_region.release_region();
      if (it.dst_region != null) it.dst_region.release_region();
    endfunction
  endclass

  virtual class s45_dma_seq_base extends m45_sequence_base;
    rand int unsigned n_items;
    constraint c_n { soft n_items inside {[1:4]}; }

    function new(string name = "s45_dma_seq_base");
      super.new(name);
    endfunction

    protected task do_item(s45_dma_item it, bit paged = 0);
      if (!s45_buffers::place(it, paged)) begin
        `m45_warning("S45_NOROOM", "no room for the item's buffers")
        return;
      end
      send_item(it, 0);
      s45_buffers::release_item(it);
    endtask
  endclass

  class s45_copy_seq extends s45_dma_seq_base;
    `m45_object_utils(s45_copy_seq)
    static function m45_seq_type_base get_seq_type();
      return m45_seq_type #(s45_copy_seq)::get("s45_copy_seq");
    endfunction
    function new(string name = "s45_copy_seq");
      super.new(name);
    endfunction
    virtual task body();
      repeat (n_items) begin
        s45_dma_item it = new("copy");
        if (!it.randomize() with { op == S45_DMA_COPY; }) return;
        do_item(it);
      end
    endtask
  endclass

  class s45_fill_seq extends s45_dma_seq_base;
    rand bit [7:0] fill_byte;
    constraint c_fill { fill_byte inside {8'h00, 8'hff, [8'h55:8'h5a]}; }
    `m45_object_utils(s45_fill_seq)
    static function m45_seq_type_base get_seq_type();
      return m45_seq_type #(s45_fill_seq)::get("s45_fill_seq");
    endfunction
    function new(string name = "s45_fill_seq");
      super.new(name);
    endfunction
    virtual task body();
      for (int i = 0; i < n_items; i++) begin
        s45_dma_item it = new($sformatf("fill%0d", i));
        if (!it.randomize() with { op == S45_DMA_FILL; foreach (pattern[j]) pattern[j] == local::fill_byte + j; })
          `m45_warning("S45_FILL", "fill item could not be randomized")
        do_item(it, 1);
      end
    endtask
  endclass

  class s45_check_seq extends s45_dma_seq_base;
    `m45_object_utils(s45_check_seq)
    static function m45_seq_type_base get_seq_type();
      return m45_seq_type #(s45_check_seq)::get("s45_check_seq");
    endfunction
    function new(string name = "s45_check_seq");
      super.new(name);
    endfunction
    virtual task body();
      s45_dma_item it = new("check");
      void'(it.randomize(op, n_bytes) with { op == S45_DMA_CHECK; n_bytes == 64; });
      do_item(it);
    endtask
  endclass

  // The library of the bench: its sequences register at elaboration; the user mode walks
  // them round-robin.
  class s45_dma_seq_lib extends m45_sequence_library #(s45_dma_item);
    int unsigned next_user;
    `m45_object_utils(s45_dma_seq_lib)
    `m45_add_to_seq_lib(s45_copy_seq, s45_dma_seq_lib)
    `m45_add_to_seq_lib(s45_fill_seq, s45_dma_seq_lib)

    function new(string name = "s45_dma_seq_lib");
      super.new(name);
    endfunction

    virtual function int unsigned select_sequence(int unsigned max);
      select_sequence = next_user;
      next_user = next_user == max ? 0 : next_user + 1;
    endfunction
  endclass

  class s45_dma_driver extends m45_component;
    virtual s45_dma_if #(32, 64).drv vif;
    m45_item_channel channel;
    int unsigned driven;

    function new(string name, m45_component parent);
      super.new(name, parent);
      channel = new();
    endfunction

    virtual function string get_type_name();
      return "s45_dma_driver";
    endfunction

    virtual task run_phase(m45_objection phase_done);
      forever begin
        m45_sequence_item req;
        s45_dma_item it;
        channel.req_mb.get(req);
        if (!$cast(it, req)) begin
          `m45_error("S45_DRV_TYPE", {"not a DMA item: ", req.get_type_name()})
          channel.rsp_mb.put(req);
          continue;
        end
        vif.drv_cb.valid <= 1'b1;
        vif.drv_cb.addr <= it.src[31:0];
        vif.drv_cb.len <= it.n_bytes / 16;
        for (int beat = 0; beat < it.n_bytes / 16; beat++) begin
          vif.drv_cb.data <= {it.pattern[beat % 4], 56'(beat)};
          @(vif.drv_cb iff vif.drv_cb.ready);
        end
        vif.drv_cb.valid <= 1'b0;
        @(vif.drv_cb);
        driven++;
        channel.rsp_mb.put(it);
      end
    endtask
  endclass

  class s45_seq_env extends m45_component;
    s45_dma_driver drv;
    s45_dma_seq_lib lib;
    m45_seq_lib_mode_e modes[$] = '{M45_SEQ_LIB_RAND, M45_SEQ_LIB_RANDC, M45_SEQ_LIB_USER, M45_SEQ_LIB_ITEM};

    function new(string name, m45_component parent);
      super.new(name, parent);
    endfunction

    virtual function string get_type_name();
      return "s45_seq_env";
    endfunction

    virtual function void build_phase();
      drv = new("drv", this);
      s45_buffers::setup();
    endfunction

    virtual task run_phase(m45_objection phase_done);
      phase_done.raise_objection(this, "library");
      foreach (modes[i]) begin
        lib = new($sformatf("lib_%s", modes[i].name()));
        lib.add_sequence(s45_check_seq::get_seq_type());
        lib.selection_mode = modes[i];
        lib.min_random_count = 2;
        lib.max_random_count = 5;
        if (!lib.randomize()) `m45_error("S45_LIB", "library randomization failed")
        lib.start(drv.channel);
        `m45_info("S45_LIB", $sformatf("%s: %s", modes[i].name(), lib.distribution()), M45_V_LOW)
      end
      phase_done.drop_objection(this, "library");
    endtask
  endclass
endpackage

module tb_s45_seqlib_mam;
  import mlib45_pkg::*;
  import s45_seq_pkg::*;

  logic clk = 0;
  always #5 clk = ~clk;

  s45_dma_if #(.AW(32), .DW(64)) dma (clk);
  default clocking @(posedge clk); endclocking

  assign dma.ready = dma.valid;

  initial begin
    s45_seq_env env = new("env", m45_root::get());
    env.build_phase();
    env.drv.vif = dma;
    m45_root::get().timeout = 500us;
    m45_run_test(env);
  end
endmodule
