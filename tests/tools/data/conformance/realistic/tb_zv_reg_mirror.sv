// A lightweight register layer: fields with access policies kept as enums and parsed from
// strings, registers holding a queue of fields placed by offset, a map keyed by address and
// by name, mirrored values predicted on writes and checked on reads, field values packed and
// unpacked by streaming, callbacks in typed queues, and a frontdoor task driving a bus model.
package zvg_pkg;
  typedef enum { ZVG_RW, ZVG_RO, ZVG_WO, ZVG_W1C, ZVG_RC } zvg_access_e;

  function automatic bit zvg_parse_access(string text, output zvg_access_e acc);
    string up = text.toupper();
    for (zvg_access_e a = a.first(); 1; a = a.next()) begin
      if (a.name() == {"ZVG_", up}) begin
        acc = a;
        return 1;
      end
      if (a == a.last()) break;
    end
    return 0;
  endfunction

  class zvg_field;
    string name;
    int unsigned lsb, width;
    zvg_access_e access;
    bit [31:0] reset_value, mirror;
    function new(string name, int unsigned lsb, int unsigned width, string access, bit [31:0] reset_value = 0);
      this.name = name;
      this.lsb = lsb;
      this.width = width;
      if (!zvg_parse_access(access, this.access)) begin
        $warning("field %s: unknown access '%s', taking RW", name, access);
        this.access = ZVG_RW;
      end
      this.reset_value = reset_value;
      mirror = reset_value;
    endfunction
    function bit [31:0] mask(); return ((64'd1 << width) - 1) << lsb; endfunction
    function void predict_write(bit [31:0] reg_value);
      bit [31:0] v = (reg_value & mask()) >> lsb;
      case (access)
        ZVG_RW, ZVG_WO: mirror = v;
        ZVG_W1C: mirror &= ~v;
        default: ;
      endcase
    endfunction
    function void predict_read();
      if (access == ZVG_RC) mirror = 0;
    endfunction
  endclass

  typedef class zvg_reg;
  virtual class zvg_reg_cb;
    pure virtual function void post_write(zvg_reg r, bit [31:0] value);
  endclass

  class zvg_reg;
    string name;
    bit [15:0] offset;
    zvg_field fields [$];
    static zvg_reg_cb callbacks [$];
    function new(string name, bit [15:0] offset);
      this.name = name;
      this.offset = offset;
    endfunction
    function zvg_field add_field(string name, int unsigned lsb, int unsigned width, string access,
                                 bit [31:0] reset_value = 0);
      zvg_field f = new(name, lsb, width, access, reset_value);
      fields.push_back(f);
      fields.sort(x) with (x.lsb);
      return f;
    endfunction
    function bit [31:0] get_mirror();
      foreach (fields[i]) get_mirror |= (fields[i].mirror << fields[i].lsb) & fields[i].mask();
    endfunction
    function void predict(bit [31:0] value, bit is_write);
      foreach (fields[i])
        if (is_write) fields[i].predict_write(value);
        else fields[i].predict_read();
      if (is_write) foreach (callbacks[i]) callbacks[i].post_write(this, value);
    endfunction
    function bit check_read(bit [31:0] value);
      bit [31:0] readable;
      foreach (fields[i]) if (fields[i].access != ZVG_WO) readable |= fields[i].mask();
      return (value & readable) == (get_mirror() & readable);
    endfunction
    function void as_bytes(ref byte unsigned bytes [$]);
      bit [31:0] v = get_mirror();
      bytes = {<< byte {v}};
    endfunction
  endclass

  class zvg_map;
    local zvg_reg m_by_addr [bit [15:0]];
    local zvg_reg m_by_name [string];
    function void add(zvg_reg r);
      if (m_by_addr.exists(r.offset)) $error("%s overlaps %s", r.name, m_by_addr[r.offset].name);
      m_by_addr[r.offset] = r;
      m_by_name[r.name] = r;
    endfunction
    function zvg_reg by_addr(bit [15:0] a); return m_by_addr.exists(a) ? m_by_addr[a] : null; endfunction
    function zvg_reg by_name(string n); return m_by_name.exists(n) ? m_by_name[n] : null; endfunction
    function void all(ref zvg_reg regs [$]);
      foreach (m_by_addr[a]) regs.push_back(m_by_addr[a]);
    endfunction
  endclass
endpackage

interface zvg_bus_if (input logic clk);
  logic [15:0] addr;
  logic [31:0] wdata, rdata;
  logic wr, rd;
  task automatic write(bit [15:0] a, bit [31:0] d);
    @(posedge clk);
    addr <= a; wdata <= d; wr <= 1;
    @(posedge clk) wr <= 0;
  endtask
  task automatic read(bit [15:0] a, output bit [31:0] d);
    @(posedge clk);
    addr <= a; rd <= 1;
    @(posedge clk) rd <= 0;
    d = rdata;
  endtask
endinterface

module zvg_tb;
  import zvg_pkg::*;
  class counting_cb extends zvg_reg_cb;
    int unsigned writes [string];
    virtual function void post_write(zvg_reg r, bit [31:0] value);
      writes[r.name]++;
    endfunction
  endclass
  logic clk = 0;
  always #5 clk = ~clk;
  zvg_bus_if bus (clk);
  zvg_map map = new;
  counting_cb cb = new;
  logic [31:0] regs [bit [15:0]];
  always @(posedge clk) begin
    if (bus.wr) regs[bus.addr] <= bus.wdata;
    if (bus.rd) bus.rdata <= regs.exists(bus.addr) ? regs[bus.addr] : '0;
  end
  initial begin
    zvg_reg ctrl = new("ctrl", 16'h0);
    zvg_reg stat = new("status", 16'h4);
    zvg_reg all_regs [$];
    byte unsigned bytes [$];
    bit [31:0] value;
    void'(ctrl.add_field("enable", 0, 1, "rw"));
    void'(ctrl.add_field("mode", 4, 3, "RW", 3'd2));
    void'(stat.add_field("irq", 0, 1, "w1c", 1));
    void'(stat.add_field("count", 8, 8, "rc"));
    void'(stat.add_field("bogus", 16, 1, "rx"));
    map.add(ctrl);
    map.add(stat);
    zvg_reg::callbacks.push_back(cb);
    bus.write(ctrl.offset, 32'h31);
    ctrl.predict(32'h31, 1);
    bus.read(ctrl.offset, value);
    if (!map.by_name("ctrl").check_read(value)) $error("ctrl mirror %h, read %h", ctrl.get_mirror(), value);
    ctrl.as_bytes(bytes);
    map.all(all_regs);
    foreach (all_regs[i]) $display("%s @%h = %h", all_regs[i].name, all_regs[i].offset, all_regs[i].get_mirror());
    $display("%0d writes to ctrl, %0d bytes", cb.writes["ctrl"], bytes.size());
    $finish;
  end
endmodule
