// A register layer built from nested classes: a block class holding its register, field and
// map classes as nested declarations, their methods declared extern and defined after the
// block with outer::inner::method names, nested types reached from outside through the block's
// scope, an extern constraint of a nested class defined after the block, static members of
// the outer class read from the nested ones, a register sequence walking the map with
// front-door and back-door accesses, and a predictor fed by a monitor.
package rnm_pkg;
  typedef enum {RNM_RW, RNM_RO, RNM_W1C, RNM_RC} rnm_access_e;
  typedef enum {RNM_OK, RNM_NOT_OK} rnm_status_e;

  class rnm_block;
    static int unsigned n_blocks;
    string name;

    class field;
      string name;
      int unsigned lsb, width;
      rnm_access_e access;
      bit [31:0] mirror, reset_value;
      extern function new(string name, int unsigned lsb, int unsigned width, rnm_access_e access = RNM_RW,
                          bit [31:0] reset_value = 0);
      extern function bit [31:0] mask();
      extern function void predict_write(bit [31:0] wdata);
      extern function void predict_read(bit [31:0] rdata);
    endclass

    class register;
      string name;
      bit [11:0] offset;
      field fields [$];
      rand bit [31:0] value;
      extern constraint c_fields;
      extern function new(string name, bit [11:0] offset);
      extern function field add_field(string name, int unsigned lsb, int unsigned width,
                                      rnm_access_e access = RNM_RW);
      extern function bit [31:0] get_mirror();
      extern function void reset();
    endclass

    class reg_map;
      register by_offset [bit [11:0]];
      register by_name [string];
      extern function void add(register r);
      extern function register find(bit [11:0] offset);
    endclass

    reg_map map;
    register ctrl, status, irq;

    extern function new(string name);
    extern function void build();
  endclass

  function rnm_block::field::new(string name, int unsigned lsb, int unsigned width, rnm_access_e access,
                                 bit [31:0] reset_value);
    this.name = name;
    this.lsb = lsb;
    this.width = width;
    this.access = access;
    this.reset_value = reset_value;
    mirror = reset_value;
  endfunction

  function bit [31:0] rnm_block::field::mask();
    return ((32'h1 << width) - 1) << lsb;
  endfunction

  function void rnm_block::field::predict_write(bit [31:0] wdata);
    bit [31:0] v = (wdata & mask()) >> lsb;
    case (access)
      RNM_RW: mirror = v;
      RNM_W1C: mirror &= ~v;
      default: ;
    endcase
  endfunction

  function void rnm_block::field::predict_read(bit [31:0] rdata);
    if (access == RNM_RC) mirror = 0;
    else mirror = (rdata & mask()) >> lsb;
  endfunction

  // A random value keeps the read-only fields at their mirrors.
  constraint rnm_block::register::c_fields {
    foreach (fields[i])
      if (fields[i].access == RNM_RO) ((value >> fields[i].lsb) & ((32'h1 << fields[i].width) - 1)) == fields[i].mirror;
  }

  function rnm_block::register::new(string name, bit [11:0] offset);
    this.name = name;
    this.offset = offset;
  endfunction

  function rnm_block::field rnm_block::register::add_field(string name, int unsigned lsb, int unsigned width,
                                                          rnm_access_e access);
    field f = new(name, lsb, width, access);
    fields.push_back(f);
    return f;
  endfunction

  function bit [31:0] rnm_block::register::get_mirror();
    foreach (fields[i]) get_mirror |= fields[i].mirror << fields[i].lsb;
  endfunction

  function void rnm_block::register::reset();
    foreach (fields[i]) fields[i].mirror = fields[i].reset_value;
  endfunction

  function void rnm_block::reg_map::add(register r);
    if (by_offset.exists(r.offset)) $error("offset %h taken by %s", r.offset, by_offset[r.offset].name);
    by_offset[r.offset] = r;
    by_name[r.name] = r;
  endfunction

  function rnm_block::register rnm_block::reg_map::find(bit [11:0] offset);
    return by_offset.exists(offset) ? by_offset[offset] : null;
  endfunction

  function rnm_block::new(string name);
    this.name = name;
    n_blocks++;
  endfunction

  function void rnm_block::build();
    field f;
    map = new;
    ctrl = new("ctrl", 12'h000);
    void'(ctrl.add_field("enable", 0, 1));
    void'(ctrl.add_field("mode", 1, 3));
    f = ctrl.add_field("prescale", 8, 8);
    f.reset_value = 8'h10;
    status = new("status", 12'h004);
    void'(status.add_field("busy", 0, 1, RNM_RO));
    void'(status.add_field("count", 16, 16, RNM_RC));
    irq = new("irq", 12'h008);
    void'(irq.add_field("pending", 0, 4, RNM_W1C));
    map.add(ctrl);
    map.add(status);
    map.add(irq);
    foreach (map.by_name[n]) map.by_name[n].reset();
  endfunction

  class rnm_predictor;
    rnm_block blk;
    int unsigned misses;
    function new(rnm_block blk);
      this.blk = blk;
    endfunction
    function void observe(bit is_write, bit [11:0] addr, bit [31:0] data);
      rnm_block::register r = blk.map.find(addr);
      if (r == null) begin
        misses++;
        return;
      end
      foreach (r.fields[i])
        if (is_write) r.fields[i].predict_write(data);
        else r.fields[i].predict_read(data);
    endfunction
  endclass
endpackage

module rnm_tb;
  import rnm_pkg::*;
  rnm_block blk;
  rnm_predictor pred;
  bit [31:0] regs [bit [11:0]];

  task automatic bus_write(bit [11:0] addr, bit [31:0] data);
    #10 regs[addr] = data;
    pred.observe(1, addr, data);
  endtask

  task automatic bus_read(bit [11:0] addr, output bit [31:0] data);
    #10 data = regs.exists(addr) ? regs[addr] : 0;
    pred.observe(0, addr, data);
  endtask

  initial begin
    bit [31:0] d;
    rnm_block::register r;
    rnm_block::field f;
    blk = new("blk0");
    blk.build();
    pred = new(blk);
    foreach (blk.map.by_offset[a]) begin
      r = blk.map.by_offset[a];
      if (!r.randomize()) $error("%s: no legal value", r.name);
      bus_write(a, r.value);
      bus_read(a, d);
      if (d !== r.get_mirror()) $display("%s: read %h, mirror %h", r.name, d, r.get_mirror());
    end
    f = blk.irq.fields[0];
    $display("%s mask %h, blocks %0d, misses %0d", f.name, f.mask(), rnm_block::n_blocks, pred.misses);
  end
endmodule
