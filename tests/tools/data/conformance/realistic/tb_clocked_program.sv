// A program-based test of a memory-mapped register block: an interface with clocking blocks
// whose inputs and outputs carry skews, a modport over a clocking block, tasks driving the
// bus with cycle delays and synchronous drives, a C model reached through context imports
// that call back into exported functions, string handling with the built-in methods,
// formatted output to files and the console, and memory images loaded by address range.
interface cp_bus_if (input logic clk);
  logic rst_n;
  logic sel, wr, ready;
  logic [7:0] addr;
  logic [31:0] wdata, rdata;

  clocking drv_cb @(posedge clk);
    default input #1step output #2;
    output sel, wr, addr, wdata;
    input ready, rdata;
    input #0 rst_n;
  endclocking

  clocking mon_cb @(posedge clk);
    input #1 sel, wr, addr, wdata, rdata, ready;
  endclocking

  modport tb (clocking drv_cb, output rst_n, input clk);
  modport mon (clocking mon_cb);
  modport dut (input clk, rst_n, sel, wr, addr, wdata, output ready, rdata);
endinterface

module cp_regs (cp_bus_if.dut bus);
  logic [31:0] mem [0:63];

  initial $readmemh("cp_regs_init.hex", mem, 0, 31);

  always_ff @(posedge bus.clk or negedge bus.rst_n)
    if (!bus.rst_n) begin
      bus.ready <= 1'b0;
      bus.rdata <= '0;
    end else begin
      bus.ready <= bus.sel && !bus.ready;
      if (bus.sel && bus.wr) mem[bus.addr[5:0]] <= bus.wdata;
      else if (bus.sel) bus.rdata <= mem[bus.addr[5:0]];
    end
endmodule

