// A memory subsystem whose bus interface carries its own protocol: functions and tasks in
// an interface reached through modport imports, an exported task defined by the slave, let
// shorthands, assignment patterns keyed by index and by type, a latch-based clock gate,
// escaped names from a netlist hand-off, compilation-unit types and functions, driven nets
// with strengths and delays, and a function with a static counter.
typedef logic [15:0] sb6_addr_t;
typedef logic [31:0] sb6_word_t;

function automatic sb6_word_t sb6_byte_mask(input logic [3:0] be);
  return {{8{be[3]}}, {8{be[2]}}, {8{be[1]}}, {8{be[0]}}};
endfunction

interface sb6_bus_if (input logic clk);
  sb6_addr_t addr;
  sb6_word_t wdata, rdata;
  logic [3:0] be;
  logic       req, we, ack;

  function automatic bit busy();
    return req && !ack;
  endfunction

  task automatic write(input sb6_addr_t a, input sb6_word_t d, input logic [3:0] m = 4'hF);
    @(posedge clk);
    addr  <= a;
    wdata <= d;
    be    <= m;
    we    <= 1'b1;
    req   <= 1'b1;
    @(posedge clk iff ack);
    req   <= 1'b0;
  endtask

  task automatic read(input sb6_addr_t a, output sb6_word_t d);
    @(posedge clk);
    addr <= a;
    we   <= 1'b0;
    req  <= 1'b1;
    @(posedge clk iff ack);
    d    = rdata;
    req  <= 1'b0;
  endtask

  // Filled in by the slave that owns the memory.
  extern task backdoor_peek(input sb6_addr_t a, output sb6_word_t d);

  modport master (import write, read, busy, output addr, wdata, be, req, we, input rdata, ack, clk);
  modport slave  (export backdoor_peek, input addr, wdata, be, req, we, clk, output rdata, ack);
endinterface

module sb6_sram #(parameter int WORDS = 256) (sb6_bus_if.slave bus);
  sb6_word_t mem [WORDS];

  let word_index(a) = a[$clog2(WORDS)+1:2];
  let merged(old, d, m) = (old & ~m) | (d & m);

  task backdoor_peek(input sb6_addr_t a, output sb6_word_t d);
    d = mem[word_index(a)];
  endtask

  initial mem = '{0: 32'hDEAD_BEEF, 1: 32'h0000_0001, default: '0};

  // A plain always: the initial block is a second writer of the memory.
  always @(posedge bus.clk) begin
    bus.ack <= bus.req && !bus.ack;
    if (bus.req && bus.we)
      mem[word_index(bus.addr)] <= merged(mem[word_index(bus.addr)], bus.wdata, sb6_byte_mask(bus.be));
    bus.rdata <= mem[word_index(bus.addr)];
  end
endmodule

module sb6_clock_gate (input logic clk, input logic en, input logic test_en, output logic gclk);
  logic en_latched;
  always_latch
    if (!clk) en_latched = en || test_en;
  assign gclk = clk && en_latched;
endmodule

// A netlist block handed over with escaped names.
module sb6_netlist_cell (input wire \a[0] , input wire \a[1] , output wire \y/out );
  wire \n$12 ;
  and \u_and/g0 (\n$12 , \a[0] , \a[1] );
  assign (strong1, weak0) #(2, 3) \y/out = \n$12 ;
endmodule

module sb6_stats;
  // Counts calls across the simulation: the variable is static.
  function int calls();
    static int n = 0;
    n++;
    return n;
  endfunction

  typedef struct {
    int      hits;
    int      misses;
    real     ratio;
  } stat_t;

  stat_t bank [4];
  int    totals [2][3];

  initial begin
    bank = '{default: '{hits: 0, misses: 0, ratio: 0.0}};
    bank[2] = '{int: 5, real: 0.5};
    totals = '{'{1, 2, 3}, '{default: 7}};
    void'(calls());
    if (calls() != 2) $error("static counter lost");
  end
endmodule

module sb6_top (input logic clk, input logic rst_n, input logic en, output logic [1:0] y);
  logic gclk;
  sb6_bus_if bus (.clk(gclk));
  sb6_clock_gate u_cg (.clk, .en, .test_en(1'b0), .gclk);
  sb6_sram #(.WORDS(64)) u_mem (.bus(bus.slave));
  sb6_netlist_cell u_nl (.\a[0] (en), .\a[1] (rst_n), .\y/out (y[0]));
  sb6_stats u_stats ();

  assign bus.addr  = '0;
  assign bus.wdata = '0;
  assign bus.be    = '1;
  assign bus.req   = 1'b0;
  assign bus.we    = 1'b0;

  always_ff @(posedge clk) y[1] <= bus.busy();

  sb6_word_t peeked;
  initial begin
    #10 u_mem.backdoor_peek(16'h0004, peeked);
  end
endmodule
