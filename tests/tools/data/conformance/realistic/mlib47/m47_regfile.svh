// A register file model: accessors declared and defined through the out-of-body macros, a
// coverage group per address field, and a randomised access that copies the caller's address.
`ifndef M47_REGFILE_SVH
`define M47_REGFILE_SVH

class m47_regfile extends m47_object;
  `m47_object_utils(m47_regfile)

  typedef enum bit [1:0] {RO, RW, W1C} access_e;
  typedef struct {
    string name;
    access_e access;
    bit [31:0] value;
  } reg_s;

  `m47_accessor_member(bit [15:0], base, 16'h1000)
  `m47_accessor_member(int unsigned, size)
  `m47_accessor_member(access_e, deflt, RW)
  `m47_extern_accessors(bit [15:0], base)
  `m47_extern_accessors(int unsigned, size)
  `m47_extern_accessors(access_e, deflt)

  reg_s regs[bit [15:0]];
  `m47_field_cg(addr, offset, 8)
  `m47_field_cg(data, value)

  function new(string name = "m47_regfile");
    super.new(name);
    addr_cg = new();
    data_cg = new();
  endfunction

  extern function void add(string name, bit [15:0] offset, access_e access = RW);
  extern function bit write(bit [15:0] offset, bit [31:0] value);
  extern function bit [31:0] read(bit [15:0] offset);

  `m47_fields_begin(m47_regfile)
    `m47_field_enum(access_e, m_deflt, `M47_F_ALL)
    `m47_field_int(m_base, `M47_F_ALL | `M47_F_HEX)
    `m47_field_int(m_size, `M47_F_NOCMP)
  `m47_fields_end
endclass

`m47_accessor_bodies(m47_regfile, bit [15:0], base)
`m47_accessor_bodies(m47_regfile, int unsigned, size)
`m47_accessor_bodies(m47_regfile, m47_regfile::access_e, deflt)

function void m47_regfile::add(string name, bit [15:0] offset, access_e access = RW);
  reg_s r;
  r.name = name;
  r.access = access;
  regs[m_base + offset] = r;
  m_size = regs.num();
endfunction

function bit m47_regfile::write(bit [15:0] offset, bit [31:0] value);
  bit [15:0] a = m_base + offset;
  addr_cg.sample(offset);
  data_cg.sample(value[15:0]);
  if (!regs.exists(a) || regs[a].access == RO) return 0;
  if (regs[a].access == W1C) regs[a].value &= ~value;
  else regs[a].value = value;
  return 1;
endfunction

function bit [31:0] m47_regfile::read(bit [15:0] offset);
  bit [15:0] a = m_base + offset;
  return regs.exists(a) ? regs[a].value : 32'hdead_beef;
endfunction

// A sequence that writes each register of a register file and reads it back, each access a
// randomised item at the register's address.
class m47_regfile_seq extends m47_sequence;
  `m47_object_utils(m47_regfile_seq)
  m47_regfile rf;
  bit [15:0] addr;

  function new(string name = "m47_regfile_seq");
    super.new(name);
  endfunction

  virtual task body();
    m47_item it = m47_item::create("rf_item");
    foreach (rf.regs[a]) begin
      addr = a;
      `m47_randomize_like(it, addr)
      start_item(it);
      finish_item(it);
    end
  endtask
endclass

`endif
