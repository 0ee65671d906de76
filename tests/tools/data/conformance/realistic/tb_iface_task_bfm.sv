// Bus functional models as interface tasks: tasks and functions declared in an interface and
// called through modports and virtual interfaces, tasks a module exports into an interface
// (prototypes imported in a modport, bodies named through the interface port), and an
// extern forkjoin task answered by every target on a shared bus.
interface simple_bus (input logic clk);
  logic        req, gnt, we;
  logic [15:0] addr;
  logic [31:0] wdata, rdata;
  int unsigned n_cycles;

  // The initiator side: whole transfers as tasks of the interface.
  task automatic write(input logic [15:0] a, input logic [31:0] d);
    @(posedge clk);
    req <= 1;
    we <= 1;
    addr <= a;
    wdata <= d;
    @(posedge clk iff gnt);
    req <= 0;
    n_cycles++;
  endtask

  task automatic read(input logic [15:0] a, output logic [31:0] d);
    @(posedge clk);
    req <= 1;
    we <= 0;
    addr <= a;
    @(posedge clk iff gnt);
    req <= 0;
    d = rdata;
    n_cycles++;
  endtask

  function automatic bit idle();
    return !req && !gnt;
  endfunction

  // Answered by every target that is instantiated on the bus.
  extern forkjoin task probe(input logic [15:0] a, output bit hit);

  modport initiator (output req, we, addr, wdata, input gnt, rdata, clk, import write, read, idle);
  modport target (input req, we, addr, wdata, clk, output gnt, rdata, export probe);
  // The module behind this modport gives the body of a reset task.
  modport ctrl (input clk, export task reset_all(input int cycles));
endinterface

module bus_target #(parameter logic [15:0] BASE = 16'h0000, parameter int SIZE = 256) (simple_bus.target bus);
  logic [31:0] mem [SIZE];
  wire selected = bus.req && bus.addr >= BASE && bus.addr < BASE + SIZE;

  always_ff @(posedge bus.clk) begin
    bus.gnt <= selected && !bus.gnt;
    if (selected && bus.we) mem[bus.addr - BASE] <= bus.wdata;
    if (selected && !bus.we) bus.rdata <= mem[bus.addr - BASE];
  end

  task bus.probe(input logic [15:0] a, output bit hit);
    hit = a >= BASE && a < BASE + SIZE;
  endtask
endmodule

module bus_ctrl (simple_bus.ctrl c, output logic rst);
  task c.reset_all(input int cycles);
    rst = 1;
    repeat (cycles) @(posedge c.clk);
    rst = 0;
  endtask
endmodule

program bus_test (simple_bus.initiator bus);
  typedef virtual simple_bus.initiator init_vif_t;

  task automatic copy_block(init_vif_t vif, logic [15:0] from, logic [15:0] to, int n);
    logic [31:0] d;
    for (int i = 0; i < n; i++) begin
      vif.read(from + 16'(i), d);
      vif.write(to + 16'(i), d);
    end
  endtask

  initial begin
    init_vif_t vif = bus;
    logic [31:0] d;
    wait (bus.idle());
    for (int i = 0; i < 8; i++) bus.write(16'h0010 + 16'(i), 32'hc0de_0000 | i);
    copy_block(vif, 16'h0010, 16'h0110, 8);
    vif.read(16'h0113, d);
    if (d !== 32'hc0de_0003) $error("copy gave %h", d);
  end
endprogram

module tb_iface_task_bfm;
  logic clk = 0, rst;
  always #5 clk = ~clk;

  simple_bus bus (clk);
  bus_target #(.BASE(16'h0000)) t0 (bus.target);
  bus_target #(.BASE(16'h0100)) t1 (bus.target);
  bus_ctrl ctl (.c(bus.ctrl), .rst);
  bus_test test (bus.initiator);

  initial begin
    bit hit;
    bus.req = 0;
    bus.reset_all(3);
    bus.probe(16'h0104, hit);
    if (!hit) $error("no target answers 'h0104");
    #2000 $display("%0d bus cycles", bus.n_cycles);
    $finish;
  end
endmodule
