// Directed-random traffic for a bus from grammars: randsequence productions with weights,
// arguments and return values, rand join for interleaving, if/case/repeat productions, break
// and return inside code blocks, and randcase with weights taken from configuration.
package tbr_rsg_pkg;
  typedef enum {OP_RD, OP_WR, OP_IDLE, OP_SYNC} op_e;

  typedef struct {
    op_e         op;
    bit [15:0]   addr;
    int unsigned len;
  } cmd_t;

  class traffic_cfg;
    int unsigned w_read = 5, w_write = 3, w_idle = 1;
    int unsigned max_cmds = 40;
    bit allow_sync = 1;
    bit [15:0] base = 16'h1000;
  endclass

  class traffic_gen;
    traffic_cfg cfg;
    cmd_t cmds[$];
    int unsigned n_breaks;

    function new(traffic_cfg cfg);
      this.cfg = cfg;
    endfunction

    function void emit(op_e op, bit [15:0] addr, int unsigned len);
      cmds.push_back('{op: op, addr: addr, len: len});
    endfunction

    // One test: a preamble, a body of bursts chosen by weight, and a closing sync.
    function void build_test();
      randsequence (test)
        test : preamble body closing;
        preamble : { emit(OP_SYNC, 0, 0); } | { emit(OP_IDLE, 0, 1); };
        body : repeat ($urandom_range(8, 3)) burst;
        burst : read_burst := cfg.w_read
              | write_burst := cfg.w_write
              | idle := cfg.w_idle
              | rmw(cfg.base + 16'h40) := 1;
        read_burst : { int unsigned n = $urandom_range(4, 1); emit(OP_RD, next_addr(), n); };
        write_burst : { if (cmds.size() >= cfg.max_cmds) break; emit(OP_WR, next_addr(), 1); };
        idle : { emit(OP_IDLE, 0, $urandom_range(3)); };
        rmw (bit [15:0] a) : { emit(OP_RD, a, 1); } { emit(OP_WR, a, 1); };
        closing : if (cfg.allow_sync) sync else idle;
        sync : { emit(OP_SYNC, 0, 0); };
      endsequence
    endfunction

    // Two streams interleaved at random, each kept in its own order.
    function void build_interleaved();
      randsequence (top)
        top : rand join (0.5) stream_a stream_b;
        stream_a : a1 a2 a3;
        stream_b : b1 b2;
        a1 : { emit(OP_WR, 16'h0100, 1); };
        a2 : { emit(OP_WR, 16'h0104, 1); };
        a3 : { emit(OP_RD, 16'h0100, 2); };
        b1 : { emit(OP_RD, 16'h0200, 1); };
        b2 : { if (cmds.size() > 4) return; emit(OP_WR, 16'h0200, 1); };
      endsequence
    endfunction

    // A mode picks the shape of the stream.
    function void build_mode(int mode);
      randsequence (pick)
        pick : case (mode)
                 0 : reads;
                 1, 2 : mixed;
                 default : idle_only;
               endcase;
        reads : rd rd rd;
        mixed : rd wr | wr rd;
        idle_only : { emit(OP_IDLE, 0, 8); };
        rd : { emit(OP_RD, next_addr(), 1); };
        wr : { emit(OP_WR, next_addr(), 1); };
      endsequence
    endfunction

    // A production with a value: the length picked is returned to the caller.
    function int unsigned pick_len();
      int unsigned chosen;
      randsequence (len_choice)
        len_choice : short_len := 3 | long_len := 1;
        short_len : { chosen = $urandom_range(2, 1); };
        long_len : { chosen = $urandom_range(16, 8); };
      endsequence
      return chosen;
    endfunction

    local bit [15:0] m_next = 16'h1000;
    function bit [15:0] next_addr();
      m_next += 16'h4;
      return m_next;
    endfunction
  endclass
endpackage

module tb_rsg_bus_traffic;
  import tbr_rsg_pkg::*;

  initial begin
    traffic_cfg cfg = new();
    traffic_gen gen = new(cfg);
    int unsigned lens[$];
    int unsigned counts [op_e];

    cfg.w_idle = 0;
    gen.build_test();
    gen.build_interleaved();
    for (int m = 0; m < 4; m++) gen.build_mode(m);
    repeat (10) lens.push_back(gen.pick_len());

    foreach (gen.cmds[i]) counts[gen.cmds[i].op]++;
    foreach (counts[op]) $display("%-8s %0d", op.name(), counts[op]);
    begin
      int unsigned longest[$];
      longest = lens.max() with (item);
      $display("lengths %p, longest %0d", lens, longest[0]);
    end

    // Faults injected by weight, the weights read from the configuration.
    repeat (20) begin
      randcase
        cfg.w_read: gen.emit(OP_RD, 16'hffff, 1);
        cfg.w_write: gen.emit(OP_WR, 16'hfffe, 1);
        cfg.w_idle + 1: begin
          gen.emit(OP_IDLE, 0, 2);
          gen.n_breaks++;
        end
        0: $error("a zero weight was taken");
      endcase
    end
    $display("%0d commands, %0d breaks", gen.cmds.size(), gen.n_breaks);
  end
endmodule