program automatic cp_test (cp_bus_if.tb bus, cp_bus_if.mon mon);
  import "DPI-C" context task cp_model_step(input int cycles);
  import "DPI-C" context function int cp_model_read(input int addr);
  import "DPI-C" pure function int cp_hash(input string s);
  export "DPI-C" function cp_peek;
  export "DPI-C" task cp_wait;

  default clocking pcb @(posedge bus.clk);
  endclocking

  int shadow [int];
  int fd;
  logic [31:0] cp_regs_dump [0:7];
  string log_name;

  function int cp_peek(input int addr);
    return shadow.exists(addr) ? shadow[addr] : -1;
  endfunction

  task cp_wait(input int cycles);
    ##(cycles);
  endtask

  task write(input logic [7:0] a, input logic [31:0] d);
    bus.drv_cb.sel <= 1'b1;
    bus.drv_cb.wr <= 1'b1;
    bus.drv_cb.addr <= a;
    bus.drv_cb.wdata <= d;
    @(bus.drv_cb iff bus.drv_cb.ready);
    bus.drv_cb.sel <= 1'b0;
    shadow[a] = d;
  endtask

  task read(input logic [7:0] a, output logic [31:0] d);
    bus.drv_cb.sel <= 1'b1;
    bus.drv_cb.wr <= 1'b0;
    bus.drv_cb.addr <= a;
    ##1;
    wait (bus.drv_cb.ready == 1'b1);
    d = bus.drv_cb.rdata;
    bus.drv_cb.sel <= ##1 1'b0;
  endtask

  function string describe(string tag, int value);
    string s, t;
    s = $sformatf("%s:%08x", tag, value);
    t = s.toupper();
    if (t.len() > 12) t = t.substr(0, 11);
    if (t.compare(s) != 0 && t.icompare(s) == 0) t = {t, "*"};
    return t;
  endfunction

  function automatic int parse_fields(string line, ref string fields[$]);
    int start = 0;
    for (int i = 0; i <= line.len(); i++)
      if (i == line.len() || line[i] == ",") begin
        fields.push_back(line.substr(start, i - 1));
        start = i + 1;
      end
    return fields.size();
  endfunction

  initial begin : main
    logic [31:0] d;
    string fields[$];
    string num;
    int n;
    real ratio;

    log_name = $sformatf("cp_test_%0d.log", 7);
    fd = $fopen(log_name, "w");
    bus.rst_n <= 1'b0;
    ##3;
    bus.rst_n <= 1'b1;
    ##1;
    for (int i = 0; i < 8; i++) begin
      write(8'(i * 4), 32'hcafe_0000 | i);
      $fwrite(fd, "w %h %h\n", i * 4, 32'hcafe_0000 | i);
    end
    cp_model_step(4);
    for (int i = 0; i < 8; i++) begin
      read(8'(i * 4), d);
      if (d !== cp_model_read(i * 4)) $fdisplay(fd, "mismatch at %0d: %h", i, d);
    end
    n = parse_fields("alpha,beta,,gamma", fields);
    foreach (fields[k]) $display("field %0d '%s' (%0d chars)", k, fields[k], fields[k].len());
    num.itoa(n);
    num = {num, "0"};
    ratio = num.atoi() / 3.0;
    num.hextoa(255);
    $display("%s %s %h %0d %5.2f %e %t", describe("rd", d), num, num.atohex(), cp_hash(log_name), ratio, ratio,
             $realtime);
    $display("%b|%o|%d|%-6d|%06d|%c|%m|%%|%v|%u", 4'b10x1, 9'o17, -5, 42, 42, 8'h41, 1'b1, 32'd3);
    $write("%s\t%0s\n", "tab", "");
    $fstrobe(fd, "done at %0t", $time);
    $fclose(fd);
    if (shadow.size() > 0) $writememh("cp_dump.hex", cp_regs_dump, 0, 7);
    $finish;
  end

  initial forever @(mon.mon_cb)
    if (mon.mon_cb.sel && mon.mon_cb.ready && !mon.mon_cb.wr) cp_regs_dump[mon.mon_cb.addr[4:2]] = mon.mon_cb.rdata;
endprogram

module cpg_top;
  logic clk = 1'b0;
  always #5 clk = ~clk;

  cp_bus_if bus (clk);
  cp_regs regs (bus);
  cp_test test (bus, bus);

  default clocking @(posedge clk); endclocking

  // A bus watcher whose interface type is a class parameter, set from the instance.
  class cp_watch #(type VIF = virtual cp_bus_if);
    VIF vif;
    VIF spares[2];
    int unsigned selects;
    task automatic count(int unsigned cycles);
      repeat (cycles) @(posedge vif.clk) if (vif.sel) selects++;
    endtask
  endclass

  // A registry of interfaces by name, filled from the instances.
  class cp_registry #(type T = int);
    static T entries[string];
    static function void put(string name, T value);
      entries[name] = value;
    endfunction
  endclass

  // A pool of handles kept by an object, filled through its methods.
  class cp_pool #(type T = int);
    T items[$];
    function void add(T value);
      items.push_back(value);
    endfunction
  endclass

  cp_bus_if spare_bus [2] (clk);
  cp_watch watch;
  cp_watch #(virtual cp_bus_if) watch_mon;
  cp_pool #(virtual cp_bus_if) pool;

  initial begin
    watch = new();
    watch.vif = bus;
    watch_mon = new();
    watch_mon.vif = bus;
    watch.spares[0] = spare_bus[0];
    watch.spares[1] <= spare_bus[1];
    cp_registry #(virtual cp_bus_if)::put("main", bus);
    cp_registry #(virtual cp_bus_if)::put("spare", spare_bus[1]);
    pool = new();
    pool.add(bus);
    pool.add(spare_bus[0]);
    pool.items.push_back(spare_bus[1]);
    fork
      watch.count(50);
      watch_mon.count(20);
    join_none
  end

  initial begin
    ##200;
    $display("timeout");
    $finish(2);
  end
endmodule
