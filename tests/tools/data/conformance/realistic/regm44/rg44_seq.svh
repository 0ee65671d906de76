// Register sequences over any block type: a bit-bash of every writable bit, a reset check,
// and a randomised access list; they work on the block they are given by type parameter.
class rg44_seq_base #(type BLK = rg44_block);
  BLK model;
  int unsigned n_errors;
  static int unsigned n_instances;
  rg44_door_e door = RG44_FRONTDOOR;

  function new(BLK model);
    this.model = model;
    n_instances++;
  endfunction

  virtual task body();
  endtask

  protected function void fail(string what);
    n_errors++;
    `rg44_error($typename(this), what)
  endfunction
endclass

class rg44_reset_seq #(type BLK = rg44_block) extends rg44_seq_base #(BLK);
  typedef rg44_seq_base #(BLK) base_t;

  function new(BLK model);
    super.new(model);
  endfunction

  virtual task body();
    rg44_reg regs [$];
    rg44_status_e status;
    model.reset();
    model.get_registers(regs);
    foreach (regs[i]) begin
      rg44_data_t got;
      regs[i].read(status, got, door);
      if (status == RG44_IS_OK && got != regs[i].get_mirrored_value())
        fail($sformatf("%s resets to 'h%0h, not 'h%0h", regs[i].get_full_name(), got, regs[i].get_mirrored_value()));
    end
  endtask
endclass

class rg44_bit_bash_seq #(type BLK = rg44_block) extends rg44_seq_base #(BLK);
  function new(BLK model);
    super.new(model);
  endfunction

  extern virtual task body();
  extern local task bash_one(rg44_reg rg);
endclass

task rg44_bit_bash_seq::body();
  rg44_reg regs [$];
  model.get_registers(regs);
  foreach (regs[i]) bash_one(regs[i]);
endtask

// Walks a one, then a zero, over each bit a policy lets be written and read back unchanged.
task rg44_bit_bash_seq::bash_one(rg44_reg rg);
  rg44_field fields [$];
  rg44_data_t mask, got;
  rg44_status_e status;
  rg.get_fields(fields);
  foreach (fields[i])
    if (fields[i].get_access() == "RW")
      mask |= ((rg44_data_t'(1) << fields[i].get_n_bits()) - 1) << fields[i].get_lsb_pos();
  for (int k = 0; k < rg.get_n_bits(); k++) begin
    if (!mask[k]) continue;
    for (int v = 1; v >= 0; v--) begin
      rg44_data_t pattern = v ? rg44_data_t'(1) << k : ~(rg44_data_t'(1) << k) & mask;
      rg.write(status, pattern, door);
      rg.read(status, got, door);
      if ((got & mask) != (pattern & mask)) fail($sformatf("%s bit %0d stuck at %0b", rg.get_full_name(), k, !v));
    end
  end
endtask

// A random list of accesses to registers picked by name; the list is randomised as a whole.
class rg44_random_access_seq #(type BLK = rg44_block, int unsigned N = 32) extends rg44_seq_base #(BLK);
  rand int unsigned pick [N];
  rand bit is_write [N];
  rand rg44_data_t data [N];
  string names [$];

  constraint in_range { foreach (pick[i]) pick[i] < names.size(); }
  constraint mostly_writes { foreach (is_write[i]) is_write[i] dist { 1 := 3, 0 := 1 }; }
  extern constraint no_repeat;

  function new(BLK model);
    rg44_reg regs [$];
    super.new(model);
    model.get_registers(regs);
    foreach (regs[i]) names.push_back(regs[i].get_name());
  endfunction

  virtual task body();
    rg44_status_e status;
    foreach (pick[i]) begin
      rg44_reg rg = model.get_reg_by_name(names[pick[i]]);
      if (rg == null) continue;
      if (is_write[i]) rg.write(status, data[i], door);
      else rg.mirror(status, 1, door);
    end
  endtask
endclass

constraint rg44_random_access_seq::no_repeat {
  foreach (pick[i]) if (i > 0) pick[i] != pick[i - 1];
}
