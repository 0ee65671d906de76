// One bus access.
class bus_item extends v48_item implements v48_item_if #(bus_item);
  rand op_e      op;
  rand addr_t    addr;
  rand data_t    data;
  rand int unsigned idle;
  rand bit       lock;
  resp_e         resp;
  data_t         rdata;

  constraint c_op { op dist {OP_READ := 4, OP_WRITE := 4, OP_RMW := 1, OP_IDLE := 0}; }
  constraint c_addr {
    addr inside {[REG_CTRL : REG_LAST]};
    soft addr[1:0] == 2'b00;
  }
  constraint c_idle { idle < 4; idle dist {0 :/ 6, [1:3] :/ 4}; }
  constraint c_lock { lock -> op == OP_RMW; solve op before lock; }
  extern constraint c_data;

  `V48_FACTORY(bus_item)

  function new(string name = "bus_item");
    super.new(name);
  endfunction

  virtual function string sprint();
    return $sformatf("%s %s @%02h d=%08h%s", super.sprint(), op.name(), addr, data, lock ? " lock" : "");
  endfunction

  virtual function bit same_as(bus_item other);
    if (other == null) return 0;
    return op == other.op && addr == other.addr && (op != OP_READ || rdata == other.rdata);
  endfunction

  virtual function bus_item duplicate();
    bus_item c = new this;
    c.set_name({get_name(), "_dup"});
    return c;
  endfunction

  function bit is_write();
    return op inside {OP_WRITE, OP_RMW};
  endfunction
endclass

// Writes carry data with few bits set in the control register; reads carry none.
constraint bus_item::c_data {
  if (op == OP_READ) data == '0;
  else if (addr == REG_CTRL) $countones(data) <= 2;
  else data != '0;
}
