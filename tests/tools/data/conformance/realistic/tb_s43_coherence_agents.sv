// A behavioural model of caches sharing a bus: agents run as forked threads holding process
// handles, a semaphore arbitrates the bus, named events announce snoops and are checked
// with wait_order, a randsequence chooses each agent's operations, a mailbox of a tagged
// message type carries bus traffic, and a coverage model of the line states closes the run.
package s43_coh_pkg;
  typedef enum logic [1:0] {INV, SHR, EXC, MOD} line_e;
  typedef union tagged {
    struct packed { logic [7:0] addr; } Read;
    struct packed { logic [7:0] addr; logic [15:0] data; } Write;
    logic [7:0] Evict;
    void Flush;
  } bus_msg_t;

  class s43_line_cov;
    line_e was, now;
    covergroup cg_trans;
      cp_before : coverpoint was;
      cp_after : coverpoint now;
      x_move : cross cp_before, cp_after {
        illegal_bins inv_to_mod = binsof(cp_before) intersect {INV} && binsof(cp_after) intersect {MOD};
      }
    endgroup
    function new();
      cg_trans = new;
    endfunction
    function void note(line_e b, line_e a);
      was = b;
      now = a;
      cg_trans.sample();
    endfunction
  endclass
endpackage

module tb_s43_coherence_agents;
  import s43_coh_pkg::*;
  localparam int AGENTS = 3, LINES = 8;

  semaphore bus = new(1);
  mailbox #(bus_msg_t) traffic = new;
  event snoop_req, snoop_ack, bus_idle;
  line_e state [AGENTS][LINES];
  logic [15:0] memory [int];
  process agent_proc [AGENTS];
  s43_line_cov cov = new;
  int unsigned ops_done [AGENTS];
  bit stop_all;

  function automatic void set_state(int a, int l, line_e s);
    cov.note(state[a][l], s);
    state[a][l] = s;
  endfunction

  task automatic snoop(int from, int l, bit for_write);
    ->> snoop_req;
    for (int a = 0; a < AGENTS; a++) begin
      if (a == from) continue;
      if (for_write && state[a][l] != INV) set_state(a, l, INV);
      else if (!for_write && state[a][l] inside {EXC, MOD}) set_state(a, l, SHR);
    end
    -> snoop_ack;
  endtask

  task automatic bus_op(int a, bus_msg_t m);
    bus.get(1);
    traffic.put(m);
    case (m) matches
      tagged Read '{addr: .ad}: begin
        snoop(a, ad % LINES, 0);
        set_state(a, ad % LINES, SHR);
      end
      tagged Write '{addr: .ad, data: .d}: begin
        snoop(a, ad % LINES, 1);
        set_state(a, ad % LINES, MOD);
        memory[ad] = d;
      end
      tagged Evict .ad: set_state(a, ad % LINES, INV);
      tagged Flush: for (int l = 0; l < LINES; l++) if (state[a][l] == MOD) set_state(a, l, EXC);
    endcase
    bus.put(1);
    -> bus_idle;
  endtask

  task automatic agent(int a);
    logic [7:0] addr;
    agent_proc[a] = process::self();
    agent_proc[a].srandom(a + 1);
    while (!stop_all) begin
      addr = 8'($urandom_range(0, 4 * LINES - 1));
      randsequence (op)
        op : read := 4 | write := 3 | evict := 1 | flush := 1;
        read : { bus_op(a, tagged Read '{addr: addr}); };
        write : { bus_op(a, tagged Write '{addr: addr, data: 16'(a * 256 + addr)}); };
        evict : { bus_op(a, tagged Evict (addr)); };
        flush : { bus_op(a, tagged Flush); };
      endsequence
      ops_done[a]++;
      #($urandom_range(1, 5));
    end
  endtask

  initial begin : checker_thread
    forever begin
      wait_order (snoop_req, snoop_ack) else $error("snoop acknowledged before its request");
    end
  end

  initial begin : traffic_log
    bus_msg_t m;
    int unsigned reads, writes;
    forever begin
      traffic.get(m);
      if (m matches tagged Read .*) reads++;
      else if (m matches tagged Write .*) writes++;
    end
  end

  always @(bus_idle) begin
    for (int l = 0; l < LINES; l++) begin
      int owners = 0;
      for (int a = 0; a < AGENTS; a++) owners += state[a][l] inside {EXC, MOD};
      a_single_owner : assert (owners <= 1) else $error("line %0d has %0d owners", l, owners);
    end
  end

  initial begin
    foreach (state[a, l]) state[a][l] = INV;
    for (int a = 0; a < AGENTS; a++)
      fork
        automatic int id = a;
        agent(id);
      join_none
    wait (agent_proc[AGENTS - 1] != null);
    #500;
    stop_all = 1;
    fork
      begin
        foreach (agent_proc[a]) agent_proc[a].await();
      end
      begin
        #100;
        foreach (agent_proc[a])
          if (agent_proc[a].status() inside {process::WAITING, process::SUSPENDED, process::RUNNING})
            agent_proc[a].kill();
      end
    join_any
    disable fork;
    foreach (ops_done[a]) $display("agent %0d: %0d operations", a, ops_done[a]);
    $display("line-state coverage %0.1f, %0d words written", cov.cg_trans.get_inst_coverage(), memory.num());
    $finish;
  end
endmodule
